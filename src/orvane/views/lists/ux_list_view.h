#pragma once

#include <orvane/orvane_export.h>

#include <QTreeView>

namespace orvane {

class UxScrollBar;

// The flat list of the themed set: a QTreeView set up to look and scroll like a list
// (no header, no indentation, per-pixel scrolling, no editing, mouse tracking, sorting
// on), with the overlay UxScrollBar in place of the native vertical bar, whose policy
// is Qt::ScrollBarAlwaysOff. Pair it with a UxListViewItemDelegate and SetView().
//
// Deleting from a slot: what a press, release, move or key makes the delegate emit goes
// out once the view has finished handling that event, so its slots may delete the view
// or its window. Qt's own pressed, clicked, activated, doubleClicked and entered are
// sent from inside Qt's handling: a slot connected to them must delete with deleteLater.
class ORVANE_EXPORT UxListView : public QTreeView {
    Q_OBJECT
public:
    explicit UxListView(QWidget* parent = nullptr);

    // The overlay bar, a child of the view.
    UxScrollBar* GetVerticalScrollBar() const;

protected:
    // Both hold back what the event makes the delegate emit until its handling is over.
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    UxScrollBar* scroll_bar_ = nullptr;
};

}  // namespace orvane
