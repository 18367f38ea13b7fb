#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

namespace orvane {

// The top-left corner that centres a window of `size` on `reference`, in the coordinates
// the reference's own x() and y() are given in: screen coordinates for a top-level
// reference, its parent's otherwise. Halves are rounded toward zero.
inline QPoint CentredOn(const QWidget& reference, const QSize& size)
{
    return {reference.x() + reference.width() / 2 - size.width() / 2,
            reference.y() + reference.height() / 2 - size.height() / 2};
}

// Moves `window` to the centre of `reference`; without a reference it stays where it is.
inline void MoveToCentreOf(QWidget* window, const QWidget* reference)
{
    if (reference) window->move(CentredOn(*reference, window->size()));
}

}  // namespace orvane
