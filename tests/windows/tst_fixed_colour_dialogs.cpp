// The fixed-colour dialogs: the frameless dialog, the modal box with its bottom buttons,
// and the confirmation box with its blocking calls.
#include "dialog_fixtures.h"
#include "support/when_shown.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/buttons/icon_text_button.h>
#include <orvane/controls/labels/label.h>
#include <orvane/controls/labels/multi_line_elide_label.h>
#include <orvane/look/skin_manager.h>
#include <orvane/look/translation_manager.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/windows/dialogs/dialog.h>
#include <orvane/windows/dialogs/modal_basic.h>
#include <orvane/windows/dialogs/modal_confirmation.h>

#include <QBoxLayout>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

using orvane::Button;
using orvane::Dialog;
using orvane::IconTextButton;
using orvane::Label;
using orvane::ModalBasic;
using orvane::ModalConfirmation;
using orvane::MultiLineElideLabel;
using orvane::RoundShadowFrame;
using orvane::SkinManager;
using orvane::TranslationManager;

Q_DECLARE_METATYPE(QMargins)
Q_DECLARE_METATYPE(ModalConfirmation::DialogType)
Q_DECLARE_METATYPE(Qt::WindowModality)

namespace {

const QPoint kWindowAt(100, 100);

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
    Qt::WindowModality modality = Qt::NonModal;
};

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

// Observes the box, then clicks its button `answer` (1 or 2).
void ObserveAndAnswer(QObject* context, Seen* seen, int answer)
{
    WhenShown<ModalConfirmation>(context, [seen, answer](ModalConfirmation* box) {
        *seen = Observe(box);
        ClickAsUser(Child<Button>(box, answer == 1 ? "button_1_" : "button_2_"));
    });
}

enum Blocking { BlockingShow, BlockingQuestionBox };
enum Ending { EndDeleteParent, EndDeleteBox, EndCloseBox };
enum DeleteIn { DeleteNowhere, DeleteOnWillClose, DeleteOnClicked };

}  // namespace

class TestFixedColourDialogs : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void dialogForm();
    void dialogTitleDragMovesDialog();
    void closeComesBeforeButtonSignal_data();
    void closeComesBeforeButtonSignal();

    void modalBasicStartsBare();
    void modalBasicTitleAndCloseButton();
    void modalBasicBottomButtons_data();
    void modalBasicBottomButtons();
    void modalBasicEscape_data();
    void modalBasicEscape();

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

void TestFixedColourDialogs::cleanup()
{
    TranslationManager::GetInstance()->SetCurrentLanguageType(TranslationManager::LanguageSimpleChinese,
                                                              false);
    QCoreApplication::processEvents();
    QCOMPARE(CountWindows<ModalConfirmation>(), 0);
}

// ---------------------------------------------------------------------------------------
// Dialog

void TestFixedColourDialogs::dialogForm()
{
    Dialog dialog;
    QVERIFY(dialog.windowFlags().testFlag(Qt::Dialog));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    auto* layout = qobject_cast<QVBoxLayout*>(dialog.GetContainer()->layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("layout_"));
    QCOMPARE(layout->spacing(), 8);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 8, 0, 8));
    auto* title_frame = Child<QFrame>(&dialog, "title_frame_");
    QCOMPARE(title_frame->maximumHeight(), 40);
    QCOMPARE(title_frame->layout()->contentsMargins(), QMargins(16, 0, 16, 0));
    QCOMPARE(title_frame->layout()->spacing(), 20);
    QCOMPARE(Child<QLabel>(&dialog, "title_label_")->maximumHeight(), 24);
    auto* close_button = Child<Button>(&dialog, "close_button_");
    QCOMPARE(close_button->maximumSize(), QSize(20, 20));
    QCOMPARE(close_button->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(dialog.GetContentFrame(), Child<QFrame>(&dialog, "content_frame_"));

    dialog.SetTitle(QStringLiteral("Settings"));
    dialog.SetTitle(QString());
    QCOMPARE(Child<QLabel>(&dialog, "title_label_")->text(), QStringLiteral("Settings"));

    // The container takes the size and the shadow margins go around it.
    dialog.SetContainerSizeWithoutShadow(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.GetContainer()->size(), QSize(300, 200));
    QCOMPARE(dialog.size(), QSize(320, 220));
    dialog.SetContainerSizeWithoutShadow(QSize(280, 180));
    QTRY_COMPARE(dialog.size(), QSize(300, 200));
}

