#include "toast_popup.h"

#include <orvane/controls/labels/label.h>
#include <orvane/qml/centring_p.h>
#include <orvane/utils/screen_placement_p.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/text_width_on_screen_p.h>
#include <orvane/windows/tips/shared_tip_p.h>

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QShowEvent>
#include <QStringList>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>

namespace orvane {
namespace {

constexpr int kFrameHeight = 42;
constexpr int kSpacing = 8;
const QMargins kContentMargins(16, 0, 16, 0);
const QSize kIconLabelSize(16, 16);
constexpr int kFadeMs = 100;
// Between the anchor's top edge and the toast's.
constexpr int kAnchorTopGap = 20;
constexpr int kShortDisplayMs = 3000;
constexpr int kShortOffset = 10;

// The toast of the shared ShowToast(). A type of its own gives it a shared slot apart
// from the one of Initialize().
class UnparentedToastPopup final : public ToastPopup {
public:
    UnparentedToastPopup() : ToastPopup(nullptr) {}
};

using InitializedToast = SharedTip<ToastPopup>;
using SharedToast = SharedTip<UnparentedToastPopup>;

// The "uToastType" word of a toast type.
QString TypeWord(ToastPopup::ToastType type)
{
    switch (type) {
        case ToastPopup::ToastSuccess:
            return QStringLiteral("kSuccess");
        case ToastPopup::ToastWarning:
            return QStringLiteral("kWarning");
        case ToastPopup::ToastError:
            return QStringLiteral("kError");
        case ToastPopup::ToastProgress:
            return QStringLiteral("kProgress");
        case ToastPopup::ToastNormal:
            break;
    }
    return QStringLiteral("kNormal");
}

// `text` in lines no wider than `width`, broken between words where a line has one and
// anywhere else, so that a long link wraps too.
QString BrokenIntoLines(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

ToastPopup::ToastPopup(QWidget* parent) : Popup(parent)
{
    opacity_effect_ = new QGraphicsOpacityEffect(this);
    opacity_animation_ = new QPropertyAnimation(this);
    display_timer_ = new QTimer(this);
    // The whole display time: a coarse timer may end it up to a twentieth early.
    display_timer_->setTimerType(Qt::PreciseTimer);
    auto* frame = new QFrame(this);
    SetupUi(frame);
    SetContentWidget(frame);
    SetAutoClose(false);
    SetSizeAdaptive(true);
    opacity_effect_->setOpacity(0);
    setGraphicsEffect(opacity_effect_);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    opacity_animation_->setTargetObject(this);
    opacity_animation_->setPropertyName("opacity");
    opacity_animation_->setDuration(kFadeMs);
    display_timer_->setSingleShot(true);
    connect(display_timer_, &QTimer::timeout, this, &ToastPopup::OnDisplayTimeout);
    connect(opacity_animation_, &QPropertyAnimation::finished, this, &ToastPopup::OnOpacityAnimationFinished);
}

void ToastPopup::SetupUi(QFrame* frame)
{
    if (frame->objectName().isEmpty()) frame->setObjectName(QStringLiteral("ToastPopup"));
    frame->setFixedHeight(kFrameHeight);
    ui_.horizontal_layout = new QHBoxLayout(frame);
    ui_.horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
    ui_.horizontal_layout->setSpacing(kSpacing);
    ui_.horizontal_layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    ui_.horizontal_layout->setContentsMargins(kContentMargins);
    ui_.icon_label = new Label(frame);
    ui_.icon_label->setObjectName(QStringLiteral("icon_label_"));
    ui_.icon_label->setFixedSize(kIconLabelSize);
    ui_.horizontal_layout->addWidget(ui_.icon_label);
    ui_.text_label = new QLabel(frame);
    ui_.text_label->setObjectName(QStringLiteral("text_label_"));
    ui_.horizontal_layout->addWidget(ui_.text_label);
}

void ToastPopup::SetParams(const Params& params)
{
    params_ = params;
    params_.anchor = nullptr;
    anchor_ = params.anchor;
}

void ToastPopup::Show()
{
    ui_.text_label->setText(params_.text);
    // The type's sheet may give the text another font: it is fitted in that one.
    SetStateProperty(this, type_property_name_, TypeWord(params_.type));
    FitText();
    FadeTo(1.0);
    // A toast that already shows gets no show event to place it.
    if (isVisible()) AdjustPos();
    show();
}

double ToastPopup::Opacity() const
{
    return opacity_effect_->opacity();
}

void ToastPopup::SetOpacity(double opacity)
{
    opacity_effect_->setOpacity(opacity);
}

void ToastPopup::Initialize(QWidget* parent)
{
    InitializedToast::Set(new ToastPopup(parent));
}

void ToastPopup::ShowToast(const Params& params, bool shared)
{
    ToastPopup* toast = nullptr;
    if (shared) {
        if (!SharedToast::Get()) SharedToast::Set(new UnparentedToastPopup);
        toast = SharedToast::Get();
    } else {
        toast = InitializedToast::Get();
    }
    if (!toast) return;
    toast->SetParams(params);
    toast->Show();
}

void ToastPopup::ShowToast(QWidget* anchor, const QString& text, ToastType type, int)
{
    Params params;
    params.anchor = anchor;
    params.text = text;
    params.type = type;
    params.display_ms = kShortDisplayMs;
    params.offset = kShortOffset;
    ShowToast(params, true);
}

void ToastPopup::showEvent(QShowEvent* event)
{
    AdjustPos();
    Popup::showEvent(event);
}

// One line as wide as the text, unless the body would then be wider than the screen:
// then the text is broken into lines within the screen's width and the toast grows in
// height, keeping the room above and below the text that one line has.
void ToastPopup::FitText()
{
    QLabel* label = ui_.text_label;
    QWidget* frame = label->parentWidget();
    label->setWordWrap(false);
    label->setMinimumWidth(0);
    label->setMaximumWidth(QWIDGETSIZE_MAX);
    frame->setFixedHeight(kFrameHeight);
    SettleLayouts(this);
    const int text_width =
        TextWidthOnScreen(this, label->sizeHint().width(), GetShadowWidths(), ScreenPointFor(this, anchor_));
    if (text_width == 0) return;

    const int one_line = label->sizeHint().height();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(params_.text));
    // Line breaks are only white space in markup: a rich text wraps between its words.
    if (rich)
        label->setWordWrap(true);
    else
        label->setText(BrokenIntoLines(params_.text, label->font(), text_width));
    label->setFixedWidth(text_width);
    const int text_height = rich ? label->heightForWidth(text_width) : label->sizeHint().height();
    frame->setFixedHeight(std::max(kFrameHeight, text_height + kFrameHeight - one_line));
    SettleLayouts(this);
}

void ToastPopup::AdjustPos()
{
    if (!anchor_) return;
    SettleLayouts(this);
    const QRect anchor_rect(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size());
    const QPoint wanted(CornerForCentre(anchor_rect.center(), size()).x(), anchor_rect.top() + kAnchorTopGap);
    // Over its anchor there is no other side to go to: where the body would leave the
    // screen, it is moved inside.
    move(PlaceOnScreen(anchor_rect.center(), wanted, wanted, size(), GetShadowWidths()).pos);
}

void ToastPopup::OnDisplayTimeout()
{
    FadeTo(0.0);
}

void ToastPopup::OnOpacityAnimationFinished()
{
    const double opacity = Opacity();
    if (opacity == 1.0) {
        display_timer_->setInterval(params_.display_ms);
        display_timer_->start();
    } else if (opacity == 0.0) {
        hide();
    }
}

// From the current opacity to `opacity` in 100 ms; a fade that has nowhere to go ends at
// once.
void ToastPopup::FadeTo(double opacity)
{
    opacity_animation_->stop();
    if (Opacity() == opacity) {
        OnOpacityAnimationFinished();
        return;
    }
    opacity_animation_->setStartValue(Opacity());
    opacity_animation_->setEndValue(opacity);
    opacity_animation_->start();
}

}  // namespace orvane
