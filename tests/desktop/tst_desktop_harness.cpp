// The desktop the window tests run on: real input through the X server reaches plain Qt
// windows as a person's would, and the window manager moves and activates them as it
// does on a user's machine.
#include "support/desktop_driver.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

constexpr QSize kWindowSize(320, 200);
constexpr QPoint kFirstWindowAt(100, 100);
constexpr int kWindowGap = 60;

// Counts the presses and key presses that reach it.
class ProbeWindow : public QWidget {
public:
    explicit ProbeWindow(Qt::WindowFlags flags = {}) : QWidget(nullptr, flags) { resize(kWindowSize); }

    int presses = 0;
    QPoint last_press;
    QList<int> keys;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        last_press = event->pos();
    }
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

// A point on the title bar the window manager draws above the client area.
QPoint TitleBarPoint(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.center().x(), (frame.top() + client.top()) / 2};
}

}  // namespace

class TestDesktopHarness : public QObject {
    Q_OBJECT
private slots:
    void init();
    void titleBarDragMovesWindow();
    void framelessWindowReceivesPress();
    void escapeReachesActiveWindow_data();
    void escapeReachesActiveWindow();
    void menuClosesOnOutsidePress();
};

void TestDesktopHarness::init()
{
    // Every test starts with the pointer over the bare desktop.
    QVERIFY(DesktopDriver::MovePointer({0, 0}));
}

void TestDesktopHarness::titleBarDragMovesWindow()
{
    ProbeWindow window;
    window.setWindowTitle(QStringLiteral("drag me"));
    window.show();
    QVERIFY(DesktopDriver::WaitForPlaced(&window));
    QTRY_VERIFY(window.frameGeometry().top() < window.geometry().top());

    const QPoint start = window.pos();
    const QPoint offset(150, 90);
    const QPoint grip = TitleBarPoint(window);
    QVERIFY(DesktopDriver::Drag(grip, grip + offset));

    QTRY_COMPARE(window.pos(), start + offset);
    QCOMPARE(window.presses, 0);  // the title bar belongs to the window manager
}

void TestDesktopHarness::framelessWindowReceivesPress()
{
    ProbeWindow window(Qt::FramelessWindowHint);
    window.show();
    QVERIFY(DesktopDriver::WaitForPlaced(&window));
    QCOMPARE(window.frameGeometry(), window.geometry());

    const QPoint local(40, 30);
    QVERIFY(DesktopDriver::Click(window.mapToGlobal(local)));

    QTRY_COMPARE(window.presses, 1);
    QCOMPARE(window.last_press, local);
}

void TestDesktopHarness::escapeReachesActiveWindow_data()
{
    QTest::addColumn<int>("active");
    QTest::newRow("first shown") << 0;
    QTest::newRow("last shown") << 1;
}

void TestDesktopHarness::escapeReachesActiveWindow()
{
    QFETCH(int, active);
    // Side by side, so that a click activates exactly one of them.
    ProbeWindow windows[2];
    windows[0].move(kFirstWindowAt);
    windows[1].move(kFirstWindowAt + QPoint(kWindowSize.width() + kWindowGap, 0));
    for (ProbeWindow& window : windows) {
        window.show();
        QVERIFY(DesktopDriver::WaitForPlaced(&window));
    }
    QVERIFY(!windows[0].frameGeometry().intersects(windows[1].frameGeometry()));

    ProbeWindow& target = windows[active];
    ProbeWindow& other = windows[1 - active];
    QVERIFY(DesktopDriver::Click(target.geometry().center()));
    QTRY_VERIFY(target.isActiveWindow());

    QVERIFY(DesktopDriver::Key(QStringLiteral("Escape")));
    QTRY_COMPARE(target.keys, QList<int>{Qt::Key_Escape});
    QVERIFY(other.keys.isEmpty());
}

void TestDesktopHarness::menuClosesOnOutsidePress()
{
    ProbeWindow window;
    window.show();
    QVERIFY(DesktopDriver::WaitForPlaced(&window));

    QMenu menu;
    menu.addAction(QStringLiteral("first"));
    menu.addAction(QStringLiteral("second"));
    QSignalSpy hidden(&menu, &QMenu::aboutToHide);
    QSignalSpy triggered(&menu, &QMenu::triggered);
    menu.popup(window.geometry().topLeft() + QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    // Outside the menu, on its owner's window.
    const QPoint outside = window.geometry().bottomRight() - QPoint(20, 20);
    QVERIFY(!menu.geometry().contains(outside));
    QVERIFY(DesktopDriver::Click(outside));

    QTRY_VERIFY(!menu.isVisible());
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(triggered.count(), 0);
}

QTEST_MAIN(TestDesktopHarness)
#include "tst_desktop_harness.moc"
