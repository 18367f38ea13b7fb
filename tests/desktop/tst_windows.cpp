// The frameless windows on a real desktop: moved, resized, maximised and restored with
// the pointer, as a person does it, with the window manager in the loop.
#include "support/desktop_driver.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/windows/windows/ux_window.h>
#include <orvane/windows/windows/window.h>

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <memory>

using orvane::UxWindow;
using orvane::Window;

namespace {

const QRect kNormalGeometry(100, 100, 400, 300);
const QSize kMinimumSize(300, 200);
const QPoint kDragOffset(150, 90);
// The pointer travels well past the minimum, in steps of this size.
constexpr int kResizeTravel = 300;
constexpr int kResizeStep = kResizeTravel / DesktopDriver::kDragSteps;
constexpr int kClickDelayMs = 80;

enum class Kind { Themed, Fixed };

// One window of either kind, with the places a person grabs it by.
class Subject {
public:
    explicit Subject(Kind kind) : kind_(kind)
    {
        if (kind == Kind::Themed) {
            themed_ = std::make_unique<UxWindow>();
            widget_ = themed_.get();
        } else {
            fixed_ = std::make_unique<Window>();
            fixed_->SetMaxButtonVisible(true);
            widget_ = fixed_.get();
        }
    }

    QWidget* widget() const { return widget_; }
    UxWindow* themed() const { return themed_.get(); }

    [[nodiscard]] bool Show(const QRect& geometry)
    {
        widget_->setGeometry(geometry);
        widget_->show();
        return DesktopDriver::WaitForPlaced(widget_);
    }

    // The visible body: the part inside the shadow for the themed window; the whole
    // window for the fixed-colour one, whose resize band includes its shadow ring.
    QWidget* Body() const
    {
        return themed_ ? themed_->orvane::UxShadowFrame::GetContentFrame()
                       : static_cast<QWidget*>(fixed_.get());
    }

    QPoint TitlePoint() const
    {
        const auto* title = widget_->findChild<QFrame*>(QStringLiteral("title_frame_"));
        return title->mapToGlobal(QPoint(title->width() / 3, title->height() / 2));
    }

    QPoint MaxButtonPoint() const
    {
        QWidget* button = themed_ ? static_cast<QWidget*>(themed_->GetMaxRestoreButton())
                                  : widget_->findChild<orvane::Button*>(QStringLiteral("max_button_"));
        return button->mapToGlobal(button->rect().center());
    }

    // Where the window covers the screen: the available geometry for the themed
    // window's own maximise, the whole screen in full screen.
    QRect Maximized() const
    {
        QScreen* screen = widget_->screen();
        return kind_ == Kind::Themed ? screen->availableGeometry() : screen->geometry();
    }

private:
    Kind kind_;
    std::unique_ptr<UxWindow> themed_;
    std::unique_ptr<Window> fixed_;
    QWidget* widget_ = nullptr;
};

// Qt and the server agree that the window is at `geometry`.
bool IsAt(QWidget* widget, const QRect& geometry)
{
    QRect server;
    return widget->geometry() == geometry && DesktopDriver::WindowGeometry(widget, &server) &&
           server == geometry;
}

[[nodiscard]] bool DoubleClick(const QPoint& global)
{
    return DesktopDriver::MovePointer(global) &&
           DesktopDriver::Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                   QStringLiteral("--delay"), QString::number(kClickDelayMs),
                                   QStringLiteral("1")});
}

void AddKinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("UxWindow") << Kind::Themed;
    QTest::newRow("Window") << Kind::Fixed;
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

class DesktopWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void dragByTitle_data();
    void dragByTitle();
    void resizeDownToMinimum_data();
    void resizeDownToMinimum();
    void maximizeAndRestore_data();
    void maximizeAndRestore();
    void doubleClickTitle_data();
    void doubleClickTitle();
    void showMaximizedTwiceThenRestore();
};

void DesktopWindowsTest::init()
{
    QVERIFY(DesktopDriver::MovePointer({0, 0}));
}

void DesktopWindowsTest::dragByTitle_data()
{
    AddKinds();
}

void DesktopWindowsTest::dragByTitle()
{
    QFETCH(Kind, kind);
    Subject subject(kind);
    QVERIFY(subject.Show(kNormalGeometry));

    const QPoint grip = subject.TitlePoint();
    QVERIFY(DesktopDriver::Drag(grip, grip + kDragOffset));
    QTRY_VERIFY(IsAt(subject.widget(), kNormalGeometry.translated(kDragOffset)));
}

