// Registered tooltips against a real window manager: the pointer comes from the X
// server, and showing a tip must leave the active window and its focus alone.
#include "support/desktop_driver.h"

#include <orvane/windows/frames/round_shadow_frame_with_arrow.h>
#include <orvane/windows/tooltips/tool_tip.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace {

const QRect kWindowGeometry(200, 200, 360, 160);
const QPoint kAway(1000, 700);
// Long enough for the window manager to have activated a newly mapped window.
constexpr int kHoldMs = 1000;

QWidget* TooltipWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("ToolTipPrivate")) return widget;
    return nullptr;
}

// A window with a focused line edit and a button-sized owner of a tip.
class EditorWindow : public QWidget {
public:
    EditorWindow()
    {
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        owner = new QWidget(this);
        owner->setFixedSize(80, 30);
        layout->addWidget(edit);
        layout->addWidget(owner);
        setGeometry(kWindowGeometry);
    }

    QLineEdit* edit = nullptr;
    QWidget* owner = nullptr;
};

// Whether `window` stays the active window, with `edit` focused, for kHoldMs.
bool KeepsActivation(QWidget* window, QWidget* edit)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kHoldMs) {
        QTest::qWait(20);
        if (!window->isActiveWindow() || QGuiApplication::focusWindow() != window->windowHandle() ||
            QApplication::focusWidget() != edit)
            return false;
    }
    return true;
}

}  // namespace

class TestDesktopToolTips : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void framelessWindowTakesActivation();
    void hoverShowsTipWithoutTakingActivation();
    void shownAtOnceWithoutTakingActivation();

private:
    std::unique_ptr<EditorWindow> window_;
};

void TestDesktopToolTips::init()
{
    QVERIFY(DesktopDriver::MovePointer(kAway));
    window_ = std::make_unique<EditorWindow>();
    window_->show();
    QVERIFY(DesktopDriver::WaitForPlaced(window_.get()));
    QVERIFY(DesktopDriver::Click(window_->edit->mapToGlobal(window_->edit->rect().center())));
    QTRY_VERIFY(window_->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), window_->edit);
    QVERIFY(DesktopDriver::MovePointer(kAway));
}

void TestDesktopToolTips::cleanup()
{
    ToolTip::hide();
    window_.reset();
}

void TestDesktopToolTips::framelessWindowTakesActivation()
{
    // What the test below guards against: this window manager activates a window that is
    // merely frameless as soon as it maps.
    QWidget frameless(nullptr, Qt::FramelessWindowHint);
    frameless.setGeometry(700, 200, 100, 40);
    frameless.show();
    QVERIFY(DesktopDriver::WaitForPlaced(&frameless));
    QTRY_VERIFY(!window_->isActiveWindow());
}

void TestDesktopToolTips::hoverShowsTipWithoutTakingActivation()
{
    ToolTip::SetSingleLineToolTip(window_->owner, QStringLiteral("Send the file"),
                                  orvane::ArrowDirDownCenter);
    QVERIFY(DesktopDriver::MovePointer(window_->owner->mapToGlobal(window_->owner->rect().center())));
    QTRY_VERIFY(TooltipWindow() && TooltipWindow()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(TooltipWindow()));
    // Above the owner.
    QVERIFY(TooltipWindow()->geometry().bottom() < window_->owner->mapToGlobal(QPoint(0, 0)).y());
    QVERIFY(KeepsActivation(window_.get(), window_->edit));

    // Elsewhere in the window, away from both: the tip goes.
    const QPoint corner = window_->rect().bottomRight() - QPoint(10, 10);
    QVERIFY(!TooltipWindow()->geometry().contains(window_->mapToGlobal(corner)));
    QVERIFY(DesktopDriver::MovePointer(window_->mapToGlobal(corner)));
    QTRY_VERIFY(!TooltipWindow()->isVisible());
    QVERIFY(window_->isActiveWindow());
}

void TestDesktopToolTips::shownAtOnceWithoutTakingActivation()
{
    ToolTip::ShowSingleLineToolTip(QPoint(0, 0), window_->owner, QStringLiteral("Right now"),
                                   orvane::ArrowDirUpCenter);
    QWidget* tooltip = TooltipWindow();
    QVERIFY(tooltip && tooltip->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(tooltip));
    QVERIFY(KeepsActivation(window_.get(), window_->edit));
}

QTEST_MAIN(TestDesktopToolTips)
#include "tst_tooltips.moc"
