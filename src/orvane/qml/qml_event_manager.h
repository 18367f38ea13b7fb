#pragma once

#include <orvane/orvane_export.h>

#include <QObject>
#include <QPoint>

namespace orvane {

// The QML singleton "QmlEventManager": reports every mouse press, release and move on
// any window of the application, with the global cursor position, so that QML scenes
// can react to clicks outside themselves. It watches the application object and
// consumes no event, with one exception: a receiver may delete the window it was told
// about, and the event is then delivered no further, for its receiver is gone.
class ORVANE_EXPORT QmlEventManager : public QObject {
    Q_OBJECT
public:
    static QmlEventManager* GetInstance();

    // Installs the watcher on the application object; calling it again does no harm.
    void Initialize();

signals:
    void signalMousePress(QPoint position);
    void signalMouseRelease(QPoint position);
    void signalMouseMove(QPoint position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QmlEventManager() = default;
};

}  // namespace orvane