void TestFixedColourDialogs::dialogTitleDragMovesDialog()
{
    Dialog dialog;
    dialog.SetContainerSizeWithoutShadow(300, 200);
    dialog.move(kWindowAt);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QWindow* window = dialog.windowHandle();
    auto* title_frame = Child<QFrame>(&dialog, "title_frame_");
    const QPoint grip = title_frame->mapTo(&dialog, QPoint(40, 10));
    const QPoint travel(70, 45);

    QCursor::setPos(dialog.mapToGlobal(grip));
    QTest::mouseMove(window, grip);
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    QCursor::setPos(dialog.mapToGlobal(grip) + travel);
    QTest::mouseMove(window, grip + travel);
    QTRY_COMPARE(dialog.pos(), kWindowAt + travel);
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + travel);

    // A drag that starts on the content does not move it.
    const QPoint start = dialog.pos();
    const QPoint inside = dialog.GetContentFrame()->mapTo(&dialog, QPoint(20, 20));
    QCursor::setPos(dialog.mapToGlobal(inside));
    QTest::mouseMove(window, inside);
    QTest::mousePress(window, Qt::LeftButton, {}, inside);
    QCursor::setPos(dialog.mapToGlobal(inside) + travel);
    QTest::mouseMove(window, inside + travel);
    QTest::mouseRelease(window, Qt::LeftButton, {}, inside + travel);
    QCOMPARE(dialog.pos(), start);
}

void TestFixedColourDialogs::closeComesBeforeButtonSignal_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("delete_in");
    const char* const kinds[] = {"Dialog close", "ModalBasic close", "confirmation button 1",
                                 "confirmation button 2"};
    for (int kind = 0; kind < 4; ++kind) {
        QTest::addRow("%s", kinds[kind]) << kind << int(DeleteNowhere);
        QTest::addRow("%s, deleted on close", kinds[kind]) << kind << int(DeleteOnWillClose);
        QTest::addRow("%s, deleted by its signal", kinds[kind]) << kind << int(DeleteOnClicked);
    }
}

void TestFixedColourDialogs::closeComesBeforeButtonSignal()
{
    QFETCH(int, kind);
    QFETCH(int, delete_in);
    QObject receiver;
    QStringList order;
    QPointer<RoundShadowFrame> frame;
    auto on_signal = [&] {
        order << QStringLiteral("signal");
        if (delete_in == DeleteOnClicked) delete frame.data();
    };
    QPushButton* button = nullptr;
    switch (kind) {
        case 0: {
            auto* dialog = new Dialog;
            connect(dialog, &Dialog::SignalCloseButtonClicked, &receiver, on_signal);
            frame = dialog;
            button = Child<Button>(dialog, "close_button_");
            break;
        }
        case 1: {
            auto* box = new ModalBasic;
            box->SetCloseButtonVisible(true);
            connect(box, &ModalBasic::SignalCloseButtonClicked, &receiver, on_signal);
            frame = box;
            button = box->GetCloseButton();
            break;
        }
        default: {
            auto* box = new ModalConfirmation;
            box->SetButton1Text(QStringLiteral("No"));
            box->SetButton2Text(QStringLiteral("Yes"));
            if (kind == 2)
                connect(box, &ModalConfirmation::SignalButton1Clicked, &receiver, on_signal);
            else
                connect(box, &ModalConfirmation::SignalButton2Clicked, &receiver, on_signal);
            frame = box;
            button = Child<Button>(box, kind == 2 ? "button_1_" : "button_2_");
            break;
        }
    }
    connect(frame.data(), &RoundShadowFrame::SignalWillClose, &receiver, [&] {
        order << QStringLiteral("close");
        if (delete_in == DeleteOnWillClose) delete frame.data();
    });
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));

    ClickAsUser(button);

    // A frame deleted on its close has no button signal left to emit.
    const QStringList expected = delete_in == DeleteOnWillClose
                                     ? QStringList{QStringLiteral("close")}
                                     : QStringList{QStringLiteral("close"), QStringLiteral("signal")};
    QCOMPARE(order, expected);
    QCOMPARE(frame.isNull(), delete_in != DeleteNowhere);
    if (frame) {
        QVERIFY(!frame->isVisible());
        delete frame.data();
    }
}

// ---------------------------------------------------------------------------------------
// ModalBasic

