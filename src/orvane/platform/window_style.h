#pragma once

#include <orvane/orvane_export.h>

class QWidget;

// Native window-style changes for widgets that paint their own translucent shadow.
//
// On Windows they act on the native window of `widget`: its own when it is a window
// (asking for it with winId() creates it if it does not exist yet), otherwise that of
// its nearest native ancestor, which is not created. Without a handle nothing changes.
//
// Other systems have no counterpart: there the functions do nothing and create no
// native window. A null widget is accepted and ignored everywhere.
namespace orvane {

// Clears the drop shadow that the system draws under the windows of the native window's
// class. The class style is shared: every window of that class loses the shadow.
ORVANE_EXPORT void RemoveClassDropShadow(QWidget* widget);

// Makes the native window layered, so that the per-pixel alpha it paints reaches the
// screen.
ORVANE_EXPORT void MakeWindowLayered(QWidget* widget);

}  // namespace orvane
