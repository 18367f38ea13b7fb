#include "sort_filter_list_view.h"

#include "emission_hold_p.h"

#include <orvane/controls/scroll/scroll_bar.h>

namespace orvane {

SortFilterListView::SortFilterListView(QWidget* parent) : QTreeView(parent)
{
    scroll_bar_ = new ScrollBar(this);
    setFrameShape(QFrame::NoFrame);
    setHeaderHidden(true);
    setIndentation(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAttribute(Qt::WA_MouseTracking);
    setSortingEnabled(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_bar_->SetOriginalScrollBar(verticalScrollBar());
}

bool SortFilterListView::viewportEvent(QEvent* event)
{
    EmissionHold hold(this);
    return QTreeView::viewportEvent(event);
}

void SortFilterListView::keyPressEvent(QKeyEvent* event)
{
    EmissionHold hold(this);
    QTreeView::keyPressEvent(event);
}

void SortFilterListView::SetDirectionKeyEnabled(bool enabled)
{
    direction_key_enabled_ = enabled;
}

void SortFilterListView::OnUpKeyPressed()
{
    if (!direction_key_enabled_) return;
    SetCurrentRow(currentIndex().row() - 1);
}

void SortFilterListView::OnDownKeyPressed()
{
    if (!direction_key_enabled_) return;
    SetCurrentRow(currentIndex().row() + 1);
}

// `row` may lie one step outside the rows (or two above, with no current row): it
// wraps around to the other end.
void SortFilterListView::SetCurrentRow(int row)
{
    QAbstractItemModel* const list = model();
    if (!list) return;
    const int row_count = list->rowCount();
    if (row_count <= 0) return;
    if (row < 0) {
        row = row_count - 1;
    } else if (row >= row_count) {
        row = 0;
    }
    setCurrentIndex(list->index(row, 0));
}

}  // namespace orvane