void TestFixedColourDialogs::modalBasicStartsBare()
{
    ModalBasic box;
    QVERIFY(box.windowFlags().testFlag(Qt::Dialog));
    QCOMPARE(box.windowModality(), Qt::WindowModal);
    QCOMPARE(box.GetLayoutContentsMargins(), QMargins(24, 16, 24, 16));
    QCOMPARE(box.GetContainer()->layout()->spacing(), 24);
    QCOMPARE(box.GetTitleFrame()->maximumHeight(), 24);
    QCOMPARE(box.GetTitleLabel()->maximumHeight(), 24);
    QCOMPARE(box.GetCloseButton()->maximumSize(), QSize(16, 16));
    QCOMPARE(box.GetCloseButton()->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(box.GetBottomButtonsContainerFrame()->maximumHeight(), 28);
    QCOMPARE(box.GetBottomButtonsContainerFrame()->layout()->spacing(), 16);
    QCOMPARE(box.GetBottomButton4()->property("uType").toString(), QStringLiteral("stroke"));
    QCOMPARE(box.GetBottomButton5()->property("uType").toString(), QStringLiteral("solid"));

    // Only the content frame and the empty bottom row show.
    QVERIFY(!Shows(box.GetTitleFrame()));
    QVERIFY(!Shows(box.GetCloseButton()));
    QVERIFY(Shows(box.GetContentFrame()));
    QVERIFY(Shows(box.GetBottomButtonsContainerFrame()));
    const QList<QPushButton*> buttons{box.GetBottomButton1(), box.GetBottomButton2(), box.GetBottomButton3(),
                                      box.GetBottomButton4(), box.GetBottomButton5()};
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i]->objectName(), QStringLiteral("bottom_button_%1_").arg(i + 1));
        QCOMPARE(buttons[i]->maximumHeight(), 28);
        QVERIFY(!Shows(buttons[i]));
    }
    // Button 1 on the left, the others on the right, behind the spacer.
    auto* row = qobject_cast<QHBoxLayout*>(box.GetBottomButtonsContainerFrame()->layout());
    QCOMPARE(row->indexOf(box.GetBottomButton1()), 0);
    QVERIFY(row->itemAt(1)->spacerItem());
    QCOMPARE(row->indexOf(box.GetBottomButton2()), 2);
}

void TestFixedColourDialogs::modalBasicTitleAndCloseButton()
{
    ModalBasic box;
    box.SetTitleText(QString());
    QVERIFY(!Shows(box.GetTitleFrame()));

    box.SetTitleText(QStringLiteral("Export"));
    QVERIFY(Shows(box.GetTitleFrame()));
    QVERIFY(Shows(box.GetTitleLabel()));
    QCOMPARE(box.GetTitleLabel()->Text(), QStringLiteral("Export"));

    // Hiding the close button keeps the title bar.
    box.SetCloseButtonVisible(false);
    QVERIFY(Shows(box.GetTitleFrame()));
    QVERIFY(!Shows(box.GetCloseButton()));

    box.SetBottomButton2Text(QStringLiteral("Go"));
    box.Clear();
    QVERIFY(!Shows(box.GetTitleFrame()));
    QVERIFY(!Shows(box.GetBottomButton2()));
    QVERIFY(!Shows(box.GetBottomButtonsContainerFrame()));
    QCOMPARE(box.GetLayoutContentsMargins(), QMargins());

    // Showing the close button brings the title bar back.
    box.SetCloseButtonVisible(true);
    QVERIFY(Shows(box.GetTitleFrame()));
    QVERIFY(Shows(box.GetCloseButton()));

    box.SetLayoutContentsMargins(QMargins(1, 2, 3, 4));
    QCOMPARE(box.GetLayoutContentsMargins(), QMargins(1, 2, 3, 4));
}

void TestFixedColourDialogs::modalBasicBottomButtons_data()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= 5; ++number) QTest::addRow("button %d", number) << number;
}

