/*
 * Builds fixed variants of UxIconTextButton by calling setters from their constructors, with no
 * state or overrides of their own. The base constructor has finished by then, so the labels and
 * layout that the setters reach already exist.
 */
#include "ux_button_presets.h"

#include "ux_preset_metrics_p.h"

#include <orvane/look/style_manager.h>

namespace orvane {
namespace {

const QSize kSwitchIconSize(28, 16);
constexpr int kSwitchSpacing = 8;
constexpr int kSwitchPixelSize = 13;

}  // namespace

UxRadioButton::UxRadioButton(QWidget* parent) : UxIconTextButton(parent)
{
    setCheckable(true);
    SetSpacing(kChoiceSpacing);
    // The base hides the icon label, so a variant with an icon must show it.
    SetIconVisible(true);
    SetIconSize(kChoiceIconSize);
    SetFont(PixelFont(kChoicePixelSize));
}

// Sets no icon size of its own.
UxIconButton::UxIconButton(QWidget* parent) : UxIconTextButton(parent)
{
    SetMargins(QMargins(0, 0, 0, 0));
    SetTextVisible(false);
    SetIconVisible(true);
}

UxSwitchButton::UxSwitchButton(QWidget* parent) : UxIconTextButton(parent)
{
    setCheckable(true);
    SetIconVisible(true);
    SetIconSize(kSwitchIconSize);
    SetFont(StyleManager::GetInstance()->GetAdjustedFont(PixelFont(kSwitchPixelSize), false));
    SetSpacing(kSwitchSpacing);
}

UxLightButton::UxLightButton(QWidget* parent) : UxIconTextButton(parent) {}

UxLinkButton::UxLinkButton(QWidget* parent) : UxIconTextButton(parent) {}

UxMainButton::UxMainButton(QWidget* parent) : UxIconTextButton(parent) {}

UxTextButton::UxTextButton(QWidget* parent) : UxIconTextButton(parent) {}

}  // namespace orvane
