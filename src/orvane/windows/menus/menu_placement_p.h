#pragma once

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace orvane {

// The top-left corner for a window of `size` that opens at `start` and, on each axis
// where it would then pass the right or bottom edge of the available geometry of the
// screen holding `anchor`, at `flipped` instead. A window whose far edge would land on
// the last pixel row or column inside already counts as passing. An anchor on no
// screen keeps `start`.
inline QPoint FlipIntoScreen(const QPoint& anchor, const QPoint& start, const QPoint& flipped,
                             const QSize& size)
{
    const QScreen* screen = QGuiApplication::screenAt(anchor);
    if (!screen) return start;
    const QRect available = screen->availableGeometry();
    return {available.right() < start.x() + size.width() ? flipped.x() : start.x(),
            available.bottom() < start.y() + size.height() ? flipped.y() : start.y()};
}

}  // namespace orvane
