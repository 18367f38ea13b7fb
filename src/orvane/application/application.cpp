/*
 * Runs posted tasks on the GUI thread: the event is addressed to the application object, meets
 * that object's own filter on delivery and has its task called there.
 */
#include "application.h"

#include "main_thread_task_event.h"

#include <orvane/qml/qml_manager.h>

namespace orvane {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    QmlManager::GetInstance()->Initialize();
    // Installed after the QML bridge's filter, so it is consulted first.
    installEventFilter(this);
}

Application::~Application() = default;

void Application::PostMainThreadTaskEvent(MainThreadTaskEvent* event)
{
    postEvent(this, event, Qt::NormalEventPriority);
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == MainThreadTaskEvent::Type()) {
        // The cast rests on the type number alone, which registerEventType() hands out only once.
        auto* task_event = static_cast<MainThreadTaskEvent*>(event);
        if (task_event->task) task_event->task();
    }
    return QApplication::eventFilter(watched, event);
}

}  // namespace orvane
