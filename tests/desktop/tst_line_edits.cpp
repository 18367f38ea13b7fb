// The password field's Caps Lock indicator and eye, and the chip field's Backspace,
// against a real X server: keys and clicks come from xdotool, as a person's do, and the
// lock state is the server's.
#include "support/desktop_driver.h"
#include "support/http_test_server.h"

#include <orvane/input/line_edits/password_line_edit.h>
#include <orvane/input/search/search_block_line_edit.h>
#include <orvane/input/search/search_block_view.h>
#include <orvane/platform/caps_lock.h>

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using orvane::IsCapsLockOn;
using orvane::PasswordLineEdit;
using orvane::SearchBlockLineEdit;

namespace {

// Screen coordinates, while the two rectangles below are local to the window. The fields end at y
// = 59 and y = 139 of 200, so the strip below them is free for a click that hits neither.
const QRect kWindowGeometry(100, 100, 420, 200);
const QRect kPasswordRect(20, 20, 360, 40);
const QRect kSearchRect(20, 100, 360, 40);

// Notes, as the Caps Lock release reaches the edit (after the field has handled it at
// the window), the lock state and whether the indicator shows.
class CapsReleaseProbe : public QObject {
public:
    CapsReleaseProbe(QWidget* indicator, QObject* parent) : QObject(parent), indicator_(indicator) {}

    int releases = 0;
    bool lock_on = false;
    bool indicator_shown = false;

protected:
    // The filter sits on the line edit and sees the event before the edit does. It returns false,
    // so the key still goes on to the edit.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_CapsLock) {
            ++releases;
            lock_on = IsCapsLockOn();
            indicator_shown = indicator_->isVisible();
        }
        return false;
    }

private:
    QWidget* indicator_;
};

}  // namespace

// Qt Test runs init() before each test function and cleanup() after it, so every test gets a new
// window and starts with Caps Lock off.
class TestDesktopLineEdits : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void capsLockIndicatorFollowsTheLock();
    void passwordIsHiddenUntilTheEyeIsChecked();
    void backspaceClearsTextThenChips();

private:
    // Owns the two fields as its Qt children. password_ and search_ dangle once it is reset, until
    // the next init() sets them again.
    std::unique_ptr<QWidget> window_;
    PasswordLineEdit* password_ = nullptr;
    SearchBlockLineEdit* search_ = nullptr;
};

void TestDesktopLineEdits::init()
{
    // Off the window, which starts at (100, 100): a pointer left over a field by the test before
    // would already show its hover state.
    QVERIFY(DesktopDriver::MovePointer({0, 0}));
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(kWindowGeometry);
    password_ = new PasswordLineEdit(window_.get());
    password_->setGeometry(kPasswordRect);
    search_ = new SearchBlockLineEdit(window_.get());
    search_->setGeometry(kSearchRect);
    window_->show();
    // Clicks go to screen coordinates, so they hit the fields only once the window is where it was
    // asked to be.
    QVERIFY(DesktopDriver::WaitForPlaced(window_.get()));
}

void TestDesktopLineEdits::cleanup()
{
    // Leave the desktop as found: Caps Lock off.
    if (IsCapsLockOn()) QVERIFY(DesktopDriver::Key(QStringLiteral("Caps_Lock")));
    // The key toggles the lock, so it is sent only when the lock is on; a test that failed halfway
    // may leave it so. The server switches it in its own time, hence the wait.
    QTRY_VERIFY(!IsCapsLockOn());
    window_.reset();
}

