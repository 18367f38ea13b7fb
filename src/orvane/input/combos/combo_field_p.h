#pragma once

#include <Qt>

namespace orvane {

class LineEdit;
class RoundShadowFrame;

// What the two combo fields share.

// Turns `field` into a chooser: right button 1 shown as the drop-down arrow (checkable,
// letting mouse events through to the field), the edit read-only with `alignment`, no
// clear button. The arrow comes up when `popup` is deleted, which a slot of its
// SelectComplete may do while it shows.
void SetUpComboField(LineEdit* field, RoundShadowFrame* popup, Qt::Alignment alignment);

// Checks the arrow of `field` and shows `popup` with its top-left corner at the
// field-local point (x, y), x = right edge + shadow width - popup width, so that the
// popup's body ends where the field does. Nothing for a disabled field.
void OpenComboPopup(LineEdit* field, RoundShadowFrame* popup, int y);

}  // namespace orvane
