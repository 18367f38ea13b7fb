#include "windows/screen_edges.h"

#include <orvane/controls/text/text_browser.h>
#include <orvane/windows/frames/round_shadow_frame_with_arrow.h>
#include <orvane/windows/tooltips/tool_tip.h>

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWindow>

#include <memory>
#include <new>

using orvane::RoundShadowFrameArrowDir;
using orvane::RoundShadowFrameWithArrow;
using orvane::TextBrowser;

Q_DECLARE_METATYPE(RoundShadowFrameArrowDir)

namespace {

// A tip of 200 x 80: the browser inside the frame's ring (10) and text margins (12, 8).
const QSize kTipSize(200, 80);
const QSize kBrowserSize(156, 44);
const QRect kOwnerGeometry(300, 300, 100, 40);

QWidget* TooltipWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("ToolTipPrivate")) return widget;
    return nullptr;
}

// A shown top-level widget at `geometry`, in the frame the window manager gives it.
std::unique_ptr<QWidget> ShownFramedWindow(const QRect& geometry)
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(geometry);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
    return window;
}

// A tip of kTipSize, owned by `parent`.
RoundShadowFrameWithArrow* FixedTip(QWidget* parent)
{
    auto* tip = new RoundShadowFrameWithArrow(parent);
    tip->GetTextBrowser()->setFixedSize(kBrowserSize);
    return tip;
}

// What Qt sends an owner when the pointer rests on it; true when it was consumed.
bool SendToolTipEvent(QWidget* owner)
{
    const QPoint local = owner->rect().center();
    QHelpEvent event(QEvent::ToolTip, local, owner->mapToGlobal(local));
    return QApplication::sendEvent(owner, &event);
}

// The tip the tooltip window holds: earlier ones are hidden in it.
RoundShadowFrameWithArrow* ShownTip()
{
    QWidget* window = TooltipWindow();
    if (!window) return nullptr;
    for (auto* tip : window->findChildren<RoundShadowFrameWithArrow*>(QString(), Qt::FindDirectChildrenOnly))
        if (tip->isVisibleTo(window)) return tip;
    return nullptr;
}

// Where RoundShadowFrameWithArrow paints the nub of `dir` on a frame of `size` with a
// ring of `ring` pixels.
QRect NubRect(int dir, const QSize& size, int ring)
{
    const int W = size.width(), H = size.height(), w = ring;
    const QRect rects[] = {
        {w - 6, (H - 16) / 2, 6, 16}, {w - 6, w + 12, 6, 16}, {w - 6, H - w - 28, 6, 16},
        {W - w, (H - 16) / 2, 6, 16}, {W - w, w + 12, 6, 16}, {W - w, H - w - 28, 6, 16},
        {(W - 16) / 2, w - 6, 16, 6}, {w + 12, w - 6, 16, 6}, {W - w - 28, w - 6, 16, 6},
        {(W - 16) / 2, H - w, 16, 6}, {w + 12, H - w, 16, 6}, {W - w - 28, H - w, 16, 6},
    };
    return rects[dir];
}

// The nub the tip paints: the place whose rectangle holds the most opaque pixels.
int PaintedNub(RoundShadowFrameWithArrow* tip)
{
    const QImage image = tip->grab().toImage();
    int best = -1;
    int best_count = 0;
    for (int dir = 0; dir < 12; ++dir) {
        const QRect rect = NubRect(dir, tip->size(), tip->GetShadowWidth());
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (image.pixelColor(x, y).alpha() == 255) ++count;
        if (count > best_count) {
            best = dir;
            best_count = count;
        }
    }
    return best;
}

// The one-line tips among the children of `widget`: those with a text.
int OneLineTipsOf(QWidget* widget)
{
    int count = 0;
    for (auto* tip : widget->findChildren<RoundShadowFrameWithArrow*>(QString(), Qt::FindDirectChildrenOnly))
        if (!tip->GetTextBrowser()->toPlainText().isEmpty()) ++count;
    return count;
}

}  // namespace

