/*
 * Wraps a callable in a QEvent whose type number is registered with Qt on first use. Building an
 * event from a task goes through Type(), so the number exists before the event does.
 */
#include "main_thread_task_event.h"

#include <mutex>
#include <utility>

namespace orvane {

int MainThreadTaskEvent::type_ = -1;

int MainThreadTaskEvent::Type()
{
    // Two threads may build the first events at once; the type is registered once.
    static std::once_flag registered;
    std::call_once(registered, [] { type_ = QEvent::registerEventType(); });
    return type_;
}

MainThreadTaskEvent::MainThreadTaskEvent(std::function<void()>&& task)
    : QEvent(static_cast<QEvent::Type>(Type())), task(std::move(task))
{
}

MainThreadTaskEvent::MainThreadTaskEvent(const MainThreadTaskEvent& other) = default;

// std::exchange empties the source explicitly, because a plain move leaves a std::function in an
// unspecified state and the application's filter tests it for emptiness.
MainThreadTaskEvent::MainThreadTaskEvent(MainThreadTaskEvent&& other) noexcept
    : QEvent(other), task(std::exchange(other.task, nullptr))
{
}

MainThreadTaskEvent& MainThreadTaskEvent::operator=(const MainThreadTaskEvent& other) = default;

MainThreadTaskEvent& MainThreadTaskEvent::operator=(MainThreadTaskEvent&& other) noexcept
{
    QEvent::operator=(other);
    task = std::exchange(other.task, nullptr);
    return *this;
}

}  // namespace orvane
