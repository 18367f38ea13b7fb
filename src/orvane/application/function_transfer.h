#pragma once

#include <orvane/orvane_export.h>

#include <QObject>

#include <functional>

namespace orvane {

// Hands a task to the GUI thread, through a queued connection of the object to itself.
//
// The instance always belongs to the application object's thread, whichever thread
// asks for it first: a worker that happens to be first does not take it along, so its
// tasks, and everyone else's, still reach the GUI thread. (Asked for before any
// application object exists, it stays on the asking thread.) execInUiThread may be
// called from any thread; the tasks run one at a time, in the order they were handed
// over, when the GUI thread's event loop turns. Even on the GUI thread a task never
// runs inline. An empty task is skipped.
class ORVANE_EXPORT FunctionTransfer : public QObject {
    Q_OBJECT
public:
    static FunctionTransfer* Instance();

    void execInUiThread(std::function<void()>&& f);

signals:
    void comming(std::function<void()> f);

public slots:
    void exec(std::function<void()> f);

private:
    explicit FunctionTransfer(QObject* parent = nullptr);
};

}  // namespace orvane
