// The blocking dialogs answered on a real desktop: the pointer and the keyboard go
// through the X server while the dialog's nested event loop waits.
#include "support/desktop_driver.h"
#include "support/when_shown.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/windows/dialogs/modal_basic.h>
#include <orvane/windows/dialogs/modal_confirmation.h>
#include <orvane/windows/dialogs/ux_information_dialog.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using orvane::Button;
using orvane::ModalBasic;
using orvane::ModalConfirmation;
using orvane::RoundShadowFrame;
using orvane::UxInformationDialog;

namespace {

const QRect kOwnerGeometry(80, 80, 420, 320);
const QRect kOtherGeometry(760, 420, 320, 240);

constexpr int kCloseTimeoutMs = 5000;
// How long a box that must stay open is watched.
constexpr int kStayOpenMs = 300;

// Waits until the window of `target` is placed, then clicks the middle of `target`;
// false when the desktop did not do it.
bool ClickWhenPlaced(QWidget* target)
{
    return DesktopDriver::WaitForPlaced(target->window()) && DesktopDriver::ClickCentre(target);
}

// Whether `window` closes (or goes) in time. A window that stays open is closed here,
// so that the blocking call under test returns and the test fails instead of hanging.
bool ClosesInTime(QWidget* window)
{
    QPointer<QWidget> guard(window);
    const bool closed = QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); }, kCloseTimeoutMs);
    if (!closed) guard->close();
    return closed;
}

}  // namespace

class TestDialogsDesktop : public QObject {
    Q_OBJECT
private slots:
    void init();
    void confirmationAnsweredByPointer_data();
    void confirmationAnsweredByPointer();
    void questionBoxAndAnotherWindow_data();
    void questionBoxAndAnotherWindow();
    void informationDialogAnsweredByPointer();
    void modalBasicHidesOnEscape();
};

void TestDialogsDesktop::init()
{
    QVERIFY(DesktopDriver::MovePointer({0, 0}));
}

void TestDialogsDesktop::confirmationAnsweredByPointer_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("code");
    QTest::newRow("second button") << QStringLiteral("button_2_") << int(ModalConfirmation::ReturnCodeOk);
    QTest::newRow("first button") << QStringLiteral("button_1_") << int(ModalConfirmation::ReturnCodeCancel);
}

void TestDialogsDesktop::confirmationAnsweredByPointer()
{
    QFETCH(QString, button);
    QFETCH(int, code);
    QWidget owner;
    owner.setGeometry(kOwnerGeometry);
    owner.show();
    QVERIFY(DesktopDriver::WaitForPlaced(&owner));

    bool clicked = false;
    QObject context;
    WhenShown<ModalConfirmation>(&context, [&](ModalConfirmation* box) {
        clicked = ClickWhenPlaced(box->findChild<Button*>(button)) && ClosesInTime(box);
    });
    ModalConfirmation::Params params;
    params.parent = &owner;
    params.content1_text = QStringLiteral("Remove the member from the group?");
    const ModalConfirmation::ReturnCode result = ModalConfirmation::Show(params);

    QVERIFY(clicked);
    QCOMPARE(int(result), code);
}

void TestDialogsDesktop::questionBoxAndAnotherWindow_data()
{
    QTest::addColumn<bool>("close_on_deactivate");
    QTest::newRow("closes on deactivation") << true;
    QTest::newRow("application modal") << false;
}

void TestDialogsDesktop::questionBoxAndAnotherWindow()
{
    QFETCH(bool, close_on_deactivate);
    QWidget owner;
    owner.setGeometry(kOwnerGeometry);
    QWidget other;
    other.setGeometry(kOtherGeometry);
    owner.show();
    other.show();
    QVERIFY(DesktopDriver::WaitForPlaced(&owner));
    QVERIFY(DesktopDriver::WaitForPlaced(&other));

    bool acted = false;
    bool still_open = false;
    QObject context;
    WhenShown<ModalConfirmation>(&context, [&](ModalConfirmation* box) {
        QPointer<ModalConfirmation> guard(box);
        acted = DesktopDriver::WaitForPlaced(box) && !box->geometry().intersects(other.frameGeometry()) &&
                DesktopDriver::Click(other.geometry().center());
        if (close_on_deactivate || !acted) {
            acted = ClosesInTime(box) && acted;
            return;
        }
        // The application-modal box keeps the other window from taking the activation.
        still_open = !QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); }, kStayOpenMs);
        if (guard) acted = DesktopDriver::ClickCentre(guard->findChild<Button*>("button_2_"));
        acted = ClosesInTime(box) && acted;
    });
    const ModalConfirmation::ReturnCode result = ModalConfirmation::ShowQuestionBox(
        &owner, QStringLiteral("Discard the draft?"), QStringLiteral("Keep"), QStringLiteral("Discard"),
        QString(), true, close_on_deactivate, Qt::WindowModal);

    QVERIFY(acted);
    if (close_on_deactivate) {
        QCOMPARE(int(result), int(ModalConfirmation::ReturnCodeCancel));
    } else {
        QVERIFY(still_open);
        QCOMPARE(int(result), int(ModalConfirmation::ReturnCodeOk));
    }
}

void TestDialogsDesktop::informationDialogAnsweredByPointer()
{
    bool clicked = false;
    QObject context;
    WhenShown<UxInformationDialog>(&context, [&](UxInformationDialog* dialog) {
        // The dialog fades in where it will stay; wait for full opacity first.
        clicked = QTest::qWaitFor([dialog] { return dialog->windowOpacity() == 1.0; }) &&
                  ClickWhenPlaced(dialog->GetDefaultButton2());
        // A click does not close the dialog; it is deleted once the call has returned.
        if (!clicked) dialog->close();
    });
    const UxInformationDialog::ReturnCode result =
        UxInformationDialog::Show(QStringLiteral("Updates"), QString(), QStringLiteral("New version"),
                                  QStringLiteral("Install it now?"), QStringLiteral("Later"),
                                  QStringLiteral("Install"), nullptr, false, false);

    QVERIFY(clicked);
    QCOMPARE(int(result), int(UxInformationDialog::ReturnCodeButton2));
}

void TestDialogsDesktop::modalBasicHidesOnEscape()
{
    ModalBasic box(nullptr, true);
    box.SetTitleText(QStringLiteral("Export"));
    box.GetContentFrame()->setFixedSize(240, 120);
    QSignalSpy closed(&box, &RoundShadowFrame::SignalWillClose);
    box.show();
    QVERIFY(DesktopDriver::WaitForPlaced(&box));
    QVERIFY(DesktopDriver::ClickCentre(box.GetContentFrame()));
    QTRY_VERIFY(box.isActiveWindow());

    QVERIFY(DesktopDriver::Key(QStringLiteral("Escape")));
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(closed.count(), 0);
}

QTEST_MAIN(TestDialogsDesktop)
#include "tst_dialogs.moc"