class TestToolTips : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void unknownOwnersAreWarnedAbout();
    void registeredTipShowsInATooltipWindow();
    void placement_data();
    void placement();
    void keptOnTheScreenWithTheNubFacingTheOwner_data();
    void keptOnTheScreenWithTheNubFacingTheOwner();
    void secondTipWaitsUntilTheFirstIsHidden();
    void pointerLeavingOwnerAndTipHides_data();
    void pointerLeavingOwnerAndTipHides();
    void registrationEndsWithItsOwner();
    void oneLineTip();
    void oneLineTipsDoNotPileUp();
    void oneLineTipWiderThanTheScreenWraps_data();
    void oneLineTipWiderThanTheScreenWraps();

private:
    std::unique_ptr<QWidget> owner_;
};

void TestToolTips::init()
{
    owner_ = ShownFramedWindow(kOwnerGeometry);
    QVERIFY(owner_);
}

void TestToolTips::cleanup()
{
    qApp->setLayoutDirection(Qt::LeftToRight);
    ToolTip::hide();
    owner_.reset();
}

void TestToolTips::unknownOwnersAreWarnedAbout()
{
    QWidget stranger;
    QTest::ignoreMessage(QtWarningMsg, "ToolTip::setToolTip: Unknown parent");
    ToolTip::setToolTip(&stranger, nullptr, orvane::ArrowDirDownCenter);
    QTest::ignoreMessage(QtWarningMsg, "ToolTip::toolTip: Unknown parent");
    QCOMPARE(ToolTip::toolTip(&stranger), nullptr);

    // Registered, then removed: unknown again.
    auto* tip = FixedTip(&stranger);
    ToolTip::setToolTip(&stranger, tip, orvane::ArrowDirDownCenter);
    QCOMPARE(ToolTip::toolTip(&stranger), tip);
    ToolTip::setToolTip(&stranger, nullptr, orvane::ArrowDirDownCenter);
    QTest::ignoreMessage(QtWarningMsg, "ToolTip::toolTip: Unknown parent");
    QCOMPARE(ToolTip::toolTip(&stranger), nullptr);
}

void TestToolTips::registeredTipShowsInATooltipWindow()
{
    QPointer<RoundShadowFrameWithArrow> tip = FixedTip(owner_.get());
    tip->show();
    ToolTip::setToolTip(owner_.get(), tip, orvane::ArrowDirDownCenter);
    QVERIFY(!tip->isVisibleTo(owner_.get()));

    QVERIFY(SendToolTipEvent(owner_.get()));
    QWidget* window = TooltipWindow();
    QVERIFY(window && window->isVisible());
    QCOMPARE(tip->parentWidget(), window);
    QVERIFY(tip->isVisible());
    QCOMPARE(window->windowType(), Qt::ToolTip);
    QVERIFY(window->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(ToolTip::margin(), 0);

    // A registered owner whose tip is gone gets Qt's own handling.
    ToolTip::hide();
    delete tip;
    QCOMPARE(ToolTip::toolTip(owner_.get()), nullptr);
    SendToolTipEvent(owner_.get());
    QVERIFY(!window->isVisible());
}

void TestToolTips::placement_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<RoundShadowFrameArrowDir>("dir");
    QTest::addColumn<QPoint>("expected");
    // The tip is 200 x 80; a near nub is 30 pixels in from the tip's edge.
    using namespace orvane;
    QTest::newRow("down centre, above") << QRect(500, 300, 100, 30) << ArrowDirDownCenter << QPoint(450, 220);
    QTest::newRow("up centre, below") << kOwnerGeometry << ArrowDirUpCenter << QPoint(250, 340);
    QTest::newRow("up left") << kOwnerGeometry << ArrowDirUpLeft << QPoint(320, 340);
    QTest::newRow("up right") << kOwnerGeometry << ArrowDirUpRight << QPoint(180, 340);
    QTest::newRow("down left") << kOwnerGeometry << ArrowDirDownLeft << QPoint(320, 220);
    QTest::newRow("down right") << kOwnerGeometry << ArrowDirDownRight << QPoint(180, 220);
    QTest::newRow("left centre, to the right") << kOwnerGeometry << ArrowDirLeftCenter << QPoint(400, 280);
    QTest::newRow("left top") << kOwnerGeometry << ArrowDirLeftTop << QPoint(400, 290);
    QTest::newRow("left bottom") << kOwnerGeometry << ArrowDirLeftBottom << QPoint(400, 270);
    QTest::newRow("right centre, to the left") << kOwnerGeometry << ArrowDirRightCenter << QPoint(100, 280);
    QTest::newRow("right top") << kOwnerGeometry << ArrowDirRightTop << QPoint(100, 290);
    QTest::newRow("right bottom") << kOwnerGeometry << ArrowDirRightBottom << QPoint(100, 270);
    // Kept on the screen: with no room above the owner the tip opens below it, with none
    // to its right it opens to its left.
    QTest::newRow("above the screen") << QRect(300, 10, 100, 40) << ArrowDirDownCenter << QPoint(250, 50);
    QTest::newRow("past the right edge")
        << QRect(700, 300, 100, 40) << ArrowDirLeftCenter << QPoint(500, 280);
}

