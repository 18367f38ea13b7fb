/*
 * Sets up two checkable buttons from one preset and, for the switch, keeps the icon as large as
 * the button in icon-only mode. Both ApplyPreset() and FillWithIcon() read the current parameters,
 * change a few and write the set back, so the other values survive.
 */
#include "check_and_switch_buttons.h"

#include <orvane/controls/labels/label.h>

#include <QResizeEvent>

namespace orvane {
namespace {

constexpr QMargins kNoMargins(0, 0, 0, 0);
constexpr int kCheckBoxSpacing = 8;
constexpr QSize kCheckBoxIconSize(20, 20);
constexpr int kSwitchSpacing = 9;
constexpr QSize kSwitchIconSize(27, 14);

// Makes `button` checkable, without margins, with the given spacing and icon size.
void ApplyPreset(IconTextButton* button, int spacing, const QSize& icon_size)
{
    button->setCheckable(true);
    IconTextButton::UiParams params = button->GetUiParams();
    params.margins = kNoMargins;
    params.spacing = spacing;
    params.icon_size = icon_size;
    button->SetUiParams(params);
}

}  // namespace

CheckBoxButton::CheckBoxButton(QWidget* parent) : IconTextButton(parent)
{
    ApplyPreset(this, kCheckBoxSpacing, kCheckBoxIconSize);
}

SwitchButton::SwitchButton(QWidget* parent) : IconTextButton(parent)
{
    ApplyPreset(this, kSwitchSpacing, kSwitchIconSize);
}

void SwitchButton::SetOnlyIcon(bool on)
{
    only_icon_ = on;
    if (!only_icon_) return;
    // Turning the mode on causes no resize event by itself, so the first fill is done here.
    FillWithIcon();
    GetTextLabel()->hide();
}

void SwitchButton::resizeEvent(QResizeEvent* event)
{
    // Inside a resize event size() already returns the new size, which FillWithIcon() relies on.
    if (only_icon_) FillWithIcon();
    IconTextButton::resizeEvent(event);
}

void SwitchButton::FillWithIcon()
{
    UiParams params = GetUiParams();
    params.margins = kNoMargins;
    params.icon_size = size();
    SetUiParams(params);
}

}  // namespace orvane
