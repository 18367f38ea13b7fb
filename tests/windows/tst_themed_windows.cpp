// The themed frameless window: its parts, the resize band, maximise and restore, the
// popup mode, the close button, centring and the colour types.
#include "window_fixtures.h"

#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/controls/labels/ux_label.h>
#include <orvane/look/style_manager.h>
#include <orvane/windows/frames/ux_shadow_border.h>
#include <orvane/windows/windows/edge_resize_p.h>
#include <orvane/windows/windows/ux_window.h>

#include <QApplication>
#include <QLayout>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

using orvane::StyleManager;
using orvane::UxWindow;

namespace {

// The default shadow of the themed frames.
const QMargins kShadowMargins(20, 16, 20, 24);

// The work area leaves out space kept by the desktop, such as a task bar. Tests compare maximised
// geometry with this rectangle, so they assume the window is on the primary screen.
QRect Available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The frame's own content frame: the visible body inside the shadow.
QFrame* Body(UxWindow& window)
{
    // The qualified call picks the base class's frame. Plain window.GetContentFrame() returns a
    // different one, a child of this body that holds the user's content, so dropping the qualifier
    // would shift the coordinates that the edge tests rely on.
    return window.orvane::UxShadowFrame::GetContentFrame();
}

// A point of the title bar away from its buttons, global.
QPoint OnUxTitle(UxWindow& window)
{
    // The point depends on the current geometry, so take it again after the window is maximised,
    // restored or moved.
    QFrame* title = window.GetTitleFrame();
    return title->mapToGlobal(QPoint(title->width() / 2, title->height() / 2));
}

// Counts the polish calls that reach the style, whoever makes them.
class PolishCounter : public QProxyStyle {
public:
    using QProxyStyle::polish;
    // Overriding one overload would hide the base class's other polish() functions, which the
    // using declaration keeps visible. The count goes up before the call is forwarded, so the
    // widget is still polished as usual.
    void polish(QWidget* widget) override
    {
        ++polished;
        QProxyStyle::polish(widget);
    }
    int polished = 0;
};

// The steps travel through the data tables as plain ints in a QList<int>, which spares the enum
// its own metatype declaration.
enum Step { StepShowMaximized, StepShowNormal, StepCheck, StepUncheck };

// Applies the steps in order; an empty list leaves the window untouched. The button steps set the
// checked state directly instead of clicking, and QAbstractButton ignores a setChecked() that asks
// for the state it already has.
void Run(UxWindow& window, const QList<int>& steps)
{
    for (int step : steps) {
        switch (step) {
            case StepShowMaximized:
                window.ShowMaximized();
                break;
            case StepShowNormal:
                window.ShowNormal();
                break;
            case StepCheck:
                window.GetMaxRestoreButton()->setChecked(true);
                break;
            case StepUncheck:
                window.GetMaxRestoreButton()->setChecked(false);
                break;
        }
    }
}

}  // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row and reads it with QFETCH. Windows
// are created inside the tests, so what passes from one test to the next is the StyleManager
// singleton and the pointer position, both reset in cleanup().
class TestThemedWindows : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void uxWindowForm();
    void uxEdgeBand_data();
    void uxEdgeBand();
    void uxResizeStopsAtMinimum();
    void uxResizeBackToPressPoint();
    void uxResizeSwitchedOff_data();
    void uxResizeSwitchedOff();
    void uxMaximizeAndRestore_data();
    void uxMaximizeAndRestore();
    void uxDoubleClickTitle_data();
    void uxDoubleClickTitle();
    void uxDragOutOfMaximize();
    void restoredUnderCursorOnAnyScreen_data();
    void restoredUnderCursorOnAnyScreen();
    void uxPopupPress_data();
    void uxPopupPress();
    void uxPopupEscapeAndDeactivate_data();
    void uxPopupEscapeAndDeactivate();
    void uxPopupProperty();
    void uxCloseButton_data();
    void uxCloseButton();
    void uxDeletedFromClosedSlot();
    void uxShowFadesIn();
    void uxCentring_data();
    void uxCentring();
    void uxFollowsColourTypes();
};

