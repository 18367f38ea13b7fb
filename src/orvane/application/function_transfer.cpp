#include "function_transfer.h"

#include <QCoreApplication>
#include <QMetaType>

namespace orvane {

FunctionTransfer* FunctionTransfer::Instance()
{
    static FunctionTransfer instance;
    return &instance;
}

FunctionTransfer::FunctionTransfer(QObject* parent) : QObject(parent)
{
    // A queued signal copies its argument through the meta-type system, under the
    // normalised name of the signal's parameter type.
    qRegisterMetaType<std::function<void()>>("std::function<void()>");
    connect(this, &FunctionTransfer::comming, this, &FunctionTransfer::exec, Qt::QueuedConnection);
    // The queued connection delivers to the thread the object lives in. Built on a
    // worker, it would live there: a worker without an event loop never runs the tasks,
    // and one with a loop runs them away from the GUI. Pushing from the constructing
    // thread is allowed, and the static's construction is over before anyone emits.
    if (const QCoreApplication* app = QCoreApplication::instance()) moveToThread(app->thread());
}

void FunctionTransfer::execInUiThread(std::function<void()>&& f)
{
    emit comming(std::move(f));
}

void FunctionTransfer::exec(std::function<void()> f)
{
    if (f) f();
}

}  // namespace orvane
