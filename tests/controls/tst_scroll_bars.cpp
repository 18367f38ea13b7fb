#include "support/wheel_as_user.h"

#include <orvane/controls/scroll/scroll_bar.h>
#include <orvane/controls/scroll/scroll_base_widget.h>
#include <orvane/controls/scroll/scroll_content_widget.h>
#include <orvane/controls/scroll/ux_scroll_bar.h>
#include <orvane/look/style_manager.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QScopedPointer>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <functional>
#include <limits>

using namespace orvane;

namespace {

enum class Kind { Plain, Themed };

constexpr QSize kParentSize(300, 200);
constexpr QRect kParentRect(QPoint(20, 20), kParentSize);
constexpr QPoint kOutside(5, 5);

// An overlay bar of either kind, as its owner would make it.
QScrollBar* MakeBar(Kind kind, Qt::Orientation orientation, QWidget* parent)
{
    if (kind == Kind::Themed) return new UxScrollBar(orientation, parent);
    return orientation == Qt::Vertical ? new ScrollBar(parent) : new ScrollBar(orientation, parent);
}

void Attach(QScrollBar* bar, QScrollBar* original)
{
    if (auto* plain = qobject_cast<ScrollBar*>(bar))
        plain->SetOriginalScrollBar(original);
    else
        qobject_cast<UxScrollBar*>(bar)->SetOriginalScrollBar(original);
}

qreal Opacity(QScrollBar* bar)
{
    return static_cast<QGraphicsOpacityEffect*>(bar->graphicsEffect())->opacity();
}

QString HandleSheet(const char* handle, const char* hover)
{
    return QStringLiteral(
               "orvane--UxScrollBar::handle { background: %1;} \t\t\t\t"
               "orvane--UxScrollBar::handle:hover { background: %2;} \t\t\t\t")
        .arg(QLatin1String(handle), QLatin1String(hover));
}

const QString kTransparentHandle = QStringLiteral("orvane--UxScrollBar::handle { background: transparent;}");

}  // namespace

Q_DECLARE_METATYPE(Kind)

class ScrollBarsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void visibilityFollowsTheRange_data();
    void visibilityFollowsTheRange();
    void plainBarFadesWithTheParentsHover();
    void pageStepKeepsTheHandleLong_data();
    void pageStepKeepsTheHandleLong();
    void placedAtTheParentsEdge_data();
    void placedAtTheParentsEdge();
    void followsAReparenting();
    void mirrorsBothWays_data();
    void mirrorsBothWays();
    void secondOriginalReplacesTheFirst_data();
    void secondOriginalReplacesTheFirst();
    void destroyedOriginalIsForgotten_data();
    void destroyedOriginalIsForgotten();
    void barsShareOneFusionStyle();
    void themedHandleColour_data();
    void themedHandleColour();

    void wheelMovesTheContentInFixedSteps_data();
    void wheelMovesTheContentInFixedSteps();
    void userWheelOverTheContent_data();
    void userWheelOverTheContent();
    void wheelThatMovedNothingLeavesNoTrace();
    void addedWidgetsFormOneCentredColumn();
    void scrollToWidgetBringsItIntoView();
    void widgetScrolledToStaysInViewUntilTheUserScrolls();
    void removedAndDestroyedWidgetsAreForgotten();
    void hiddenScrollStaysHidden();
    void baseWidgetReportsResizes();

private:
    void HoverParent(bool over);

    QScopedPointer<QWidget> window_;
    QWidget* parent_ = nullptr;
    QScopedPointer<QScrollBar> original_;
};

void ScrollBarsTest::init()
{
    window_.reset(new QWidget);
    window_->resize(kParentRect.bottomRight().x() + 40, kParentRect.bottomRight().y() + 40);
    parent_ = new QWidget(window_.data());
    parent_->setGeometry(kParentRect);
    original_.reset(new QScrollBar(Qt::Vertical));
    original_->setPageStep(10);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.data()));
    HoverParent(false);
}

void ScrollBarsTest::cleanup()
{
    window_.reset();
    original_.reset();
    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorLight);
}

void ScrollBarsTest::HoverParent(bool over)
{
    const QPoint local = over ? kParentRect.center() : kOutside;
    QCursor::setPos(window_->mapToGlobal(local));
    QTRY_COMPARE(parent_->underMouse(), over);
}