// Qt Test calls this after every test function and every data row, also when one has failed, so a
// test may return early without restoring the colours itself.
void TestThemedWindows::cleanup()
{
    StyleManager::GetInstance()->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorLight);
    QCursor::setPos(0, 0);
}

void TestThemedWindows::uxWindowForm()
{
    UxWindow window;
    QCOMPARE(window.GetShadowMargins(), kShadowMargins);
    QVERIFY(window.windowFlags().testFlag(Qt::Window));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(window.GetMaxRestoreButton()->isCheckable());
    // Until SetPopup() is called the property does not exist, which is different from holding
    // "false". uxPopupProperty relies on this: its first SetPopup(false) counts as a change.
    QVERIFY(!window.property("uPopup").isValid());

    QFrame* title = window.GetTitleFrame();
    QCOMPARE(title->objectName(), QStringLiteral("title_frame_"));
    QCOMPARE(title->parentWidget(), Body(window));
    QCOMPARE(title->layout()->contentsMargins(), QMargins(12, 0, 12, 0));
    auto* label = title->findChild<orvane::UxLabel*>(QStringLiteral("title_label_"));
    QVERIFY(label);
    QCOMPARE(label->font().pixelSize(), 18);
    QCOMPARE(label->font().weight(), 57);
    QCOMPARE(window.GetTitleCustomContentFrame()->objectName(),
             QStringLiteral("title_custom_content_frame_"));
    QCOMPARE(window.GetTitleButtonsFrame()->objectName(), QStringLiteral("title_buttons_frame_"));
    const QList<orvane::UxIconButton*> buttons{window.GetMinButton(), window.GetMaxRestoreButton(),
                                               window.GetCloseButton()};
    const QStringList names{"min_button_", "max_restore_button_", "close_button_"};
    // Buttons and names are paired by index, so both lists must keep the same order.
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->objectName(), names[i]);
        QCOMPARE(buttons[i]->parentWidget(), window.GetTitleButtonsFrame());
        QCOMPARE(buttons[i]->focusPolicy(), Qt::ClickFocus);
        QVERIFY(!buttons[i]->autoDefault());
    }
    auto* line = title->findChild<QFrame*>(QStringLiteral("line_"));
    // The window is never shown in this test, so isVisible() would be false before and after
    // SetLineVisible(). isHidden() reports the line's own explicit state and can tell the two
    // apart.
    QVERIFY(line && line->isHidden());
    window.SetLineVisible(true);
    QVERIFY(!line->isHidden());

    QFrame* content = window.GetContentFrame();
    QCOMPARE(content->objectName(), QStringLiteral("content_frame_"));
    QCOMPARE(content->parentWidget(), Body(window));
    QVERIFY(content != Body(window));
}

