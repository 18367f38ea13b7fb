/*
 * Puts an icon label and a text label in one box layout whose margins, spacing and direction come
 * from ui_params_. The constructor applies the defaults and SetUiParams applies a new record to
 * the same widgets, so a new field needs handling in both. The text goes straight to the text
 * label.
 */
#include "icon_text_button.h"

#include <orvane/controls/labels/label.h>

#include <QBoxLayout>

namespace orvane {
namespace {

// Room kept free beside the cut text, so that its last glyph is never clipped.
constexpr int kElideReserve = 2;

}  // namespace

IconTextButton::IconTextButton(QWidget* parent) : Button(parent)
{
    icon_label_ = new Label(this);
    icon_label_->setObjectName(QStringLiteral("icon_label_"));
    icon_label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon_label_->setFixedSize(ui_params_.icon_size);

    text_label_ = new Label(this);
    text_label_->setObjectName(QStringLiteral("text_label_"));
    text_label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    text_label_->setAlignment(Qt::AlignVCenter);

    layout_ = new QHBoxLayout(this);
    // The integer is cast as it is: 1 gives right to left and 2 top to bottom, with the icon first
    // in that direction.
    layout_->setDirection(static_cast<QBoxLayout::Direction>(ui_params_.direction));
    layout_->addWidget(icon_label_);
    layout_->addWidget(text_label_);
    layout_->setContentsMargins(ui_params_.margins);
    layout_->setSpacing(ui_params_.spacing);
    layout_->setSizeConstraint(QLayout::SetFixedSize);

    setAttribute(Qt::WA_MouseTracking);
}

void IconTextButton::SetText(const QString& text)
{
    text_label_->SetText(text);
}

Label* IconTextButton::GetIconLabel() const
{
    return icon_label_;
}

Label* IconTextButton::GetTextLabel() const
{
    return text_label_;
}

IconTextButton::UiParams IconTextButton::GetUiParams() const
{
    return ui_params_;
}

void IconTextButton::SetUiParams(const UiParams& params)
{
    ui_params_ = params;
    layout_->setContentsMargins(ui_params_.margins);
    layout_->setSpacing(ui_params_.spacing);
    icon_label_->setFixedSize(ui_params_.icon_size);
    layout_->setDirection(static_cast<QBoxLayout::Direction>(ui_params_.direction));
}

void IconTextButton::UpdateDisplayText(int w)
{
    // x() is the label's place after the last layout pass. With the default record it is 12 + 16 +
    // 4 = 32, so w = 200 gives 200 - 32 - 2 = 166.
    text_label_->UpdateDisplayText(w - text_label_->x() - kElideReserve);
}

}  // namespace orvane
