#pragma once

#include <QApplication>
#include <QCursor>
#include <QPoint>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

// One wheel notch as a user turns it: the cursor over the centre of `widget`, the event
// to its window as the platform delivers it (spontaneous, so that it travels up to the
// parents that may take it).
inline void WheelAsUser(QWidget* widget, int angle)
{
    QWidget* window = widget->window();
    const QPoint local = widget->mapTo(window, widget->rect().center());
    const QPoint global = window->mapToGlobal(local);
    QCursor::setPos(global);
    QWheelEvent event(local, global, QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // notify() directly, as the test library does for the mouse: sendEvent() would clear
    // the flag.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window->windowHandle(), &event);
}
