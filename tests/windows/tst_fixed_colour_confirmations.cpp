// The fixed-colour confirmation box: its type and texts, and its blocking calls with
// what they show, where, how modal, and how they end.
#include "dialog_fixtures.h"
#include "support/when_shown.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/labels/label.h>
#include <orvane/controls/labels/multi_line_elide_label.h>
#include <orvane/look/skin_manager.h>
#include <orvane/look/translation_manager.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/windows/dialogs/modal_confirmation.h>

#include <QPointer>
#include <QSignalSpy>

using orvane::Button;
using orvane::Label;
using orvane::ModalConfirmation;
using orvane::MultiLineElideLabel;
using orvane::RoundShadowFrame;
using orvane::SkinManager;
using orvane::TranslationManager;

// Test data columns hold their values by meta-type, so both enumerations used as column types are
// declared here, at global scope and ahead of the first addColumn that names them.
Q_DECLARE_METATYPE(ModalConfirmation::DialogType)
Q_DECLARE_METATYPE(Qt::WindowModality)

namespace {

// Renders the widget into an image instead of reading the screen, so a window lying over it does
// not matter. The position counts image pixels: at a scale of 2, the point (2, 2) is the widget's
// own (1, 1).
QColor PixelAt(QWidget* widget, const QPoint& pos)
{
    return widget->grab().toImage().pixelColor(pos);
}

// What a blocking call showed, read while it waited.
struct Seen {
    bool shown = false;
    QString type;
    bool content1 = false;
    bool content2 = false;
    bool button1 = false;
    bool button2 = false;
    QString button1_text;
    QString button2_text;
    // No test expects this value, so a box that was never observed fails the comparison of
    // modality.
    Qt::WindowModality modality = Qt::NonModal;
};

// Must run while the box is open. A child counts as visible only while its window is, and the box
// is gone once the blocking call returns, so plain values are copied out here.
Seen Observe(ModalConfirmation* box)
{
    Seen seen;
    seen.shown = box->isVisible();
    seen.type = box->property("uType").toString();
    seen.content1 = Child<MultiLineElideLabel>(box, "content_1_label_")->isVisible();
    seen.content2 = Child<MultiLineElideLabel>(box, "content_2_label_")->isVisible();
    auto* button_1 = Child<Button>(box, "button_1_");
    auto* button_2 = Child<Button>(box, "button_2_");
    seen.button1 = button_1->isVisible();
    seen.button2 = button_2->isVisible();
    seen.button1_text = button_1->text();
    seen.button2_text = button_2->text();
    seen.modality = box->windowModality();
    return seen;
}

// How the user answers a box: its first or second button, or Escape.
enum Answer { AnswerEscape = 0, AnswerButton1 = 1, AnswerButton2 = 2 };

// Observes the box, then answers it.
void ObserveAndAnswer(QObject* context, Seen* seen, int answer)
{
    // The callback runs after this function has returned, so it holds the pointer and the answer
    // by value. What seen points to must outlive the blocking call. The box is read before it is
    // answered, since the answer ends it.
    WhenShown<ModalConfirmation>(context, [seen, answer](ModalConfirmation* box) {
        *seen = Observe(box);
        if (answer == AnswerEscape)
            PressEscape(box);
        else
            ClickAsUser(Child<Button>(box, answer == AnswerButton1 ? "button_1_" : "button_2_"));
    });
}

// The two blocking calls that blockingEndsWhenBoxGoes runs; they travel through its data table as
// int.
enum Blocking { BlockingShow, BlockingQuestionBox };
// The ways a box goes without an answer: with its parent, by itself, or closed but not deleted by
// the test.
enum Ending { EndDeleteParent, EndDeleteBox, EndCloseBox };

}  // namespace

