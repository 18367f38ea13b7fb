#pragma once

#include <QObject>
#include <QTest>
#include <QTimer>

// The date field opens its picker 50 ms after the press that turned its focus state on.
namespace opening_delay {

constexpr int kLongerThanOpeningDelayMs = 200;

// Turns the event loop until a timer started now, and longer than the opening delay,
// has run: a picker the field was going to open is open by then.
inline bool WaitLongerThanTheOpeningDelay(QObject* context)
{
    bool waited = false;
    QTimer::singleShot(kLongerThanOpeningDelayMs, context, [&waited] { waited = true; });
    return QTest::qWaitFor([&waited] { return waited; });
}

}  // namespace opening_delay