void TestFixedColourDialogs::modalBasicBottomButtons()
{
    QFETCH(int, number);
    using Setter = void (ModalBasic::*)(const QString&);
    using Getter = Button* (ModalBasic::*)();
    const Setter setters[] = {&ModalBasic::SetBottomButton1Text, &ModalBasic::SetBottomButton2Text,
                              &ModalBasic::SetBottomButton3Text, &ModalBasic::SetBottomButton4Text,
                              &ModalBasic::SetBottomButton5Text};
    const Getter getters[] = {nullptr, &ModalBasic::GetBottomButton2, &ModalBasic::GetBottomButton3,
                              &ModalBasic::GetBottomButton4, &ModalBasic::GetBottomButton5};
    ModalBasic box;
    box.Clear();
    Button* button = number == 1 ? box.GetBottomButton1() : (box.*getters[number - 1])();
    QList<std::shared_ptr<QSignalSpy>> spies{
        std::make_shared<QSignalSpy>(&box, &ModalBasic::SignalBottomButton1Clicked),
        std::make_shared<QSignalSpy>(&box, &ModalBasic::SignalBottomButton2Clicked),
        std::make_shared<QSignalSpy>(&box, &ModalBasic::SignalBottomButton3Clicked),
        std::make_shared<QSignalSpy>(&box, &ModalBasic::SignalBottomButton4Clicked),
        std::make_shared<QSignalSpy>(&box, &ModalBasic::SignalBottomButton5Clicked)};
    QSignalSpy closed(&box, &RoundShadowFrame::SignalWillClose);

    // An empty text changes nothing.
    (box.*setters[number - 1])(QString());
    QVERIFY(!Shows(button));
    QVERIFY(!Shows(box.GetBottomButtonsContainerFrame()));

    (box.*setters[number - 1])(QStringLiteral("Apply"));
    QVERIFY(Shows(button));
    QVERIFY(Shows(box.GetBottomButtonsContainerFrame()));
    const QString text = number == 1 ? box.GetBottomButton1()->GetTextLabel()->Text() : button->text();
    QCOMPARE(text, QStringLiteral("Apply"));

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    ClickAsUser(button);
    for (int i = 0; i < spies.size(); ++i) QCOMPARE(spies[i]->count(), i == number - 1 ? 1 : 0);
    QVERIFY(box.isVisible());
    QCOMPARE(closed.count(), 0);
}

void TestFixedColourDialogs::modalBasicEscape_data()
{
    QTest::addColumn<bool>("hide_on_escape");
    QTest::newRow("hides on Escape") << true;
    QTest::newRow("ignores Escape") << false;
}

void TestFixedColourDialogs::modalBasicEscape()
{
    QFETCH(bool, hide_on_escape);
    QPointer<ModalBasic> box(new ModalBasic(nullptr, hide_on_escape));
    QSignalSpy closed(box.data(), &RoundShadowFrame::SignalWillClose);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
    QCOMPARE(box->isVisible(), !hide_on_escape);
    QCOMPARE(closed.count(), 0);
    QVERIFY(box);
    delete box.data();
}

// ---------------------------------------------------------------------------------------
// ModalConfirmation

void TestFixedColourDialogs::confirmationDialogType_data()
{
    QTest::addColumn<ModalConfirmation::DialogType>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("information") << ModalConfirmation::DialogInformation << QStringLiteral("information");
    QTest::newRow("success") << ModalConfirmation::DialogSuccess << QStringLiteral("success");
    QTest::newRow("error") << ModalConfirmation::DialogError << QStringLiteral("error");
    QTest::newRow("warning") << ModalConfirmation::DialogWarning << QStringLiteral("warning");
}

void TestFixedColourDialogs::confirmationDialogType()
{
    QFETCH(ModalConfirmation::DialogType, type);
    QFETCH(QString, name);
    ModalConfirmation box;
    box.SetDialogType(type);
    QCOMPARE(box.property("uType").toString(), name);
    // A value outside the enumeration keeps the last one.
    box.SetDialogType(ModalConfirmation::DialogType(4));
    QCOMPARE(box.property("uType").toString(), name);
}

void TestFixedColourDialogs::confirmationParamsTranslateWhenMade_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("ok");
    QTest::newRow("Chinese") << int(TranslationManager::LanguageSimpleChinese) << QStringLiteral("取消")
                             << QStringLiteral("确定");
    QTest::newRow("English") << int(TranslationManager::LanguageEnglish) << QStringLiteral("Cancel")
                             << QStringLiteral("OK");
}

void TestFixedColourDialogs::confirmationParamsTranslateWhenMade()
{
    QFETCH(int, language);
    QFETCH(QString, cancel);
    QFETCH(QString, ok);
    TranslationManager::GetInstance()->SetCurrentLanguageType(TranslationManager::LanguageType(language),
                                                              false);
    const ModalConfirmation::Params params;
    TranslationManager::GetInstance()->SetCurrentLanguageType(TranslationManager::LanguageJapanese, false);
    QCOMPARE(params.button1_text, cancel);
    QCOMPARE(params.button2_text, ok);
    QVERIFY(!params.rect.isValid());
    QCOMPARE(params.parent, nullptr);
    QCOMPARE(params.type, ModalConfirmation::DialogSuccess);
    QVERIFY(params.content1_text.isEmpty() && params.content2_text.isEmpty());
    QVERIFY(!params.close_on_deactivate);
    QVERIFY(!params.custom_colors);
}

