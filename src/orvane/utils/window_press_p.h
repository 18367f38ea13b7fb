#pragma once

#include <QEvent>
#include <QObject>

namespace orvane {

// True when `watched` is the native-window object of a top-level window, the first
// receiver of every mouse and key event that window gets. Compare the event type
// before calling it: the class-name test is the dearer part.
inline bool IsWindowReceiver(const QObject* watched)
{
    return watched && watched->inherits("QWidgetWindow");
}

// True for a mouse press that a window of the application receives: the native-window
// object ("QWidgetWindow") gets every mouse event first, so an application-wide filter
// that watches it sees a press anywhere, before any widget does. Callers decide with
// IsUnderMouse() or IsSelfOrChildrenUnderMouse() whether the press was on them.
//
// Cheap on the hot path: the type is compared first and the class name only for
// presses.
inline bool IsPressOnAnyWindow(const QObject* watched, const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress && IsWindowReceiver(watched);
}

}  // namespace orvane