void ScrollBarsTest::visibilityFollowsTheRange_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("hide_forever");
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("visible");

    QTest::newRow("plain, empty range") << Kind::Plain << false << 0 << false;
    QTest::newRow("plain, something to scroll") << Kind::Plain << false << 300 << true;
    QTest::newRow("plain, hidden for good") << Kind::Plain << true << 300 << false;
    QTest::newRow("themed, empty range") << Kind::Themed << false << 0 << false;
    QTest::newRow("themed, something to scroll") << Kind::Themed << false << 300 << true;
}

void ScrollBarsTest::visibilityFollowsTheRange()
{
    QFETCH(Kind, kind);
    QFETCH(bool, hide_forever);
    QFETCH(int, max);
    QFETCH(bool, visible);

    QScrollBar* bar = MakeBar(kind, Qt::Vertical, parent_);
    if (hide_forever) qobject_cast<ScrollBar*>(bar)->SetHideBarForever(true);
    Attach(bar, original_.data());
    QVERIFY(bar->isHidden());

    // From a non-empty range first, so that both directions are seen.
    original_->setRange(0, 50);
    original_->setRange(0, max);
    QCOMPARE(bar->isVisible(), visible);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), max);
}

void ScrollBarsTest::plainBarFadesWithTheParentsHover()
{
    auto* bar = new ScrollBar(parent_);
    bar->SetOriginalScrollBar(original_.data());
    QCOMPARE(Opacity(bar), 0.0);

    original_->setRange(0, 300);
    QCOMPARE(Opacity(bar), 0.0);
    HoverParent(true);
    QCOMPARE(Opacity(bar), 1.0);
    HoverParent(false);
    QCOMPARE(Opacity(bar), 0.0);

    // A range change while hovered shows it at once; nothing to scroll fades it.
    HoverParent(true);
    original_->setRange(0, 400);
    QCOMPARE(Opacity(bar), 1.0);
    original_->setRange(0, 0);
    QCOMPARE(Opacity(bar), 0.0);
    QVERIFY(bar->isHidden());
    HoverParent(false);
    HoverParent(true);
    QCOMPARE(Opacity(bar), 0.0);
}

void ScrollBarsTest::pageStepKeepsTheHandleLong_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("bar_length");
    QTest::addColumn<int>("page_step");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("expected_page_step");
    QTest::addColumn<int>("expected_single_step");

    // 200 / 1000 x 10 gives a 2 pixel handle, raised to 20.
    QTest::newRow("plain, short handle") << Kind::Plain << 200 << 10 << 990 << 100 << 1;
    QTest::newRow("plain, long handle") << Kind::Plain << 200 << 100 << 300 << 100 << 1;
    QTest::newRow("plain, no height") << Kind::Plain << 0 << 10 << 990 << 10 << 1;
    QTest::newRow("plain, no page step") << Kind::Plain << 200 << 0 << 990 << 0 << 1;
    QTest::newRow("plain, huge range") << Kind::Plain << 1 << 1 << std::numeric_limits<int>::max() - 1
                                       << std::numeric_limits<int>::max() << 1;
    QTest::newRow("themed, short handle") << Kind::Themed << 200 << 10 << 990 << 100 << 1;
    QTest::newRow("themed, long handle") << Kind::Themed << 196 << 50 << 100 << 50 << 5;
    QTest::newRow("themed, no height") << Kind::Themed << 0 << 50 << 990 << 50 << 5;
    QTest::newRow("themed, no page step") << Kind::Themed << 200 << 0 << 990 << 0 << 0;
}

void ScrollBarsTest::pageStepKeepsTheHandleLong()
{
    QFETCH(Kind, kind);
    QFETCH(int, bar_length);
    QFETCH(int, page_step);
    QFETCH(int, max);
    QFETCH(int, expected_page_step);
    QFETCH(int, expected_single_step);

    QScrollBar* bar = MakeBar(kind, Qt::Vertical, parent_);
    bar->setFixedHeight(bar_length);
    bar->setSingleStep(1);
    Attach(bar, original_.data());
    original_->setPageStep(page_step);
    original_->setRange(0, max);

    QCOMPARE(bar->pageStep(), expected_page_step);
    QCOMPARE(bar->singleStep(), expected_single_step);
}

