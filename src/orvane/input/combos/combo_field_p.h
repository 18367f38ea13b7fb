#pragma once

#include <Qt>

namespace orvane {

class LineEdit;
class RoundShadowFrame;

// What the two combo fields share.

// Turns `field` into a chooser: right button 1 shown as the drop-down arrow (checkable,
// letting mouse events through to the field), the edit read-only with `alignment`, no
// clear button. The arrow comes up when `popup` is deleted, which a slot of its
// SelectComplete may do while it shows. The popup closes, as without a choice, when the
// field is hidden or disabled, itself or through an ancestor.
void SetUpComboField(LineEdit* field, RoundShadowFrame* popup, Qt::Alignment alignment);

// Checks the arrow of `field` and shows `popup` with its top-left corner at the
// field-local point (x, y), x = right edge + shadow width - popup width, so that the
// popup's body ends where the field does. Where the body would leave the screen there,
// it opens on the other side of the field instead: above it, mirrored (the gap between
// body and field kept), or starting at the field's left edge; where neither side has
// room, it is moved onto the screen. A list larger than the screen is cut to it first
// and scrolls (see ComboChoices). The popup's window is activated, so that it has
// the keyboard. Nothing for a field that is hidden or disabled.
void OpenComboPopup(LineEdit* field, RoundShadowFrame* popup, int y);

// The field's focus state once its popup has closed. The popup takes the press that
// closes it, so the field never sees that press: it turns the state on or off here, by
// whether the press was on the field, as its own press rule would. A field hidden or
// disabled with its popup loses the state. Other closes (Escape, a choice, the host)
// leave it on and give the keyboard back to the field's window, when the popup had it.
// Call it as the popup closes, while it still shows.
void UpdateFocusAfterPopupClosed(LineEdit* field, RoundShadowFrame* popup);

}  // namespace orvane
