#pragma once

// What the dialog tests share: where a test's own window stands, a click as a person
// makes it, and looks at the parts a dialog is built of.

#include "support/click_as_user.h"

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Where a test puts a window of its own.
inline constexpr QPoint kWindowAt(100, 100);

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

// Escape as the user presses it, to the window the widget stands in.
inline void PressEscape(QWidget* widget)
{
    QTest::keyClick(widget->window()->windowHandle(), Qt::Key_Escape);
}
