#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// How a deletion test reaches the signal under test: a function that connects `slot` to
// it, with `context` as the connection's context.
using ConnectSignal = std::function<void(QObject* context, std::function<void()> slot)>;

// Connects to `signal` of `sender`; once the sender is gone, connects nothing.
template <typename Sender, typename Signal>
ConnectSignal On(Sender* sender, Signal signal)
{
    const QPointer<Sender> guarded(sender);
    return [guarded, signal](QObject* context, std::function<void()> slot) {
        QObject::connect(guarded.data(), signal, context, [slot] { slot(); });
    };
}
