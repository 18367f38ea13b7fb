/*
 * Supplies the inert defaults of an item, which paints nothing, matches no key and declines the
 * mouse, and holds its position, state and role data.
 */
#include "scan_item.h"

namespace orvane {
namespace {

constexpr QSize kDefaultItemSize(38, 38);

}  // namespace

void ScanItem::Render(QPainter* painter)
{
    Q_UNUSED(painter)
}

QRect ScanItem::Rect()
{
    // ItemSize() is virtual, so a subclass that overrides only the size also changes the area the
    // view hit-tests and repaints.
    return QRect(pos, ItemSize());
}

QSize ScanItem::ItemSize()
{
    return kDefaultItemSize;
}

bool ScanItem::HookMouseMove(const QPoint& pos, const QPoint& global_pos)
{
    Q_UNUSED(pos)
    Q_UNUSED(global_pos)
    return false;
}

bool ScanItem::HookMousePress(const QPoint& pos, QVariant& value)
{
    Q_UNUSED(pos)
    Q_UNUSED(value)
    return false;
}

bool ScanItem::Match(const QVariant& key)
{
    Q_UNUSED(key)
    return false;
}

QVariant ScanItem::GetData(int role) const
{
    return data.value(role);
}

void ScanItem::SetData(const QVariant& value, int role)
{
    data.insert(role, value);
}

void ScanItem::SetItemPos(const QPoint& position)
{
    pos = position;
}

void ScanItem::SetItemState(ItemState new_state)
{
    state = new_state;
}

}  // namespace orvane