void TestToolTips::placement()
{
    QFETCH(QRect, owner);
    QFETCH(RoundShadowFrameArrowDir, dir);
    QFETCH(QPoint, expected);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 600));
    owner_->setGeometry(owner);
    QTRY_COMPARE(owner_->mapToGlobal(QPoint(0, 0)), owner.topLeft());
    auto* tip = FixedTip(owner_.get());
    ToolTip::setToolTip(owner_.get(), tip, dir);

    QVERIFY(SendToolTipEvent(owner_.get()));
    QCOMPARE(tip->size(), kTipSize);
    QCOMPARE(TooltipWindow()->pos(), expected);
    // The window is just the tip, so the tip stands where the window is placed.
    QCOMPARE(TooltipWindow()->size(), kTipSize);
}

void TestToolTips::keptOnTheScreenWithTheNubFacingTheOwner_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<RoundShadowFrameArrowDir>("dir");
    QTest::addColumn<RoundShadowFrameArrowDir>("shown");
    QTest::addColumn<bool>("rightToLeft");
    using namespace orvane;
    const QSize o(100, 40);
    // The nub across the owner on each axis, and which side of the owner each place
    // puts the tip on (-1 left or above, 1 right or below, 0 along it).
    const RoundShadowFrameArrowDir across_x[] = {ArrowDirRightCenter, ArrowDirRightTop,  ArrowDirRightBottom,
                                                 ArrowDirLeftCenter,  ArrowDirLeftTop,   ArrowDirLeftBottom,
                                                 ArrowDirUpCenter,    ArrowDirUpRight,   ArrowDirUpLeft,
                                                 ArrowDirDownCenter,  ArrowDirDownRight, ArrowDirDownLeft};
    const RoundShadowFrameArrowDir across_y[] = {ArrowDirLeftCenter,  ArrowDirLeftBottom,  ArrowDirLeftTop,
                                                 ArrowDirRightCenter, ArrowDirRightBottom, ArrowDirRightTop,
                                                 ArrowDirDownCenter,  ArrowDirDownLeft,    ArrowDirDownRight,
                                                 ArrowDirUpCenter,    ArrowDirUpLeft,      ArrowDirUpRight};
    // Where each place puts the tip: x then y, -1 before the owner (left, above), 1 after
    // it, 2 extending right or down from the owner's centre, -2 left or up from it, 0
    // centred.
    const int side_x[] = {1, 1, 1, -1, -1, -1, 0, 2, -2, 0, 2, -2};
    const int side_y[] = {0, 2, -2, 0, 2, -2, 1, 1, 1, -1, -1, -1};
    for (const ScreenEdge& edge : kScreenEdges) {
        const QRect owner = TargetAt(edge, o);
        for (int dir = 0; dir < 12; ++dir) {
            // The tip (200 x 80) is wider and taller than the owner: at an edge, the place
            // that extends past it has no room.
            const bool flip_x = (edge.left && side_x[dir] < 0) || (edge.right && side_x[dir] > 0);
            const bool flip_y = (edge.top && side_y[dir] < 0) || (edge.bottom && side_y[dir] > 0);
            RoundShadowFrameArrowDir shown = RoundShadowFrameArrowDir(dir);
            if (flip_x) shown = across_x[shown];
            if (flip_y) shown = across_y[shown];
            for (bool rtl : {false, true})
                QTest::addRow("%d at the %s%s", dir, edge.name, rtl ? ", right to left" : "")
                    << owner << RoundShadowFrameArrowDir(dir) << shown << rtl;
        }
    }
}

