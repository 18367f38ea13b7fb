// The fixed-colour frameless window: its parts, the resize band, full screen, moves by
// drag and the close button.
#include "window_fixtures.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/windows/windows/window.h>

#include <QLayout>
#include <QQuickWidget>
#include <QScreen>
#include <QSignalSpy>

using orvane::Window;

namespace {

// The point comes from the title frame's present layout, so call this after the window is shown,
// and again after a change to or from full screen. The frame must exist, because the lookup result
// is used unchecked.
QPoint OnTitle(Window& window)
{
    auto* title = window.findChild<QFrame*>(QStringLiteral("title_frame_"));
    return title->mapToGlobal(QPoint(title->width() / 3, title->height() / 2));
}

}  // namespace

class TestFixedColourWindows : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void windowForm();
    void windowEdgeBand_data();
    void windowEdgeBand();
    void windowResizeRefusesBelowMinimum();
    void windowFullScreen();
    void windowDragOutOfFullScreen();
    void windowMoveBy_data();
    void windowMoveBy();
    void windowCloseButtonHides();
};

void TestFixedColourWindows::cleanup()
{
    // Qt Test runs cleanup() after each data row as well as after each plain test, so a row does
    // not start with the pointer hovering where the last one left it.
    QCursor::setPos(0, 0);
}

void TestFixedColourWindows::windowForm()
{
    Window window;
    QCOMPARE(window.GetShadowWidth(), 10);
    QCOMPARE(window.GetRadius(), 4);
    QCOMPARE(window.GetResizeTriggerMargin(), 4);
    QVERIFY(window.windowFlags().testFlag(Qt::Window));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window.GetContainer()->objectName(), QStringLiteral("container_"));

    auto* title = window.findChild<QFrame*>(QStringLiteral("title_frame_"));
    QVERIFY(title);
    QCOMPARE(title->minimumHeight(), 36);
    QCOMPARE(title->maximumHeight(), 36);
    QCOMPARE(title->layout()->spacing(), 14);
    QCOMPARE(title->layout()->contentsMargins(), QMargins(0, 0, 8, 0));
    for (const char* name : {"min_button_", "max_button_", "close_button_"}) {
        auto* button = title->findChild<orvane::Button*>(QLatin1String(name));
        QVERIFY2(button, name);
        QCOMPARE(button->minimumSize(), QSize(20, 20));
        QCOMPARE(button->maximumSize(), QSize(20, 20));
        QVERIFY(button->isFlat());
        // The window is not shown in this test, so isVisible() would be false for all three
        // buttons; isHidden() reads each button's own state. The comparison expects min and max to
        // be hidden and close not to be.
        QCOMPARE(button->isHidden(), qstrcmp(name, "close_button_") != 0);
    }
    QVERIFY(title->findChild<orvane::Button*>(QStringLiteral("max_button_"))->isCheckable());
    auto* left = window.findChild<QFrame*>(QStringLiteral("left_frame_"));
    QVERIFY(left && left->isHidden());
    QCOMPARE(left->minimumWidth(), 60);
    QCOMPARE(left->maximumWidth(), 60);
    window.SetLeftWidget(new QWidget);
    QVERIFY(!left->isHidden());
    QVERIFY(window.findChild<QFrame*>(QStringLiteral("right_frame_")));
    QVERIFY(window.findChild<QFrame*>(QStringLiteral("content_frame_")));
    window.SetContentLayoutMargins(QMargins(10, 10, 10, 10));
    QCOMPARE(window.GetContentLayoutMargins(), QMargins(10, 10, 10, 10));
}

void TestFixedColourWindows::windowEdgeBand_data()
{
    // Points in the 400 x 300 window; the band is the shadow (10) plus the margin (4).
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QMargins>("moved");  // edges moved by a drag of (30, 20)

    const int hor = Qt::SizeHorCursor, ver = Qt::SizeVerCursor;
    const int fdiag = Qt::SizeFDiagCursor, bdiag = Qt::SizeBDiagCursor;
    // With a band of 14 pixels, x from 0 to 13 is the left edge and x from 386 to 399 the right; y
    // from 0 to 13 is the top and y from 286 to 299 the bottom. Several rows sit right at these
    // limits, such as 13 against 14 and 386 against 385.
    QTest::newRow("left, on the body") << QPoint(13, 150) << hor << QMargins(30, 0, 0, 0);
    // Empty margins mean that the same drag must leave the geometry unchanged.
    QTest::newRow("just inside the band") << QPoint(14, 150) << kNoCursor << QMargins();
    QTest::newRow("right, on the shadow") << QPoint(395, 150) << hor << QMargins(0, 0, 30, 0);
    QTest::newRow("just inside the right band") << QPoint(385, 150) << kNoCursor << QMargins();
    QTest::newRow("top-left") << QPoint(2, 2) << fdiag << QMargins(30, 20, 0, 0);
    QTest::newRow("bottom-left") << QPoint(13, 286) << bdiag << QMargins(30, 0, 0, 20);
    QTest::newRow("top-right") << QPoint(386, 13) << bdiag << QMargins(0, 20, 30, 0);
    QTest::newRow("bottom-right") << QPoint(399, 299) << fdiag << QMargins(0, 0, 30, 20);
    // y = 12 is inside the band and also 2 pixels past the shadow, on the title bar. The band must
    // win: a title drag would shift the whole window by (30, 20), while a resize moves the top
    // edge alone by 20.
    QTest::newRow("top, over the title bar") << QPoint(200, 12) << ver << QMargins(0, 20, 0, 0);
    QTest::newRow("bottom") << QPoint(200, 290) << ver << QMargins(0, 0, 0, 20);
}