void TestThemedWindows::uxEdgeBand_data()
{
    // Points in the body, which is 360 x 260 inside the 400 x 300 window; the band is 4.
    QTest::addColumn<QPoint>("at");
    // An int lets one column hold both the Qt cursor shapes and kNoCursor.
    QTest::addColumn<int>("shape");
    // QMargins serves here as four separate edge offsets. Positive values move an edge right or
    // down, so a positive left value makes the window narrower and a positive right value makes it
    // wider.
    QTest::addColumn<QMargins>("moved");  // edges moved by a drag of (30, 20)

    const int hor = Qt::SizeHorCursor, ver = Qt::SizeVerCursor;
    const int fdiag = Qt::SizeFDiagCursor, bdiag = Qt::SizeBDiagCursor;
    // The body spans x 0 to 359 and y 0 to 259, so a band of 4 covers 0 to 3 on the left and top,
    // 356 to 359 on the right and 256 to 259 at the bottom. Where two bands overlap the corner
    // wins and both edges move.
    QTest::newRow("top-left") << QPoint(0, 0) << fdiag << QMargins(30, 20, 0, 0);
    QTest::newRow("bottom-left") << QPoint(3, 259) << bdiag << QMargins(30, 0, 0, 20);
    QTest::newRow("top-right") << QPoint(359, 3) << bdiag << QMargins(0, 20, 30, 0);
    QTest::newRow("bottom-right") << QPoint(356, 256) << fdiag << QMargins(0, 0, 30, 20);
    QTest::newRow("left") << QPoint(3, 130) << hor << QMargins(30, 0, 0, 0);
    QTest::newRow("right") << QPoint(356, 130) << hor << QMargins(0, 0, 30, 0);
    // The title bar lies over this part of the body, and dragging it normally moves the window.
    // Within the band the resize has to win.
    QTest::newRow("top, over the title bar") << QPoint(180, 0) << ver << QMargins(0, 20, 0, 0);
    QTest::newRow("bottom") << QPoint(180, 259) << ver << QMargins(0, 0, 0, 20);
    // x = 4 and x = 355 are the first columns past the bands. Together with the rows at 3 and 356
    // they pin the band width exactly. The drag must leave the geometry as it was.
    QTest::newRow("inside the left band") << QPoint(4, 130) << kNoCursor << QMargins();
    QTest::newRow("inside the right band") << QPoint(355, 130) << kNoCursor << QMargins();
    // One pixel left of the body is still inside the window, in its shadow margin, but must not
    // start a resize.
    QTest::newRow("on the shadow") << QPoint(-1, 130) << kNoCursor << QMargins();
}

void TestThemedWindows::uxEdgeBand()
{
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    QFETCH(QMargins, moved);
    UxWindow window;
    QVERIFY(ShowAt(window, kNormalGeometry));
    // Mapped after ShowAt(), because the global position depends on where the window was placed.
    const QPoint start = Body(window)->mapToGlobal(at);

    MoveTo(&window, start);
    QCOMPARE(CursorOf(window), shape);

    Drag(&window, start, start + QPoint(30, 20));
    // adjusted() adds each offset to its own edge. For "bottom-left" the left edge goes 30 right
    // and the bottom 20 down, so 400 x 300 becomes 370 x 320.
    const QRect expected = kNormalGeometry.adjusted(moved.left(), moved.top(), moved.right(), moved.bottom());
    QCOMPARE(window.geometry(), expected);
}

void TestThemedWindows::uxResizeStopsAtMinimum()
{
    UxWindow window;
    window.setMinimumSize(300, 200);
    QVERIFY(ShowAt(window, kNormalGeometry));
    const QPoint left_edge = Body(window)->mapToGlobal(QPoint(1, 130));
    const QPoint bottom_right = Body(window)->mapToGlobal(QPoint(358, 258));

    // Past the minimum, the left edge stops at the right edge less the minimum width.
    MoveTo(&window, left_edge);
    // Without a limit this drag would leave a width of 400 - 250 = 150, below the minimum of 300.
    Drag(&window, left_edge, left_edge + QPoint(250, 0));
    // QRect::right() is left + width - 1, so a left edge at right() - 300 means a width of 301.
    // The check on the next line makes sure the window is not pushed to the right once the limit
    // is reached.
    QCOMPARE(window.geometry().left(), kNormalGeometry.right() - 300);
    QCOMPARE(window.geometry().right(), kNormalGeometry.right());

    // A corner stops on both axes.
    window.setGeometry(kNormalGeometry);
    // The corner point was mapped before the first drag and is valid again only because the
    // geometry has just been put back.
    MoveTo(&window, bottom_right);
    // Unlimited, this would leave 100 x 0. The top left corner has to stay fixed while both other
    // edges stop.
    Drag(&window, bottom_right, bottom_right - QPoint(300, 300));
    QCOMPARE(window.geometry().topLeft(), kNormalGeometry.topLeft());
    QCOMPARE(window.geometry().right(), kNormalGeometry.left() + 300);
    QCOMPARE(window.geometry().bottom(), kNormalGeometry.top() + 200);
}