// Every place at every edge and corner: the tip's body on the screen, clear of the owner
// where the other side has room, the nub flipped with it to face the owner; hidden, the
// tip gets its own nub back.
void TestToolTips::keptOnTheScreenWithTheNubFacingTheOwner()
{
    QFETCH(QRect, owner);
    QFETCH(RoundShadowFrameArrowDir, dir);
    QFETCH(RoundShadowFrameArrowDir, shown);
    QFETCH(bool, rightToLeft);
    if (rightToLeft) qApp->setLayoutDirection(Qt::RightToLeft);
    owner_ = ShownWindow(owner);
    QVERIFY(owner_);
    QTRY_COMPARE(owner_->mapToGlobal(QPoint(0, 0)), owner.topLeft());
    auto* tip = FixedTip(owner_.get());
    tip->SetArrowDir(dir);
    ToolTip::setToolTip(owner_.get(), tip, dir);

    QVERIFY(SendToolTipEvent(owner_.get()));
    qApp->setLayoutDirection(Qt::LeftToRight);
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect body = QRect(TooltipWindow()->pos(), kTipSize).marginsRemoved(tip->GetShadowWidths());
    QVERIFY2(a.contains(body), qPrintable(QStringLiteral("(%1, %2)").arg(body.x()).arg(body.y())));
    QVERIFY(!body.intersects(owner));
    QCOMPARE(PaintedNub(tip), int(shown));
    // The nub touches the owner's side.
    const QRect window(TooltipWindow()->pos(), kTipSize);
    switch (shown) {
        case orvane::ArrowDirLeftCenter:
        case orvane::ArrowDirLeftTop:
        case orvane::ArrowDirLeftBottom:
            QCOMPARE(window.left(), owner.right() + 1);
            break;
        case orvane::ArrowDirRightCenter:
        case orvane::ArrowDirRightTop:
        case orvane::ArrowDirRightBottom:
            QCOMPARE(window.right() + 1, owner.left());
            break;
        case orvane::ArrowDirUpCenter:
        case orvane::ArrowDirUpLeft:
        case orvane::ArrowDirUpRight:
            QCOMPARE(window.top(), owner.bottom() + 1);
            break;
        default:
            QCOMPARE(window.bottom() + 1, owner.top());
            break;
    }

    // Asked for again by its owner while it shows: placed the same, the nub still facing.
    const QPoint placed = TooltipWindow()->pos();
    QVERIFY(SendToolTipEvent(owner_.get()));
    QCOMPARE(TooltipWindow()->pos(), placed);
    QCOMPARE(PaintedNub(tip), int(shown));

    ToolTip::hide();
    QCOMPARE(PaintedNub(tip), int(dir));
}

void TestToolTips::secondTipWaitsUntilTheFirstIsHidden()
{
    auto* first = FixedTip(owner_.get());
    ToolTip::setToolTip(owner_.get(), first, orvane::ArrowDirUpCenter);
    const auto second_owner = ShownFramedWindow(QRect(100, 100, 80, 30));
    QVERIFY(second_owner);
    auto* second = FixedTip(second_owner.get());
    ToolTip::setToolTip(second_owner.get(), second, orvane::ArrowDirUpCenter);

    QVERIFY(SendToolTipEvent(owner_.get()));
    QVERIFY(SendToolTipEvent(second_owner.get()));  // consumed, and nothing shown
    QCOMPARE(ShownTip(), first);
    ToolTip::show(QPoint(0, 0), second, second_owner.get(), orvane::ArrowDirUpCenter);
    QCOMPARE(ShownTip(), first);

    ToolTip::hide();
    QVERIFY(SendToolTipEvent(second_owner.get()));
    QCOMPARE(ShownTip(), second);
    QVERIFY(!first->isVisible());

    // Shown without an owner: from the screen's corner.
    ToolTip::hide();
    ToolTip::show(QPoint(10, 10), first, nullptr, orvane::ArrowDirUpCenter);
    QCOMPARE(TooltipWindow()->pos(), QPoint(0, 0));
}

