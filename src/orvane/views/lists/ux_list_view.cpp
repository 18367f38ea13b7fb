#include "ux_list_view.h"

#include "emission_hold_p.h"

#include <orvane/controls/scroll/ux_scroll_bar.h>

#include <QHeaderView>

namespace orvane {

UxListView::UxListView(QWidget* parent) : QTreeView(parent)
{
    scroll_bar_ = new UxScrollBar(Qt::Vertical, this);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_bar_->SetOriginalScrollBar(verticalScrollBar());

    setHeaderHidden(true);
    setIndentation(0);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAttribute(Qt::WA_MouseTracking);
    setSortingEnabled(true);
}

UxScrollBar* UxListView::GetVerticalScrollBar() const
{
    return scroll_bar_;
}

bool UxListView::viewportEvent(QEvent* event)
{
    EmissionHold hold(this);
    return QTreeView::viewportEvent(event);
}

void UxListView::keyPressEvent(QKeyEvent* event)
{
    EmissionHold hold(this);
    QTreeView::keyPressEvent(event);
}

}  // namespace orvane
