/*
 * Switches draw_icon on by rewriting the whole record, other fields kept.
 */
#include "head_portrait_button.h"

namespace orvane {

HeadPortraitButton::HeadPortraitButton(QWidget* parent) : CircleButton(parent)
{
    UiParams params = GetUiParams();
    params.draw_icon = true;
    SetUiParams(params);
}

}  // namespace orvane
