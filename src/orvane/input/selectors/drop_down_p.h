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

namespace orvane {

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
    // The screen is the one holding the owner's centre, or, for an owner partly off the
    // screens, the one its window stands on.
    const QRect owner_rect(origin, owner->size());
    QPoint anchor = owner_rect.center();
    const QScreen* screen = owner->screen();
    if (!QGuiApplication::screenAt(anchor) && screen && owner_rect.intersects(screen->geometry()))
        anchor = owner_rect.intersected(screen->geometry()).center();
    return PlaceOnScreen(anchor, preferred, flipped, size, shadow).pos;
}

// Return and Enter choose the current row of an open list, as a click on it does.
inline bool IsChoiceKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace orvane
