#pragma once

#include <orvane/utils/screen_placement_p.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>

namespace orvane {

// The point whose screen keeps the drop-down list of `owner`: the owner's centre, or, for
// an owner partly off the screens, the centre of its part on the screen its window
// stands on.
inline QPoint DropDownAnchor(const QWidget* owner)
{
    const QRect owner_rect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    const QScreen* screen = owner->screen();
    if (!QGuiApplication::screenAt(owner_rect.center()) && screen &&
        owner_rect.intersects(screen->geometry()))
        return owner_rect.intersected(screen->geometry()).center();
    return owner_rect.center();
}

// Where the drop-down list of `owner` goes: a window of `size` whose body, inside the
// `shadow` margins, starts at the owner's left edge `gap` px below its bottom edge, or
// above its top edge when `above` is asked for. Where the screen has no room on that
// side it opens on the other; a body wider than the owner that would run off the screen
// is aligned with the owner's right edge instead. The owner cannot know where its window
// will stand, so the screen decides.
inline QPoint PlaceDropDown(const QWidget* owner, const QSize& size, const QMargins& shadow, int gap,
                            bool above)
{
    const QSize body = size.shrunkBy(shadow);
    const QPoint origin = owner->mapToGlobal(QPoint(0, 0));
    const int left_aligned = origin.x() - shadow.left();
    const int right_aligned = origin.x() + owner->width() - body.width() - shadow.left();
    const int below = origin.y() + owner->height() + gap - shadow.top();
    const int over = origin.y() - gap - body.height() - shadow.top();
    const QPoint preferred(left_aligned, above ? over : below);
    const QPoint flipped(right_aligned, above ? below : over);
    return PlaceOnScreen(DropDownAnchor(owner), preferred, flipped, size, shadow).pos;
}

// The body height the drop-down list of `owner` may have, `gap` px beside it: all of
// `body_height` where either side of the owner has room for it (PlaceDropDown then takes
// that side), else the room of the larger side, so that the list fits there and its
// view scrolls. An owner that leaves no room on either side gives the list the screen's
// height; an owner on no screen cuts nothing.
inline int DropDownBodyHeight(const QWidget* owner, int body_height, int gap)
{
    const QRect available = AvailableGeometryAt(DropDownAnchor(owner));
    if (available.isEmpty()) return body_height;
    const QPoint origin = owner->mapToGlobal(QPoint(0, 0));
    const int below = available.bottom() + 1 - (origin.y() + owner->height() + gap);
    const int above = origin.y() - gap - available.top();
    const int room = std::max(below, above);
    if (body_height <= room) return body_height;
    return room > 0 ? room : std::min(body_height, available.height());
}

// Return and Enter choose the current row of an open list, as a click on it does.
inline bool IsChoiceKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace orvane