void DesktopWindowsTest::resizeDownToMinimum_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("corner");
    QTest::newRow("UxWindow, right edge") << Kind::Themed << false;
    QTest::newRow("UxWindow, top-left corner") << Kind::Themed << true;
    QTest::newRow("Window, right edge") << Kind::Fixed << false;
    QTest::newRow("Window, top-left corner") << Kind::Fixed << true;
}

void DesktopWindowsTest::resizeDownToMinimum()
{
    QFETCH(Kind, kind);
    QFETCH(bool, corner);
    Subject subject(kind);
    QWidget* window = subject.widget();
    window->setMinimumSize(kMinimumSize);
    QVERIFY(subject.Show(kNormalGeometry));

    // Inward, far past the minimum.
    QWidget* body = subject.Body();
    const QPoint grip =
        body->mapToGlobal(corner ? QPoint(1, 1) : QPoint(body->width() - 2, body->height() / 2));
    const QPoint inward = corner ? QPoint(kResizeTravel, kResizeTravel) : QPoint(-kResizeTravel, 0);
    QVERIFY(DesktopDriver::Drag(grip, grip + inward));

    QRect expected = kNormalGeometry;
    if (kind == Kind::Themed) {
        // The moving edges stop at the minimum distance from the fixed ones.
        if (corner) {
            expected.setLeft(kNormalGeometry.right() - kMinimumSize.width());
            expected.setTop(kNormalGeometry.bottom() - kMinimumSize.height());
        } else {
            expected.setRight(kNormalGeometry.left() + kMinimumSize.width());
        }
        QTRY_VERIFY(IsAt(window, expected));
        return;
    }
    // The fixed-colour window stays at its last step that kept the minimum: the
    // opposite edges have not moved and less than one step is left.
    const QRect end = window->geometry();
    QTRY_VERIFY(IsAt(window, window->geometry()));
    if (corner)
        QCOMPARE(end.bottomRight(), kNormalGeometry.bottomRight());
    else
        QCOMPARE(end.topLeft(), kNormalGeometry.topLeft());
    QVERIFY(end.width() >= kMinimumSize.width() && end.width() < kMinimumSize.width() + kResizeStep);
    if (corner)
        QVERIFY(end.height() >= kMinimumSize.height() && end.height() < kMinimumSize.height() + kResizeStep);
    else
        QCOMPARE(end.height(), kNormalGeometry.height());
}

void DesktopWindowsTest::maximizeAndRestore_data()
{
    AddKinds();
}

void DesktopWindowsTest::maximizeAndRestore()
{
    QFETCH(Kind, kind);
    Subject subject(kind);
    QVERIFY(subject.Show(kNormalGeometry));

    QVERIFY(DesktopDriver::Click(subject.MaxButtonPoint()));
    QTRY_VERIFY(IsAt(subject.widget(), subject.Maximized()));
    QVERIFY(DesktopDriver::Click(subject.MaxButtonPoint()));
    QTRY_VERIFY(IsAt(subject.widget(), kNormalGeometry));
}

void DesktopWindowsTest::doubleClickTitle_data()
{
    AddKinds();
}

void DesktopWindowsTest::doubleClickTitle()
{
    QFETCH(Kind, kind);
    Subject subject(kind);
    QVERIFY(subject.Show(kNormalGeometry));

    QVERIFY(DoubleClick(subject.TitlePoint()));
    QTRY_VERIFY(IsAt(subject.widget(), subject.Maximized()));
    QVERIFY(DoubleClick(subject.TitlePoint()));
    QTRY_VERIFY(IsAt(subject.widget(), kNormalGeometry));
}

void DesktopWindowsTest::showMaximizedTwiceThenRestore()
{
    Subject subject(Kind::Themed);
    UxWindow* window = subject.themed();
    QVERIFY(subject.Show(kNormalGeometry));

    window->ShowMaximized();
    QTRY_VERIFY(IsAt(window, subject.Maximized()));
    window->ShowMaximized();
    QTRY_VERIFY(IsAt(window, subject.Maximized()));
    window->ShowNormal();
    QTRY_VERIFY(IsAt(window, kNormalGeometry));
    QVERIFY(window->GetShadow());
}

QTEST_MAIN(DesktopWindowsTest)
#include "tst_windows.moc"
