/*
 * Shows one themed message window over an anchor widget and takes it away again. ShowToast() has
 * SetUiParams() store the record and fit the text, shows the window at opacity 0, then places it,
 * makes it opaque and starts the display timer. The timeout starts the fade, and the end of the
 * fade hides the window. Fitting, placing and the event filter share the guarded anchor_.
 */
#include "ux_toast.h"

#include <orvane/controls/labels/ux_label.h>
#include <orvane/look/style_manager.h>
#include <orvane/qml/centring_p.h>
#include <orvane/utils/pixel_font_p.h>
#include <orvane/utils/screen_placement_p.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/text_width_on_screen_p.h>
#include <orvane/windows/tips/shared_tip_p.h>

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>

namespace orvane {
namespace {

constexpr int kSpacing = 8;
const QMargins kContentMargins(16, 12, 20, 12);
const QSize kIconLabelSize(16, 16);
const QSize kIconSize(20, 20);
constexpr int kTextLabelHeight = 40;
constexpr int kFontPixelSize = 14;
constexpr int kFadeMs = 100;
constexpr int kDefaultDisplayMs = 3000;

using SharedUxToast = SharedTip<UxToast>;

// The "uType" word of a toast type.
QString TypeWord(int type)
{
    switch (type) {
        case 0:
            return QStringLiteral("Info");
        case 1:
            return QStringLiteral("Success");
        case 2:
            return QStringLiteral("Warning");
        default:
            return QStringLiteral("Error");
    }
}

}  // namespace

UxToast* UxToast::GetIntance()
{
    UxToast* toast = SharedUxToast::Get();
    if (!toast) {
        toast = new UxToast(nullptr);
        SharedUxToast::Set(toast);
    }
    return toast;
}

UxToast::UxToast(QWidget* parent) : UxWindow(parent)
{
    display_timer_ = new QTimer(this);
    // The whole display time: a coarse timer may end it up to a twentieth early.
    display_timer_->setTimerType(Qt::PreciseTimer);
    opacity_animation_ = new QPropertyAnimation(this);
    // Before the calls below that use ui_: SetFontSizeTypeChangeAware() dereferences both labels
    // unchecked.
    SetupUi();
    setWindowFlags(windowFlags() | Qt::ToolTip);
    SetSizeAdaptive(true);
    SetTitleVisible(false);
    SetFontSizeTypeChangeAware(true);
    ui_.icon_label->SetIconSize(kIconSize);
    ui_.text_label->SetFont(PixelFont(kFontPixelSize));
    opacity_animation_->setTargetObject(this);
    opacity_animation_->setPropertyName("windowOpacity");
    opacity_animation_->setDuration(kFadeMs);
    display_timer_->setSingleShot(true);
    // Holds only until ShowToast() starts the timer with the record's own time.
    display_timer_->setInterval(kDefaultDisplayMs);
    connect(display_timer_, &QTimer::timeout, this, &UxToast::OnDisplayTimeout);
    connect(opacity_animation_, &QPropertyAnimation::finished, this, &UxToast::OnOpacityAnimationFinished);
}

void UxToast::SetupUi()
{
    QFrame* content = GetContentFrame();
    ui_.horizontal_layout = new QHBoxLayout(content);
    ui_.horizontal_layout->setObjectName(QStringLiteral("horizontalLayout"));
    ui_.horizontal_layout->setSpacing(kSpacing);
    ui_.horizontal_layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    ui_.horizontal_layout->setContentsMargins(kContentMargins);
    ui_.icon_label = new UxLabel(content);
    ui_.icon_label->setObjectName(QStringLiteral("icon_label_"));
    ui_.icon_label->setFixedSize(kIconLabelSize);
    ui_.horizontal_layout->addWidget(ui_.icon_label);
    ui_.text_label = new UxLabel(content);
    ui_.text_label->setObjectName(QStringLiteral("text_label_"));
    ui_.text_label->setFixedHeight(kTextLabelHeight);
    ui_.horizontal_layout->addWidget(ui_.text_label);
}

void UxToast::SetUiParams(UiParams params)
{
    WatchAnchor(params.anchor);
    ui_params_ = params;
    // The raw pointer would dangle once the anchor is destroyed, while anchor_ turns null.
    ui_params_.anchor = nullptr;
    ui_.text_label->setText(ui_params_.text);
    SetStateProperty(this, "uType", TypeWord(ui_params_.type));
    // Last, because it measures the new text in the font the re-polish leaves, and finds the
    // screen through anchor_.
    FitText();
}

void UxToast::ShowToast(const UiParams& params)
{
    SetUiParams(params);
    // A fade left running would overwrite the opacity set below and hide the toast at its end.
    // Stopped midway, it does not emit finished.
    opacity_animation_->stop();
    display_timer_->stop();
    setWindowOpacity(0);
    show();
    // Two turns, so that the layout has given the window its size before it is placed
    // and seen.
    QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(0, this, [this] {
            // The record is read now, not captured: after two quick calls both runs use the later
            // record, and the second restarts the display time.
            AdjustPos();
            setWindowOpacity(1);
            display_timer_->start(ui_params_.display_ms);
        });
    });
}

