/*
 * Keeps host items in one of two stores, places them and turns mouse events into calls on them. A
 * change to the active store ends in updateItemPos(), which lays out, lets updateRows() announce
 * the rows and fix the height, and emits ScanItemViewChanged last. Painting and hit tests share
 * ForEachShown(), so both skip items past the row limit. A slot may delete the view during a pass,
 * so callers touch no member after it.
 */
#include "scan_item_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <iterator>

namespace orvane {
namespace {

constexpr int kGridColumns = 12;

// Nulls are dropped here because the later loops dereference items unchecked.
template <typename Container>
void Store(Container& store, const Container& items, bool replace)
{
    if (replace) store.clear();
    std::copy_if(items.begin(), items.end(), std::back_inserter(store),
                 [](const ScanItemView::ItemPtr& item) { return item != nullptr; });
}

}  // namespace

// The algorithms take visit by value, so a visitor that gathers a result must capture it by
// reference, as getItemByPos() and IsShown() do.
template <typename Visit>
void ScanItemView::ForEachShown(Visit visit) const
{
    if (IsGrid()) {
        std::for_each(vec_items_.begin(), vec_items_.end(), visit);
        return;
    }
    const std::size_t count = std::min(list_shown_count_, list_items_.size());
    std::for_each(list_items_.begin(), std::next(list_items_.begin(), static_cast<std::ptrdiff_t>(count)),
                  visit);
}

ScanItemView::ScanItemView(QWidget* parent) : ScanItemView(ItemWidthFixedGrid, parent) {}

ScanItemView::ScanItemView(ItemWidthPolicy policy, QWidget* parent)
    : QWidget(parent), item_width_policy_(policy)
{
    setAttribute(Qt::WA_MouseTracking);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ScanItemView::InitItemWidthPolicy(ItemWidthPolicy policy)
{
    item_width_policy_ = policy;
}

void ScanItemView::SetItemHeight(int height)
{
    item_height_ = height;
}

void ScanItemView::SetSpace(int horizontal, int vertical)
{
    item_space_hor_ = horizontal;
    item_space_ver_ = vertical;
}

void ScanItemView::SetMaxDispalyRowCount(int rows)
{
    max_display_rows_ = rows;
}

void ScanItemView::UpdateItemLayout()
{
    updateItemPos();
}

void ScanItemView::InsertItems(const std::list<ItemPtr>& items, bool replace)
{
    if (IsGrid()) return;
    Store(list_items_, items, replace);
    updateItemPos();
}

void ScanItemView::InsertVecItems(const std::vector<ItemPtr>& items, bool replace)
{
    if (!IsGrid()) return;
    Store(vec_items_, items, replace);
    updateItemPos();
}

void ScanItemView::RemoveItem(const QVariant& key)
{
    const auto matches = [&key](const ItemPtr& item) { return item->Match(key); };
    if (IsGrid()) {
        const auto found = std::find_if(vec_items_.begin(), vec_items_.end(), matches);
        if (found != vec_items_.end()) vec_items_.erase(found);
    } else {
        const auto found = std::find_if(list_items_.begin(), list_items_.end(), matches);
        if (found != list_items_.end()) list_items_.erase(found);
    }
    updateItemPos();
}

// Walks the whole store, not just the shown part, so items beyond the row limit are reported too.
void ScanItemView::GetItemsData(std::list<QVariant>& out, int role)
{
    const auto append = [&out, role](const ItemPtr& item) { out.push_back(item->GetData(role)); };
    if (IsGrid()) {
        std::for_each(vec_items_.begin(), vec_items_.end(), append);
    } else {
        std::for_each(list_items_.begin(), list_items_.end(), append);
    }
}

// An emptied grid shrinks to height 0, while an emptied flow keeps one row, 38 pixels at the
// initial height and spacing.
void ScanItemView::ClearItems()
{
    if (IsGrid()) {
        vec_items_.clear();
    } else {
        list_items_.clear();
    }
    updateItemPos();
}

void ScanItemView::ReplaceFront(const std::list<ItemPtr>& items)
{
    Q_UNUSED(items)
}

void ScanItemView::mousePressEvent(QMouseEvent* event)
{
    // A local hold: the item's own code may remove it from the view.
    const ItemPtr target = hover_item_ ? hover_item_ : getItemByPos(event->pos());
    if (!target) return;
    QVariant value;
    if (target->HookMousePress(event->pos(), value)) emit sgnItemClicked(value);
}

void ScanItemView::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
}

void ScanItemView::mouseMoveEvent(QMouseEvent* event)
{
    const ItemPtr target = getItemByPos(event->pos());
    if (!target) {
        clearHover();
        return;
    }
    if (target != hover_item_) {
        // This must come before hover_item_ is overwritten, since clearHover() finds the old item
        // through that member.
        clearHover();
        hover_item_ = target;
        target->SetItemState(ScanItem::ItemStateHover);
        update(target->Rect());
    }
    if (target->HookMouseMove(event->pos(), mapToGlobal(event->pos()))) update(target->Rect());
    setCursor(Qt::PointingHandCursor);
}

void ScanItemView::leaveEvent(QEvent* event)
{
    clearHover();
    QWidget::leaveEvent(event);
}

void ScanItemView::paintEvent(QPaintEvent* event)
{
    {
        // The items share one painter with no save or restore between them, so a pen or transform
        // set by one Render() reaches the next.
        QPainter painter(this);
        ForEachShown([&painter](const ItemPtr& item) { item->Render(&painter); });
    }
    QWidget::paintEvent(event);
}

void ScanItemView::updateItemPos()
{
    if (IsGrid()) {
        LayOutGrid();
    } else {
        LayOutFlow();
    }
    // updateRows() emits a signal whose slot may delete this view. The second signal waits until
    // the height is set, so its slots see the new one.
    const QPointer<ScanItemView> alive(this);
    updateRows();
    if (!alive) return;
    emit ScanItemViewChanged();
}

void ScanItemView::updateRows()
{
    // Everything is read before the signal: its slot may delete the view.
    const int rows = row_count_;
    const QPointer<ScanItemView> alive(this);
    int height = 0;
    if (item_width_policy_ == ItemWidthFlowSpaced) {
        // Gaps lie only between rows: 3 rows of 38 with a vertical space of 4 give 3 * 38 + 2 * 4
        // = 122, where the other policies give 3 * 46 = 138.
        height = rows * item_height_ + std::max(rows - 1, 0) * item_space_ver_;
        emit SigRowCountChanged(rows, item_height_, item_space_ver_);
    } else {
        const int row_height = item_height_ + 2 * item_space_ver_;
        height = rows * row_height;
        emit sgnRowCountChanged(rows, row_height);
    }
    if (!alive) return;
    // Through 0, so that a layout above hears of the height even when it is the same.
    setFixedHeight(0);
    setFixedHeight(std::max(height, 0));
    update();
}

void ScanItemView::clearHover()
{
    if (!hover_item_) return;
    hover_item_->SetItemState(ScanItem::ItemStateNormal);
    update(hover_item_->Rect());
    hover_item_.reset();
    setCursor(Qt::ArrowCursor);
}

ScanItemView::ItemPtr ScanItemView::getItemByPos(const QPoint& pos)
{
    // While a button is held Qt also delivers moves from outside the widget, where an item lying
    // partly beyond the edge could otherwise match.
    if (item_height_ <= 0 || !rect().contains(pos)) return nullptr;
    // Later items are painted over earlier ones, so the last one that holds the point
    // is the one seen there.
    ItemPtr found;
    ForEachShown([&found, &pos](const ItemPtr& item) {
        if (item->Rect().contains(pos)) found = item;
    });
    return found;
}

bool ScanItemView::IsGrid() const
{
    return item_width_policy_ == ItemWidthFixedGrid;
}

void ScanItemView::LayOutGrid()
{
    // Every item moves and goes back to normal, so the hover ends with them.
    clearHover();
    for (std::size_t i = 0; i < vec_items_.size(); ++i) {
        const ItemPtr& item = vec_items_[i];
        // Item 14 goes to row 1, column 2; 38 wide, with a horizontal space of 4, it gets x = 38 *
        // 2 + 4 = 80.
        const int row = static_cast<int>(i) / kGridColumns;
        const int column = static_cast<int>(i) % kGridColumns;
        item->SetItemPos(QPoint(item->ItemSize().width() * column + item_space_hor_,
                                item_height_ * row + item_space_ver_));
        item->SetItemState(ScanItem::ItemStateNormal);
    }
    // Rounds up: 13 items give 24 / 12 = 2 rows, and none give 11 / 12 = 0.
    row_count_ = static_cast<int>((vec_items_.size() + kGridColumns - 1) / kGridColumns);
}

void ScanItemView::LayOutFlow()
{
    // The padded flow gives every item hs on both sides; the spaced one puts hs between
    // items, and an item fits when its own width does.
    const bool padded = item_width_policy_ == ItemWidthFlowPadded;
    const int lead = padded ? item_space_hor_ : 0;
    const int step = padded ? item_height_ + 2 * item_space_ver_ : item_height_ + item_space_ver_;
    const int available = width();

    // In a width of 100, with items 38 wide and a horizontal space of 10, the spaced flow puts two
    // at 0 and 48 and wraps the third, as 96 + 38 exceeds 100. The padded flow needs 58 for each,
    // so a row holds one, at x = 10.
    int used = 0;
    int row = 0;
    std::size_t placed = 0;
    for (const ItemPtr& item : list_items_) {
        const int item_width = item->ItemSize().width();
        const int advance = padded ? item_width + 2 * item_space_hor_ : item_width + item_space_hor_;
        const int needed = padded ? advance : item_width;
        if (used + needed > available) {
            // Rows count from 0, so a limit of 2 stops the filling when an item would leave row 1.
            // A limit of 0 or less never equals row + 1, so nothing stops it.
            if (row + 1 == max_display_rows_) break;
            ++row;
            used = 0;
        }
        item->SetItemPos(QPoint(used + lead, row * step));
        used += advance;
        ++placed;
    }
    row_count_ = row + 1;
    list_shown_count_ = placed;
    // This runs after list_shown_count_ is set, because IsShown() depends on it. An item removed,
    // replaced or pushed past the limit loses its hover here.
    if (hover_item_ && !IsShown(hover_item_)) clearHover();
}

bool ScanItemView::IsShown(const ItemPtr& item) const
{
    bool shown = false;
    ForEachShown([&shown, &item](const ItemPtr& candidate) { shown = shown || candidate == item; });
    return shown;
}

}  // namespace orvane
