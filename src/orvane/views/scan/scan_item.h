#pragma once

#include <orvane/orvane_export.h>

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVariant>

class QPainter;

namespace orvane {

// One item of a ScanItemView: an icon, a thumbnail, a tag. A host subclass paints the
// item and decides what pointing at it and pressing it mean; the view only places it
// (SetItemPos), marks it hovered or not (SetItemState) and asks it about the mouse.
// Items are plain objects, not QObjects, shared between the host and the view through
// std::shared_ptr.
class ORVANE_EXPORT ScanItem {
public:
    enum ItemState {
        ItemStateNormal = 0,  // not under the mouse
        ItemStateHover = 1,   // under the mouse
    };

    ScanItem() = default;
    ScanItem(const ScanItem&) = default;
    ScanItem& operator=(const ScanItem&) = default;
    virtual ~ScanItem() = default;

    // Paints the item at Rect() with the view's painter. The base paints nothing.
    virtual void Render(QPainter* painter);
    // Where the item lies in view coordinates: its position and ItemSize().
    virtual QRect Rect();
    // 38 x 38 unless a subclass says otherwise.
    virtual QSize ItemSize();
    // The mouse moved over the hovered item, at `pos` in view and `global_pos` in global
    // coordinates; true asks the view to repaint the item. The base returns false.
    virtual bool HookMouseMove(const QPoint& pos, const QPoint& global_pos);
    // A press on the item at `pos` in view coordinates; true makes the view emit
    // sgnItemClicked with what the item wrote into `value`. The base returns false.
    virtual bool HookMousePress(const QPoint& pos, QVariant& value);
    // Whether the item is the one that ScanItemView::RemoveItem(key) means. The base
    // returns false.
    virtual bool Match(const QVariant& key);

    // The value stored under `role`, or an invalid QVariant; never adds an entry.
    QVariant GetData(int role) const;
    // Stores or replaces the value under `role`.
    void SetData(const QVariant& value, int role);
    void SetItemPos(const QPoint& position);
    void SetItemState(ItemState new_state);

protected:
    ItemState state = ItemStateNormal;
    QPoint pos;  // top-left corner in view coordinates
    QHash<int, QVariant> data;
};

}  // namespace orvane
