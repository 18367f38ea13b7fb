#pragma once

#include <orvane/orvane_export.h>

#include <QApplication>

namespace orvane {

class MainThreadTaskEvent;

// The application object a host uses in place of QApplication.
//
// Its constructor sets up the QML bridge (the application-wide mouse watcher and the
// four QML singletons "SkinManager", "TranslationManager", "QmlNativeTooltip" and
// "QmlEventManager") and installs the object as a filter on itself, which runs the
// tasks posted as MainThreadTaskEvent. The filter consumes no event.
//
// Construct it after registering the host's Qt resources; InitComponents may come
// before or after.
class ORVANE_EXPORT Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    // Callable from any thread. Qt takes ownership of the event. Tasks run on the GUI
    // thread one at a time, in posting order.
    void PostMainThreadTaskEvent(MainThreadTaskEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvane
