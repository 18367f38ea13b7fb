#pragma once

#include <QEventLoop>
#include <QObject>

namespace orvane {

// The nested event loop of a blocking dialog. It ends at the first Finish(), when the
// dialog is destroyed, or when the application quits: QCoreApplication::exit() ends
// every running loop, and a loop started after it returns at once. An end that comes
// before Exec() (the dialog dying while it is being shown) is kept, so Exec() does not
// wait for nothing. Nothing here touches the dialog after the loop, so it may die inside.
class BlockingWait {
public:
    explicit BlockingWait(QObject* dialog)
    {
        QObject::connect(dialog, &QObject::destroyed, &loop_, [this] { End(); });
    }

    // The context of connections that must end with the wait.
    QObject* Context() { return &loop_; }

    // Ends the wait with `result` when `sender` emits `signal`.
    template <typename Sender, typename Signal>
    void FinishOn(Sender* sender, Signal signal, int result)
    {
        QObject::connect(sender, signal, &loop_, [this, result] { Finish(result); });
    }

    // The first end counts.
    void Finish(int result)
    {
        if (ended_) return;
        result_ = result;
        finished_ = true;
        End();
    }

    // Whether a Finish() ended the wait.
    bool Finished() const { return finished_; }

    // Waits; returns the result, or `unfinished` when the wait ended without a Finish().
    int Exec(int unfinished)
    {
        if (!ended_) loop_.exec(QEventLoop::DialogExec);
        return finished_ ? result_ : unfinished;
    }

private:
    void End()
    {
        ended_ = true;
        loop_.quit();
    }

    QEventLoop loop_;
    bool ended_ = false;
    bool finished_ = false;
    int result_ = 0;
};

}  // namespace orvane