void TestThemedWindows::uxResizeBackToPressPoint()
{
    UxWindow window;
    QVERIFY(ShowAt(window, kNormalGeometry));
    const QPoint right_edge = Body(window)->mapToGlobal(QPoint(358, 130));

    MoveTo(&window, right_edge);
    PressAt(&window, right_edge);
    MoveTo(&window, right_edge + QPoint(50, 0));
    QCOMPARE(window.width(), kNormalGeometry.width() + 50);
    // The travel since the press is zero again, and that zero must still be applied. If it were
    // skipped as no movement, the window would keep the extra 50 pixels.
    MoveTo(&window, right_edge);
    ReleaseAt(&window, right_edge);
    QCOMPARE(window.geometry(), kNormalGeometry);
}

void TestThemedWindows::uxResizeSwitchedOff_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("resizeable");
    QTest::addColumn<bool>("maximized");
    // Each row changes one condition from a state in which the corner drag would resize, so a
    // failure points to that condition.
    QTest::newRow("margin 0") << 0 << true << false;
    QTest::newRow("not resizeable") << 4 << false << false;
    QTest::newRow("maximised by the button") << 4 << true << true;
}

void TestThemedWindows::uxResizeSwitchedOff()
{
    QFETCH(int, margin);
    QFETCH(bool, resizeable);
    QFETCH(bool, maximized);
    UxWindow window;
    window.SetResizeTriggerMargin(margin);
    window.SetResizeable(resizeable);
    QVERIFY(ShowAt(window, kNormalGeometry));
    // For the rows with false this does nothing, as the button starts unchecked. It follows
    // ShowAt() so that the window already has its normal geometry when it is maximised.
    window.GetMaxRestoreButton()->setChecked(maximized);
    const QRect before = window.geometry();
    QFrame* body = Body(window);
    // Taken from the body's current height, because maximising changes it. With the normal body of
    // 260 the point is (1, 258), well within a bottom-left corner band of 4.
    const QPoint corner = body->mapToGlobal(QPoint(1, body->height() - 2));

    MoveTo(&window, corner);
    QCOMPARE(CursorOf(window), kNoCursor);
    Drag(&window, corner, corner + QPoint(30, 20));
    QCOMPARE(window.geometry(), before);

    if (maximized) return;  // the title drag of a maximised window restores it, tested below
    // Moving by the title does not depend on the resize settings, so the same drag that did
    // nothing at the corner must now shift the whole window.
    const QPoint title = OnUxTitle(window);
    Drag(&window, title, title + QPoint(30, 20));
    QCOMPARE(window.geometry(), before.translated(30, 20));
}

void TestThemedWindows::uxMaximizeAndRestore_data()
{
    QTest::addColumn<QList<int>>("maximize");
    QTest::addColumn<QList<int>>("restore");
    QTest::newRow("button") << QList<int>{StepCheck} << QList<int>{StepUncheck};
    QTest::newRow("ShowMaximized") << QList<int>{StepShowMaximized} << QList<int>{StepShowNormal};
    // The second call must not store the maximised geometry as the normal one, or the restore
    // would return to the full work area.
    QTest::newRow("ShowMaximized twice")
        << QList<int>{StepShowMaximized, StepShowMaximized} << QList<int>{StepShowNormal};
    // This row and the next mix the two ways of maximising. Either order has to end in one shared
    // state that a single uncheck undoes.
    QTest::newRow("ShowMaximized, then the button")
        << QList<int>{StepShowMaximized, StepCheck} << QList<int>{StepUncheck};
    QTest::newRow("the button, then ShowMaximized")
        << QList<int>{StepCheck, StepShowMaximized} << QList<int>{StepUncheck};
    // With no maximise step the middle checks are skipped, and ShowNormal() must leave geometry,
    // margins and shadow unchanged.
    QTest::newRow("ShowNormal without a maximise") << QList<int>{} << QList<int>{StepShowNormal};
}

