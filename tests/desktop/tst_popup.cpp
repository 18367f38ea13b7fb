// The popup's closing rules against a real window manager: presses and keys come from
// the X server, as a person's do.
#include "support/desktop_driver.h"

#include <orvane/windows/popups/popup.h>

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

using orvane::Popup;

namespace {

const QRect kHostGeometry(100, 100, 320, 200);
const QRect kPopupGeometry(500, 120, 240, 160);

// A window that counts the presses reaching it.
class ProbeWindow : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// A line edit that counts the presses reaching it.
class ProbeEdit : public QLineEdit {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++presses;
        QLineEdit::mousePressEvent(event);
    }
};

}  // namespace

class TestDesktopPopup : public QObject {
    Q_OBJECT
private slots:
    void init();
    void outsidePressClosesAndIsSwallowed();
    void pressInsideKeepsItOpen();
    void escapeCloses();

private:
    [[nodiscard]] bool ShowBoth();

    std::unique_ptr<ProbeWindow> host_;
    std::unique_ptr<Popup> popup_;
    ProbeEdit* edit_ = nullptr;
};

void TestDesktopPopup::init()
{
    QVERIFY(DesktopDriver::MovePointer({0, 0}));
    host_ = std::make_unique<ProbeWindow>();
    host_->setGeometry(kHostGeometry);
    popup_ = std::make_unique<Popup>();
    edit_ = new ProbeEdit;
    popup_->SetContentWidget(edit_);
    popup_->setGeometry(kPopupGeometry);
}

bool TestDesktopPopup::ShowBoth()
{
    host_->show();
    if (!DesktopDriver::WaitForPlaced(host_.get())) return false;
    popup_->show();
    return DesktopDriver::WaitForPlaced(popup_.get());
}

void TestDesktopPopup::outsidePressClosesAndIsSwallowed()
{
    QVERIFY(ShowBoth());
    QSignalSpy will_close(popup_.get(), &Popup::SignalWillClose);

    QVERIFY(DesktopDriver::Click(host_->geometry().center()));

    QTRY_VERIFY(!popup_->isVisible());
    QCOMPARE(will_close.count(), 1);
    QCOMPARE(host_->presses, 0);

    // Once closed, the next press goes through.
    QVERIFY(DesktopDriver::Click(host_->geometry().center()));
    QTRY_COMPARE(host_->presses, 1);
}

void TestDesktopPopup::pressInsideKeepsItOpen()
{
    QVERIFY(ShowBoth());
    QSignalSpy will_close(popup_.get(), &Popup::SignalWillClose);

    QVERIFY(DesktopDriver::Click(edit_->mapToGlobal(edit_->rect().center())));

    QTRY_COMPARE(edit_->presses, 1);
    QVERIFY(popup_->isVisible());
    QCOMPARE(will_close.count(), 0);
}

void TestDesktopPopup::escapeCloses()
{
    QVERIFY(ShowBoth());
    QSignalSpy will_close(popup_.get(), &Popup::SignalWillClose);
    // The click gives the popup the keyboard, as a person would.
    QVERIFY(DesktopDriver::Click(edit_->mapToGlobal(edit_->rect().center())));
    QTRY_VERIFY(edit_->hasFocus());

    QVERIFY(DesktopDriver::Key(QStringLiteral("Escape")));

    QTRY_VERIFY(!popup_->isVisible());
    QCOMPARE(will_close.count(), 1);
}

QTEST_MAIN(TestDesktopPopup)
#include "tst_popup.moc"