void TestToolTips::pointerLeavingOwnerAndTipHides_data()
{
    QTest::addColumn<bool>("wheel");
    QTest::newRow("move") << false;
    QTest::newRow("wheel") << true;
}

void TestToolTips::pointerLeavingOwnerAndTipHides()
{
    QFETCH(bool, wheel);
    const auto elsewhere = ShownFramedWindow(QRect(20, 20, 100, 100));
    QVERIFY(elsewhere);
    auto* tip = FixedTip(owner_.get());
    ToolTip::setToolTip(owner_.get(), tip, orvane::ArrowDirUpCenter);
    QVERIFY(SendToolTipEvent(owner_.get()));
    QWidget* window = TooltipWindow();

    const auto act = [wheel](QWidget* target, const QPoint& local) {
        QCursor::setPos(target->mapToGlobal(local));
        if (wheel) {
            QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
        } else {
            QMouseEvent event(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        }
    };
    // On the owner, then into the tip: it stays.
    act(owner_.get(), QPoint(50, 20));
    act(window, QPoint(100, 40));
    QCoreApplication::processEvents();
    QVERIFY(window->isVisible());

    // Elsewhere: hidden on the next turn of the event loop.
    act(elsewhere.get(), QPoint(50, 50));
    QVERIFY(window->isVisible());
    QTRY_VERIFY(!window->isVisible());
}

void TestToolTips::registrationEndsWithItsOwner()
{
    // A widget built where a registered one was destroyed must not inherit its tip.
    QWidget keeper;
    auto* tip = FixedTip(&keeper);
    alignas(QWidget) unsigned char storage[sizeof(QWidget)];
    auto* stale = new (storage) QWidget;
    ToolTip::setToolTip(stale, tip, orvane::ArrowDirUpCenter);
    stale->~QWidget();
    auto* fresh = new (storage) QWidget;
    QTest::ignoreMessage(QtWarningMsg, "ToolTip::toolTip: Unknown parent");
    QCOMPARE(ToolTip::toolTip(fresh), nullptr);
    fresh->~QWidget();

    // An owner destroyed while its tip shows takes the tooltip window down with it, so
    // the next owner's tip can show.
    auto doomed = ShownFramedWindow(QRect(100, 100, 80, 30));
    QVERIFY(doomed);
    ToolTip::setToolTip(doomed.get(), tip, orvane::ArrowDirUpCenter);
    QVERIFY(SendToolTipEvent(doomed.get()));
    QVERIFY(TooltipWindow()->isVisible());
    doomed.reset();
    QVERIFY(!TooltipWindow()->isVisible());

    auto* next = FixedTip(owner_.get());
    ToolTip::setToolTip(owner_.get(), next, orvane::ArrowDirUpCenter);
    QVERIFY(SendToolTipEvent(owner_.get()));
    QCOMPARE(ShownTip(), next);
}

void TestToolTips::oneLineTip()
{
    const QString text = QStringLiteral("Copy the link");
    ToolTip::SetSingleLineToolTip(owner_.get(), text, orvane::ArrowDirDownCenter);
    auto* tip = qobject_cast<RoundShadowFrameWithArrow*>(ToolTip::toolTip(owner_.get()));
    QVERIFY(tip);
    QCOMPARE(tip->parentWidget(), owner_.get());
    TextBrowser* browser = tip->GetTextBrowser();
    QCOMPARE(browser->toPlainText(), text);
    QCOMPARE(browser->width(), browser->fontMetrics().horizontalAdvance(text) + 2);
    QCOMPARE(browser->document()->documentMargin(), 0.0);
    QCOMPARE(browser->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    // The height follows the one line of the document.
    QTRY_COMPARE(browser->height(), int(browser->document()->size().height()));

    QVERIFY(SendToolTipEvent(owner_.get()));
    QCOMPARE(ShownTip(), tip);
}

void TestToolTips::oneLineTipsDoNotPileUp()
{
    // Registered anew: the earlier tip goes, shown or not.
    for (int i = 0; i < 3; ++i) {
        ToolTip::SetSingleLineToolTip(owner_.get(), QStringLiteral("text %1").arg(i),
                                      orvane::ArrowDirDownCenter);
        QVERIFY(SendToolTipEvent(owner_.get()));
        ToolTip::hide();
    }
    ToolTip::SetSingleLineToolTip(owner_.get(), QStringLiteral("last"), orvane::ArrowDirDownCenter);
    QTRY_COMPARE(OneLineTipsOf(owner_.get()) + OneLineTipsOf(TooltipWindow()), 2);

    // Shown at once: each replaces the last; one made while a tip shows is dropped.
    for (int i = 0; i < 3; ++i) {
        ToolTip::ShowSingleLineToolTip(QPoint(0, 0), owner_.get(), QStringLiteral("now %1").arg(i),
                                       orvane::ArrowDirUpCenter);
        ToolTip::ShowSingleLineToolTip(QPoint(0, 0), owner_.get(), QStringLiteral("dropped"),
                                       orvane::ArrowDirUpCenter);
        ToolTip::hide();
    }
    QTRY_COMPARE(OneLineTipsOf(owner_.get()) + OneLineTipsOf(TooltipWindow()), 2);

    // The owner going takes its tips along, also the one the tooltip window holds.
    ToolTip::ShowSingleLineToolTip(QPoint(0, 0), owner_.get(), QStringLiteral("held"),
                                   orvane::ArrowDirUpCenter);
    QPointer<RoundShadowFrameWithArrow> held = ShownTip();
    QVERIFY(held);
    QCOMPARE(held->parentWidget(), TooltipWindow());
    owner_.reset();
    QTRY_VERIFY(held.isNull());
    QCOMPARE(OneLineTipsOf(TooltipWindow()), 0);
}

void TestToolTips::oneLineTipWiderThanTheScreenWraps_data()
{
    QTest::addColumn<bool>("registered");
    QTest::newRow("registered") << true;
    QTest::newRow("shown at once") << false;
}

// A one-line tip whose text is wider than the screen wraps within the screen's available
// width, and grows in height with its document; its body stays on the screen. Shown
// again with a text that fits, a tip is as wide as its text.
void TestToolTips::oneLineTipWiderThanTheScreenWraps()
{
    QFETCH(bool, registered);
    const QRect a = Available();
    const QString text = QString(QStringLiteral("Copy the link ")).repeated(40);
    const auto show = [this, registered](const QString& shown) {
        if (registered) {
            ToolTip::SetSingleLineToolTip(owner_.get(), shown, orvane::ArrowDirDownCenter);
            SendToolTipEvent(owner_.get());
        } else {
            ToolTip::ShowSingleLineToolTip(QPoint(0, 0), owner_.get(), shown, orvane::ArrowDirDownCenter);
        }
        return ShownTip();
    };
    RoundShadowFrameWithArrow* tip = show(text);
    QVERIFY(tip);
    TextBrowser* browser = tip->GetTextBrowser();
    const int one_line_width = browser->fontMetrics().horizontalAdvance(text) + 2;
    QVERIFY(one_line_width > a.width());
    QVERIFY(browser->width() < a.width());
    QTRY_COMPARE(browser->height(), int(browser->document()->size().height()));
    QVERIFY(browser->height() > browser->fontMetrics().height() * 2);
    const QMargins ring = tip->GetShadowWidths();
    QTRY_VERIFY2(a.contains(tip->geometry().translated(TooltipWindow()->pos()).marginsRemoved(ring)),
                 qPrintable(Describe(tip->geometry().translated(TooltipWindow()->pos()))));
    ToolTip::hide();

    const QString fits = QStringLiteral("Copy the link");
    tip = show(fits);
    QVERIFY(tip);
    QCOMPARE(tip->GetTextBrowser()->width(),
             tip->GetTextBrowser()->fontMetrics().horizontalAdvance(fits) + 2);
}

QTEST_MAIN(TestToolTips)
#include "tst_tooltips.moc"