// A blocking call does not return until its box ends, so each test that makes one first arranges a
// callback that will end the box. What the callback reads goes into locals of the test and is
// compared after the call.
class TestFixedColourConfirmations : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void confirmationDialogType_data();
    void confirmationDialogType();
    void confirmationParamsTranslateWhenMade_data();
    void confirmationParamsTranslateWhenMade();
    void showAnswers_data();
    void showAnswers();
    void showCustomColors();
    void showCentresAtRect();
    void questionBoxButtons_data();
    void questionBoxButtons();
    void questionBoxModality_data();
    void questionBoxModality();
    void questionBoxCentres_data();
    void questionBoxCentres();
    void closeOnDeactivation_data();
    void closeOnDeactivation();
    void blockingEndsWhenBoxGoes_data();
    void blockingEndsWhenBoxGoes();
};

// Runs after each test and each data row, also when one has failed, so a language or a box left
// over shows up at the row that left it.
void TestFixedColourConfirmations::cleanup()
{
    // confirmationParamsTranslateWhenMade leaves Japanese behind, while showAnswers expects the
    // Chinese default text on the second button.
    TranslationManager::GetInstance()->SetCurrentLanguageType(TranslationManager::LanguageSimpleChinese,
                                                              false);
    QCoreApplication::processEvents();
    QCOMPARE(CountWindows<ModalConfirmation>(), 0);
}

void TestFixedColourConfirmations::confirmationDialogType_data()
{
    QTest::addColumn<ModalConfirmation::DialogType>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("information") << ModalConfirmation::DialogInformation << QStringLiteral("information");
    QTest::newRow("success") << ModalConfirmation::DialogSuccess << QStringLiteral("success");
    QTest::newRow("error") << ModalConfirmation::DialogError << QStringLiteral("error");
    QTest::newRow("warning") << ModalConfirmation::DialogWarning << QStringLiteral("warning");
}

void TestFixedColourConfirmations::confirmationDialogType()
{
    QFETCH(ModalConfirmation::DialogType, type);
    QFETCH(QString, name);
    ModalConfirmation box;
    box.SetDialogType(type);
    QCOMPARE(box.property("uType").toString(), name);
    // A value outside the enumeration keeps the last one.
    box.SetDialogType(ModalConfirmation::DialogType(4));
    // Still the name set before: for the error row the property stays "error" after the call with
    // 4.
    QCOMPARE(box.property("uType").toString(), name);
}

void TestFixedColourConfirmations::confirmationParamsTranslateWhenMade_data()
{
    // The language travels as int and is cast back in the test, as its enumeration is not among
    // the meta-types declared above.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("ok");
    QTest::newRow("Chinese") << int(TranslationManager::LanguageSimpleChinese) << QStringLiteral("取消")
                             << QStringLiteral("确定");
    QTest::newRow("English") << int(TranslationManager::LanguageEnglish) << QStringLiteral("Cancel")
                             << QStringLiteral("OK");
}

void TestFixedColourConfirmations::confirmationParamsTranslateWhenMade()
{
    QFETCH(int, language);
    QFETCH(QString, cancel);
    QFETCH(QString, ok);
    TranslationManager::GetInstance()->SetCurrentLanguageType(TranslationManager::LanguageType(language),
                                                              false);
    const ModalConfirmation::Params params;
    // Switched after the record was made and before its texts are read: texts looked up only on
    // reading would come out in Japanese and fail both comparisons.
    TranslationManager::GetInstance()->SetCurrentLanguageType(TranslationManager::LanguageJapanese, false);
    QCOMPARE(params.button1_text, cancel);
    QCOMPARE(params.button2_text, ok);
    // A default QRect is 0 by 0 and so not valid, unlike the 10 by 10 one in showCentresAtRect.
    QVERIFY(!params.rect.isValid());
    QCOMPARE(params.parent, nullptr);
    // showAnswers relies on this default: it sets no type and expects the box to report "success".
    QCOMPARE(params.type, ModalConfirmation::DialogSuccess);
    QVERIFY(params.content1_text.isEmpty() && params.content2_text.isEmpty());
    QVERIFY(!params.close_on_deactivate);
    QVERIFY(!params.custom_colors);
}