void TestDesktopLineEdits::capsLockIndicatorFollowsTheLock()
{
    // The loop below counts on this: each key press flips the lock, so from off the expected
    // states are on, then off.
    QVERIFY(!IsCapsLockOn());
    QVERIFY(DesktopDriver::ClickCentre(password_->GetLineEdit()));
    QTRY_VERIFY(password_->GetLineEdit()->hasFocus());
    QVERIFY(!password_->GetRightButton1()->isVisible());

    auto* probe = new CapsReleaseProbe(password_->GetRightButton1(), password_);
    password_->GetLineEdit()->installEventFilter(probe);
    for (bool expected_on : {true, false}) {
        // Taken before the key, so that the wait below ends with this very release: 0 to 1 in the
        // first round, 1 to 2 in the second.
        const int releases = probe->releases;
        QVERIFY(DesktopDriver::Key(QStringLiteral("Caps_Lock")));
        QTRY_COMPARE(probe->releases, releases + 1);
        // No waiting for these two: the probe noted them at the moment of the release, so an
        // indicator that catches up later fails here.
        QCOMPARE(probe->lock_on, expected_on);
        QCOMPARE(probe->indicator_shown, expected_on);
        QCOMPARE(password_->GetRightButton1()->isVisible(), expected_on);
    }
}

void TestDesktopLineEdits::passwordIsHiddenUntilTheEyeIsChecked()
{
    QVERIFY(DesktopDriver::ClickCentre(password_->GetLineEdit()));
    QTRY_VERIFY(password_->GetLineEdit()->hasFocus());
    QVERIFY(DesktopDriver::Xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("s3cret")}));
    QTRY_COMPARE(password_->GetLineEdit()->text(), QStringLiteral("s3cret"));
    QCOMPARE(password_->GetLineEdit()->echoMode(), QLineEdit::Password);
    // In Password mode displayText() gives the mask characters, while text() keeps what was typed.
    QVERIFY(password_->GetLineEdit()->displayText() != QStringLiteral("s3cret"));

    // The pointer is over the field, so the eye shows.
    QTRY_VERIFY(password_->GetRightButton2()->isVisible());
    // A button just shown gets its place only when the layout next runs. Running it now makes the
    // click aim at the eye's final position.
    password_->layout()->activate();
    QVERIFY(DesktopDriver::ClickCentre(password_->GetRightButton2()));
    QTRY_COMPARE(password_->GetLineEdit()->echoMode(), QLineEdit::Normal);
    QCOMPARE(password_->GetLineEdit()->displayText(), QStringLiteral("s3cret"));

    // A click elsewhere, with the pointer off the field, hides the eye.
    QVERIFY(DesktopDriver::Click(window_->mapToGlobal(QPoint(10, kWindowGeometry.height() - 10))));
    QTRY_VERIFY(!password_->GetRightButton2()->isVisible());
}

void TestDesktopLineEdits::backspaceClearsTextThenChips()
{
    HttpTestServer server;
    search_->AppendBlock(QStringLiteral("Ann"), server.Url(QStringLiteral("/none")));
    search_->AppendBlock(QStringLiteral("Bob"), server.Url(QStringLiteral("/none")));
    // Made after the two chips are added, so it counts only what the Backspaces cause.
    QSignalSpy counts(search_, &SearchBlockLineEdit::sgnBlockCountChanged);

    QVERIFY(DesktopDriver::ClickCentre(search_->GetLineEdit()));
    QTRY_VERIFY(search_->GetLineEdit()->hasFocus());
    QVERIFY(DesktopDriver::Xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("ab")}));
    QTRY_COMPARE(search_->GetLineEdit()->text(), QStringLiteral("ab"));

    // One press for each of the two letters. The checks below prove that neither took a chip as
    // well.
    QVERIFY(DesktopDriver::Key(QStringLiteral("BackSpace")));
    QVERIFY(DesktopDriver::Key(QStringLiteral("BackSpace")));
    QTRY_VERIFY(search_->GetLineEdit()->text().isEmpty());
    QCOMPARE(search_->BlockCount(), 2);
    QCOMPARE(counts.count(), 0);

    // With no text left, the same key removes one chip, and the signal carries the new count: from
    // 2 to 1.
    QVERIFY(DesktopDriver::Key(QStringLiteral("BackSpace")));
    QTRY_COMPARE(search_->BlockCount(), 1);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 1);
    QVERIFY(search_->GetBlockView()->isVisible());
}

QTEST_MAIN(TestDesktopLineEdits)
#include "tst_line_edits.moc"
