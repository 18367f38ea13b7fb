#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

namespace orvane {

// The top-left corner that puts the centre of a window of `size` at `centre`. Halves
// are rounded toward zero.
inline QPoint CornerForCentre(const QPoint& centre, const QSize& size)
{
    return {centre.x() - size.width() / 2, centre.y() - size.height() / 2};
}

// The start coordinate that centres a span `size` long on a span `length` long that
// begins at `start`, along one axis. The difference of the two is halved toward zero.
inline int CentredStart(int start, int length, int size)
{
    return start - (size - length) / 2;
}

// The top-left corner that centres a window of `size` on `reference`, in the coordinates
// the reference's own x() and y() are given in: screen coordinates for a top-level
// reference, its parent's otherwise. Halves are rounded toward zero.
inline QPoint CentredOn(const QWidget& reference, const QSize& size)
{
    return CornerForCentre({reference.x() + reference.width() / 2, reference.y() + reference.height() / 2},
                           size);
}

// Moves `window` to the centre of `reference`; without a reference it stays where it is.
inline void MoveToCentreOf(QWidget* window, const QWidget* reference)
{
    if (reference) window->move(CentredOn(*reference, window->size()));
}

// Moves `window` so that its centre lies on `global_centre`, a screen point. A window
// that is a child widget is placed in its parent's coordinates, so it lands there too.
inline void MoveCentreToGlobal(QWidget* window, const QPoint& global_centre)
{
    QPoint corner = CornerForCentre(global_centre, window->size());
    if (!window->isWindow() && window->parentWidget()) corner = window->parentWidget()->mapFromGlobal(corner);
    window->move(corner);
}

}  // namespace orvane