void ScrollBarsTest::placedAtTheParentsEdge_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("horizontal_offset");
    QTest::addColumn<int>("vertical_offset");
    QTest::addColumn<QRect>("expected");  // an empty side: the length is left as it was

    QTest::newRow("plain") << Kind::Plain << Qt::Vertical << 0 << 0 << QRect(289, 1, 10, 198);
    QTest::newRow("plain, offsets") << Kind::Plain << Qt::Vertical << -4 << 6 << QRect(285, 7, 10, 186);
    QTest::newRow("plain, inset eats the height")
        << Kind::Plain << Qt::Vertical << 0 << 99 << QRect(289, 100, 10, 0);
    QTest::newRow("plain, horizontal") << Kind::Plain << Qt::Horizontal << 0 << 0 << QRect(1, 189, 298, 10);
    QTest::newRow("themed") << Kind::Themed << Qt::Vertical << 2 << 2 << QRect(288, 2, 10, 196);
    QTest::newRow("themed, offset") << Kind::Themed << Qt::Vertical << 12 << 2 << QRect(278, 2, 10, 196);
    QTest::newRow("themed, horizontal") << Kind::Themed << Qt::Horizontal << 2 << 2 << QRect(2, 188, 296, 10);
    QTest::newRow("themed, horizontal offset")
        << Kind::Themed << Qt::Horizontal << 20 << 2 << QRect(20, 188, 260, 10);
}

void ScrollBarsTest::placedAtTheParentsEdge()
{
    QFETCH(Kind, kind);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, horizontal_offset);
    QFETCH(int, vertical_offset);
    QFETCH(QRect, expected);

    QScrollBar* bar = MakeBar(kind, orientation, parent_);
    if (auto* plain = qobject_cast<ScrollBar*>(bar)) {
        plain->SetHorizontalOffset(horizontal_offset);
        plain->SetVerticalOffset(vertical_offset);
    } else {
        qobject_cast<UxScrollBar*>(bar)->SetHorizontalOffset(horizontal_offset);
    }
    const QSize before = bar->size();
    parent_->resize(kParentSize + QSize(1, 0));
    parent_->resize(kParentSize);

    QCOMPARE(bar->pos(), expected.topLeft());
    QCOMPARE(bar->width(), expected.width() > 0 ? expected.width() : before.width());
    QCOMPARE(bar->height(), expected.height() > 0 ? expected.height() : before.height());
}

void ScrollBarsTest::followsAReparenting()
{
    for (Kind kind : {Kind::Plain, Kind::Themed}) {
        auto* other = new QWidget(window_.data());
        other->setGeometry(0, 0, 100, 100);
        other->show();
        QScrollBar* bar = MakeBar(kind, Qt::Vertical, parent_);
        bar->setParent(other);
        const QPoint placed = bar->pos();
        QVERIFY(placed.x() > 80 && placed.x() < 100);

        // The old parent no longer moves it, the new one does.
        parent_->resize(kParentSize - QSize(50, 0));
        QCOMPARE(bar->pos(), placed);
        other->resize(150, 100);
        QCOMPARE(bar->pos(), placed + QPoint(50, 0));
        delete other;
    }
}

void ScrollBarsTest::mirrorsBothWays_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("plain") << Kind::Plain;
    QTest::newRow("themed") << Kind::Themed;
}

void ScrollBarsTest::mirrorsBothWays()
{
    QFETCH(Kind, kind);

    auto* area = new QScrollArea(parent_);
    area->setGeometry(QRect(QPoint(0, 0), kParentSize));
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setFixedSize(kParentSize.width(), 2000);
    area->setWidget(content);
    QScrollBar* bar = MakeBar(kind, Qt::Vertical, area);
    Attach(bar, area->verticalScrollBar());
    area->show();
    QTRY_VERIFY(bar->maximum() > 0);
    QCOMPARE(bar->maximum(), area->verticalScrollBar()->maximum());
    QVERIFY(bar->isVisible());

    // A click on the overlay's groove below the handle moves the content a page.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 2));
    QVERIFY(bar->value() > 0);
    QCOMPARE(area->verticalScrollBar()->value(), bar->value());
    QCOMPARE(content->y(), -bar->value());

    // The keyboard scrolls the native bar; the overlay follows.
    area->setFocus();
    const int before = area->verticalScrollBar()->value();
    QTest::keyClick(area, Qt::Key_PageDown);
    QVERIFY(area->verticalScrollBar()->value() > before);
    QCOMPARE(bar->value(), area->verticalScrollBar()->value());
}