// An empty first text stands for a box without a first button. Escape gives the cancel code there
// too, so that answer does not depend on the button being visible.
void TestFixedColourConfirmations::showAnswers_data()
{
    QTest::addColumn<QString>("button1_text");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("code");
    QTest::newRow("second button") << QStringLiteral("取消") << 2 << int(ModalConfirmation::ReturnCodeOk);
    QTest::newRow("first button") << QStringLiteral("取消") << 1 << int(ModalConfirmation::ReturnCodeCancel);
    QTest::newRow("no first button") << QString() << 2 << int(ModalConfirmation::ReturnCodeOk);
    QTest::newRow("Escape") << QStringLiteral("取消") << int(AnswerEscape)
                            << int(ModalConfirmation::ReturnCodeCancel);
    QTest::newRow("Escape, no first button")
        << QString() << int(AnswerEscape) << int(ModalConfirmation::ReturnCodeCancel);
}

void TestFixedColourConfirmations::showAnswers()
{
    QFETCH(QString, button1_text);
    QFETCH(int, answer);
    QFETCH(int, code);
    ModalConfirmation::Params params;
    params.content1_text = QStringLiteral("Delete the file?");
    params.button1_text = button1_text;
    Seen seen;
    QObject context;
    // Has to come before Show, which blocks: a callback arranged after it would come too late to
    // answer the box.
    ObserveAndAnswer(&context, &seen, answer);

    QCOMPARE(int(ModalConfirmation::Show(params)), code);

    QVERIFY(seen.shown);
    QCOMPARE(seen.type, QStringLiteral("success"));
    QVERIFY(seen.content1);
    QVERIFY(!seen.content2);
    // The text alone decides: "取消" shows the first button and an empty text hides it.
    QCOMPARE(seen.button1, !button1_text.isEmpty());
    QVERIFY(seen.button2);
    QCOMPARE(seen.button1_text, button1_text);
    // The test never sets this text, so it is the default that the record took from the current
    // language.
    QCOMPARE(seen.button2_text, QStringLiteral("确定"));
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    // The box lives only during the call.
    QCOMPARE(CountWindows<ModalConfirmation>(), 0);
}

// Reads the icon's replacement colour and the second button's background in both hover states
// while the box is open, then compares them with two shades from the skin.
void TestFixedColourConfirmations::showCustomColors()
{
    const SkinManager* skin = SkinManager::GetInstance();
    const QColor normal(skin->getBaseColorString(SkinManager::BaseColorR, SkinManager::ColorNumber60));
    const QColor hover(skin->getBaseColorString(SkinManager::BaseColorR, SkinManager::ColorNumber50));
    // Without this the comparisons at the end could pass for nothing: an invalid colour equals one
    // that was never filled in, and two equal shades would not tell hover from normal.
    QVERIFY(normal.isValid() && hover.isValid() && normal != hover);
    // A flat button, as a host style sheet would make it, so that the background shows
    // as it is.
    qApp->setStyleSheet(QStringLiteral("QPushButton{border: none;}"));
    ModalConfirmation::Params params;
    params.content1_text = QStringLiteral("Leave the meeting?");
    params.custom_colors = true;
    QColor icon_colour, button_colour, hover_colour;
    QObject context;
    WhenShown<ModalConfirmation>(&context, [&](ModalConfirmation* box) {
        icon_colour = Child<Label>(box, "icon_label_")->IconReplacedColor1();
        auto* button = Child<Button>(box, "button_2_");
        // Set by hand: the pointer may rest anywhere.
        const QPoint corner(2, 2);
        // A style sheet rule that depends on a property is not evaluated again when the property
        // changes, so the button is polished anew after each change and before its pixel is read.
        button->setProperty("uHover", false);
        orvane::Polish(button, true);
        button_colour = PixelAt(button, corner);
        button->setProperty("uHover", true);
        orvane::Polish(button, true);
        hover_colour = PixelAt(button, corner);
        // The first button ends the wait, hence the cancel code expected below.
        ClickAsUser(Child<Button>(box, "button_1_"));
    });

    const ModalConfirmation::ReturnCode code = ModalConfirmation::Show(params);
    // Cleared before the first comparison, because a failing QCOMPARE returns from the test at
    // once and would leave the style sheet on for the tests that follow.
    qApp->setStyleSheet(QString());
    QCOMPARE(int(code), int(ModalConfirmation::ReturnCodeCancel));
    QCOMPARE(icon_colour, normal);
    QCOMPARE(button_colour, normal);
    QCOMPARE(hover_colour, hover);
}

