#include "function_transfer.h"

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