void ScrollBarsTest::secondOriginalReplacesTheFirst_data()
{
    mirrorsBothWays_data();
}

void ScrollBarsTest::secondOriginalReplacesTheFirst()
{
    QFETCH(Kind, kind);

    QScrollBar second(Qt::Vertical);
    QScrollBar* bar = MakeBar(kind, Qt::Vertical, parent_);
    Attach(bar, original_.data());
    Attach(bar, &second);

    original_->setRange(0, 500);
    original_->setValue(40);
    QCOMPARE(bar->maximum(), 99);  // the range every new bar starts with
    QCOMPARE(bar->value(), 0);

    second.setRange(0, 300);
    second.setValue(70);
    QCOMPARE(bar->maximum(), 300);
    QCOMPARE(bar->value(), 70);
    bar->setValue(90);
    QCOMPARE(second.value(), 90);
    QCOMPARE(original_->value(), 40);

    // The new original's value is taken before its range: the overlay's own bounds never
    // pull it back.
    QScrollBar third(Qt::Vertical);
    third.setRange(0, 1000);
    Attach(bar, &third);
    third.setValue(800);
    QCOMPARE(third.value(), 800);
}

void ScrollBarsTest::destroyedOriginalIsForgotten_data()
{
    mirrorsBothWays_data();
}

void ScrollBarsTest::destroyedOriginalIsForgotten()
{
    QFETCH(Kind, kind);

    QScrollBar* bar = MakeBar(kind, Qt::Vertical, parent_);
    Attach(bar, original_.data());
    original_->setRange(0, 300);
    const int page_step = bar->pageStep();
    original_.reset();

    bar->setValue(50);
    bar->setFixedHeight(bar->height() / 2);
    parent_->resize(kParentSize / 2);
    QCOMPARE(bar->value(), 50);
    QCOMPARE(bar->pageStep(), page_step);
}

void ScrollBarsTest::barsShareOneFusionStyle()
{
    auto* first = new ScrollBar(parent_);
    auto* second = new ScrollBar(parent_);
    auto* themed = new UxScrollBar(Qt::Horizontal, parent_);
    auto* plain_styled = new ScrollBar(Qt::Vertical, parent_);

    QVERIFY(first->style()->inherits("QFusionStyle"));
    QCOMPARE(second->style(), first->style());
    // Its own sheet wraps the style; without it the shared one shows.
    themed->setStyleSheet(QString());
    QCOMPARE(themed->style(), first->style());
    QCOMPARE(first->style()->parent(), qApp);
    QCOMPARE(plain_styled->style(), QApplication::style());
}

void ScrollBarsTest::themedHandleColour_data()
{
    QTest::addColumn<StyleManager::NeutralColorType>("neutral");
    QTest::addColumn<QString>("hovered_sheet");

    QTest::newRow("light") << StyleManager::NeutralColorLight
                           << HandleSheet("rgba(0, 0, 0, 0.12)", "rgba(0, 0, 0, 0.2)");
    QTest::newRow("dark") << StyleManager::NeutralColorDark
                          << HandleSheet("rgba(255, 255, 255, 0.12)", "rgba(255, 255, 255, 0.2)");
}

void ScrollBarsTest::themedHandleColour()
{
    QFETCH(StyleManager::NeutralColorType, neutral);
    QFETCH(QString, hovered_sheet);

    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, neutral);
    auto* bar = new UxScrollBar(Qt::Vertical, parent_);
    QCOMPARE(bar->styleSheet(), kTransparentHandle);

    HoverParent(true);
    QCOMPARE(bar->styleSheet(), hovered_sheet);
    HoverParent(false);
    QCOMPARE(bar->styleSheet(), kTransparentHandle);

    // A change of colour types reaches the bar a turn of the event loop later.
    HoverParent(true);
    const bool light = neutral == StyleManager::NeutralColorLight;
    StyleManager::GetInstance()->SetColorTypes(
        StyleManager::BaseColorBCNB,
        light ? StyleManager::NeutralColorDark : StyleManager::NeutralColorLight);
    QTRY_VERIFY(bar->styleSheet() != hovered_sheet);
    QVERIFY(bar->styleSheet().contains(light ? "255, 255, 255" : "0, 0, 0, 0.12"));
}

