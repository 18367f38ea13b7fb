/*
 * Drives buttons in real, shown windows with pointer moves and clicks, and checks their state
 * properties, the timing and placement of their tooltip, and what happens when a button is deleted
 * at an awkward moment. ButtonWindow takes ownership of the button and moves the pointer in and
 * out. All tooltips share the single UxArrowTip instance, so init() and cleanup() hide it around
 * each row. Expected events are awaited with the QTRY macros; an expected absence is checked only
 * after WaitPast() has let the delay run out.
 */
#include <orvane/controls/buttons/ux_button.h>
#include <orvane/controls/buttons/ux_check_button.h>
#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/look/style_manager.h>
#include <orvane/windows/tips/ux_arrow_tip.h>

#include <QCursor>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

using orvane::StyleManager;
using orvane::UxArrowTip;
using orvane::UxButton;
using orvane::UxCheckButton;
using orvane::UxIconTextButton;

namespace {

const QString kTrue = QStringLiteral("true");
const QString kFalse = QStringLiteral("false");
const QString kTooltip = QStringLiteral("Send the file");
// In milliseconds. Tests that expect no tip wait twice as long, 100, so that a timer left running
// would have fired.
constexpr int kShortDelay = 50;
// The gap between the button and the tip's outer rectangle. A button occupying rows 40 to 69 has
// bottom() 69, so a tip below it starts at 69 + 1 + 10 = 80.
constexpr int kTipSpacing = 10;

// Where a window stands when nothing asks otherwise: the tip above its button has room.
const QPoint kWindowPos(100, 200);
// The tip's outer margin, in which its carets sit around the body.
const QMargins kTipMargins(6, 6, 6, 6);

// A window holding one button at (20, 40), with room around it to move the pointer to.
struct ButtonWindow {
    explicit ButtonWindow(UxButton* button, const QPoint& pos = kWindowPos) : button(button)
    {
        window.setGeometry(QRect(pos, QSize(300, 200)));
        // The window becomes the parent and with it the owner, which is why the tests never delete
        // their button unless deletion is the point. setParent() hides a widget, so it has to come
        // before show(), which then shows the button along with the window.
        button->setParent(&window);
        button->setGeometry(20, 40, 120, 30);
        window.show();
    }
    // Qt drops a move to where the pointer already is, so the next test's first move
    // must start from somewhere else.
    ~ButtonWindow() { Leave(); }

    // In window coordinates, (79, 54) for the geometry above. It dereferences the button, so it
    // must not be called once the button is deleted; Leave() uses a fixed point and still works
    // then, also from the destructor.
    QPoint Inside() const { return button->geometry().center(); }
    QPoint Outside() const { return QPoint(250, 150); }

    void MoveTo(const QPoint& pos)
    {
        // The real cursor moves together with the synthetic event, so code that asks
        // QCursor::pos() and code that handles the event agree on where the pointer is.
        QCursor::setPos(window.mapToGlobal(pos));
        QTest::mouseMove(window.windowHandle(), pos);
    }
    void Enter() { MoveTo(Inside()); }
    void Leave() { MoveTo(Outside()); }

    QWidget window;
    // Turns null when the button is deleted, which is how deleteFromOwnSignal learns that the
    // deletion took place.
    QPointer<UxButton> button;
};

// Runs the event loop until `ms` have passed; timers due earlier have fired by then.
bool WaitPast(int ms)
{
    bool passed = false;
    // Declared after the flag and so destroyed before it. If the wait gives up, the pending timer
    // is dropped with its context and cannot write to a variable that is gone.
    QObject context;
    QTimer::singleShot(ms, &context, [&passed] { passed = true; });
    // The extra 5000 is only an upper limit for a slow machine; normally the wait ends as soon as
    // the timer fires.
    return QTest::qWaitFor([&passed] { return passed; }, ms + 5000);
}

bool TipShown()
{
    UxArrowTip* tip = UxArrowTip::GetInstance();
    // Visible alone is not enough: a tip that is still partly transparent counts as not shown yet.
    return tip->isVisible() && qFuzzyCompare(tip->windowOpacity(), 1.0);
}

// The one caret the tip shows: 'U' on its top edge, 'D' on its bottom edge, '?' for any
// other count.
QChar ShownCaret(QWidget* tip)
{
    QChar shown = QLatin1Char('?');
    int count = 0;
    for (QWidget* caret : tip->findChildren<QSvgWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!caret->isVisibleTo(tip)) continue;
        ++count;
        // Carets are told apart by position alone. A single visible caret touching neither edge
        // leaves the question mark in place, so a misplaced caret fails the comparison too.
        if (caret->y() == 0)
            shown = QLatin1Char('U');
        else if (caret->geometry().bottom() == tip->height() - 1)
            shown = QLatin1Char('D');
    }
    return count == 1 ? shown : QLatin1Char('?');
}

}  // namespace

