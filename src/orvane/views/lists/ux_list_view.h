#pragma once

#include <orvane/orvane_export.h>

#include <QTreeView>

namespace orvane {

class UxScrollBar;

// The flat list of the themed set: a QTreeView set up to look and scroll like a list
// (no header, no indentation, per-pixel scrolling, no editing, mouse tracking, sorting
// on), with the overlay UxScrollBar in place of the native vertical bar, whose policy
// is Qt::ScrollBarAlwaysOff. Pair it with a UxListViewItemDelegate and SetView().
class ORVANE_EXPORT UxListView : public QTreeView {
    Q_OBJECT
public:
    explicit UxListView(QWidget* parent = nullptr);

    // The overlay bar, a child of the view.
    UxScrollBar* GetVerticalScrollBar() const;

private:
    UxScrollBar* scroll_bar_ = nullptr;
};

}  // namespace orvane