void TestThemedWindows::uxMaximizeAndRestore()
{
    QFETCH(QList<int>, maximize);
    QFETCH(QList<int>, restore);
    UxWindow window;
    QVERIFY(ShowAt(window, kNormalGeometry));
    // The pointer is kept to check identity later: GetShadow() is null while maximised, yet the
    // restore must bring back this same object and not a new one.
    orvane::UxShadowBorder* shadow = window.GetShadow();
    QVERIFY(shadow);

    Run(window, maximize);
    if (!maximize.isEmpty()) {
        QVERIFY(!window.GetShadow());
        // With no shadow margins the visible body fills the work area up to its edges.
        QCOMPARE(window.GetShadowMargins(), QMargins());
        QCOMPARE(window.geometry(), Available());
        QVERIFY(!window.isMaximized());  // Qt's own state is left alone
    }

    Run(window, restore);
    QCOMPARE(window.GetShadow(), shadow);
    QCOMPARE(window.GetShadowMargins(), kShadowMargins);
    QCOMPARE(window.geometry(), kNormalGeometry);
    // The opacity may still be changing when the restore returns, so this polls with the event
    // loop running.
    QTRY_COMPARE(window.windowOpacity(), 1.0);
}

void TestThemedWindows::uxDoubleClickTitle_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("button_visible");
    QTest::addColumn<bool>("toggles");
    // A double click toggles only when the feature is on and the maximise button is visible; the
    // other two rows switch off one of these each.
    QTest::newRow("by default") << true << true << true;
    QTest::newRow("switched off") << false << true << false;
    QTest::newRow("maximise button hidden") << true << false << false;
}

void TestThemedWindows::uxDoubleClickTitle()
{
    QFETCH(bool, enabled);
    QFETCH(bool, button_visible);
    QFETCH(bool, toggles);
    UxWindow window;
    if (!enabled) window.SetDoubleClickTitleEnabled(false);
    window.SetMaxRestoreButtonVisible(button_visible);
    QVERIFY(ShowAt(window, kNormalGeometry));

    const QPoint title = OnUxTitle(window);
    MoveTo(&window, title);
    // Sending to the QWindow instead of a widget lets Qt find the child under the point, as with
    // real input. That overload expects window coordinates, hence mapFromGlobal().
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, window.mapFromGlobal(title));
    QCOMPARE(window.GetMaxRestoreButton()->isChecked(), toggles);
    QCOMPARE(window.geometry(), toggles ? Available() : kNormalGeometry);
    if (!toggles) return;

    // The middle of the title has moved with the new geometry, so the earlier point cannot be used
    // again.
    const QPoint maximized_title = OnUxTitle(window);
    MoveTo(&window, maximized_title);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, window.mapFromGlobal(maximized_title));
    QVERIFY(!window.GetMaxRestoreButton()->isChecked());
    QCOMPARE(window.geometry(), kNormalGeometry);
}

void TestThemedWindows::uxDragOutOfMaximize()
{
    UxWindow window;
    QVERIFY(ShowAt(window, kNormalGeometry));
    window.GetMaxRestoreButton()->setChecked(true);
    QCOMPARE(window.geometry(), Available());
    const QPoint press(300, OnUxTitle(window).y());

    // Back to the normal size under the cursor at the top of the screen, the cursor at
    // the same share of the width.
    PressAt(&window, press);
    MoveTo(&window, press + QPoint(10, 2));
    QVERIFY(!window.GetMaxRestoreButton()->isChecked());
    QCOMPARE(window.GetShadowMargins(), kShadowMargins);
    // The restoring move puts the cursor at x = 300 + 10 = 310. On a work area 1920 wide the share
    // is 310 * 400 / 1920 = 64 after integer division, so the left edge lands at 246. The expected
    // position takes the work area to start at (0, 0).
    const int share = 310 * kNormalGeometry.width() / Available().width();
    const QRect restored(QPoint(310 - share, 0), kNormalGeometry.size());
    QCOMPARE(window.geometry(), restored);

    // Later moves add the travel since the press to that position.
    MoveTo(&window, press + QPoint(40, 30));
    ReleaseAt(&window, press + QPoint(40, 30));
    // The full (40, 30) since the press is added, not the (30, 28) since the move that restored
    // the window.
    QCOMPARE(window.geometry(), restored.translated(40, 30));
}