class TestThemedButtons : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void statesAreStrings();
    void hoverChangesTheLook();
    void neutralColorTypeFollowsSwitches();

    void tooltipShowsAboveAfterDelay();
    void tooltipStaysOnTheScreen_data();
    void tooltipStaysOnTheScreen();
    void tooltipNotShownWhenLeftEarly();
    void tooltipDelayCountsFromLastEnter();
    void pressHidesTooltip();
    void buttonWithoutTooltipLeavesTipAlone();

    void deleteFromOwnSignal_data();
    void deleteFromOwnSignal();
    void deleteDuringTooltipDelay();
    void deleteWhileTooltipShows();
};

void TestThemedButtons::init()
{
    UxArrowTip::GetInstance()->hide();
}

// A failed comparison returns from the test at once, so the layout direction and colours are
// restored here, where they are reached either way.
void TestThemedButtons::cleanup()
{
    qApp->setLayoutDirection(Qt::LeftToRight);
    UxArrowTip::GetInstance()->hide();
    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorLight);
}

void TestThemedButtons::statesAreStrings()
{
    auto* button = new UxButton;
    button->setCheckable(true);
    ButtonWindow w(button);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));

    w.Enter();
    QTRY_COMPARE(button->property("uHover"), QVariant(kTrue));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);

    // Sent to the window and not to the button, so that the event takes Qt's normal route of
    // finding the widget under the pointer.
    QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, w.Inside());
    QCOMPARE(button->property("uPressed"), QVariant(kTrue));
    QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, w.Inside());
    QCOMPARE(button->property("uPressed"), QVariant(kFalse));
    // The release inside the button is what toggles a checkable button, so uPressed and uChecked
    // change in the same step.
    QCOMPARE(button->property("uChecked"), QVariant(kTrue));

    button->setChecked(false);
    QCOMPARE(button->property("uChecked"), QVariant(kFalse));
    button->setEnabled(false);
    QCOMPARE(button->property("uEnabled"), QVariant(kFalse));
    button->setEnabled(true);
    QCOMPARE(button->property("uEnabled"), QVariant(kTrue));

    w.Leave();
    QTRY_COMPARE(button->property("uHover"), QVariant(kFalse));
    // The cursor has to be unset, not replaced by an arrow, so that the button goes back to
    // inheriting its parent's cursor.
    QVERIFY(!button->testAttribute(Qt::WA_SetCursor));
}

void TestThemedButtons::hoverChangesTheLook()
{
    auto* button = new UxButton;
    // Style sheets write the namespace separator :: as two hyphens. Qt does not re-evaluate a
    // property selector by itself when a dynamic property changes, so the red pixel below shows
    // that the style was refreshed and not just the property set.
    button->setStyleSheet(
        QStringLiteral("orvane--UxButton { border: none; background: #0000ff; }"
                       "orvane--UxButton[uHover=\"true\"] { background: #ff0000; }"));
    ButtonWindow w(button);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QCOMPARE(button->grab().toImage().pixelColor(5, 5), QColor(Qt::blue));

    w.Enter();
    QTRY_COMPARE(button->property("uHover"), QVariant(kTrue));
    QCOMPARE(button->grab().toImage().pixelColor(5, 5), QColor(Qt::red));
}

void TestThemedButtons::neutralColorTypeFollowsSwitches()
{
    StyleManager* style = StyleManager::GetInstance();
    // Dark is chosen before the button is made, yet its property is still unset afterwards: the
    // button learns the colour only from a later switch.
    style->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorDark);
    UxButton button;
    QVERIFY(!button.property("uNeutralColorType").isValid());

    // Followed at once, not queued.
    style->SetColorTypes(StyleManager::BaseColorBL, StyleManager::NeutralColorDark);
    QCOMPARE(button.property("uNeutralColorType"), QVariant(QStringLiteral("dark")));
    style->SetColorTypes(StyleManager::BaseColorBL, StyleManager::NeutralColorLight);
    QCOMPARE(button.property("uNeutralColorType"), QVariant(QStringLiteral("light")));
}

void TestThemedButtons::tooltipShowsAboveAfterDelay()
{
    auto* button = new UxButton;
    button->SetTooltipText(kTooltip);
    ButtonWindow w(button);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));

    w.Enter();
    // No delay is set here, so the default one applies, and it has to end within the five seconds
    // QTRY_VERIFY waits.
    QTRY_VERIFY(TipShown());
    UxArrowTip* tip = UxArrowTip::GetInstance();
    const QPoint origin = button->mapToGlobal(QPoint(0, 0));
    // Centred on the button: with a left edge at 120 and a width of 120 the middle is 180, so a
    // tip 100 wide starts at 130.
    QCOMPARE(tip->x(), origin.x() + button->width() / 2 - tip->width() / 2);
    QCOMPARE(tip->y(), origin.y() - tip->height() - kTipSpacing);

    w.Leave();
    QVERIFY(!tip->isVisible());
}

