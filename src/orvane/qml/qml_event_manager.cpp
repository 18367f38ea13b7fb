#include "qml_event_manager.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>

namespace orvane {
namespace {
// The native-window object that first receives every mouse event of a window.
const char* const kWidgetWindowClass = "QWidgetWindow";
}  // namespace

QmlEventManager* QmlEventManager::GetInstance()
{
    static QmlEventManager instance;
    return &instance;
}

void QmlEventManager::Initialize()
{
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

bool QmlEventManager::eventFilter(QObject* watched, QEvent* event)
{
    void (QmlEventManager::*signal)(QPoint) = nullptr;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            signal = &QmlEventManager::signalMousePress;
            break;
        case QEvent::MouseButtonRelease:
            signal = &QmlEventManager::signalMouseRelease;
            break;
        case QEvent::MouseMove:
            signal = &QmlEventManager::signalMouseMove;
            break;
        default:
            return false;
    }
    if (!watched->inherits(kWidgetWindowClass)) return false;
    // A receiver may delete the window, and the native-window object with it. The event
    // then has nobody left to go to: it ends here rather than reach freed memory.
    const QPointer<QObject> receiver(watched);
    emit(this->*signal)(QCursor::pos());
    return receiver.isNull();
}

}  // namespace orvane