void UxToast::SetFontSizeTypeChangeAware(bool aware)
{
    ui_.icon_label->SetFontSizeTypeChangeAware(aware);
    ui_.text_label->SetFontSizeTypeChangeAware(aware);
}

bool UxToast::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Hide:
            if (anchor_ && watched == anchor_.data() && isVisible()) hide();
            break;
        default:
            break;
    }
    // The anchor's events are only observed here; whether one is consumed is left to the base
    // class.
    return UxWindow::eventFilter(watched, event);
}

void UxToast::resizeEvent(QResizeEvent* event)
{
    // The centred position depends on the width, so a text changed while the toast shows needs a
    // new place: 100 pixels wider means starting 50 further left, unless the screen's edge
    // interferes.
    AdjustPos();
    UxWindow::resizeEvent(event);
}

void UxToast::OnDisplayTimeout()
{
    opacity_animation_->stop();
    // From the present opacity, so that the fade starts without a jump.
    opacity_animation_->setStartValue(windowOpacity());
    opacity_animation_->setEndValue(0.0);
    opacity_animation_->start();
}

void UxToast::OnOpacityAnimationFinished()
{
    // A window merely faded to 0 would still count as visible and stay above the anchor.
    if (qFuzzyIsNull(windowOpacity())) hide();
}

void UxToast::WatchAnchor(QWidget* anchor)
{
    // A destroyed anchor reads as null here, so a new widget at the same address still gets its
    // filter.
    if (anchor_ == anchor) return;
    if (anchor_) anchor_->removeEventFilter(this);
    anchor_ = anchor;
    if (anchor_) anchor_->installEventFilter(this);
}

// One line as wide as the text, unless the body would then be wider than the screen:
// then the text wraps within the screen's width and the toast grows in height, keeping
// the room above and below the text that one line has.
void UxToast::FitText()
{
    UxLabel* label = ui_.text_label;
    const int line_height = StyleManager::GetInstance()->GetLineHeight(label->font().pixelSize(), false);
    // Undoes the wrapping of an earlier, longer text; its fixed width and height would otherwise
    // distort the one-line measurement.
    label->setWordWrap(false);
    label->setMinimumWidth(0);
    label->setMaximumWidth(QWIDGETSIZE_MAX);
    label->setFixedHeight(kTextLabelHeight);
    SettleLayouts(this);
    const int text_width =
        TextWidthOnScreen(this, label->sizeHint().width(), GetShadowMargins(), ScreenPointFor(this, anchor_));
    // 0 means that the body fits on one line.
    if (text_width == 0) return;

    label->setWordWrap(true);
    label->setFixedWidth(text_width);
    // The label breaks its lines anywhere, even inside words.
    const QFontMetrics metrics(label->font());
    // The flags must match how the label breaks its lines, or the count below is wrong; the huge
    // height leaves room for every line.
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, text_width, QWIDGETSIZE_MAX),
                             static_cast<int>(label->alignment()) | Qt::TextWrapAnywhere, label->text());
    // Rounded up to whole lines: a height of 50 at a line spacing of 20 gives (50 + 19) / 20 = 3.
    const int lines = std::max(1, (needed.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing());
    // One line keeps 40 pixels and each further one adds line_height: 3 lines of 22 give 40 + 2 *
    // 22 = 84.
    label->setFixedHeight(std::max(kTextLabelHeight, kTextLabelHeight + (lines - 1) * line_height));
    SettleLayouts(this);
}

void UxToast::AdjustPos()
{
    // Without an anchor the toast stays where it is.
    if (!anchor_) return;
    const QRect anchor_rect(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size());
    const QPoint wanted(CornerForCentre(anchor_rect.center(), size()).x(),
                        anchor_rect.top() + ui_params_.top_offset);
    // Over its anchor there is no other side to go to: where the body would leave the
    // screen, it is moved inside.
    move(PlaceOnScreen(anchor_rect.center(), wanted, wanted, size(), GetShadowMargins()).pos);
}

}  // namespace orvane