void TestFixedColourConfirmations::showCentresAtRect()
{
    ModalConfirmation::Params params;
    params.content1_text = QStringLiteral("Saved.");
    // The box is centred on the top left corner of this rectangle, not on its middle. A box of 300
    // by 200 is expected at (350, 300), from 500 - 150 and 400 - 100.
    params.rect = QRect(500, 400, 10, 10);
    QPoint at;
    QSize size;
    QObject context;
    WhenShown<ModalConfirmation>(&context, [&](ModalConfirmation* box) {
        // Position and size are read here because the box no longer exists when Show returns.
        at = box->pos();
        size = box->size();
        ClickAsUser(Child<Button>(box, "button_2_"));
    });
    ModalConfirmation::Show(params);
    QCOMPARE(at, QPoint(500 - size.width() / 2, 400 - size.height() / 2));
}

// A button shows when it has a text, and the first one also needs its flag. No row hides both, so
// there is a button to press in each row that does not use Escape.
void TestFixedColourConfirmations::questionBoxButtons_data()
{
    QTest::addColumn<QString>("button1_text");
    QTest::addColumn<QString>("button2_text");
    QTest::addColumn<bool>("button1_visible");
    QTest::addColumn<bool>("shows1");
    QTest::addColumn<bool>("shows2");
    QTest::addColumn<bool>("escape");
    const QString no = QStringLiteral("No");
    const QString yes = QStringLiteral("Yes");
    QTest::newRow("both") << no << yes << true << true << true << false;
    QTest::newRow("no second text") << no << QString() << true << true << false << false;
    QTest::newRow("no first text") << QString() << yes << true << false << true << false;
    // The text "No" is given, yet the flag alone keeps the button hidden.
    QTest::newRow("first hidden by the flag") << no << yes << false << false << true << false;
    QTest::newRow("both, Escape") << no << yes << true << true << true << true;
    QTest::newRow("first hidden by the flag, Escape") << no << yes << false << false << true << true;
}

void TestFixedColourConfirmations::questionBoxButtons()
{
    QFETCH(QString, button1_text);
    QFETCH(QString, button2_text);
    QFETCH(bool, button1_visible);
    QFETCH(bool, shows1);
    QFETCH(bool, shows2);
    QFETCH(bool, escape);
    Seen seen;
    QObject context;
    // Escape comes first, then the second button if it is expected to show, and the first one
    // otherwise. The row "no second text" therefore presses the first button.
    ObserveAndAnswer(&context, &seen, escape ? AnswerEscape : shows2 ? AnswerButton2 : AnswerButton1);

    const ModalConfirmation::ReturnCode code = ModalConfirmation::ShowQuestionBox(
        nullptr, QStringLiteral("Quit?"), button1_text, button2_text, QStringLiteral("Unsaved work is lost."),
        button1_visible, false, Qt::ApplicationModal);

    // The code is 1 only when the second button was pressed. The row "both" gives 1, while "no
    // second text" and "both, Escape" give 0.
    QCOMPARE(int(code), shows2 && !escape ? 1 : 0);
    // The question box takes this type by itself; the call passes none.
    QCOMPARE(seen.type, QStringLiteral("warning"));
    // The second content is visible because a text is passed for it; showAnswers leaves that text
    // empty and expects it hidden.
    QVERIFY(seen.content1 && seen.content2);
    QCOMPARE(seen.button1, shows1);
    QCOMPARE(seen.button2, shows2);
}