void TestThemedButtons::tooltipStaysOnTheScreen_data()
{
    QTest::addColumn<QPoint>("windowPos");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<bool>("below");
    // The button is at (20, 40) in its window: these put it at the screen's edges.
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    const QString long_text = QStringLiteral("Send the file to everyone in this conversation, now");
    // Subtracting 40, the button's offset in its window, puts its top edge exactly on the top of
    // the available area. The 80 is its offset of 20 plus half its width of 120, which centres it.
    const QPoint top_edge(a.center().x() - 80, a.top() - 40);
    const QPoint top_left(a.left() - 20, a.top() - 40);
    // The button ends 20 + 120 = 140 pixels into the window, and right() names the last pixel
    // inside the area, hence the + 1 to put both edges flush. The bottom edge works the same way
    // with 40 + 30 = 70.
    const QPoint top_right(a.right() + 1 - 140, a.top() - 40);
    const QPoint bottom_edge(a.center().x() - 80, a.bottom() + 1 - 70);
    for (bool rtl : {false, true}) {
        const char* suffix = rtl ? ", right to left" : "";
        QTest::addRow("middle%s", suffix) << kWindowPos << kTooltip << rtl << false;
        QTest::addRow("top edge%s", suffix) << top_edge << kTooltip << rtl << true;
        QTest::addRow("top-left corner%s", suffix) << top_left << long_text << rtl << true;
        QTest::addRow("top-right corner%s", suffix) << top_right << long_text << rtl << true;
        QTest::addRow("bottom edge%s", suffix) << bottom_edge << long_text << rtl << false;
    }
}

// A toolbar button of a maximised window: the tip above it would be off the screen, so
// it opens below, pointing up at the button; one that would stick out sideways is moved
// inside. Wherever it goes it does not cover the button.
void TestThemedButtons::tooltipStaysOnTheScreen()
{
    QFETCH(QPoint, windowPos);
    QFETCH(QString, text);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, below);
    if (rightToLeft) qApp->setLayoutDirection(Qt::RightToLeft);
    auto* button = new UxButton;
    button->SetTooltipText(text);
    button->SetShowTooltipDelay(kShortDelay);
    ButtonWindow w(button, windowPos);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));

    w.Enter();
    QTRY_VERIFY(TipShown());
    UxArrowTip* tip = UxArrowTip::GetInstance();
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    // Only the body has to fit on the screen; the margin of 6 around it, where the carets sit, may
    // stick out.
    const QRect body = tip->geometry().marginsRemoved(kTipMargins);
    const QRect target(button->mapToGlobal(QPoint(0, 0)), button->size());
    QVERIFY2(a.contains(body), qPrintable(QStringLiteral("body at (%1, %2, %3 x %4)")
                                              .arg(body.x())
                                              .arg(body.y())
                                              .arg(body.width())
                                              .arg(body.height())));
    if (below) {
        QCOMPARE(tip->y(), target.bottom() + 1 + kTipSpacing);
        QCOMPARE(ShownCaret(tip), QLatin1Char('U'));
    } else {
        QCOMPARE(tip->y(), target.top() - tip->height() - kTipSpacing);
        QCOMPARE(ShownCaret(tip), QLatin1Char('D'));
    }
    // Centred on the button where that keeps the body on the screen.
    const int centred = target.x() + target.width() / 2 - tip->width() / 2;
    // Mirrors the rule for the body: a centred tip starting 6 pixels left of the screen still
    // fits. The - 1 turns a width into the last pixel covered, to match right(). Where centring
    // does not fit, the exact position is left unchecked.
    const bool centred_fits = centred + kTipMargins.left() >= a.left() &&
                              centred + tip->width() - kTipMargins.right() - 1 <= a.right();
    if (centred_fits) QCOMPARE(tip->x(), centred);
}

void TestThemedButtons::tooltipNotShownWhenLeftEarly()
{
    auto* button = new UxButton;
    button->SetTooltipText(kTooltip);
    button->SetShowTooltipDelay(kShortDelay);
    ButtonWindow w(button);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));

    w.Enter();
    w.Leave();
    QVERIFY(WaitPast(2 * kShortDelay));
    QVERIFY(!UxArrowTip::GetInstance()->isVisible());
}

