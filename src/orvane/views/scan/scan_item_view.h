#pragma once

#include <orvane/orvane_export.h>
#include <orvane/views/scan/scan_item.h>

#include <QVariant>
#include <QWidget>

#include <list>
#include <memory>
#include <vector>

namespace orvane {

// A self-painting widget that lays out small host-defined items (ScanItem subclasses,
// 38 x 38 by default), passes hover and presses to them, and sizes its height to the
// rows it used. It has no model and no background of its own (it is translucent).
//
// Three width policies:
//   ItemWidthFixedGrid   12 columns; item i at (w * col + hs, ih * row + vs), where w
//                        is the item's own width; no row limit. Items live in a vector
//                        (InsertVecItems). Every layout pass sets every item back to
//                        normal and ends the hover.
//   ItemWidthFlowPadded  flowing rows, hs on both sides of each item, rows ih + 2 * vs
//                        apart. Items live in a list (InsertItems).
//   ItemWidthFlowSpaced  flowing rows, hs between items, rows ih + vs apart. Same list.
// (ih: SetItemHeight, 38 at first; hs and vs: SetSpace, 0 at first.) A flowing row
// takes items while they fit in the view's width; an item that does not fit starts the
// next row, even the first one. The flowing layouts fill at most
// SetMaxDispalyRowCount() rows (10 at first, 0 or less for no limit); the items that do
// not fit keep their last positions and are neither painted nor pointed at.
//
// Height and rows: the grid and the padded flow report sgnRowCountChanged(rows,
// ih + 2 * vs) and become rows * (ih + 2 * vs) high; the spaced flow reports
// SigRowCountChanged(rows, ih, vs) and becomes rows * ih + (rows - 1) * vs high. A
// flowing view has at least one row, an empty grid none.
//
// The view has no resize handler: after its width changes the owner calls
// UpdateItemLayout(). Changing the policy moves no item between the two stores; the
// items of the other store are then neither laid out nor painted.
//
// The item under the mouse is hovered (its state ItemStateHover, the cursor a pointing
// hand); a press with any button goes to the hovered item, or to the item at the press
// position. A removed or replaced item stops being hovered. Null items are not stored.
class ORVANE_EXPORT ScanItemView : public QWidget {
    Q_OBJECT
public:
    enum ItemWidthPolicy {
        ItemWidthFixedGrid = 0,
        ItemWidthFlowPadded = 1,
        ItemWidthFlowSpaced = 2,
    };

    using ItemPtr = std::shared_ptr<ScanItem>;

    explicit ScanItemView(QWidget* parent = nullptr);
    explicit ScanItemView(ItemWidthPolicy policy, QWidget* parent = nullptr);

    // Stores the policy only: no item moves between the stores and no layout runs.
    void InitItemWidthPolicy(ItemWidthPolicy policy);
    // These store; the next layout pass uses them.
    void SetItemHeight(int height);
    void SetSpace(int horizontal, int vertical);
    void SetMaxDispalyRowCount(int rows);

    void UpdateItemLayout();

    // Under the flowing policies only (the grid ignores it): replaces the items with
    // `items` or appends them, then lays out.
    void InsertItems(const std::list<ItemPtr>& items, bool replace);
    // Under the grid only (the flowing policies ignore it): the same for the grid.
    void InsertVecItems(const std::vector<ItemPtr>& items, bool replace);
    // Removes the first item of the current store whose Match(key) holds, then lays out
    // (also when none matched).
    void RemoveItem(const QVariant& key);
    // Appends each item's GetData(role), in store order, to `out`, which is not cleared.
    void GetItemsData(std::list<QVariant>& out, int role);
    // Empties the current store, then lays out.
    void ClearItems();
    // Has no effect.
    void ReplaceFront(const std::list<ItemPtr>& items);

signals:
    // At the end of every layout pass.
    void ScanItemViewChanged();
    // From the layout pass of the grid and the padded flow.
    void sgnRowCountChanged(int rowCnt, int rowHeight);
    // From the layout pass of the spaced flow.
    void SigRowCountChanged(int rowCnt, int rowHeight, int item_space_ver);
    // An item accepted a press and wrote `var`.
    void sgnItemClicked(QVariant var);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Does nothing, so releases are not passed on to the parent.
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // The layout pass: places the items, then updateRows, then ScanItemViewChanged.
    void updateItemPos();
    // Reports the rows and fixes the height to them.
    void updateRows();
    // Ends the hover: the item back to normal and repainted, the arrow cursor.
    void clearHover();
    // The item painted at `pos` (the one on top where items overlap), or null. A point
    // outside the view or in rows of no height finds none.
    ItemPtr getItemByPos(const QPoint& pos);

private:
    bool IsGrid() const;
    void LayOutGrid();
    void LayOutFlow();
    // Calls `visit` on each item that the last pass placed, in store order: the whole
    // grid, or the leading part of the list that fit in the row limit.
    template <typename Visit>
    void ForEachShown(Visit visit) const;
    bool IsShown(const ItemPtr& item) const;

    ItemWidthPolicy item_width_policy_ = ItemWidthFixedGrid;
    ItemPtr hover_item_;
    int row_count_ = 0;
    int item_height_ = 38;
    int item_space_hor_ = 0;
    int item_space_ver_ = 0;
    int max_display_rows_ = 10;
    std::vector<ItemPtr> vec_items_;
    std::list<ItemPtr> list_items_;
    // How many leading items of list_items_ the last flowing pass placed.
    std::size_t list_shown_count_ = 0;
};

}  // namespace orvane