void TestFixedColourDialogs::showAnswers_data()
{
    QTest::addColumn<QString>("button1_text");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("code");
    QTest::newRow("second button") << QStringLiteral("取消") << 2 << int(ModalConfirmation::ReturnCodeOk);
    QTest::newRow("first button") << QStringLiteral("取消") << 1 << int(ModalConfirmation::ReturnCodeCancel);
    QTest::newRow("no first button") << QString() << 2 << int(ModalConfirmation::ReturnCodeOk);
}

void TestFixedColourDialogs::showAnswers()
{
    QFETCH(QString, button1_text);
    QFETCH(int, answer);
    QFETCH(int, code);
    ModalConfirmation::Params params;
    params.content1_text = QStringLiteral("Delete the file?");
    params.button1_text = button1_text;
    Seen seen;
    QObject context;
    ObserveAndAnswer(&context, &seen, answer);

    QCOMPARE(int(ModalConfirmation::Show(params)), code);

    QVERIFY(seen.shown);
    QCOMPARE(seen.type, QStringLiteral("success"));
    QVERIFY(seen.content1);
    QVERIFY(!seen.content2);
    QCOMPARE(seen.button1, !button1_text.isEmpty());
    QVERIFY(seen.button2);
    QCOMPARE(seen.button1_text, button1_text);
    QCOMPARE(seen.button2_text, QStringLiteral("确定"));
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    // The box lives only during the call.
    QCOMPARE(CountWindows<ModalConfirmation>(), 0);
}

void TestFixedColourDialogs::showCustomColors()
{
    const SkinManager* skin = SkinManager::GetInstance();
    const QColor normal(skin->getBaseColorString(SkinManager::BaseColorR, SkinManager::ColorNumber60));
    const QColor hover(skin->getBaseColorString(SkinManager::BaseColorR, SkinManager::ColorNumber50));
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
        button->setProperty("uHover", false);
        orvane::Polish(button, true);
        button_colour = PixelAt(button, corner);
        button->setProperty("uHover", true);
        orvane::Polish(button, true);
        hover_colour = PixelAt(button, corner);
        ClickAsUser(Child<Button>(box, "button_1_"));
    });

    const ModalConfirmation::ReturnCode code = ModalConfirmation::Show(params);
    qApp->setStyleSheet(QString());
    QCOMPARE(int(code), int(ModalConfirmation::ReturnCodeCancel));
    QCOMPARE(icon_colour, normal);
    QCOMPARE(button_colour, normal);
    QCOMPARE(hover_colour, hover);
}

void TestFixedColourDialogs::showCentresAtRect()
{
    ModalConfirmation::Params params;
    params.content1_text = QStringLiteral("Saved.");
    params.rect = QRect(500, 400, 10, 10);
    QPoint at;
    QSize size;
    QObject context;
    WhenShown<ModalConfirmation>(&context, [&](ModalConfirmation* box) {
        at = box->pos();
        size = box->size();
        ClickAsUser(Child<Button>(box, "button_2_"));
    });
    ModalConfirmation::Show(params);
    QCOMPARE(at, QPoint(500 - size.width() / 2, 400 - size.height() / 2));
}

void TestFixedColourDialogs::questionBoxButtons_data()
{
    QTest::addColumn<QString>("button1_text");
    QTest::addColumn<QString>("button2_text");
    QTest::addColumn<bool>("button1_visible");
    QTest::addColumn<bool>("shows1");
    QTest::addColumn<bool>("shows2");
    const QString no = QStringLiteral("No");
    const QString yes = QStringLiteral("Yes");
    QTest::newRow("both") << no << yes << true << true << true;
    QTest::newRow("no second text") << no << QString() << true << true << false;
    QTest::newRow("no first text") << QString() << yes << true << false << true;
    QTest::newRow("first hidden by the flag") << no << yes << false << false << true;
}

