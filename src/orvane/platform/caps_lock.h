#pragma once

#include <orvane/orvane_export.h>

namespace orvane {

// Whether Caps Lock is toggled on for the keyboard the application reads.
//
// On Windows this is the key's toggle state with the key released: while Caps Lock is
// held down the answer is false. On X11 it is the locked Lock modifier of the core
// keyboard, asked of the server at the moment of the call (a library built without the
// X11 development files, or an application on another Qt platform such as offscreen,
// always gets false). Everywhere else the answer is false.
//
// Call it from the GUI thread, with a QGuiApplication alive. It is meant for key
// events: inside the handler of the Caps Lock key's release the answer already reflects
// that key.
ORVANE_EXPORT bool IsCapsLockOn();

}  // namespace orvane
