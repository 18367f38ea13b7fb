#pragma once

#include <QRect>
#include <QSize>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace orvane {

// The column of a Menu's rows, and of a combo list's choices: a vertical box that can be
// cut to a height, its rows then scrolled inside it, and to a width. It asks for no more
// than the cut size, lays the rows out at their full height and shifts them by the
// scroll offset; the container clips what lies outside, a row wider than the cut width
// included. The rows stay the container's children and items of this layout.
class MenuColumn : public QVBoxLayout {
public:
    explicit MenuColumn(QWidget* parent) : QVBoxLayout(parent) {}

    // 0 or less: no cut. Scrolls back to the top.
    void SetHeightLimit(int limit)
    {
        limit_ = limit;
        offset_ = 0;
        invalidate();
    }

    // 0 or less: no cut.
    void SetWidthLimit(int limit)
    {
        width_limit_ = limit;
        invalidate();
    }

    // Scrolls by `delta` pixels (positive: towards the last row), as far as there is more
    // to show; false when nothing moved.
    bool ScrollBy(int delta)
    {
        const int offset = std::clamp(offset_ + delta, 0, MaxOffset(visible_.height()));
        if (offset == offset_) return false;
        offset_ = offset;
        LayOut();
        return true;
    }

    // Scrolls by the wheel's `angle_delta` (eighths of a degree, positive away from the
    // user, towards the first row): three rows of `row_height` a notch.
    bool ScrollByWheel(int angle_delta, int row_height)
    {
        return ScrollBy(-angle_delta * kRowsPerNotch * row_height / kWheelNotch);
    }

    // Scrolls as little as brings all of `row`, a widget of the column, into view.
    void Reveal(const QWidget* row)
    {
        if (!IsCut()) return;
        const QRect inside = visible_.marginsRemoved(contentsMargins());
        const QRect place = row->geometry();
        if (place.top() < inside.top()) {
            ScrollBy(place.top() - inside.top());
        } else if (place.bottom() > inside.bottom()) {
            ScrollBy(std::min(place.bottom() - inside.bottom(), place.top() - inside.top()));
        }
    }

    bool IsCut() const { return FullHeight() > visible_.height() || offset_ > 0; }

    QSize sizeHint() const override { return Cut(QVBoxLayout::sizeHint()); }
    QSize minimumSize() const override { return Cut(QVBoxLayout::minimumSize()); }

    void setGeometry(const QRect& rect) override
    {
        visible_ = rect;
        offset_ = std::clamp(offset_, 0, MaxOffset(rect.height()));
        LayOut();
    }

private:
    int FullHeight() const { return QVBoxLayout::sizeHint().height(); }
    int MaxOffset(int visible_height) const { return std::max(0, FullHeight() - visible_height); }

    QSize Cut(QSize size) const
    {
        if (limit_ > 0) size.setHeight(std::min(size.height(), limit_));
        if (width_limit_ > 0) size.setWidth(std::min(size.width(), width_limit_));
        return size;
    }

    // Uncut, as any vertical box; cut, the rows at their full height, moved up by the
    // offset. They are placed directly: a layout item would not take a place above its
    // layout's top.
    void LayOut()
    {
        if (!IsCut()) {
            QVBoxLayout::setGeometry(visible_);
            return;
        }
        QLayout::setGeometry(visible_);
        const QRect inside = visible_.marginsRemoved(contentsMargins());
        int y = inside.top() - offset_;
        bool first = true;
        for (int i = 0; i < count(); ++i) {
            QLayoutItem* item = itemAt(i);
            if (item->isEmpty()) continue;
            if (!first) y += spacing();
            first = false;
            const int height = item->sizeHint().height();
            const QRect place(inside.left(), y, std::min(inside.width(), item->maximumSize().width()),
                              height);
            if (QWidget* widget = item->widget()) {
                widget->setGeometry(place);
            } else {
                item->setGeometry(place);
            }
            y += height;
        }
    }

    // One notch of the wheel, in eighths of a degree.
    static constexpr int kWheelNotch = 120;
    static constexpr int kRowsPerNotch = 3;

    int limit_ = 0;
    int width_limit_ = 0;
    int offset_ = 0;
    QRect visible_;
};

}  // namespace orvane
