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

// Gives the keyboard back to `owner` when `popup` hides while it had it (the user browsed
// it, chose with a key or closed it with Escape), as a combo box's list does: a turn
// later the owner's window is activated and the owner gets the focus. A press elsewhere,
// another window active meanwhile, an inactive application or an owner that can no longer
// be used keep the keyboard where it went.
void ReturnKeyboardToOwner(QWidget* popup, QWidget* owner);

}  // namespace orvane
