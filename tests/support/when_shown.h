#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Tools for testing blocking calls, which return only once their window has been
// answered: the test schedules the answer first, then makes the call.

// The first visible top-level widget of type T, or null.
template <typename T>
T* VisibleWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        T* window = qobject_cast<T*>(widget);
        if (window && window->isVisible()) return window;
    }
    return nullptr;
}

// How many top-level widgets of type T there are, shown or not: a blocking call that
// has returned leaves none.
template <typename T>
int CountWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<T*>(widget)) ++count;
    return count;
}

// Runs `act` once on the first visible top-level T, from whatever event loop is turning
// when it shows; `context` bounds the wait. When none shows within `timeout_ms`, every
// top-level T is closed instead, so that a failing test ends rather than hangs.
template <typename T>
void WhenShown(QObject* context, std::function<void(T*)> act, int timeout_ms = 5000)
{
    constexpr int kPollMs = 10;
    auto* timer = new QTimer(context);
    const QDeadlineTimer deadline(timeout_ms);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act, deadline] {
        T* window = VisibleWindow<T>();
        if (!window && !deadline.hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (window) {
            act(window);
            return;
        }
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<T*>(widget)) widget->close();
    });
    timer->start(kPollMs);
}