// The modality asked for counts only together with closing on deactivation. Without that, a
// request for window modal still gives an application modal box.
void TestFixedColourConfirmations::questionBoxModality_data()
{
    QTest::addColumn<bool>("close_on_deactivate");
    QTest::addColumn<Qt::WindowModality>("asked");
    QTest::addColumn<Qt::WindowModality>("modality");
    QTest::newRow("ignored without deactivation") << false << Qt::WindowModal << Qt::ApplicationModal;
    QTest::newRow("window modal") << true << Qt::WindowModal << Qt::WindowModal;
    QTest::newRow("application modal") << true << Qt::ApplicationModal << Qt::ApplicationModal;
}

void TestFixedColourConfirmations::questionBoxModality()
{
    QFETCH(bool, close_on_deactivate);
    QFETCH(Qt::WindowModality, asked);
    QFETCH(Qt::WindowModality, modality);
    QWidget parent;
    parent.show();
    Seen seen;
    QObject context;
    // Answers with the second button, which is visible in each row since its text is "Yes".
    ObserveAndAnswer(&context, &seen, 2);
    ModalConfirmation::ShowQuestionBox(&parent, QStringLiteral("Quit?"), QStringLiteral("No"),
                                       QStringLiteral("Yes"), QString(), true, close_on_deactivate, asked);
    QCOMPARE(seen.modality, modality);
}

void TestFixedColourConfirmations::questionBoxCentres_data()
{
    QTest::addColumn<bool>("on_other");
    QTest::newRow("other widget") << true;
    QTest::newRow("parent") << false;
}

// With another widget given, the box is centred on that widget, and with null on the parent. The
// parent is larger and the other widget lies off its middle, so the two rows expect different
// places.
void TestFixedColourConfirmations::questionBoxCentres()
{
    QFETCH(bool, on_other);
    QWidget parent;
    parent.setGeometry(QRect(kWindowAt, QSize(700, 500)));
    // Made before the parent is shown, so that it is shown along with it; a child added to a
    // visible parent stays hidden until it is shown itself.
    auto* other = new QWidget(&parent);
    other->setGeometry(400, 300, 200, 100);
    parent.show();
    // Waits for the window to be on the screen before mapping to global coordinates, since the
    // window system may still move it until then.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QWidget* target = on_other ? other : &parent;
    // QRect::center rounds down: for the other widget, 200 by 100, it is (99, 49), which is (499,
    // 349) inside the parent. For the parent itself, 700 by 500, it is (349, 249).
    const QPoint centre = target->mapToGlobal(target->rect().center());
    QPoint at;
    QSize size;
    QObject context;
    WhenShown<ModalConfirmation>(&context, [&](ModalConfirmation* box) {
        at = box->pos();
        size = box->size();
        ClickAsUser(Child<Button>(box, "button_2_"));
    });
    ModalConfirmation::ShowQuestionBoxToOtherWidgetCenter(
        &parent, QStringLiteral("Quit?"), QStringLiteral("No"), QStringLiteral("Yes"), QString(), true,
        on_other ? other : nullptr, false, Qt::ApplicationModal);
    QCOMPARE(at, QPoint(centre.x() - size.width() / 2, centre.y() - size.height() / 2));
}

// The box closes only if it was built with the flag and the record keeps it on. The record can
// switch the behaviour off but not on.
void TestFixedColourConfirmations::closeOnDeactivation_data()
{
    QTest::addColumn<bool>("built_with");
    QTest::addColumn<bool>("set_to");
    QTest::addColumn<bool>("closes");
    QTest::newRow("on") << true << true << true;
    QTest::newRow("switched off by the record") << true << false << false;
    QTest::newRow("off, not switched on by the record") << false << true << false;
}

