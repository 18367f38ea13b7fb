#pragma once

#include <orvane/utils/screen_placement_p.h>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace orvane {

// The width that a text laid out on one line in `window`, `text_width` wide, must be cut
// to so that the window's body inside `shadow` is no wider than the available geometry
// of the screen holding `screen_point`; 0 when the body fits already or no screen holds
// the point. Measured by the window's size hint: a hidden window's children get their
// geometry only once shown.
inline int TextWidthOnScreen(const QWidget* window, int text_width, const QMargins& shadow,
                             const QPoint& screen_point)
{
    const QRect available = AvailableGeometryAt(screen_point);
    const int excess = window->sizeHint().width() - shadow.left() - shadow.right() - available.width();
    if (available.isEmpty() || excess <= 0) return 0;
    return std::max(1, text_width - excess);
}

// The point whose screen a window shown for `anchor` is kept on: the anchor's centre,
// or without one the window's own.
inline QPoint ScreenPointFor(const QWidget* window, const QWidget* anchor)
{
    return anchor ? anchor->mapToGlobal(anchor->rect().center()) : window->geometry().center();
}

}  // namespace orvane