void TestFixedColourDialogs::questionBoxButtons()
{
    QFETCH(QString, button1_text);
    QFETCH(QString, button2_text);
    QFETCH(bool, button1_visible);
    QFETCH(bool, shows1);
    QFETCH(bool, shows2);
    Seen seen;
    QObject context;
    ObserveAndAnswer(&context, &seen, shows2 ? 2 : 1);

    const ModalConfirmation::ReturnCode code = ModalConfirmation::ShowQuestionBox(
        nullptr, QStringLiteral("Quit?"), button1_text, button2_text, QStringLiteral("Unsaved work is lost."),
        button1_visible, false, Qt::ApplicationModal);

    QCOMPARE(int(code), shows2 ? 1 : 0);
    QCOMPARE(seen.type, QStringLiteral("warning"));
    QVERIFY(seen.content1 && seen.content2);
    QCOMPARE(seen.button1, shows1);
    QCOMPARE(seen.button2, shows2);
}

void TestFixedColourDialogs::questionBoxModality_data()
{
    QTest::addColumn<bool>("close_on_deactivate");
    QTest::addColumn<Qt::WindowModality>("asked");
    QTest::addColumn<Qt::WindowModality>("modality");
    QTest::newRow("ignored without deactivation") << false << Qt::WindowModal << Qt::ApplicationModal;
    QTest::newRow("window modal") << true << Qt::WindowModal << Qt::WindowModal;
    QTest::newRow("application modal") << true << Qt::ApplicationModal << Qt::ApplicationModal;
}

void TestFixedColourDialogs::questionBoxModality()
{
    QFETCH(bool, close_on_deactivate);
    QFETCH(Qt::WindowModality, asked);
    QFETCH(Qt::WindowModality, modality);
    QWidget parent;
    parent.show();
    Seen seen;
    QObject context;
    ObserveAndAnswer(&context, &seen, 2);
    ModalConfirmation::ShowQuestionBox(&parent, QStringLiteral("Quit?"), QStringLiteral("No"),
                                       QStringLiteral("Yes"), QString(), true, close_on_deactivate, asked);
    QCOMPARE(seen.modality, modality);
}

void TestFixedColourDialogs::questionBoxCentres_data()
{
    QTest::addColumn<bool>("on_other");
    QTest::newRow("other widget") << true;
    QTest::newRow("parent") << false;
}

void TestFixedColourDialogs::questionBoxCentres()
{
    QFETCH(bool, on_other);
    QWidget parent;
    parent.setGeometry(QRect(kWindowAt, QSize(700, 500)));
    auto* other = new QWidget(&parent);
    other->setGeometry(400, 300, 200, 100);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QWidget* target = on_other ? other : &parent;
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

void TestFixedColourDialogs::closeOnDeactivation_data()
{
    QTest::addColumn<bool>("built_with");
    QTest::addColumn<bool>("set_to");
    QTest::addColumn<bool>("closes");
    QTest::newRow("on") << true << true << true;
    QTest::newRow("switched off by the record") << true << false << false;
    QTest::newRow("off, not switched on by the record") << false << true << false;
}

void TestFixedColourDialogs::closeOnDeactivation()
{
    QFETCH(bool, built_with);
    QFETCH(bool, set_to);
    QFETCH(bool, closes);
    ModalConfirmation box(nullptr, built_with);
    ModalConfirmation::Params params;
    params.close_on_deactivate = set_to;
    box.SetParams(params);
    QSignalSpy closed(&box, &RoundShadowFrame::SignalWillClose);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&box, &deactivate);
    QCOMPARE(closed.count(), closes ? 1 : 0);
    QCOMPARE(box.isVisible(), !closes);

    // Nor after a button closed the box.
    box.show();
    ClickAsUser(Child<Button>(&box, "button_2_"));
    closed.clear();
    box.show();
    QCoreApplication::sendEvent(&box, &deactivate);
    QCOMPARE(closed.count(), 0);
}

void TestFixedColourDialogs::blockingEndsWhenBoxGoes_data()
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

void TestFixedColourDialogs::blockingEndsWhenBoxGoes()
{
    QFETCH(int, blocking);
    QFETCH(int, ending);
    QPointer<QWidget> parent(new QWidget);
    parent->show();
    QObject context;
    WhenShown<ModalConfirmation>(&context, [&](ModalConfirmation* box) {
        switch (ending) {
            case EndDeleteParent:
                delete parent.data();
                break;
            case EndDeleteBox:
                delete box;
                break;
            case EndCloseBox:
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
    QCOMPARE(parent.isNull(), ending == EndDeleteParent);
    delete parent.data();
}

QTEST_MAIN(TestFixedColourDialogs)
#include "tst_fixed_colour_dialogs.moc"