void TestThemedWindows::restoredUnderCursorOnAnyScreen_data()
{
    QTest::addColumn<QPoint>("screen_origin");
    // The function works on plain numbers, so screens to the right or at negative coordinates can
    // be tested without being attached.
    QTest::newRow("screen at the origin") << QPoint(0, 0);
    QTest::newRow("screen to the right") << QPoint(1920, 0);
    QTest::newRow("screen below, to the left") << QPoint(-1280, 1080);
}

void TestThemedWindows::restoredUnderCursorOnAnyScreen()
{
    QFETCH(QPoint, screen_origin);
    // An 800 pixel wide maximised window, a 400 pixel wide normal one, the cursor 310
    // pixels from the screen's left edge.
    const QPoint cursor = screen_origin + QPoint(310, 12);
    // The share is 310 * 400 / 800 = 155, measured from the screen's own edge. For the screen at
    // (1920, 0) the cursor is at 2230 and the left edge at 2075; for (-1280, 1080) they are -970
    // and -1125. The top is the screen's top whatever the cursor's y.
    const QPoint top_left = orvane::RestoredTopLeft(cursor, screen_origin, 400, 800);
    QCOMPARE(top_left, QPoint(cursor.x() - 155, screen_origin.y()));
}

void TestThemedWindows::uxPopupPress_data()
{
    QTest::addColumn<bool>("popup");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("closes");
    QTest::newRow("another window") << true << "other" << true;
    QTest::newRow("an excluded widget") << true << "excluded" << false;
    QTest::newRow("the window itself") << true << "self" << false;
    QTest::newRow("not a popup") << false << "other" << false;
}

void TestThemedWindows::uxPopupPress()
{
    QFETCH(bool, popup);
    QFETCH(QString, where);
    QFETCH(bool, closes);
    QWidget other;
    // Owned by the other window. That window is declared before the popup and so destroyed after
    // it, which keeps the pointer in the popup's exclusion list valid for the popup's whole life.
    auto* excluded = new QWidget(&other);
    excluded->setGeometry(10, 10, 50, 30);
    QVERIFY(ShowAt(other, QRect(550, 100, 200, 200)));
    UxWindow window;
    window.SetPopup(popup);
    window.SetExcludedPressedWidgetListForPopup({excluded});
    QVERIFY(ShowAt(window, kNormalGeometry));
    QSignalSpy closed(&window, &UxWindow::SignalClosed);

    // In the other window (20, 20) falls inside the excluded child, which covers x 10 to 59 and y
    // 10 to 39, while (100, 100) hits the bare window. The popup has to notice presses that are
    // not delivered to it.
    if (where == "self")
        ClickAt(&window, window.GetContentFrame()->mapToGlobal(QPoint(20, 20)));
    else
        ClickAt(&other, other.mapToGlobal(where == "excluded" ? QPoint(20, 20) : QPoint(100, 100)));
    QCOMPARE(window.isVisible(), !closes);
    QCOMPARE(closed.count(), closes ? 1 : 0);
}

void TestThemedWindows::uxPopupEscapeAndDeactivate_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape, visible") << true << true;
    QTest::newRow("Escape, hidden") << false << true;
    QTest::newRow("deactivation, visible") << true << false;
    QTest::newRow("deactivation, hidden") << false << false;
}

