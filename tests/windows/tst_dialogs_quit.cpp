// The blocking dialogs end their wait when the application quits, and leave no window
// behind.
#include "support/when_shown.h"

#include <orvane/windows/dialogs/modal_confirmation.h>
#include <orvane/windows/dialogs/ux_information_dialog.h>

#include <QPointer>
#include <QTest>

using orvane::ModalConfirmation;
using orvane::UxInformationDialog;

class TestDialogsQuit : public QObject {
    Q_OBJECT
private slots:
    void init();
    void confirmationEndsOnQuit();
    void questionBoxAfterQuitReturnsAtOnce();
    void informationDialogEndsOnQuit();
};

void TestDialogsQuit::init()
{
    // A quit stays pending until the application's own loop has run; run it once, so
    // that every test starts with the application not quitting.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

void TestDialogsQuit::confirmationEndsOnQuit()
{
    QPointer<QWidget> parent(new QWidget);
    QPointer<ModalConfirmation> box;
    QObject context;
    bool was_shown = false;
    WhenShown<ModalConfirmation>(&context, [&](ModalConfirmation* shown) {
        box = shown;
        was_shown = true;
        QCoreApplication::quit();
    });
    ModalConfirmation::Params params;
    params.parent = parent;
    params.content1_text = QStringLiteral("Send?");
    QCOMPARE(int(ModalConfirmation::Show(params)), int(ModalConfirmation::ReturnCodeCancel));
    QVERIFY(was_shown);
    QVERIFY(parent);
    QVERIFY(!box);
    delete parent.data();
}

void TestDialogsQuit::questionBoxAfterQuitReturnsAtOnce()
{
    QCoreApplication::quit();
    // Nothing answers this box: it must not wait.
    const ModalConfirmation::ReturnCode code = ModalConfirmation::ShowQuestionBox(
        nullptr, QStringLiteral("Quit?"), QStringLiteral("No"), QStringLiteral("Yes"), QString(), true, false,
        Qt::ApplicationModal);
    QCOMPARE(int(code), int(ModalConfirmation::ReturnCodeCancel));
    QCOMPARE(CountWindows<ModalConfirmation>(), 0);
}

void TestDialogsQuit::informationDialogEndsOnQuit()
{
    QPointer<UxInformationDialog> dialog;
    QObject context;
    bool was_shown = false;
    WhenShown<UxInformationDialog>(&context, [&](UxInformationDialog* shown) {
        dialog = shown;
        was_shown = true;
        QCoreApplication::quit();
    });
    const UxInformationDialog::ReturnCode code =
        UxInformationDialog::Show(QString(), QString(), QStringLiteral("Note"), QStringLiteral("Text"),
                                  QStringLiteral("A"), QStringLiteral("B"), nullptr, false, false);
    QCOMPARE(int(code), int(UxInformationDialog::ReturnCodeNone));
    // Gone at once: no later turn of the event loop would come for it.
    QVERIFY(was_shown);
    QVERIFY(!dialog);
}

QTEST_MAIN(TestDialogsQuit)
#include "tst_dialogs_quit.moc"
