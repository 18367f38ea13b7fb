/*
 * Shows an icon label and a text label in a row and, outside fixed-size mode, keeps the button's
 * height in step with the text. Setters pass their values to the labels or the layout; those for
 * spacing, font and font-size awareness go through OnFontSizeTypeChanged, which sets the spacing
 * and ends in AdjustHeight. The plain spacing and the two icon opacities are stored here, since
 * the values in use are derived from them. In fixed-size mode the layout sizes the button and
 * AdjustHeight does nothing.
 */
#include "ux_icon_text_button.h"

#include "ux_preset_metrics_p.h"

#include <orvane/controls/labels/ux_label.h>
#include <orvane/look/style_manager.h>
#include <orvane/utils/font_size_follower_p.h>
#include <orvane/utils/style_state_p.h>
#include <orvane/utils/widget_functions.h>

#include <QBoxLayout>
#include <QEvent>

namespace orvane {
namespace {

struct HeightPreset {
    QSize icon_size;
    QMargins margins;
    int spacing;
    int pixel_size;
};

const HeightPreset kSmallPreset{QSize(12, 12), QMargins(8, 4, 8, 4), 4, 12};
const HeightPreset kLargePreset{QSize(16, 16), QMargins(12, 4, 12, 4), 4, 14};

}  // namespace

UxIconTextButton::UxIconTextButton(QWidget* parent) : UxButton(parent)
{
    // The labels and the layout come first, because the setters called below use them.
    icon_label_ = new UxLabel(this);
    text_label_ = new UxLabel(this);
    layout_ = new QHBoxLayout(this);
    layout_->setSpacing(spacing_);

    SetFontSizeTypeChangeAware(false);
    SetLayoutSizeConstraintFixedSize(true);
    SetButtonType(ButtonTypeNormal);
    SetMargins(QMargins(0, 0, 0, 0));

    icon_label_->setObjectName(QStringLiteral("icon_label_"));
    icon_label_->hide();
    text_label_->setObjectName(QStringLiteral("text_label_"));
    layout_->addWidget(icon_label_);
    layout_->addWidget(text_label_);
}

void UxIconTextButton::SetText(const QString& text)
{
    // A text of its own would be painted by QPushButton beneath the labels.
    setText(QString());
    text_label_->setText(text);
}

QString UxIconTextButton::GetText() const
{
    return text_label_->text();
}

UxLabel* UxIconTextButton::GetIconLabel() const
{
    return icon_label_;
}

UxLabel* UxIconTextButton::GetTextLabel() const
{
    return text_label_;
}

void UxIconTextButton::SetHeightType(HeightType height_type)
{
    // Any value but HeightSmall takes the large preset.
    const HeightPreset& preset = height_type == HeightSmall ? kSmallPreset : kLargePreset;
    icon_label_->SetIconSize(preset.icon_size);
    layout_->setContentsMargins(preset.margins);
    AdjustHeight();
    SetSpacing(preset.spacing);
    text_label_->SetFont(PixelFont(preset.pixel_size));
    // Comes last, so that the height is worked out after the new font is set.
    OnFontSizeTypeChanged();
}

void UxIconTextButton::SetFont(const QFont& font)
{
    text_label_->SetFont(font);
    OnFontSizeTypeChanged();
}

void UxIconTextButton::SetFontSizeTypeChangeAware(bool aware)
{
    font_size_aware_ = aware;
    // The labels connect first, so that on a change they have their new sizes by the
    // time this button works out its height.
    text_label_->SetFontSizeTypeChangeAware(aware);
    icon_label_->SetFontSizeTypeChangeAware(aware);
    // Applies the spacing at once instead of waiting for the next font-size change; turning
    // awareness off brings back the plain spacing_.
    OnFontSizeTypeChanged();
    FollowFontSizeType(this, &UxIconTextButton::OnFontSizeTypeChanged, aware);
}

void UxIconTextButton::OnFontSizeTypeChanged()
{
    // spacing_ itself stays unscaled, so each change starts from the value that was set and
    // scaling does not pile up. The margins are not scaled here.
    const int spacing = font_size_aware_ ? StyleManager::GetInstance()->GetElementAdjustedValue(
                                               spacing_, StyleManager::FontSizeCurrent)
                                         : spacing_;
    layout_->setSpacing(spacing);
    AdjustHeight();
}

void UxIconTextButton::SetSpacing(int spacing)
{
    spacing_ = spacing;
    OnFontSizeTypeChanged();
}

void UxIconTextButton::SetMargins(const QMargins& margins)
{
    layout_->setContentsMargins(margins);
    AdjustHeight();
}

void UxIconTextButton::SetLayoutSizeConstraintFixedSize(bool fixed)
{
    // Set before AdjustHeight, which reads the flag: turning the constraint off fixes the height
    // at once if the text is shown.
    fixed_size_constraint_ = fixed;
    layout_->setSizeConstraint(fixed ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
    AdjustHeight();
}

void UxIconTextButton::SetButtonType(ButtonType button_type)
{
    SetStateProperty(this, "uType",
                     button_type == ButtonTypeNormal ? QStringLiteral("normal") : QStringLiteral("warning"));
}

void UxIconTextButton::SetIconOpacity(double enabled, double disabled)
{
    enabled_icon_opacity_ = enabled;
    disabled_icon_opacity_ = disabled;
    icon_label_->SetIconOpacity(isEnabled() ? enabled_icon_opacity_ : disabled_icon_opacity_);
}

void UxIconTextButton::SetIconVisible(bool visible)
{
    icon_label_->setVisible(visible);
}

void UxIconTextButton::SetTextVisible(bool visible)
{
    setText(QString());
    text_label_->setVisible(visible);
    AdjustHeight();
}

void UxIconTextButton::SetIconObjectName(const QString& name)
{
    icon_label_->setObjectName(name);
    // Style sheet rules that select by object name are matched again only on a polish.
    Polish(this, true);
}

void UxIconTextButton::SetTextObjectName(const QString& name)
{
    text_label_->setObjectName(name);
    Polish(this, true);
}

void UxIconTextButton::SetTextAlignment(Qt::Alignment alignment)
{
    text_label_->setAlignment(alignment);
}

void UxIconTextButton::SetLayoutDirection(Qt::LayoutDirection direction)
{
    // Right to left mirrors the row, putting the icon to the right of the text.
    setLayoutDirection(direction);
}

void UxIconTextButton::SetIconPath(const QString& path)
{
    icon_label_->SetIconPath(path);
}

void UxIconTextButton::SetIconSize(const QSize& size)
{
    icon_label_->SetIconSize(size);
}

void UxIconTextButton::SetIconRound(bool round)
{
    icon_label_->SetIconRound(round);
}

void UxIconTextButton::SetIconBorderWidth(int width)
{
    icon_label_->SetIconBorderWidth(width);
}

void UxIconTextButton::SetIconBorderColor(const QColor& color)
{
    icon_label_->SetIconBorderColor(color);
}

void UxIconTextButton::SetIconBackgroundColor(const QColor& color)
{
    icon_label_->SetIconBackgroundColor(color);
}

void UxIconTextButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        icon_label_->SetIconOpacity(isEnabled() ? enabled_icon_opacity_ : disabled_icon_opacity_);
    UxButton::changeEvent(event);
}

void UxIconTextButton::AdjustHeight()
{
    // isVisibleTo tells whether the label would show once the button does, so the height is also
    // set before the first show, when isVisible() is still false.
    if (fixed_size_constraint_ || !text_label_->isVisibleTo(this)) return;
    const QMargins margins = layout_->contentsMargins();
    // A label 20 pixels high with the large preset's margins gives 20 + 4 + 4 = 28.
    setFixedHeight(text_label_->height() + margins.top() + margins.bottom());
}

}  // namespace orvane