void TestThemedWindows::uxPopupEscapeAndDeactivate()
{
    QFETCH(bool, visible);
    QFETCH(bool, escape);
    UxWindow window;
    window.SetPopup(true);
    // The hidden rows never show the window, so they check that a popup that is not open does not
    // report a close.
    if (visible) QVERIFY(ShowAt(window, kNormalGeometry));
    QSignalSpy closed(&window, &UxWindow::SignalClosed);

    if (escape) {
        // An ordinary key comes first to show that it is Escape, and not just any key press, that
        // closes the popup.
        QTest::keyClick(window.GetContentFrame(), Qt::Key_A);
        QCOMPARE(closed.count(), 0);
        QTest::keyClick(window.GetContentFrame(), Qt::Key_Escape);
    } else {
        // Sent straight to the application object, the event is handled before sendEvent() returns
        // and needs no real change of the active application.
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivate);
    }
    QCOMPARE(closed.count(), visible ? 1 : 0);
    QVERIFY(!window.isVisible());
}

void TestThemedWindows::uxPopupProperty()
{
    UxWindow window;
    PolishCounter style;
    window.setStyle(&style);
    // Installing a style polishes the widget itself, so the count starts again from zero here.
    style.polished = 0;

    window.SetPopup(false);
    QCOMPARE(window.property("uPopup").toString(), QStringLiteral("false"));
    // Qt does not re-evaluate style sheet selectors on a property when its value changes, so the
    // window has to be polished again for a rule on uPopup to take effect.
    QVERIFY(style.polished > 0);

    style.polished = 0;
    window.SetPopup(false);
    // Setting the value it already has must not cost another polish.
    QCOMPARE(style.polished, 0);
    window.SetPopup(true);
    QCOMPARE(window.property("uPopup").toString(), QStringLiteral("true"));
    QVERIFY(style.polished > 0);
    // setStyle() does not take ownership, and the style, declared last, is destroyed before the
    // window. Detaching it keeps the window from using a dead style in its destructor.
    window.setStyle(nullptr);
}

void TestThemedWindows::uxCloseButton_data()
{
    QTest::addColumn<bool>("veto");
    QTest::newRow("closing") << false;
    QTest::newRow("vetoed") << true;
}

void TestThemedWindows::uxCloseButton()
{
    QFETCH(bool, veto);
    UxWindow window;
    QVERIFY(ShowAt(window, kNormalGeometry));
    QSignalSpy closed(&window, &UxWindow::SignalClosed);
    int asked = 0;
    // The flag is passed by reference and arrives as true; a slot refuses the close by writing
    // false. This works because the connection is direct, so the slot has finished before the
    // window reads the flag.
    connect(&window, &UxWindow::SignalCloseButtonClicked, this, [&asked, veto](bool& should_close) {
        ++asked;
        QVERIFY(should_close);
        if (veto) should_close = false;
    });

    QWidget* close = window.GetCloseButton();
    ClickAt(&window, close->mapToGlobal(close->rect().center()));
    QCOMPARE(asked, 1);
    QCOMPARE(window.isVisible(), veto);
    // A refused close must not emit SignalClosed, even though the button was clicked and the
    // question asked.
    QCOMPARE(closed.count(), veto ? 0 : 1);
}

void TestThemedWindows::uxDeletedFromClosedSlot()
{
    // QPointer turns null when the window is destroyed, which is how the test sees the deletion.
    QPointer<UxWindow> window = new UxWindow;
    QVERIFY(ShowAt(*window, kNormalGeometry));
    // Deletes the sender while its own signal is being emitted. The closing code must therefore
    // not touch the window's members after SignalClosed, nor may the button's click handling that
    // led there.
    connect(window.data(), &UxWindow::SignalClosed, this, [&window] { delete window.data(); });
    QWidget* close = window->GetCloseButton();
    ClickAt(window.data(), close->mapToGlobal(close->rect().center()));
    QVERIFY(window.isNull());
}

