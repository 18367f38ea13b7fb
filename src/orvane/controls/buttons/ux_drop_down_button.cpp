/*
 * Joins two supplied buttons and a separator line into one widget and keeps the right one square.
 * A subclass hands over the halves, then Combine places them; CreateLeftButton installs the event
 * filter through which each resize of the left half sizes the right one. The arrow's unscaled size
 * is kept in arrow_size_ and reaches the icon through ApplyArrowSize. The halves are held by
 * QPointer, which turns null when a half is deleted, hence the null checks.
 */
#include "ux_drop_down_button.h"

#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/font_size_follower_p.h>

#include <QBoxLayout>
#include <QEvent>
#include <QFrame>

namespace orvane {
namespace {

const QSize kSmallArrowSize(12, 12);
const QSize kLargeArrowSize(16, 16);
constexpr char kArrowIconPath[] = ":/components_images/arrow_line_down.svg";
constexpr char kSeparatorStyleSheet[] = "border: none; background: rgba(255, 255, 255, 0.3); max-width: 1px;";

}  // namespace

UxDropDownButton::UxDropDownButton(QWidget* parent) : QPushButton(parent)
{
    layout_ = new QHBoxLayout(this);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void UxDropDownButton::SetHeightType(HeightType height_type)
{
    const bool small = height_type == HeightSmall;
    if (left_button_)
        left_button_->SetHeightType(small ? UxIconTextButton::HeightSmall : UxIconTextButton::HeightLarge);
    arrow_size_ = small ? kSmallArrowSize : kLargeArrowSize;
    ApplyArrowSize();
}

void UxDropDownButton::SetText(const QString& text)
{
    // A text of its own would be painted by QPushButton behind the halves.
    setText(QString());
    if (left_button_) left_button_->SetText(text);
}

void UxDropDownButton::SetFontSizeTypeChangeAware(bool aware)
{
    font_size_aware_ = aware;
    if (left_button_) left_button_->SetFontSizeTypeChangeAware(aware);
    // Catches up with any font-size change that passed while the button was not following.
    ApplyArrowSize();
    FollowFontSizeType(this, &UxDropDownButton::OnFontSizeTypeChanged, aware);
}

void UxDropDownButton::CreateLeftButton(UxIconTextButton* button)
{
    left_button_ = button;
    if (!button) return;
    button->setObjectName(QStringLiteral("left_button_"));
    button->installEventFilter(this);
}

void UxDropDownButton::CreateRightButton(UxIconTextButton* button)
{
    right_button_ = button;
    if (!button) return;
    button->setObjectName(QStringLiteral("right_button_"));
    button->SetLayoutSizeConstraintFixedSize(false);
    button->SetIconVisible(true);
    button->SetIconPath(QString::fromLatin1(kArrowIconPath));
    button->SetMargins(QMargins(0, 0, 0, 0));
    // With the text hidden, AdjustHeight of this half returns early and leaves the height to
    // eventFilter.
    button->SetTextVisible(false);
}

void UxDropDownButton::Combine()
{
    if (left_button_) layout_->addWidget(left_button_);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setStyleSheet(QString::fromLatin1(kSeparatorStyleSheet));
    layout_->addWidget(separator);

    if (right_button_) layout_->addWidget(right_button_);
    // Replaces any height type chosen earlier, so HeightSmall has to be set after Combine.
    if (left_button_) left_button_->SetHeightType(UxIconTextButton::HeightLarge);
    arrow_size_ = kLargeArrowSize;
    ApplyArrowSize();
}

bool UxDropDownButton::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Resize:
            // The arrow half stays a square as high as the text half.
            if (watched == left_button_ && right_button_) {
                // A left half 28 pixels high gives a 28 x 28 arrow half.
                const int height = left_button_->height();
                right_button_->setFixedSize(height, height);
            }
            break;
        default:
            break;
    }
    return QPushButton::eventFilter(watched, event);
}

void UxDropDownButton::OnFontSizeTypeChanged()
{
    ApplyArrowSize();
}

void UxDropDownButton::ApplyArrowSize()
{
    if (!right_button_ || !arrow_size_.isValid()) return;
    // Scaled from the stored base size each time, so repeated changes do not add up.
    right_button_->SetIconSize(
        StyleManager::GetInstance()->GetElementAdjustedValue(arrow_size_, StyleManager::FontSizeCurrent));
}

}  // namespace orvane
