#pragma once

#include <QCursor>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// A left click as a person makes it: the cursor goes there first, then the window gets the
// move and the click, so that hover and press states follow as they do for real input.

// Clicks `local`, a point in the coordinates of the top-level `window`.
inline void ClickOn(QWidget* window, const QPoint& local)
{
    QCursor::setPos(window->mapToGlobal(local));
    QTest::mouseMove(window->windowHandle(), local);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, local);
}

// Clicks the centre of `widget`, through its window.
inline void ClickAsUser(QWidget* widget)
{
    QWidget* window = widget->window();
    ClickOn(window, widget->mapTo(window, widget->rect().center()));
}
