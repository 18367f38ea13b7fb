/*
 * Builds a two-button question box and, through static functions, turns it into a blocking call
 * that returns the answer. The static functions put a new box on the heap, fill it through the
 * setters and hand it to ShowAndWait, which shows it, waits and deletes it. Button clicks, Escape
 * and the loss of activation share one order of steps: return_code_ is stored first and close()
 * called second, because the handler that ends the wait reads the code while the box is closing.
 * button_clicked_ records that a button has decided, so a deactivation caused by the closing
 * cannot replace the answer.
 */
#include "modal_confirmation.h"

#include "blocking_wait_p.h"
#include "form_frame_p.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/controls/labels/label.h>
#include <orvane/controls/labels/multi_line_elide_label.h>
#include <orvane/look/skin_manager.h>
#include <orvane/look/translation_manager.h>
#include <orvane/utils/widget_functions.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QVariant>

namespace orvane {
namespace {

constexpr int kSpacing = 16;
const QMargins kMargins(24, 24, 24, 24);
constexpr int kIconSide = 24;
// With the icon column this fixes the least width of the container's layout: 24 margin + 24 icon +
// 16 spacing + 296 text + 24 margin = 384.
constexpr int kContentWidth = 296;
constexpr QSize kButtonSpacerSize(40, 20);
constexpr int kButtonHeight = 28;

const char* const kTypeProperty = "uType";
const char* const kCancelKey = "TRANS_CANCEL";
const char* const kOkKey = "TRANS_OK1";

// The icon and the second button in the skin's red scale, brighter under the pointer.
const char* const kCustomColorsStyle =
    "#icon_label_{qproperty-iconReplacedColor1: %1;}"
    "#button_2_{background: %1;}";
// The extra attribute condition makes this rule more specific than the plain "#button_2_" rule, so
// it wins while uHover is true.
const char* const kCustomColorsHoverStyle = "#button_2_[uHover=\"true\"]{background: %1;}";

QString TypeName(ModalConfirmation::DialogType type)
{
    switch (type) {
        case ModalConfirmation::DialogInformation:
            return QStringLiteral("information");
        case ModalConfirmation::DialogSuccess:
            return QStringLiteral("success");
        case ModalConfirmation::DialogError:
            return QStringLiteral("error");
        case ModalConfirmation::DialogWarning:
            return QStringLiteral("warning");
    }
    // Reached by a value cast from outside the enumeration; SetDialogType reads the empty name as
    // "leave the property alone".
    return QString();
}

QString CustomColorsStyleSheet()
{
    const SkinManager* skin = SkinManager::GetInstance();
    // Each template gets its own arg() before the two are joined. One arg() fills every %1 it
    // finds, so joining first would put the ColorNumber60 shade into the hover rule too.
    return QString::fromLatin1(kCustomColorsStyle)
               .arg(skin->getBaseColorString(SkinManager::BaseColorR, SkinManager::ColorNumber60)) +
           QString::fromLatin1(kCustomColorsHoverStyle)
               .arg(skin->getBaseColorString(SkinManager::BaseColorR, SkinManager::ColorNumber50));
}

}  // namespace

ModalConfirmation::Params::Params()
    : button1_text(TranslationManager::GetInstance()->GetTranslatedString(QLatin1String(kCancelKey))),
      button2_text(TranslationManager::GetInstance()->GetTranslatedString(QLatin1String(kOkKey)))
{
}

ModalConfirmation::ModalConfirmation(QWidget* parent, bool close_on_deactivate, Qt::WindowModality modality)
    : RoundShadowFrame(parent)
{
    // Has to come first: the lines below dereference the ui_ pointers that it fills.
    SetupUi();
    // Qt::Dialog includes the window bit, which makes a box with a parent a window of its own
    // rather than a child drawn inside that parent. The flags already set by the base class are
    // kept.
    setWindowFlags(windowFlags() | Qt::Dialog);
    setWindowModality(close_on_deactivate ? modality : Qt::ApplicationModal);
    SetSizeAdaptive(true);
    ui_.button_1->SetTextButtonType(Button::TextButtonStroke);
    ui_.button_2->SetTextButtonType(Button::TextButtonSolid);
    // Closing first, so that the wait of a blocking function is already told to end
    // when the signals arrive.
    connect(ui_.button_1, &Button::clicked, this, [this] { CloseWith(ReturnCodeCancel); });
    connect(ui_.button_2, &Button::clicked, this, [this] { CloseWith(ReturnCodeOk); });
    // Qt runs directly connected slots in the order of their connection, so these two must stay
    // below the closing lambdas.
    connect(ui_.button_1, &Button::clicked, this, &ModalConfirmation::SignalButton1Clicked);
    connect(ui_.button_2, &Button::clicked, this, &ModalConfirmation::SignalButton2Clicked);
    ui_.horizontal_layout->setSpacing(kSpacing);
    params_.close_on_deactivate = close_on_deactivate;
    // A filter on the application object sees the events of all objects in the main thread, which
    // is why eventFilter compares `watched` with the box.
    if (close_on_deactivate) QCoreApplication::instance()->installEventFilter(this);
}

void ModalConfirmation::SetupUi()
{
    QFrame* container = GetContainer();
    ui_.vertical_layout_3 = new QVBoxLayout(container);
    ui_.vertical_layout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    ui_.vertical_layout_3->setSpacing(kSpacing);
    ui_.vertical_layout_3->setContentsMargins(kMargins);

    ui_.horizontal_layout_2 = new QHBoxLayout();
    ui_.horizontal_layout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    ui_.horizontal_layout_2->setSpacing(kSpacing);
    ui_.frame = NewFormFrame(container, "frame");
    ui_.frame->setFixedWidth(kIconSide);
    ui_.vertical_layout = new QVBoxLayout(ui_.frame);
    ui_.vertical_layout->setObjectName(QStringLiteral("verticalLayout"));
    ui_.vertical_layout->setContentsMargins(QMargins());
    ui_.icon_label = new Label(ui_.frame);
    ui_.icon_label->setObjectName(QStringLiteral("icon_label_"));
    ui_.icon_label->setFixedSize(kIconSide, kIconSide);
    ui_.vertical_layout->addWidget(ui_.icon_label);
    ui_.horizontal_layout_2->addWidget(ui_.frame);
    ui_.vertical_layout_2 = new QVBoxLayout();
    ui_.vertical_layout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    ui_.vertical_layout_2->setSpacing(0);
    ui_.vertical_layout_2->setContentsMargins(QMargins());
    ui_.content_1_label = new MultiLineElideLabel(container);
    ui_.content_1_label->setObjectName(QStringLiteral("content_1_label_"));
    ui_.content_2_label = new MultiLineElideLabel(container);
    ui_.content_2_label->setObjectName(QStringLiteral("content_2_label_"));
    for (MultiLineElideLabel* label : {ui_.content_1_label, ui_.content_2_label}) {
        label->setFixedWidth(kContentWidth);
        label->setWordWrap(true);
        ui_.vertical_layout_2->addWidget(label);
    }
    ui_.horizontal_layout_2->addLayout(ui_.vertical_layout_2);
    ui_.vertical_layout_3->addLayout(ui_.horizontal_layout_2);

    ui_.horizontal_layout = new QHBoxLayout();
    ui_.horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
    ui_.horizontal_layout->setSpacing(kSpacing);
    // The expanding spacer takes the spare width and pushes the buttons to the right edge, also
    // when one of them is hidden. The layout owns the spacer once it is added.
    ui_.spacer = new QSpacerItem(kButtonSpacerSize.width(), kButtonSpacerSize.height(),
                                 QSizePolicy::Expanding, QSizePolicy::Minimum);
    ui_.horizontal_layout->addItem(ui_.spacer);
    ui_.button_1 = new Button(container);
    ui_.button_1->setObjectName(QStringLiteral("button_1_"));
    ui_.button_2 = new Button(container);
    ui_.button_2->setObjectName(QStringLiteral("button_2_"));
    for (Button* button : {ui_.button_1, ui_.button_2}) {
        button->setFixedHeight(kButtonHeight);
        ui_.horizontal_layout->addWidget(button);
    }
    ui_.vertical_layout_3->addLayout(ui_.horizontal_layout);
}

void ModalConfirmation::SetDialogType(DialogType type)
{
    const QString name = TypeName(type);
    if (!name.isEmpty()) setProperty(kTypeProperty, name);
    // Qt does not re-evaluate property selectors when a dynamic property changes, so the new uType
    // shows only after a re-polish.
    Polish(this, true);
}

void ModalConfirmation::SetContent1Text(const QString& text)
{
    ui_.content_1_label->SetText(text);
    ui_.content_1_label->setVisible(!text.isEmpty());
}

void ModalConfirmation::SetContent2Text(const QString& text)
{
    ui_.content_2_label->SetText(text);
    ui_.content_2_label->setVisible(!text.isEmpty());
}

void ModalConfirmation::SetButton1Text(const QString& text)
{
    ui_.button_1->SetText(text);
    ui_.button_1->setVisible(!text.isEmpty());
}

void ModalConfirmation::SetButton2Text(const QString& text)
{
    ui_.button_2->SetText(text);
    ui_.button_2->setVisible(!text.isEmpty());
}

// Leaves the text as it is. A later SetButton1Text with a non-empty text shows the button again,
// so call this after the text setter.
void ModalConfirmation::SetButton1Visible(bool visible)
{
    ui_.button_1->setVisible(visible);
}

void ModalConfirmation::SetParams(Params params)
{
    // Replaces the whole record, flag included: a freshly made Params has close_on_deactivate
    // false and so switches the closing off unless the caller sets it.
    params_ = std::move(params);
}

void ModalConfirmation::CloseWith(ReturnCode code)
{
    // Both members are set before close(): SignalWillClose makes ShowAndWait read the code, and
    // the window may be deactivated while it closes, which eventFilter ignores once
    // button_clicked_ is true.
    return_code_ = code;
    button_clicked_ = true;
    close();
}

// Example: a click on the second button stores ReturnCodeOk (1) and closes the box,
// SignalWillClose passes 1 to Finish, Exec returns 1, and the box is deleted before the 1 goes
// back to the caller.
ModalConfirmation::ReturnCode ModalConfirmation::ShowAndWait(ModalConfirmation* box,
                                                             const std::function<void()>& show)
{
    QPointer<ModalConfirmation> guard(box);
    BlockingWait wait(box);
    // Connected before show() runs, so that a box closed while it is being shown still ends the
    // wait. The lambda refers to the local `wait`, hence the connection is tied to the wait's own
    // context object and not to the box.
    connect(box, &RoundShadowFrame::SignalWillClose, wait.Context(),
            [&wait, box] { wait.Finish(box->return_code_); });
    show();
    const int code = wait.Exec(ReturnCodeCancel);
    // A parent that died meanwhile has taken the box with it.
    delete guard.data();
    return ReturnCode(code);
}

ModalConfirmation::ReturnCode ModalConfirmation::Show(const Params& params)
{
    auto* box = new ModalConfirmation(params.parent, false, Qt::ApplicationModal);
    box->SetDialogType(params.type);
    box->SetContent1Text(params.content1_text);
    box->SetContent2Text(params.content2_text);
    box->SetButton1Text(params.button1_text);
    box->SetButton2Text(params.button2_text);
    // Set on the box itself, these rules take precedence over those from its ancestors or the
    // application.
    if (params.custom_colors) box->setStyleSheet(CustomColorsStyleSheet());
    const QRect rect = params.rect;
    return ShowAndWait(box, [box, rect] {
        // A QRect is valid only with a width and height of at least 1. QRect(500, 300, 1, 1)
        // centres the box at (500, 300), while QRect(500, 300, 0, 0) counts as not given, like the
        // default QRect().
        if (rect.isValid())
            box->ShowToCenter(rect);
        else
            box->ShowToCenter(nullptr);
    });
}

ModalConfirmation::ReturnCode ModalConfirmation::ShowQuestionBox(
    QWidget* parent, const QString& content1_text, const QString& button1_text, const QString& button2_text,
    const QString& content2_text, bool button1_visible, bool close_on_deactivate, Qt::WindowModality modality)
{
    return ShowQuestionBoxToOtherWidgetCenter(parent, content1_text, button1_text, button2_text,
                                              content2_text, button1_visible, nullptr, close_on_deactivate,
                                              modality);
}

ModalConfirmation::ReturnCode ModalConfirmation::ShowQuestionBoxToOtherWidgetCenter(
    QWidget* parent, const QString& content1_text, const QString& button1_text, const QString& button2_text,
    const QString& content2_text, bool button1_visible, QWidget* other_widget, bool close_on_deactivate,
    Qt::WindowModality modality)
{
    auto* box = new ModalConfirmation(parent, close_on_deactivate, modality);
    box->SetDialogType(DialogWarning);
    box->SetContent1Text(content1_text);
    box->SetContent2Text(content2_text);
    box->SetButton1Text(button1_text);
    box->SetButton2Text(button2_text);
    // The flag can only take away a button that its text would show.
    if (!button1_visible) box->SetButton1Visible(false);
    // Held weakly, because show() runs event handlers that may destroy the target; it then reads
    // as null.
    QPointer<QWidget> target(other_widget ? other_widget : parent);
    return ShowAndWait(box, [box, target] {
        // The same handlers may destroy the box, so it is checked again before it is moved.
        QPointer<ModalConfirmation> guard(box);
        box->show();
        if (guard) box->MoveToCenter(target.data());
    });
}

bool ModalConfirmation::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::WindowDeactivate:
            // Deactivations of other windows and of the box's own children also pass through here,
            // and `watched` rules them out. The visibility test skips a box that is already
            // hidden, so it is not closed a second time.
            if (watched == this && params_.close_on_deactivate && !button_clicked_ && isVisible()) {
                return_code_ = ReturnCodeCancel;
                close();
                // False lets the event go on to the box, which still has to handle its own
                // deactivation.
                return false;
            }
            break;
        default:
            break;
    }
    return RoundShadowFrame::eventFilter(watched, event);
}

void ModalConfirmation::keyPressEvent(QKeyEvent* event)
{
    // As a dialog's Escape does: a close without a button.
    if (event->key() == Qt::Key_Escape && !button_clicked_) {
        return_code_ = ReturnCodeCancel;
        close();
        // The base class is not called, so the event stays accepted and does not travel on to a
        // parent.
        return;
    }
    RoundShadowFrame::keyPressEvent(event);
}

}  // namespace orvane