void TestThemedButtons::tooltipDelayCountsFromLastEnter()
{
    constexpr int kDelay = 300;
    auto* button = new UxButton;
    button->SetTooltipText(kTooltip);
    button->SetShowTooltipDelay(kDelay);
    ButtonWindow w(button);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));

    bool first_delay_over = false;
    QObject context;
    w.Enter();
    // Fires at about 350 ms. The second enter comes at about 200, so its tip is due at about 500;
    // at 350 the first delay of 300 is over and the tip must still be hidden.
    QTimer::singleShot(kDelay + kShortDelay, &context, [&first_delay_over] { first_delay_over = true; });
    w.Leave();
    QVERIFY(WaitPast(kDelay * 2 / 3));
    w.Enter();

    // The delay of the first enter has run out while the pointer is back on the
    // button, but only the second one counts.
    QTRY_VERIFY(first_delay_over);
    QVERIFY(!UxArrowTip::GetInstance()->isVisible());
    QTRY_VERIFY(TipShown());
}

void TestThemedButtons::pressHidesTooltip()
{
    auto* button = new UxButton;
    button->SetTooltipText(kTooltip);
    button->SetShowTooltipDelay(kShortDelay);
    ButtonWindow w(button);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));

    w.Enter();
    QTRY_VERIFY(TipShown());
    QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, w.Inside());
    QVERIFY(!UxArrowTip::GetInstance()->isVisible());
    QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, w.Inside());

    // Pressing cancels the pending showing too: re-entering is needed.
    w.Leave();
    w.Enter();
    // Pressed right after entering, before the 50 ms are up, so here it is the pending showing
    // that must be cancelled and not a visible tip.
    QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, w.Inside());
    QVERIFY(WaitPast(2 * kShortDelay));
    QVERIFY(!UxArrowTip::GetInstance()->isVisible());
    QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, w.Inside());
}

void TestThemedButtons::buttonWithoutTooltipLeavesTipAlone()
{
    auto* button = new UxButton;
    ButtonWindow w(button);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));

    UxArrowTip::UiParams params;
    params.text = kTooltip;
    params.rect = QRect(w.window.mapToGlobal(QPoint(200, 100)), QSize(20, 20));
    // Shown directly, on behalf of some other owner. Entering, clicking and leaving a button that
    // has no tooltip text must not hide it.
    UxArrowTip::GetInstance()->Show(params);
    QTRY_VERIFY(TipShown());

    w.Enter();
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, w.Inside());
    w.Leave();
    QVERIFY(TipShown());
}

void TestThemedButtons::deleteFromOwnSignal_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("button clicked") << 0;
    QTest::newRow("icon text button clicked") << 1;
    QTest::newRow("check button clicked") << 2;
    QTest::newRow("check button state changed") << 3;
}

void TestThemedButtons::deleteFromOwnSignal()
{
    QFETCH(int, kind);
    UxButton* button = nullptr;
    switch (kind) {
        case 0:
            button = new UxButton;
            break;
        case 1:
            button = new UxIconTextButton;
            break;
        default:
            button = new UxCheckButton;
            break;
    }
    button->SetTooltipText(kTooltip);
    ButtonWindow w(button);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    if (kind == 3) {
        // The downcast holds because kind 3 falls into the default branch above, which creates a
        // UxCheckButton.
        auto* check = static_cast<UxCheckButton*>(button);
        connect(check, &UxCheckButton::SignalCheckStateChanged, check, [check] { delete check; });
    } else {
        connect(button, &QAbstractButton::clicked, button, [button] { delete button; });
    }

    w.Enter();
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, w.Inside());
    // The local pointer dangles after the click, so only the guarded one in the window may be
    // looked at. Getting here also means that the click handling survived losing its button in the
    // middle of an emit.
    QVERIFY(w.button.isNull());
    w.Leave();
}

void TestThemedButtons::deleteDuringTooltipDelay()
{
    auto* button = new UxButton;
    button->SetTooltipText(kTooltip);
    button->SetShowTooltipDelay(kShortDelay);
    ButtonWindow w(button);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));

    w.Enter();
    delete button;
    // Lets the delay run out after the deletion, when a showing still pending would act for a
    // button that no longer exists.
    QVERIFY(WaitPast(2 * kShortDelay));
    QVERIFY(!UxArrowTip::GetInstance()->isVisible());
}

void TestThemedButtons::deleteWhileTooltipShows()
{
    auto* button = new UxButton;
    button->SetTooltipText(kTooltip);
    ButtonWindow w(button);
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));

    w.Enter();
    QTRY_VERIFY(TipShown());
    // Gone without a leave event: the tip must not stay behind with no anchor.
    delete button;
    // Checked without running the event loop, so the tip has to be hidden during the deletion
    // itself.
    QVERIFY(!UxArrowTip::GetInstance()->isVisible());
}

QTEST_MAIN(TestThemedButtons)
#include "tst_themed_buttons.moc"