void TestFixedColourWindows::windowEdgeBand()
{
    QFETCH(QPoint, at);
    QFETCH(int, shape);
    QFETCH(QMargins, moved);
    Window window;
    QVERIFY(ShowAt(window, kNormalGeometry));
    // Mapped once, before the drag: a resize from the left or top moves the window's origin, so
    // local points would shift under the pointer while global ones stay put.
    const QPoint start = window.mapToGlobal(at);

    MoveTo(&window, start);
    QCOMPARE(CursorOf(window), shape);

    Drag(&window, start, start + QPoint(30, 20));
    // The margins serve as signed edge shifts, not widths. For top-left, (30, 20, 0, 0) moves the
    // left edge right by 30 and the top down by 20, so 400 x 300 becomes 370 x 280.
    const QRect expected = kNormalGeometry.adjusted(moved.left(), moved.top(), moved.right(), moved.bottom());
    QCOMPARE(window.geometry(), expected);
}

void TestFixedColourWindows::windowResizeRefusesBelowMinimum()
{
    Window window;
    window.setMinimumSize(300, 200);
    QVERIFY(ShowAt(window, kNormalGeometry));
    const QPoint left_edge = window.mapToGlobal(QPoint(5, 150));

    MoveTo(&window, left_edge);
    PressAt(&window, left_edge);
    // 400 - 60 = 340 is above the minimum of 300, and the geometry must follow during the drag,
    // before any release.
    MoveTo(&window, left_edge + QPoint(60, 0));
    QCOMPARE(window.geometry(), kNormalGeometry.adjusted(60, 0, 0, 0));
    // Too narrow: the window waits at its last geometry...
    MoveTo(&window, left_edge + QPoint(150, 0));
    QCOMPARE(window.geometry(), kNormalGeometry.adjusted(60, 0, 0, 0));
    // ...and follows again once the drag comes back.
    MoveTo(&window, left_edge + QPoint(90, 0));
    // The width ends at 400 - 90 = 310. The shift counts from the press: adding up accepted steps,
    // or following from the refused position, would give another result.
    ReleaseAt(&window, left_edge + QPoint(90, 0));
    QCOMPARE(window.geometry(), kNormalGeometry.adjusted(90, 0, 0, 0));
}

void TestFixedColourWindows::windowFullScreen()
{
    Window window;
    window.SetMaxButtonVisible(true);
    QVERIFY(ShowAt(window, kNormalGeometry));
    auto* max_button = window.findChild<orvane::Button*>(QStringLiteral("max_button_"));

    window.SetMaxButtonChecked(true);
    // The window system may apply the state change later, so the test polls before it reads the
    // values that depend on it.
    QTRY_VERIFY(window.isFullScreen());
    QCOMPARE(window.GetShadowWidth(), 0);
    QCOMPARE(window.GetRadius(), 0);
    QCOMPARE(window.GetResizeTriggerMargin(), 0);
    QCOMPARE(max_button->property("uSelfDefinedData").toString(), QStringLiteral("restore"));
    // In the normal state (1, 1) is a resize corner; with shadow and margin both 0 there is no
    // band left to set a cursor.
    MoveTo(&window, window.mapToGlobal(QPoint(1, 1)));
    QCOMPARE(CursorOf(window), kNoCursor);

    // A double-click on the title toggles the button, and so leaves full screen.
    const QPoint title = OnTitle(window);
    MoveTo(&window, title);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, window.mapFromGlobal(title));
    // The button must change within the double-click itself, while the window state is again
    // polled for.
    QVERIFY(!max_button->isChecked());
    QTRY_VERIFY(!window.isFullScreen());
    QCOMPARE(window.GetShadowWidth(), 10);
    QCOMPARE(window.GetRadius(), 4);
    QCOMPARE(window.GetResizeTriggerMargin(), 4);
    QCOMPARE(max_button->property("uSelfDefinedData").toString(), QStringLiteral("maxsize"));
    // The old geometry is waited for separately, since it can arrive after the full-screen flag
    // has cleared.
    QTRY_COMPARE(window.geometry(), kNormalGeometry);
}