namespace {

// Adds `count` widgets, each `height` pixels high, to `container`, and returns them.
QList<QWidget*> AddRows(ScrollContentWidget* container, int count, int height)
{
    QList<QWidget*> rows;
    for (int i = 0; i < count; ++i) {
        auto* widget = new QWidget;
        widget->setFixedHeight(height);
        widget->setObjectName(QString::number(i));
        container->AddWidget(widget);
        rows.append(widget);
    }
    return rows;
}

// A column of `count` widgets, each `height` pixels high, in a 200 x 200 container.
struct Column {
    explicit Column(int count = 10, int height = 100)
    {
        container.resize(200, 200);
        widgets = AddRows(&container, count, height);
        container.show();
    }
    QBoxLayout* Layout() { return qobject_cast<QBoxLayout*>(container.GetScrollArea()->widget()->layout()); }
    QWidget* Content() { return container.GetScrollArea()->widget(); }
    ScrollContentWidget container;
    QList<QWidget*> widgets;
};

void Wheel(QWidget* target, int angle)
{
    const QPointF pos(10, 10);
    QWheelEvent event(pos, target->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

}  // namespace

void ScrollBarsTest::wheelMovesTheContentInFixedSteps_data()
{
    QTest::addColumn<int>("base_step");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("expected");

    QTest::newRow("default step, forward") << 0 << -120 << 310;
    QTest::newRow("step 10, forward") << 10 << -120 << 50;
    QTest::newRow("a small turn counts as a notch") << 10 << -15 << 50;
    QTest::newRow("no turn") << 10 << 0 << 0;
}

void ScrollBarsTest::wheelMovesTheContentInFixedSteps()
{
    QFETCH(int, base_step);
    QFETCH(int, angle);
    QFETCH(int, expected);

    Column column;
    if (base_step > 0) column.container.SetBaseScrollStep(base_step);
    QScrollBar* native = column.container.GetScrollArea()->verticalScrollBar();
    QTRY_VERIFY(native->maximum() > 400);

    Wheel(&column.container, angle);
    QCOMPARE(native->value(), expected);
    QCOMPARE(column.Content()->y(), -expected);

    // Back again.
    Wheel(&column.container, -angle);
    QCOMPARE(native->value(), 0);
}

namespace {

enum class Disabled { Nothing, Container, Window };

// A column of ten 100 px widgets, 200 x 200, at the top of a host's own scroll area whose
// content is much taller.
struct HostedColumn {
    explicit HostedColumn(bool laid_out)
    {
        window.resize(300, 300);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* host_area = new QScrollArea;
        layout->addWidget(host_area);
        auto* host_content = new QWidget;
        host_content->resize(280, 2000);
        container = laid_out ? new ScrollContentWidget(ScrollContentWidget::LayoutVertical, host_content)
                             : new ScrollContentWidget(host_content);
        container->setGeometry(0, 0, 200, 200);
        AddRows(container, 10, 100);
        host_area->setWidget(host_content);
        host_bar = host_area->verticalScrollBar();
        window.show();
    }
    QWidget window;
    ScrollContentWidget* container = nullptr;
    QScrollBar* host_bar = nullptr;
};

}  // namespace

Q_DECLARE_METATYPE(Disabled)

void ScrollBarsTest::userWheelOverTheContent_data()
{
    QTest::addColumn<bool>("laid_out");
    QTest::addColumn<int>("base_step");  // 0: the default
    QTest::addColumn<bool>("from_the_end");
    QTest::addColumn<int>("expected");  // the content's scroll after one notch forward
    QTest::addColumn<bool>("host_scrolls");
    QTest::addColumn<bool>("over_the_bar");  // over the overlay bar rather than the content
    QTest::addColumn<Disabled>("disabled");

    QTest::newRow("default step") << false << 0 << false << 310 << false << false << Disabled::Nothing;
    QTest::newRow("step 10") << false << 10 << false << 50 << false << false << Disabled::Nothing;
    QTest::newRow("row or column form, default step")
        << true << 0 << false << 310 << false << false << Disabled::Nothing;
    QTest::newRow("at the end, the host's area takes it")
        << false << 0 << true << -1 << true << false << Disabled::Nothing;
    QTest::newRow("over the overlay bar") << true << 0 << false << 310 << false << true << Disabled::Nothing;
    QTest::newRow("over the overlay bar at the end")
        << true << 0 << true << -1 << true << true << Disabled::Nothing;
    // A disabled container passes the turn on, as any disabled widget does.
    QTest::newRow("container disabled") << false << 0 << false << 0 << true << false << Disabled::Container;
    QTest::newRow("row or column form disabled")
        << true << 0 << false << 0 << true << false << Disabled::Container;
    QTest::newRow("window disabled") << false << 0 << false << 0 << false << false << Disabled::Window;
    QTest::newRow("row or column form, window disabled")
        << true << 0 << false << 0 << false << false << Disabled::Window;
}

void ScrollBarsTest::userWheelOverTheContent()
{
    QFETCH(bool, laid_out);
    QFETCH(int, base_step);
    QFETCH(bool, from_the_end);
    QFETCH(int, expected);
    QFETCH(bool, host_scrolls);
    QFETCH(bool, over_the_bar);
    QFETCH(Disabled, disabled);

    HostedColumn hosted(laid_out);
    QVERIFY(QTest::qWaitForWindowExposed(&hosted.window));
    if (base_step > 0) hosted.container->SetBaseScrollStep(base_step);
    QScrollBar* native = hosted.container->GetScrollArea()->verticalScrollBar();
    QTRY_VERIFY(native->maximum() > 400);
    QTRY_VERIFY(hosted.host_bar->maximum() > 0);
    if (from_the_end) {
        native->setValue(native->maximum());
        expected = native->maximum();
    }

    QWidget* target = hosted.container;
    if (over_the_bar) {
        target = hosted.container->findChild<ScrollBar*>();
        QTRY_VERIFY(target->isVisible());
    }
    if (disabled == Disabled::Container) hosted.container->setEnabled(false);
    if (disabled == Disabled::Window) hosted.window.setEnabled(false);
    WheelAsUser(target, -120);
    QCOMPARE(native->value(), expected);
    QCOMPARE(hosted.host_bar->value() > 0, host_scrolls);
}

// Turned while everything fits, the content must not move later when it grows, and the
// next notch moves it by one notch's distance.
void ScrollBarsTest::wheelThatMovedNothingLeavesNoTrace()
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* container = new ScrollContentWidget(ScrollContentWidget::LayoutVertical, nullptr);
    layout->addWidget(container);
    window.resize(200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScrollBar* native = container->GetScrollArea()->verticalScrollBar();

    WheelAsUser(container, -120);
    AddRows(container, 10, 100);
    QTRY_VERIFY(native->maximum() > 400);
    QCOMPARE(native->value(), 0);

    WheelAsUser(container, -120);
    QCOMPARE(native->value(), 310);
}

void ScrollBarsTest::scrollToWidgetBringsItIntoView()
{
    Column column;
    QVERIFY(QTest::qWaitForWindowExposed(&column.container));
    QScrollBar* native = column.container.GetScrollArea()->verticalScrollBar();
    QTRY_VERIFY(native->maximum() > 400);
    const auto top_in_view = [&](int row) { return column.widgets.at(row)->y() + column.Content()->y(); };

    // Below the view: its bottom edge comes up to the view's, with the margin.
    column.container.ScrollToWidget(column.widgets.at(5), 0, 10);
    QCOMPARE(top_in_view(5), 200 - 100 - 10);
    // Wholly visible already: nothing moves.
    const int value = native->value();
    column.container.ScrollToWidget(column.widgets.at(5), 0, 50);
    QCOMPARE(native->value(), value);
    // Above the view: its top edge goes down to the view's.
    column.container.ScrollToWidget(column.widgets.at(1), 0, 10);
    QCOMPARE(top_in_view(1), 10);
    // Hidden in the content: no place to show.
    column.widgets.at(8)->hide();
    column.container.ScrollToWidget(column.widgets.at(8), 0, 0);
    QCOMPARE(top_in_view(1), 10);
    // Outside the content: ignored.
    QWidget stranger;
    column.container.ScrollToWidget(&stranger, 0, 0);
    column.container.ScrollToWidget(nullptr, 0, 0);
    QCOMPARE(top_in_view(1), 10);
}

void ScrollBarsTest::widgetScrolledToStaysInViewUntilTheUserScrolls()
{
    Column column;
    QVERIFY(QTest::qWaitForWindowExposed(&column.container));
    QScrollBar* native = column.container.GetScrollArea()->verticalScrollBar();
    QTRY_VERIFY(native->maximum() > 400);
    const auto top_in_view = [&](int row) { return column.widgets.at(row)->y() + column.Content()->y(); };
    column.container.ScrollToWidget(column.widgets.at(5), 0, 0);
    QCOMPARE(top_in_view(5), 100);

    // Shorter, the container keeps the row in view.
    column.container.resize(200, 150);
    QTRY_COMPARE(top_in_view(5), 50);

    // The user pages up with the keys: from then on a resize leaves the content alone.
    column.container.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&column.container));
    column.container.GetScrollArea()->setFocus();
    QTRY_VERIFY(column.container.GetScrollArea()->hasFocus());
    const int before = native->value();
    QTest::keyClick(column.container.windowHandle(), Qt::Key_PageUp);
    QVERIFY(native->value() < before);
    const int paged = native->value();
    column.container.resize(200, 120);
    QTest::qWait(20);
    QCOMPARE(native->value(), paged);
}