void TestFixedColourConfirmations::closeOnDeactivation()
{
    QFETCH(bool, built_with);
    QFETCH(bool, set_to);
    QFETCH(bool, closes);
    ModalConfirmation box(nullptr, built_with);
    ModalConfirmation::Params params;
    params.close_on_deactivate = set_to;
    box.SetParams(params);
    // Counts the closings announced by the box, so the test sees the closing itself and not only
    // that the box is hidden.
    QSignalSpy closed(&box, &RoundShadowFrame::SignalWillClose);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QEvent deactivate(QEvent::WindowDeactivate);
    // Sent directly, so it is handled before the call returns and needs no real change of the
    // active window, which a test could not count on.
    QCoreApplication::sendEvent(&box, &deactivate);
    QCOMPARE(closed.count(), closes ? 1 : 0);
    QCOMPARE(box.isVisible(), !closes);

    // Nor after a button closed the box.
    box.show();
    // The box is shown again first, as the deactivation has closed it in the row "on". This time
    // the closing comes from a button.
    ClickAsUser(Child<Button>(&box, "button_2_"));
    // Drops whatever the click has announced, so that the last count covers the second
    // deactivation alone.
    closed.clear();
    box.show();
    QCoreApplication::sendEvent(&box, &deactivate);
    // Holds for the row "on" as well: once a button has closed the box, showing it again does not
    // bring back closing on deactivation.
    QCOMPARE(closed.count(), 0);
}

// Pairs both blocking calls with the three endings, which makes six rows.
void TestFixedColourConfirmations::blockingEndsWhenBoxGoes_data()
{
    QTest::addColumn<int>("blocking");
    QTest::addColumn<int>("ending");
    QTest::newRow("Show, parent deleted") << int(BlockingShow) << int(EndDeleteParent);
    QTest::newRow("Show, box deleted") << int(BlockingShow) << int(EndDeleteBox);
    QTest::newRow("Show, closed from elsewhere") << int(BlockingShow) << int(EndCloseBox);
    QTest::newRow("question, parent deleted") << int(BlockingQuestionBox) << int(EndDeleteParent);
    QTest::newRow("question, box deleted") << int(BlockingQuestionBox) << int(EndDeleteBox);
    QTest::newRow("question, closed from elsewhere") << int(BlockingQuestionBox) << int(EndCloseBox);
}

void TestFixedColourConfirmations::blockingEndsWhenBoxGoes()
{
    QFETCH(int, blocking);
    QFETCH(int, ending);
    // Held by a QPointer because one of the endings deletes the parent during the blocking call,
    // and the test must be able to tell afterwards.
    QPointer<QWidget> parent(new QWidget);
    parent->show();
    QObject context;
    // Capturing by reference works here because the callback runs inside the blocking call below,
    // while these locals still exist.
    WhenShown<ModalConfirmation>(&context, [&](ModalConfirmation* box) {
        switch (ending) {
            case EndDeleteParent:
                // Happens while the call is still waiting on a box that belongs to this parent, so
                // the call has to return without either of them.
                delete parent.data();
                break;
            case EndDeleteBox:
                delete box;
                break;
            case EndCloseBox:
                // Closes the box without a button or Escape; the call still has to end and report
                // cancel.
                box->close();
                break;
        }
    });

    ModalConfirmation::ReturnCode code;
    if (blocking == BlockingShow) {
        ModalConfirmation::Params params;
        params.parent = parent;
        params.content1_text = QStringLiteral("Send?");
        code = ModalConfirmation::Show(params);
    } else {
        code = ModalConfirmation::ShowQuestionBox(parent, QStringLiteral("Send?"), QStringLiteral("No"),
                                                  QStringLiteral("Yes"), QString(), true, false,
                                                  Qt::ApplicationModal);
    }

    QCOMPARE(int(code), int(ModalConfirmation::ReturnCodeCancel));
    QCOMPARE(CountWindows<ModalConfirmation>(), 0);
    // The parent may be gone only where the test deleted it; the other two endings must leave it
    // alive.
    QCOMPARE(parent.isNull(), ending == EndDeleteParent);
    // Does nothing when the parent is already gone, as the pointer is null then; otherwise it
    // frees the widget made above.
    delete parent.data();
}

QTEST_MAIN(TestFixedColourConfirmations)
#include "tst_fixed_colour_confirmations.moc"