void TestFixedColourWindows::windowDragOutOfFullScreen()
{
    Window window;
    QVERIFY(ShowAt(window, kNormalGeometry));
    window.SetMaxButtonChecked(true);
    QTRY_VERIFY(window.isFullScreen());
    // The press point below is taken from the title's place on screen, so the window must already
    // fill the screen.
    QTRY_COMPARE(window.geometry(), QGuiApplication::primaryScreen()->geometry());
    const QPoint press(300, OnTitle(window).y());

    PressAt(&window, press);
    MoveTo(&window, press + QPoint(10, 2));
    QVERIFY(!window.isFullScreen());
    QCOMPARE(window.GetShadowWidth(), 10);
    // The pointer, now at x = 300 + 10, keeps its relative place across the narrower window. On a
    // screen 1920 wide the share is 310 * 400 / 1920 = 64 in integer division, which puts the
    // window at x = 246.
    const int share = 310 * kNormalGeometry.width() / QGuiApplication::primaryScreen()->geometry().width();
    QTRY_COMPARE(window.pos(), QPoint(310 - share, 0));

    MoveTo(&window, press + QPoint(40, 30));
    ReleaseAt(&window, press + QPoint(40, 30));
    // The shift is the full offset from the press, (40, 30), not the (30, 28) since the move that
    // left full screen.
    QCOMPARE(window.pos(), QPoint(310 - share, 0) + QPoint(40, 30));
}

void TestFixedColourWindows::windowMoveBy_data()
{
    QTest::addColumn<QString>("on");
    QTest::addColumn<bool>("drag_all");
    QTest::addColumn<bool>("moves");
    QTest::newRow("title bar") << "title" << false << true;
    QTest::newRow("left column") << "left" << false << true;
    QTest::newRow("body") << "body" << false << false;
    QTest::newRow("body, drag all") << "body" << true << true;
    // Buttons and Qt Quick views keep their own mouse input, so even with drag-all on a drag that
    // starts on them must not move the window.
    QTest::newRow("button, drag all") << "button" << true << false;
    QTest::newRow("Qt Quick view, drag all") << "quick" << true << false;
}

void TestFixedColourWindows::windowMoveBy()
{
    QFETCH(QString, on);
    QFETCH(bool, drag_all);
    QFETCH(bool, moves);
    Window window;
    window.SetDragAllEnabled(drag_all);
    auto* left = new QWidget;
    window.SetLeftWidget(left);
    auto* body = new QWidget;
    // A bare QWidget has no size hint, so the minimum gives the layout an area that the drag can
    // start on.
    body->setMinimumSize(100, 60);
    window.SetContentWidget(body);
    auto* button = new orvane::Button;
    window.SetContentWidget(button);
    auto* quick = new QQuickWidget;
    window.SetContentWidget(quick);
    QVERIFY(ShowAt(window, kNormalGeometry));

    // The "title" row also leaves the target at this default, but takes its start from OnTitle()
    // instead.
    QWidget* target = quick;
    if (on == "left") target = left;
    if (on == "body") target = body;
    if (on == "button") target = button;
    const QPoint start = on == "title" ? OnTitle(window) : target->mapToGlobal(target->rect().center());
    MoveTo(&window, start);
    Drag(&window, start, start + QPoint(30, 20));
    // Comparing the whole geometry also catches a drag that resizes the window instead of moving
    // it.
    QCOMPARE(window.geometry(), moves ? kNormalGeometry.translated(30, 20) : kNormalGeometry);
}

void TestFixedColourWindows::windowCloseButtonHides()
{
    Window window;
    QVERIFY(ShowAt(window, kNormalGeometry));
    QSignalSpy clicked(&window, &Window::CloseButtonClicked);
    QSignalSpy will_close(&window, &Window::SignalWillClose);
    auto* close = window.findChild<orvane::Button*>(QStringLiteral("close_button_"));

    ClickAt(&window, close->mapToGlobal(close->rect().center()));
    QVERIFY(window.isHidden());
    QCOMPARE(clicked.count(), 1);
    // The close button only hides the window here: it reports its click, but SignalWillClose must
    // stay silent.
    QCOMPARE(will_close.count(), 0);
    QVERIFY(ShowAt(window, kNormalGeometry));  // alive for reuse
}

QTEST_MAIN(TestFixedColourWindows)
#include "tst_fixed_colour_windows.moc"