void ScrollBarsTest::addedWidgetsFormOneCentredColumn()
{
    Column column(3, 40);
    QBoxLayout* layout = column.Layout();
    QVERIFY(layout);
    QCOMPARE(layout->direction(), QBoxLayout::TopToBottom);
    QCOMPARE(layout->count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(layout->itemAt(i)->widget(), column.widgets.at(i));
        QCOMPARE(layout->itemAt(i)->alignment(), Qt::AlignCenter);
        QCOMPARE(layout->stretch(i), 1);
        QVERIFY(column.widgets.at(i)->isVisible());
    }
    QVERIFY(column.widgets.at(0)->y() < column.widgets.at(1)->y());

    column.container.resize(250, 200);
    QCOMPARE(column.Content()->width(), 248);
    for (QWidget* widget : qAsConst(column.widgets)) QCOMPARE(widget->width(), 248);
}

void ScrollBarsTest::removedAndDestroyedWidgetsAreForgotten()
{
    Column column(3, 40);
    QPointer<QWidget> removed = column.widgets.at(1);
    column.container.RemoveWidget(removed);
    QVERIFY(removed);
    QVERIFY(removed->isHidden());
    QCOMPARE(column.Layout()->indexOf(removed), -1);

    // Forgotten: a resize no longer sizes it.
    const int width_before = removed->width();
    column.container.resize(260, 200);
    QCOMPARE(removed->width(), width_before);

    delete column.widgets.at(2);
    column.container.resize(240, 200);
    auto* added = new QWidget;
    column.container.AddWidget(added);
    QCOMPARE(column.Layout()->count(), 2);
    QCOMPARE(column.Layout()->itemAt(1)->widget(), added);
    column.container.resize(230, 200);
    QCOMPARE(added->width(), 228);
    delete removed;
}

void ScrollBarsTest::hiddenScrollStaysHidden()
{
    ScrollContentWidget container;
    container.SetScrollVisible(false);
    container.resize(200, 200);
    AddRows(&container, 5, 100);
    container.show();
    QScrollBar* native = container.GetScrollArea()->verticalScrollBar();
    QTRY_VERIFY(native->maximum() > 0);
    auto* bar = container.GetScrollArea()->findChild<ScrollBar*>();
    QVERIFY(bar);
    QCOMPARE(bar->maximum(), native->maximum());
    QVERIFY(bar->isHidden());
}

void ScrollBarsTest::baseWidgetReportsResizes()
{
    ScrollBaseWidget widget;
    QSize seen;
    connect(&widget, &ScrollBaseWidget::sgnContentResize, &widget, [&] { seen = widget.size(); });
    QSignalSpy spy(&widget, &ScrollBaseWidget::sgnContentResize);
    widget.show();
    widget.resize(123, 45);
    QTRY_COMPARE(seen, QSize(123, 45));
    const int count = spy.count();
    widget.resize(123, 46);
    QCOMPARE(spy.count(), count + 1);
}

QTEST_MAIN(ScrollBarsTest)
#include "tst_scroll_bars.moc"
