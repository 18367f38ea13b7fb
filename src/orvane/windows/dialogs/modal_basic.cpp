/*
 * Builds a window-modal box with a title bar, a content frame and a row of five bottom buttons,
 * whose optional parts start hidden. Setting a non-empty text on a part reveals it together with
 * the frame around it, and Clear() hides those parts again. Clicks leave as signals, and only the
 * close button also closes the box. Buttons 2 to 5 share one array and one text setter, reached by
 * button number, while button 1 is of another class and is handled separately.
 */
#include "modal_basic.h"

#include "form_frame_p.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/buttons/icon_text_button.h>
#include <orvane/controls/labels/label.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <iterator>

namespace orvane {
namespace {

constexpr int kLayoutSpacing = 24;
const QMargins kLayoutMargins(24, 16, 24, 16);
// Serves as the height of both the title frame and its label, so the label fills the bar from top
// to bottom.
constexpr int kTitleHeight = 24;
constexpr int kTitleSpacing = 20;
constexpr QSize kCloseButtonSize(16, 16);
constexpr int kBottomHeight = 28;
constexpr int kBottomSpacing = 16;
// Only a preferred size: the spacer's horizontal policy lets it grow and shrink with the row.
constexpr QSize kBottomSpacerSize(197, 20);
// Bottom buttons 2 to 5 are the plain Buttons; 4 is outlined and 5 filled.
constexpr int kFirstPlainButtonNumber = 2;
constexpr int kStrokeButtonNumber = 4;
constexpr int kSolidButtonNumber = 5;
// Buttons 2 to 5, in the row's order.
const char* const kPlainButtonNames[] = {"bottom_button_2_", "bottom_button_3_", "bottom_button_4_",
                                         "bottom_button_5_"};

}  // namespace

ModalBasic::ModalBasic(QWidget* parent, bool hide_on_escape)
    : RoundShadowFrame(parent), hide_on_escape_(hide_on_escape)
{
    // Everything below dereferences widgets that SetupUi() creates, so it has to come first.
    SetupUi();
    setWindowFlags(windowFlags() | Qt::Dialog);
    // Blocks input to the parent's window while the box is shown, not to unrelated windows of the
    // application. Modality is set before the first show because a change on a visible window has
    // no effect until it is shown again.
    setWindowModality(Qt::WindowModal);
    SetSizeAdaptive(true);
    // An explicitly hidden child stays hidden when the box is shown, so each of these parts needs
    // its own show() later. The bottom frame is not hidden here: it keeps its 28 pixels of height,
    // even without visible buttons, until Clear() hides it.
    ui_.title_frame->hide();
    ui_.close_button->hide();
    ui_.bottom_button_1->hide();
    for (Button* button : ui_.bottom_buttons) button->hide();
    PlainBottomButton(kStrokeButtonNumber)->SetTextButtonType(Button::TextButtonStroke);
    PlainBottomButton(kSolidButtonNumber)->SetTextButtonType(Button::TextButtonSolid);
    ui_.close_button->setFocusPolicy(Qt::ClickFocus);
    // Connected before the signal below, so the box has handled close() by the time
    // SignalCloseButtonClicked is emitted.
    connect(ui_.close_button, &Button::clicked, this, &ModalBasic::close);
    connect(ui_.close_button, &Button::clicked, this, &ModalBasic::SignalCloseButtonClicked);
    // The bottom buttons are only forwarded as signals; none of them closes or hides the box,
    // which is left to the receiver.
    connect(ui_.bottom_button_1, &Button::clicked, this, &ModalBasic::SignalBottomButton1Clicked);
    connect(PlainBottomButton(2), &Button::clicked, this, &ModalBasic::SignalBottomButton2Clicked);
    connect(PlainBottomButton(3), &Button::clicked, this, &ModalBasic::SignalBottomButton3Clicked);
    connect(PlainBottomButton(4), &Button::clicked, this, &ModalBasic::SignalBottomButton4Clicked);
    connect(PlainBottomButton(5), &Button::clicked, this, &ModalBasic::SignalBottomButton5Clicked);
    ui_.bottom_layout->setSpacing(kBottomSpacing);
}

void ModalBasic::SetupUi()
{
    QFrame* container = GetContainer();
    // Creates ui_.layout with the title and content frames already in it, so the bottom frame
    // added at the end of this method becomes the third row. The title bar gets no margins of its
    // own because the outer layout already insets it by 24 pixels at each side.
    BuildTitledForm(container,
                    {kLayoutSpacing, kLayoutMargins, kTitleHeight, kTitleSpacing, QMargins(), kTitleHeight,
                     kCloseButtonSize},
                    &ui_);

    ui_.bottom_frame = NewFormFrame(container, "bottom_buttons_container_frame_");
    ui_.bottom_frame->setFixedHeight(kBottomHeight);
    ui_.bottom_layout = new QHBoxLayout(ui_.bottom_frame);
    ui_.bottom_layout->setObjectName(QStringLiteral("horizontalLayout"));
    ui_.bottom_layout->setSpacing(kBottomSpacing);
    ui_.bottom_layout->setContentsMargins(QMargins());
    ui_.bottom_button_1 = new IconTextButton(ui_.bottom_frame);
    ui_.bottom_button_1->setObjectName(QStringLiteral("bottom_button_1_"));
    ui_.bottom_button_1->setFixedHeight(kBottomHeight);
    ui_.bottom_layout->addWidget(ui_.bottom_button_1);
    // The expanding spacer takes the spare width, which keeps button 1 at the left edge and pushes
    // buttons 2 to 5 to the right.
    ui_.bottom_layout->addItem(new QSpacerItem(kBottomSpacerSize.width(), kBottomSpacerSize.height(),
                                               QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The loop below indexes both arrays with the same i, so a change in the number of buttons
    // without a matching name stops the build here.
    static_assert(std::size(kPlainButtonNames) == kPlainBottomButtons, "one name per plain button");
    for (int i = 0; i < kPlainBottomButtons; ++i) {
        auto* button = new Button(ui_.bottom_frame);
        button->setObjectName(QLatin1String(kPlainButtonNames[i]));
        button->setFixedHeight(kBottomHeight);
        ui_.bottom_layout->addWidget(button);
        ui_.bottom_buttons[i] = button;
    }
    ui_.layout->addWidget(ui_.bottom_frame);
}

void ModalBasic::SetTitleText(const QString& text)
{
    // An empty text is ignored, so it neither clears nor hides a title that was set earlier.
    if (text.isEmpty()) return;
    // The label sits inside the title frame and can't appear while that frame is hidden, so both
    // are shown.
    ui_.title_frame->show();
    ui_.title_label->show();
    ui_.title_label->SetText(text);
}

void ModalBasic::SetCloseButtonVisible(bool visible)
{
    // Showing the button needs its parent frame visible too. Hiding it leaves the frame alone,
    // since the title may still be in use.
    if (visible) ui_.title_frame->show();
    ui_.close_button->setVisible(visible);
}

void ModalBasic::SetBottomButton1Text(const QString& text)
{
    if (text.isEmpty()) return;
    ui_.bottom_button_1->show();
    ui_.bottom_button_1->SetText(text);
    // Needed after Clear(), which hides the whole row: a button shown inside a hidden frame would
    // stay invisible.
    ui_.bottom_frame->show();
}

// Maps a button number to its array slot by subtracting 2: number 4 gives index 2. The number must
// lie between 2 and 5, as it is not checked here.
Button* ModalBasic::PlainBottomButton(int number) const
{
    return ui_.bottom_buttons[number - kFirstPlainButtonNumber];
}

// Common path of the setters for buttons 2 to 5. An empty text returns early and leaves the
// button's text and visibility as they were.
void ModalBasic::SetPlainBottomButtonText(int number, const QString& text)
{
    if (text.isEmpty()) return;
    Button* button = PlainBottomButton(number);
    button->show();
    button->SetText(text);
    ui_.bottom_frame->show();
}

void ModalBasic::SetBottomButton2Text(const QString& text)
{
    SetPlainBottomButtonText(2, text);
}

void ModalBasic::SetBottomButton3Text(const QString& text)
{
    SetPlainBottomButtonText(3, text);
}

void ModalBasic::SetBottomButton4Text(const QString& text)
{
    SetPlainBottomButtonText(4, text);
}

void ModalBasic::SetBottomButton5Text(const QString& text)
{
    SetPlainBottomButtonText(5, text);
}

// Strips the box down to its content frame. Texts are kept, and a later setter call with a
// non-empty text shows its part again.
void ModalBasic::Clear()
{
    ui_.title_frame->hide();
    ui_.close_button->hide();
    ui_.bottom_button_1->hide();
    for (Button* button : ui_.bottom_buttons) button->hide();
    ui_.bottom_frame->hide();
    // Drops the margins of (24, 16, 24, 16) so that the content reaches the container's edges. The
    // text setters don't bring them back; SetLayoutContentsMargins() does.
    ui_.layout->setContentsMargins(QMargins());
}

void ModalBasic::SetLayoutContentsMargins(const QMargins& margins)
{
    ui_.layout->setContentsMargins(margins);
}

QMargins ModalBasic::GetLayoutContentsMargins()
{
    return ui_.layout->contentsMargins();
}

QFrame* ModalBasic::GetTitleFrame()
{
    return ui_.title_frame;
}

Label* ModalBasic::GetTitleLabel()
{
    return ui_.title_label;
}

Button* ModalBasic::GetCloseButton()
{
    return ui_.close_button;
}

QFrame* ModalBasic::GetContentFrame()
{
    return ui_.content_frame;
}

QFrame* ModalBasic::GetBottomButtonsContainerFrame()
{
    return ui_.bottom_frame;
}

IconTextButton* ModalBasic::GetBottomButton1()
{
    return ui_.bottom_button_1;
}

Button* ModalBasic::GetBottomButton2()
{
    return PlainBottomButton(2);
}

Button* ModalBasic::GetBottomButton3()
{
    return PlainBottomButton(3);
}

Button* ModalBasic::GetBottomButton4()
{
    return PlainBottomButton(4);
}

Button* ModalBasic::GetBottomButton5()
{
    return PlainBottomButton(5);
}

void ModalBasic::keyPressEvent(QKeyEvent* event)
{
    // Hidden, not closed: the box stays ready to be shown again and SignalWillClose
    // does not come.
    if (hide_on_escape_ && event->key() == Qt::Key_Escape) hide();
    // The base class gets each key, including an Escape that has just hidden the box.
    RoundShadowFrame::keyPressEvent(event);
}

}  // namespace orvane
