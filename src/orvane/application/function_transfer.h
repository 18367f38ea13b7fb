#pragma once

#include <orvane/orvane_export.h>

#include <QObject>

#include <functional>

namespace orvane {

// Hands a task to the thread that owns the single instance, through a queued
// connection of the object to itself.
//
// The instance belongs to the thread that first calls Instance() (inside the library,
// the GUI thread). execInUiThread may be called from any thread; the tasks then run one
// at a time, in the order they were handed over, when that thread's event loop turns.
// Even on the owning thread a task never runs inline. An empty task is skipped.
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
