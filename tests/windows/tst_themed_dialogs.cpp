// The themed dialogs: the dialog with its two default buttons, and the information
// dialog with its blocking call.
#include "dialog_fixtures.h"
#include "support/when_shown.h"

#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/controls/buttons/ux_stroke_button.h>
#include <orvane/controls/labels/ux_label.h>
#include <orvane/controls/text/ux_text_browser.h>
#include <orvane/look/style_manager.h>
#include <orvane/windows/dialogs/ux_dialog.h>
#include <orvane/windows/dialogs/ux_information_dialog.h>

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>

using orvane::StyleManager;
using orvane::UxDialog;
using orvane::UxIconTextButton;
using orvane::UxInformationDialog;
using orvane::UxMainButton;
using orvane::UxStrokeButton;

namespace {

// The two button values are compared as numbers with the code returned by
// UxInformationDialog::Show(), so they must stay 1 and 2. The other two just choose a gesture in
// informationShowAnswers(): both are expected to give ReturnCodeNone, so AnswerEscape = 3 never
// appears as a result.
enum Answer { AnswerCloseButton = 0, AnswerButton1 = 1, AnswerButton2 = 2, AnswerEscape = 3 };

}  // namespace

// Qt Test runs the private slots in order, repeating a slot for each row its _data() twin adds,
// and calls cleanup() after each run. The dialogs belong to one test at a time; the StyleManager
// singleton is what carries over from one test to the next.
class TestThemedDialogs : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void uxDialogForm();
    void uxDialogButtons_data();
    void uxDialogButtons();
    void uxDialogEmptyTitleHidesTitleBar();
    void uxDialogEscapeIsTheCloseButton_data();
    void uxDialogEscapeIsTheCloseButton();
    void uxDialogFollowsFontSize_data();
    void uxDialogFollowsFontSize();

    void informationDialogForm();
    void informationShowAnswers_data();
    void informationShowAnswers();
    void informationShowEndsWhenDestroyed();
};

void TestThemedDialogs::cleanup()
{
    // uxDialogFollowsFontSize() raises the size type on the shared manager. It is put back here
    // because a failed QCOMPARE returns from the test at once, and the fixed pixel values in later
    // tests (font 14, spacing 12) hold at the normal size.
    StyleManager::GetInstance()->SetFontSizeType(StyleManager::FontSizeNormal);
}

// ---------------------------------------------------------------------------------------
// UxDialog

