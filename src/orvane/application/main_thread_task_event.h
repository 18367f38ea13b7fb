#pragma once

#include <orvane/orvane_export.h>

#include <QEvent>

#include <functional>

namespace orvane {

// An event that carries a task for the GUI thread. Post it with
// Application::PostMainThreadTaskEvent from any thread; Application's event filter runs
// the task when the event is delivered. Without an Application nothing runs it.
//
// Its event type is registered once, on first use, from the top of the user range.
// Copying gives two events that each run the same callable; a moved-from event holds
// an empty task, which is skipped.
class ORVANE_EXPORT MainThreadTaskEvent : public QEvent {
public:
    explicit MainThreadTaskEvent(std::function<void()>&& task);
    MainThreadTaskEvent(const MainThreadTaskEvent& other);
    MainThreadTaskEvent(MainThreadTaskEvent&& other) noexcept;
    MainThreadTaskEvent& operator=(const MainThreadTaskEvent& other);
    MainThreadTaskEvent& operator=(MainThreadTaskEvent&& other) noexcept;

    // The registered event type; registers it on the first call.
    static int Type();

    std::function<void()> task;

    // -1 until the first call of Type().
    static int type_;
};

}  // namespace orvane