void TestThemedWindows::uxShowFadesIn()
{
    UxWindow window;
    window.setGeometry(kNormalGeometry);
    // The fade starts just above zero. Of the stored steps only 1/255 (about 0.0039) and 2/255
    // (about 0.0078) lie above 0 and within the limit of 0.01.
    window.Show();
    QVERIFY(window.isVisible());
    // Stored in steps of 1/255.
    QVERIFY(window.windowOpacity() > 0.0 && window.windowOpacity() <= 0.01);
    // Delivers posted events without waiting for timers. The opacity must still be at its start
    // value, so no queued call may make the window jump to full opacity.
    QCoreApplication::sendPostedEvents();
    QVERIFY(window.windowOpacity() <= 0.01);
    QTRY_COMPARE(window.windowOpacity(), 1.0);
}

void TestThemedWindows::uxCentring_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("show");
    QTest::addColumn<QPoint>("top_left");  // of the 400 x 300 window

    // The reference widget's centre is (400, 300); the screen's is QRect::center() of
    // its available geometry; the rectangle's position is (500, 400).
    const QPoint screen_centre = Available().center() - QPoint(200, 150);
    for (const bool show : {false, true}) {
        const char* how = show ? "ShowToCenter" : "MoveToCenter";
        // The reference QRect(300, 250, 201, 101) has its centre at exactly (400, 300) thanks to
        // the odd sizes. Less half of 400 x 300 that gives (200, 150).
        QTest::addRow("%s, widget", how) << "widget" << show << QPoint(200, 150);
        QTest::addRow("%s, no widget", how) << "none" << show << screen_centre;
        // The window is centred on the rectangle's top left corner: 500 - 200 = 300 and 400 - 150
        // = 250. Its 60 x 60 size plays no part.
        QTest::addRow("%s, rectangle", how) << "rect" << show << QPoint(300, 250);
    }
    // There is no MoveToCenter twin, because that call is expected to have placed the window by
    // the time it returns. ShowToCenter() has to cope with the widget vanishing afterwards, by
    // falling back to the screen.
    QTest::newRow("ShowToCenter, widget gone") << "gone" << true << screen_centre;
}

void TestThemedWindows::uxCentring()
{
    QFETCH(QString, target);
    QFETCH(bool, show);
    QFETCH(QPoint, top_left);
    // Held by unique_ptr so that the "gone" row can destroy it in the middle of the test.
    auto reference = std::make_unique<QWidget>();
    QVERIFY(ShowAt(*reference, QRect(300, 250, 201, 101)));
    UxWindow window;
    // The size is set up front because the expected positions subtract half of 400 x 300.
    window.setGeometry(QRect(QPoint(0, 0), kNormalGeometry.size()));
    const QRect rect(500, 400, 60, 60);

    if (target == "rect") {
        show ? window.ShowToCenter(rect) : window.MoveToCenter(rect);
    } else {
        QWidget* widget = target == "none" ? nullptr : reference.get();
        show ? window.ShowToCenter(widget) : window.MoveToCenter(widget);
    }
    // Destroyed before the event loop runs again, so any placement left for later meets a widget
    // that no longer exists.
    if (target == "gone") reference.reset();
    // Waiting for the fade to end also gives any deferred placement time to happen before the
    // position is read. The MoveToCenter rows skip this and are checked at once.
    if (show) QTRY_COMPARE(window.windowOpacity(), 1.0);
    QCOMPARE(window.pos(), top_left);
}

void TestThemedWindows::uxFollowsColourTypes()
{
    StyleManager* manager = StyleManager::GetInstance();
    UxWindow window;
    QVERIFY(window.styleSheet().contains(QStringLiteral("#FFFFFF")));

    manager->SetColorTypes(StyleManager::BaseColorBCNB, StyleManager::NeutralColorDark);
    QVERIFY(window.styleSheet().contains(QStringLiteral("#FFFFFF")));  // queued
    // The new sheet arrives through the event loop, so the test has to poll. Only then can the
    // window's sheet be compared with the manager's.
    QTRY_VERIFY(window.styleSheet().contains(QStringLiteral("#000000")));
    QCOMPARE(window.styleSheet(), manager->GetStyleSheet());
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestThemedWindows)
#include "tst_themed_windows.moc"
