/*
 * Hands over both halves first and combines them last, so both are known when Combine runs.
 */
#include "ux_main_drop_down_button.h"

#include <orvane/controls/buttons/ux_button_presets.h>

namespace orvane {

UxMainDropDownButton::UxMainDropDownButton(QWidget* parent) : UxDropDownButton(parent)
{
    CreateLeftButton(new UxMainButton(this));
    CreateRightButton(new UxMainButton(this));
    Combine();
}

}  // namespace orvane
