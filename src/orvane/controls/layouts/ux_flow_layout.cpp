#include "ux_flow_layout.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace orvane {
namespace {

// A spacing below 0: left to the environment.
constexpr int kNoSpacing = -1;

// The spacing between two items, from the style of the item's widget, or of the
// layout's widget for items without one.
int StyleSpacing(QLayoutItem* item, const QLayout* layout, Qt::Orientation orientation)
{
    const QWidget* widget = item->widget();
    if (!widget) widget = layout->parentWidget();
    QStyle* style = widget ? widget->style() : QApplication::style();
    return style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, orientation);
}

}  // namespace

UXFlowLayout::UXFlowLayout(QWidget* parent, int margin, int h_spacing, int v_spacing)
    : QLayout(parent), h_space_(h_spacing), v_space_(v_spacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

UXFlowLayout::UXFlowLayout(int margin, int h_spacing, int v_spacing)
    : h_space_(h_spacing), v_space_(v_spacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

UXFlowLayout::~UXFlowLayout()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

int UXFlowLayout::GetHorizontalSpacing() const
{
    if (h_space_ >= 0) return h_space_;
    return smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int UXFlowLayout::GetVerticalSpacing() const
{
    if (v_space_ >= 0) return v_space_;
    return smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

void UXFlowLayout::SetHorizontalSpacing(int spacing)
{
    h_space_ = spacing;
}

void UXFlowLayout::SetVerticalSpacing(int spacing)
{
    v_space_ = spacing;
}

void UXFlowLayout::addItem(QLayoutItem* item)
{
    item_list_.append(item);
}

int UXFlowLayout::count() const
{
    return item_list_.size();
}

QLayoutItem* UXFlowLayout::itemAt(int index) const
{
    return item_list_.value(index);
}

QLayoutItem* UXFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= item_list_.size()) return nullptr;
    return item_list_.takeAt(index);
}

Qt::Orientations UXFlowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

bool UXFlowLayout::hasHeightForWidth() const
{
    return true;
}

int UXFlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

QSize UXFlowLayout::minimumSize() const
{
    // Starts invalid (-1 x -1), so an empty layout measures its margins less one.
    QSize size;
    for (const QLayoutItem* item : item_list_) size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize UXFlowLayout::sizeHint() const
{
    return minimumSize();
}

void UXFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

int UXFlowLayout::doLayout(const QRect& rect, bool test_only) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect area = rect.adjusted(left, top, -right, -bottom);
    int x = area.x();
    int y = area.y();
    int row_height = 0;

    for (QLayoutItem* item : item_list_) {
        int space_x = GetHorizontalSpacing();
        if (space_x < 0) space_x = StyleSpacing(item, this, Qt::Horizontal);
        int space_y = GetVerticalSpacing();
        if (space_y < 0) space_y = StyleSpacing(item, this, Qt::Vertical);

        const QSize hint = item->sizeHint();
        int next_x = x + hint.width() + space_x;
        // A row is broken only once it holds an item, so a too-wide item stands alone.
        if (next_x - space_x > area.right() && row_height > 0) {
            x = area.x();
            y = y + row_height + space_y;
            next_x = x + hint.width() + space_x;
            row_height = 0;
        }
        if (!test_only) item->setGeometry(QRect(QPoint(x, y), hint));
        x = next_x;
        row_height = std::max(row_height, hint.height());
    }
    return y + row_height - rect.y() + bottom;
}

int UXFlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject* owner = parent();
    if (!owner) return kNoSpacing;
    if (owner->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    // A layout may also be given a plain object as its parent.
    if (const auto* layout = qobject_cast<const QLayout*>(owner)) return layout->spacing();
    return kNoSpacing;
}

}  // namespace orvane
