#pragma once

#include <QGuiApplication>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>

#include <algorithm>

namespace orvane {

// Where a popup window ends up, and on which side of its anchor.
struct ScreenPlacement {
    QPoint pos;              // the window's top-left corner
    bool flipped_x = false;  // opened on the other side of its anchor horizontally
    bool flipped_y = false;  // opened on the other side of its anchor vertically
};

namespace placement_detail {

// One axis: the window from `start` over `length` inside [first, last]?
inline bool Fits(int start, int length, int first, int last)
{
    return start >= first && start + length - 1 <= last;
}

// One axis of the rule: preferred, else flipped, else preferred moved inside (the
// leading edge wins for a window longer than the room).
inline int PlaceAxis(int preferred, int flipped, int length, int first, int last, bool* was_flipped)
{
    *was_flipped = false;
    if (Fits(preferred, length, first, last)) return preferred;
    if (Fits(flipped, length, first, last)) {
        *was_flipped = flipped != preferred;
        return flipped;
    }
    return std::max(first, std::min(preferred, last - length + 1));
}

}  // namespace placement_detail

// The available geometry of the screen holding `point`, or an empty rectangle when no
// screen does.
inline QRect AvailableGeometryAt(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen->availableGeometry() : QRect();
}

// The one placement rule of every popup, menu, list, tip, tooltip and toast, so that the
// user can reach all of it. A window of `size` at `preferred` (where its own figures put
// it) that lies wholly inside the available geometry of the screen holding `anchor` stays
// there. Otherwise each axis on which it does not fit takes the coordinate of `flipped`
// (the window on the other side of its anchor) when that fits, and where neither fits the
// window is moved inside; one larger than the geometry keeps its top or left edge on it.
// An axis without another side passes the same coordinate in both points. An anchor on
// no screen keeps `preferred`: there is no screen to keep the window on.
// `shadow` is the transparent margin a window draws its shadow in: only what lies inside
// it, the body the user sees, must be on the screen, so that a menu's corner stays on the
// point it was asked for at the screen's edge.
inline ScreenPlacement PlaceOnScreen(const QPoint& anchor, const QPoint& preferred, const QPoint& flipped,
                                     const QSize& size, const QMargins& shadow = QMargins())
{
    ScreenPlacement placement;
    placement.pos = preferred;
    const QRect available = AvailableGeometryAt(anchor);
    if (available.isEmpty()) return placement;
    const QPoint inset(shadow.left(), shadow.top());
    const QSize body = size.shrunkBy(shadow);
    const QPoint want = preferred + inset;
    const QPoint other = flipped + inset;
    placement.pos.setX(placement_detail::PlaceAxis(want.x(), other.x(), body.width(), available.left(),
                                                   available.right(), &placement.flipped_x) -
                       inset.x());
    placement.pos.setY(placement_detail::PlaceAxis(want.y(), other.y(), body.height(), available.top(),
                                                   available.bottom(), &placement.flipped_y) -
                       inset.y());
    return placement;
}

}  // namespace orvane
