#pragma once

// What the dialog tests share: where a test's own window stands, a click as a person
// makes it, and looks at the parts a dialog is built of.

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Where a test puts a window of its own.
inline constexpr QPoint kWindowAt(100, 100);

// Moves the pointer onto `widget` and clicks it, through its window, as a user would.
inline void ClickAsUser(QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint local = widget->mapTo(window, widget->rect().center());
    QCursor::setPos(window->mapToGlobal(local));
    QTest::mouseMove(window->windowHandle(), local);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, local);
}

template <typename T>
T* Child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Whether `widget` shows once its window does.
inline bool Shows(QWidget* widget)
{
    return widget->isVisibleTo(widget->window());
}
