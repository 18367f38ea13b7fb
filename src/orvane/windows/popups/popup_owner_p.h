#pragma once

#include <QWidget>

namespace orvane {

// Whether `owner` may show its popup: a list or picker belongs next to a widget that the
// user can see and use. A popup of a hidden owner would float as a stray window; one of a
// disabled owner is disabled with it, greyed and deaf to the user. Owners check it before
// they open their popup.
bool CanOwnerShowPopup(const QWidget* owner);

// Closes `popup` once `owner` can no longer be used: hidden (itself, or a page or window
// around it) or disabled (itself or an ancestor). A popup is a window of its own, so Qt
// hides it with neither. The close is the popup's close(), as for any close without a
// choice, so the owner's reports of it run; it comes one event-loop turn after the
// owner's change, whose slots may delete the owner, and not at all when the owner can be
// used again by then. The binding is a child of the popup and ends with it or the owner.
void ClosePopupWithOwner(QWidget* popup, QWidget* owner);

// Keeps the keyboard with `owner` while `popup`, a list, shows, as a combo box does: the
// list's window is not activated, not even by a click in it, so the owner's window stays
// active (a host that closes on deactivation stays open) and the focus stays on the
// owner. The owner passes the keys that work a list (Up, Down, PageUp, PageDown, Home,
// End, Return, Enter, Escape) to `view` as if they were typed there, ahead of the
// shortcuts, of the popup's own rules and of the owner's window, and Escape then closes
// the list as without a choice; other keys go on as usual. The binding is a child of
// the popup and ends with it, the owner or the view.
void PassListKeysToView(QWidget* popup, QWidget* owner, QWidget* view);

// Gives the keyboard back to `owner` when `popup` hides while it had it anyway (a
// platform that activates every window it shows), as a combo box's list does: a turn
// later the owner's window is activated and the owner gets the focus. A press elsewhere,
// another window active meanwhile, an inactive application or an owner that can no longer
// be used keep the keyboard where it went.
void ReturnKeyboardToOwner(QWidget* popup, QWidget* owner);

}  // namespace orvane
