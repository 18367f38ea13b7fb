#pragma once

// What the fixed-colour and the themed window tests share: the pointer as a person moves
// it, the cursor shape a window sets, and a window shown at a place.

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <QWindow>

Q_DECLARE_METATYPE(QMargins)

// Where a window under test stands, neither maximised nor full screen.
inline const QRect kNormalGeometry(100, 100, 400, 300);
// What CursorOf() gives for a window that sets no cursor.
inline constexpr int kNoCursor = -1;

// The pointer, as a person moves it: the cursor goes there, then the window gets the
// move. Positions are global.
inline void MoveTo(QWidget* window, const QPoint& global)
{
    QCursor::setPos(global);
    QTest::mouseMove(window->windowHandle(), window->mapFromGlobal(global));
}

inline void PressAt(QWidget* window, const QPoint& global)
{
    MoveTo(window, global);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, window->mapFromGlobal(global));
}

inline void ReleaseAt(QWidget* window, const QPoint& global)
{
    QCursor::setPos(global);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, window->mapFromGlobal(global));
}

inline void Drag(QWidget* window, const QPoint& from, const QPoint& to)
{
    PressAt(window, from);
    MoveTo(window, to);
    ReleaseAt(window, to);
}

inline void ClickAt(QWidget* window, const QPoint& global)
{
    PressAt(window, global);
    ReleaseAt(window, global);
}

// The cursor shape set on the window, or kNoCursor when none is.
inline int CursorOf(const QWidget& window)
{
    return window.testAttribute(Qt::WA_SetCursor) ? int(window.cursor().shape()) : kNoCursor;
}

// Shows `window` at `geometry`; false when it is not exposed in time.
[[nodiscard]] inline bool ShowAt(QWidget& window, const QRect& geometry)
{
    window.setGeometry(geometry);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