void TestThemedDialogs::uxDialogForm()
{
    // The dialog is not shown in this test. isVisible() would be false for every child of an
    // unshown window, so the buttons are asked through Shows().
    UxDialog dialog;
    QCOMPARE(dialog.property("uSelectorQualifier").toString(), QStringLiteral("UxDialog"));
    QVERIFY(!Shows(dialog.GetMinButton()));
    QVERIFY(!Shows(dialog.GetMaxRestoreButton()));
    QVERIFY(Shows(dialog.GetCloseButton()));
    QCOMPARE(dialog.GetTitleFrame()->layout()->contentsMargins(), QMargins(20, 20, 20, 0));
    QCOMPARE(dialog.GetTitleFrame()->layout()->spacing(), 17);

    // The qualified call reaches the window's own content frame, while dialog.GetContentFrame()
    // returns a frame inside it. The outer frame carries main_layout_ with its margins of 20, so
    // content put in the inner one starts within those margins.
    QFrame* area = dialog.UxWindow::GetContentFrame();
    QCOMPARE(dialog.GetContentFrame()->parentWidget(), area);
    QCOMPARE(dialog.GetContentFrame()->objectName(), QStringLiteral("content_frame_"));
    QLayout* main_layout = area->layout();
    QCOMPARE(main_layout->objectName(), QStringLiteral("main_layout_"));
    QCOMPARE(main_layout->contentsMargins(), QMargins(20, 20, 20, 20));
    QCOMPARE(main_layout->spacing(), 20);
    auto* buttons_container = Child<QFrame>(&dialog, "buttons_container_");
    QCOMPARE(buttons_container->layout()->spacing(), 12);
    QCOMPARE(buttons_container->layout()->contentsMargins(), QMargins());
    auto* custom = Child<QFrame>(&dialog, "custom_buttons_container_");
    QCOMPARE(custom->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    UxIconTextButton* button_1 = dialog.GetDefaultButton1();
    UxIconTextButton* button_2 = dialog.GetDefaultButton2();
    // Both getters return the common base UxIconTextButton, so the cast is what tells the two
    // kinds apart; on a mismatch it gives null and fails the check.
    QVERIFY(qobject_cast<UxStrokeButton*>(button_1));
    QVERIFY(qobject_cast<UxMainButton*>(button_2));
    QCOMPARE(button_1->objectName(), QStringLiteral("button_1_"));
    QCOMPARE(button_2->objectName(), QStringLiteral("button_2_"));
    QCOMPARE(button_1->parentWidget()->layout()->spacing(), 12);
    for (UxIconTextButton* button : {button_1, button_2}) {
        QCOMPARE(button->property("uType").toString(), QStringLiteral("normal"));
        QCOMPARE(button->GetTextLabel()->font().pixelSize(), 14);  // the large height type
    }
}

void TestThemedDialogs::uxDialogButtons_data()
{
    // The number selects the getter, the text setter and the signal expected in uxDialogButtons(),
    // so one body covers both buttons.
    QTest::addColumn<int>("number");
    QTest::newRow("button 1") << 1;
    QTest::newRow("button 2") << 2;
}

void TestThemedDialogs::uxDialogButtons()
{
    QFETCH(int, number);
    UxDialog dialog;
    dialog.SetTitleText(QStringLiteral("Rename"));
    // Both click signals are watched in either row, so that a click on one button is also seen not
    // to emit the other's signal.
    QSignalSpy clicked1(&dialog, &UxDialog::SignalButton1Clicked);
    QSignalSpy clicked2(&dialog, &UxDialog::SignalButton2Clicked);
    QSignalSpy closed(&dialog, &orvane::UxWindow::SignalClosed);
    UxIconTextButton* button = number == 1 ? dialog.GetDefaultButton1() : dialog.GetDefaultButton2();
    auto set_text = [&](const QString& text) {
        if (number == 1)
            dialog.SetButton1Text(text);
        else
            dialog.SetButton2Text(text);
    };

    // A button's visibility follows its text: empty hides it, and any text set later brings it
    // back.
    set_text(QString());
    QVERIFY(!Shows(button));
    set_text(QStringLiteral("Save"));
    QVERIFY(Shows(button));
    QCOMPARE(button->GetText(), QStringLiteral("Save"));
    if (number == 1) QCOMPARE(button->property("uBorderColorType").toString(), QStringLiteral("neutral"));

    dialog.show();
    // show() does not wait for the window system, so the click is held back until the dialog is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ClickAsUser(button);
    QCOMPARE(clicked1.count(), number == 1 ? 1 : 0);
    QCOMPARE(clicked2.count(), number == 2 ? 1 : 0);
    // A default button reports the click and no more. Closing the dialog is left to whoever
    // receives the signal.
    QVERIFY(dialog.isVisible());
    QCOMPARE(closed.count(), 0);

    dialog.SetButtonContainerVisible(false);
    QVERIFY(!Shows(Child<QFrame>(&dialog, "buttons_container_")));
}

void TestThemedDialogs::uxDialogEmptyTitleHidesTitleBar()
{
    UxDialog dialog;
    dialog.SetTitleText(QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // With an empty title the close button goes along with the title frame. Setting a title while
    // the dialog is on screen restores both without another show().
    QVERIFY(!dialog.GetTitleFrame()->isVisible());
    QVERIFY(!dialog.GetCloseButton()->isVisible());
    dialog.SetTitleText(QStringLiteral("Back"));
    QVERIFY(dialog.GetTitleFrame()->isVisible());
    QVERIFY(dialog.GetCloseButton()->isVisible());
}

void TestThemedDialogs::uxDialogEscapeIsTheCloseButton_data()
{
    // The rows cover the four combinations. Those without a title bar show that Escape works even
    // when the close button itself is not visible.
    QTest::addColumn<bool>("titleShown");
    QTest::addColumn<bool>("keptOpen");
    QTest::newRow("closes") << true << false;
    QTest::newRow("kept open by the close button's receiver") << true << true;
    QTest::newRow("without a title bar, closes") << false << false;
    QTest::newRow("without a title bar, kept open") << false << true;
}

void TestThemedDialogs::uxDialogEscapeIsTheCloseButton()
{
    QFETCH(bool, titleShown);
    QFETCH(bool, keptOpen);
    UxDialog dialog;
    dialog.SetTitleText(titleShown ? QStringLiteral("Rename") : QString());
    int asked = 0;
    // The receiver answers through the bool reference, so it has to run before the emitting call
    // goes on; a queued slot would answer too late. In the rows kept open, asked is 1, the dialog
    // stays visible and closed counts 0; in the others, asked is 1 and closed counts 1.
    connect(
        &dialog, &orvane::UxWindow::SignalCloseButtonClicked, &dialog,
        [&asked, keptOpen](bool& should_close) {
            ++asked;
            if (keptOpen) should_close = false;
        },
        Qt::DirectConnection);
    QSignalSpy closed(&dialog, &orvane::UxWindow::SignalClosed);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    PressEscape(&dialog);
    QCOMPARE(asked, 1);
    QCOMPARE(dialog.isVisible(), keptOpen);
    QCOMPARE(closed.count(), keptOpen ? 0 : 1);
}

void TestThemedDialogs::uxDialogFollowsFontSize_data()
{
    QTest::addColumn<bool>("aware");
    QTest::newRow("aware") << true;
    QTest::newRow("not aware") << false;
}

void TestThemedDialogs::uxDialogFollowsFontSize()
{
    QFETCH(bool, aware);
    StyleManager* style = StyleManager::GetInstance();
    UxDialog dialog;
    dialog.SetButton2Text(QStringLiteral("OK"));
    // A dialog follows the font size by default, so the aware row makes no call. Awareness must be
    // switched off before the size type changes below.
    if (!aware) dialog.SetFontSizeTypeChangeAware(false);
    QLayout* spacing_layout = dialog.GetDefaultButton1()->parentWidget()->layout();
    QLabel* text_label = dialog.GetDefaultButton2()->GetTextLabel();
    QCOMPARE(spacing_layout->spacing(), 12);
    QCOMPARE(text_label->font().pixelSize(), 14);

    style->SetFontSizeType(StyleManager::FontSizeLargest);
    // The expected spacing comes from the manager's own scaling of 12. Checking that it differs
    // from 12 keeps the aware row from passing when nothing has moved.
    const int scaled = style->GetElementAdjustedValue(12, StyleManager::FontSizeLargest);
    QVERIFY(scaled != 12);
    if (aware) {
        // The new sizes may arrive in a later turn of the event loop, so they are polled for.
        QTRY_COMPARE(spacing_layout->spacing(), scaled);
        QTRY_COMPARE(text_label->font().pixelSize(), 17);
    } else {
        // Here no change is expected, so there is nothing to poll for. Running the event loop for
        // 20 ms lets an unwanted update arrive before the old values are compared.
        QTest::qWait(20);
        QCOMPARE(spacing_layout->spacing(), 12);
        QCOMPARE(text_label->font().pixelSize(), 14);
    }
}

// ---------------------------------------------------------------------------------------
// UxInformationDialog

void TestThemedDialogs::informationDialogForm()
{
    UxInformationDialog dialog;
    auto* browser = dialog.GetContentFrame()->findChild<orvane::UxTextBrowser*>();
    QVERIFY(browser);
    // Equal minimum and maximum fix the width at 360, so longer text can only make the browser
    // taller.
    QCOMPARE(browser->minimumWidth(), 360);
    QCOMPARE(browser->maximumWidth(), 360);
    QCOMPARE(dialog.GetContentFrame()->layout()->contentsMargins(), QMargins());
    QCOMPARE(browser->font().pixelSize(), 14);

    // The text is read as rich text: the tags become formatting and do not appear in the plain
    // text.
    dialog.SetContentText(QStringLiteral("<b>Bold</b> news"));
    QCOMPARE(browser->toPlainText(), QStringLiteral("Bold news"));
    // The text browser keeps following its text after the awareness changes.
    dialog.SetFontSizeTypeChangeAware(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The height with the single line "Bold news" is the measure; three lines must exceed it. No
    // exact height is fixed, as that depends on the font.
    const int one_line = browser->height();
    dialog.SetContentText(QStringLiteral("one\ntwo\nthree"));
    QTRY_VERIFY(browser->height() > one_line);
}

void TestThemedDialogs::informationShowAnswers_data()
{
    // The answer column chooses both the gesture and the expected return code. A button with empty
    // text is hidden, so the row without buttons is answered with the close button.
    QTest::addColumn<QString>("button1_text");
    QTest::addColumn<QString>("button2_text");
    QTest::addColumn<bool>("button1_warning");
    QTest::addColumn<bool>("button2_warning");
    QTest::addColumn<int>("answer");
    const QString later = QStringLiteral("Later");
    const QString update = QStringLiteral("Update");
    QTest::newRow("second button, warning") << later << update << false << true << int(AnswerButton2);
    QTest::newRow("first button, warning") << later << update << true << false << int(AnswerButton1);
    QTest::newRow("only a first button") << later << QString() << false << false << int(AnswerButton1);
    QTest::newRow("no buttons, closed") << QString() << QString() << false << false << int(AnswerCloseButton);
    QTest::newRow("Escape") << later << update << false << false << int(AnswerEscape);
}

void TestThemedDialogs::informationShowAnswers()
{
    QFETCH(QString, button1_text);
    QFETCH(QString, button2_text);
    QFETCH(bool, button1_warning);
    QFETCH(bool, button2_warning);
    QFETCH(int, answer);
    // Show() creates the dialog and the test does not own it. The QPointer turns null on
    // destruction, so the test can ask afterwards whether the dialog still exists.
    QPointer<UxInformationDialog> dialog;
    QString window_title, type1, type2;
    bool shows1 = false, shows2 = false;
    QObject context;
    // Show() blocks, so the answer has to be arranged before the call. The callback records what
    // it sees while the dialog is up and then answers it; the comparisons wait until Show() has
    // returned, because a failing QCOMPARE inside the lambda would leave the lambda and not the
    // test.
    WhenShown<UxInformationDialog>(&context, [&](UxInformationDialog* shown) {
        dialog = shown;
        window_title = shown->windowTitle();
        shows1 = shown->GetDefaultButton1()->isVisible();
        shows2 = shown->GetDefaultButton2()->isVisible();
        type1 = shown->GetDefaultButton1()->property("uType").toString();
        type2 = shown->GetDefaultButton2()->property("uType").toString();
        if (answer == AnswerCloseButton)
            ClickAsUser(shown->GetCloseButton());
        else if (answer == AnswerEscape)
            PressEscape(shown);
        else
            ClickAsUser(answer == AnswerButton1 ? shown->GetDefaultButton1() : shown->GetDefaultButton2());
    });

    const UxInformationDialog::ReturnCode code =
        UxInformationDialog::Show(QStringLiteral("Updates"), QStringLiteral(":/no/such/icon.png"),
                                  QStringLiteral("New version"), QStringLiteral("Version 2 is ready."),
                                  button1_text, button2_text, nullptr, button1_warning, button2_warning);

    // For a button the code equals the answer, such as 2 for AnswerButton2. The close button and
    // Escape both give ReturnCodeNone.
    const bool by_button = answer == AnswerButton1 || answer == AnswerButton2;
    QCOMPARE(int(code), by_button ? answer : int(UxInformationDialog::ReturnCodeNone));
    QCOMPARE(window_title, QStringLiteral("Updates"));
    QCOMPARE(shows1, !button1_text.isEmpty());
    QCOMPARE(shows2, !button2_text.isEmpty());
    QCOMPARE(type1, button1_warning ? QStringLiteral("warning") : QStringLiteral("normal"));
    QCOMPARE(type2, button2_warning ? QStringLiteral("warning") : QStringLiteral("normal"));
    // A button does not close the dialog; it goes at the next turn of the event loop.
    QVERIFY(dialog);
    QCOMPARE(dialog->isVisible(), by_button);
    // The polling runs the event loop, which is what lets the pending deletion happen and clears
    // the QPointer.
    QTRY_VERIFY(!dialog);
}

void TestThemedDialogs::informationShowEndsWhenDestroyed()
{
    QObject context;
    // The dialog is destroyed while Show() is still waiting on it. Show() must notice this and
    // return ReturnCodeNone, neither waiting on nor reading the deleted dialog.
    WhenShown<UxInformationDialog>(&context, [](UxInformationDialog* dialog) { delete dialog; });
    const UxInformationDialog::ReturnCode code =
        UxInformationDialog::Show(QString(), QString(), QStringLiteral("Note"), QStringLiteral("Text"),
                                  QStringLiteral("A"), QStringLiteral("B"), nullptr, false, false);
    QCOMPARE(int(code), int(UxInformationDialog::ReturnCodeNone));
    QCOMPARE(CountWindows<UxInformationDialog>(), 0);
}

// Supplies main() with a QApplication. The moc output is included below it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestThemedDialogs)
#include "tst_themed_dialogs.moc"
