#pragma once

#include <orvane/utils/window_press_p.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace orvane {

// What an event seen by a menu row's application-wide filter means for the row's hover
// look and for the submenu it may carry.
enum class RowHover { Unchanged, Entered, EnteredSubmenu, Left };

// Reads `event`, received by `watched`, for the row `row` whose submenu is `submenu`
// (null without one). A pointer move elsewhere, over neither the row nor its submenu,
// hides the submenu here. The pointer entering the row counts only when `can_enter`;
// entering the submenu keeps the row highlighted, leaving either takes the highlight off.
// The submenu is read only for the events that concern it: the filter also sees the
// events a dying submenu sends while it is no longer a menu.
template <typename Menu>
RowHover ReadRowHover(const QWidget* row, const QPointer<Menu>& submenu, const QObject* watched,
                      const QEvent* event, bool can_enter)
{
    switch (event->type()) {
        case QEvent::MouseMove:
            if (submenu && IsWindowReceiver(watched) && row->isVisible() &&
                !row->testAttribute(Qt::WA_UnderMouse) && !submenu->testAttribute(Qt::WA_UnderMouse))
                submenu->hide();
            return RowHover::Unchanged;
        case QEvent::Enter:
            if (watched == row) return can_enter ? RowHover::Entered : RowHover::Unchanged;
            return submenu && watched == submenu ? RowHover::EnteredSubmenu : RowHover::Unchanged;
        case QEvent::Leave:
            return watched == row || (submenu && watched == submenu) ? RowHover::Left : RowHover::Unchanged;
        default:
            return RowHover::Unchanged;
    }
}

// Called by a row's enterEvent: the row watches the whole application from the first
// time the pointer comes over it. Everything its filter does follows from that (no
// submenu opens before), and every event of the process passes every application
// filter, so rows that watched from their construction would make a menu of N rows cost
// N squared to build and show. This first Enter is read as the filter would have read
// it; `watching` is the row's own note that it watches.
inline void WatchFromFirstEnter(QObject* row, bool* watching, QEvent* event)
{
    if (*watching) return;
    *watching = true;
    QCoreApplication::instance()->installEventFilter(row);
    row->eventFilter(row, event);
}

}  // namespace orvane
