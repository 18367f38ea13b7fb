#include "scroll_content_widget.h"

#include "scroll_bar.h"

#include <orvane/utils/layout_functions.h>

#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace orvane {
namespace {

const QColor kTransparent(0, 255, 0, 0);
constexpr int kStepsPerNotch = 5;
// The content widget of a column stays this much narrower than the scroll area.
constexpr int kColumnWidthReserve = 2;

QWidget* NewBackground()
{
    auto* background = new QWidget;
    background->setObjectName(QStringLiteral("scroll_content_bg"));
    quSetBackgroundColor(background, kTransparent);
    return background;
}

// Where a visible range `extent` long, now starting at `start`, must start for the span
// from `first` to `last` (inclusive) to show: as little movement as will do, the span's
// centre in the middle when it is longer than the range.
int StartToShow(int start, int extent, int first, int last)
{
    if (last - first + 1 > extent) return (first + last) / 2 - extent / 2;
    if (last > start + extent - 1) return last - extent + 1;
    if (first < start) return first;
    return start;
}

}  // namespace

ScrollContentWidget::ScrollContentWidget(QWidget* parent) : QWidget(parent), background_(NewBackground())
{
    scroll_area_ = new QScrollArea(this);
    SetUpScrollArea(QSizePolicy::Fixed);
    scroll_area_->setFrameShape(QFrame::NoFrame);
    scroll_bar_ = new ScrollBar(scroll_area_);
    scroll_bar_->installEventFilter(this);
    scroll_bar_->SetOriginalScrollBar(scroll_area_->verticalScrollBar());
    ForgetKeptWidgetOnUserScroll();
    quSetBackgroundColor(scroll_area_, kTransparent);
    setObjectName(QStringLiteral("ScrollContentWidget"));
}

ScrollContentWidget::ScrollContentWidget(LayoutDirection direction, QWidget* parent)
    : QWidget(parent), background_(NewBackground()), direction_(direction)
{
    scroll_area_ = new QScrollArea(this);
    SetUpScrollArea(QSizePolicy::Expanding);
    quSetBackgroundColor(scroll_area_, kTransparent);
    scroll_bar_ = new ScrollBar(direction_ != LayoutHorizontal ? Qt::Vertical : Qt::Horizontal, scroll_area_);
    scroll_bar_->installEventFilter(this);
    ForgetKeptWidgetOnUserScroll();
    setObjectName(QStringLiteral("ScrollContentWidget"));
    SetDirectrion(direction_);
}

ScrollContentWidget::~ScrollContentWidget()
{
    // The added widgets die with the content widget, after this object's members.
    for (QWidget* widget : qAsConst(widgets_)) disconnect(widget, nullptr, this, nullptr);
}

void ScrollContentWidget::SetUpScrollArea(QSizePolicy::Policy vertical_policy)
{
    scroll_area_->setSizePolicy(QSizePolicy::Expanding, vertical_policy);
    scroll_area_->setWidget(background_);
    scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The wheel over the content would reach the scroll area's own hidden bar first, and
    // the wheel over the overlay bar that bar itself: both scroll by a native step.
    scroll_area_->viewport()->installEventFilter(this);
}

void ScrollContentWidget::AddWidget(QWidget* widget)
{
    if (!widget) return;
    widget->setParent(background_);
    QLayout* layout = quGetOrCreateBoxLayout(background_, direction_ == LayoutVertical, 0, 0);
    // A widget destroyed or a layout replaced since the last addition leaves fewer items
    // than additions; never insert past the end.
    const int index = qMin(next_index_, layout->count());
    quInsertToLayout(layout, index, widget, 1, Qt::AlignCenter, 0);
    next_index_ = index + 1;
    widget->show();
    background_->adjustSize();
    widgets_.append(widget);
    connect(widget, &QObject::destroyed, this, &ScrollContentWidget::OnWidgetDestroyed, Qt::UniqueConnection);
}

void ScrollContentWidget::RemoveWidget(QWidget* widget)
{
    if (!widget || !widgets_.contains(widget)) return;
    widgets_.removeAll(widget);
    disconnect(widget, &QObject::destroyed, this, &ScrollContentWidget::OnWidgetDestroyed);
    if (QLayout* layout = background_->layout()) {
        if (layout->indexOf(widget) >= 0) {
            layout->removeWidget(widget);
            next_index_ = qMax(0, next_index_ - 1);
        }
    }
    widget->hide();
    background_->adjustSize();
}

void ScrollContentWidget::OnWidgetDestroyed(QObject* object)
{
    // The widget is half destroyed: compare addresses only.
    widgets_.erase(
        std::remove_if(widgets_.begin(), widgets_.end(),
                       [object](QWidget* widget) { return static_cast<QObject*>(widget) == object; }),
        widgets_.end());
}

void ScrollContentWidget::AdjustBgSize()
{
    background_->adjustSize();
}

void ScrollContentWidget::ScrollToWidget(QWidget* widget, int xmargin, int ymargin)
{
    if (!widget || !background_->isAncestorOf(widget)) return;
    kept_in_view_ = widget;
    kept_in_view_margins_ = QSize(xmargin, ymargin);
    BringKeptWidgetIntoView();
}

void ScrollContentWidget::BringKeptWidgetIntoView()
{
    QWidget* widget = kept_in_view_;
    // Hidden, the scroll area has neither its size nor its range yet: the next show does
    // it. A widget hidden in the content (removed, say) has no place to show.
    if (!widget || !isVisible() || !widget->isVisibleTo(background_)) return;
    QRect wanted(widget->mapTo(background_, QPoint(0, 0)), widget->size());
    const QRect visible(-background_->pos(), scroll_area_->viewport()->size());
    if (visible.contains(wanted)) return;
    wanted.adjust(-kept_in_view_margins_.width(), -kept_in_view_margins_.height(),
                  kept_in_view_margins_.width(), kept_in_view_margins_.height());

    // Computed on the content's own coordinates; right to left, the horizontal bar counts
    // from the right end (its value 0 shows the content's right edge).
    QScrollBar* horizontal = scroll_area_->horizontalScrollBar();
    const int left = StartToShow(visible.left(), visible.width(), wanted.left(), wanted.right());
    if (left != visible.left())
        horizontal->setValue(scroll_area_->isRightToLeft() ? horizontal->maximum() - left : left);
    const int top = StartToShow(visible.top(), visible.height(), wanted.top(), wanted.bottom());
    if (top != visible.top()) scroll_area_->verticalScrollBar()->setValue(top);
}

void ScrollContentWidget::ForgetKeptWidgetOnUserScroll()
{
    // A drag or click on the overlay bar, or the keys on the scroll area, choose another
    // view (the bars' values set from code trigger no action).
    for (QScrollBar* bar : {static_cast<QScrollBar*>(scroll_bar_), scroll_area_->horizontalScrollBar(),
                            scroll_area_->verticalScrollBar()})
        connect(bar, &QAbstractSlider::actionTriggered, this, [this] { kept_in_view_ = nullptr; });
}

void ScrollContentWidget::ScheduleKeepInView()
{
    if (!kept_in_view_ || keep_in_view_scheduled_) return;
    keep_in_view_scheduled_ = true;
    // Once the layout pass under way has given the scroll area its size and range.
    QTimer::singleShot(0, this, [this] {
        keep_in_view_scheduled_ = false;
        BringKeptWidgetIntoView();
    });
}

void ScrollContentWidget::SetBgColor(const QColor& color)
{
    quSetBackgroundColor(this, color);
    quSetBackgroundColor(scroll_area_, color);
    quSetBackgroundColor(background_, color);
}

void ScrollContentWidget::SetDirectrion(LayoutDirection direction)
{
    direction_ = direction;
    const bool column = direction == LayoutVertical;
    scroll_bar_->SetOriginalScrollBar(column ? scroll_area_->verticalScrollBar()
                                             : scroll_area_->horizontalScrollBar());
    QLayout* layout = quGetOrCreateBoxLayout(this, column, 0, 0);
    if (layout->indexOf(scroll_area_) < 0) {
        // From now on the layout sizes the scroll area; a size fixed before would
        // become this widget's minimum.
        scroll_area_->setMinimumSize(0, 0);
        scroll_area_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        layout->addWidget(scroll_area_);
    }
    if (direction == LayoutHorizontal)
        background_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    else
        background_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    background_->show();
    scroll_area_->show();
}

void ScrollContentWidget::SetScrollVisible(bool visible)
{
    scroll_bar_->SetHideBarForever(!visible);
}

void ScrollContentWidget::SetBaseScrollStep(int step)
{
    base_scroll_step_ = step;
}

QScrollArea* ScrollContentWidget::GetScrollArea()
{
    return scroll_area_;
}

void ScrollContentWidget::doScroll(bool forward, int steps)
{
    if (!scroll_bar_) return;
    const int distance = steps * base_scroll_step_;
    scroll_bar_->setValue(scroll_bar_->value() + (forward ? distance : -distance));
}

bool ScrollContentWidget::ScrollByWheel(const QWheelEvent* event)
{
    // The dominant direction of the turn, as one number.
    const QPoint angle = event->angleDelta();
    const int delta = std::abs(angle.x()) > std::abs(angle.y()) ? angle.x() : angle.y();
    if (delta == 0 || !scroll_bar_) return false;
    // The content's place, not the overlay's value: the overlay may still hold a range
    // its original no longer has.
    const QPoint before = background_->pos();
    const int overlay_before = scroll_bar_->value();
    doScroll(delta < 0, kStepsPerNotch);
    if (background_->pos() != before) {
        // The user has chosen another view.
        kept_in_view_ = nullptr;
        return true;
    }
    // Nothing moved: the overlay goes back to where the content is, or it would pull the
    // content by the difference once the original's range grows.
    const QSignalBlocker quiet(scroll_bar_);
    scroll_bar_->setValue(overlay_before);
    return false;
}

bool ScrollContentWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Wheel: {
            if (watched != scroll_area_->viewport() && watched != scroll_bar_) return false;
            // The filter sees the turn before Qt drops it for a disabled widget: left to
            // Qt, it goes on to the enabled widgets around, as any disabled widget's does.
            if (!isEnabled()) return false;
            // Never to the native bars. A turn that moved nothing, at either end, stays
            // ignored and so goes on to the widgets around.
            auto* wheel = static_cast<QWheelEvent*>(event);
            wheel->setAccepted(ScrollByWheel(wheel));
            return true;
        }
        case QEvent::Resize:
            if (watched == scroll_area_->viewport()) ScheduleKeepInView();
            return false;
        default:
            return false;
    }
}

void ScrollContentWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ScheduleKeepInView();
}

void ScrollContentWidget::wheelEvent(QWheelEvent* event)
{
    event->setAccepted(ScrollByWheel(event));
}

void ScrollContentWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Laid out, the scroll area already has this widget's size; fixing it would keep
    // this widget from ever getting smaller.
    if (!layout() || layout()->indexOf(scroll_area_) < 0) scroll_area_->setFixedSize(event->size());
    // Never below zero: squeezed to nothing, the scroll area's frame leaves a negative
    // contents rectangle and no room for the reserve.
    if (direction_ != LayoutHorizontal) {
        background_->setFixedWidth(std::max(0, scroll_area_->contentsRect().width() - kColumnWidthReserve));
        for (QWidget* widget : qAsConst(widgets_)) widget->setFixedWidth(background_->width());
    } else {
        background_->setFixedHeight(std::max(0, scroll_area_->contentsRect().height()));
        for (QWidget* widget : qAsConst(widgets_)) widget->setFixedHeight(background_->height());
    }
}

}  // namespace orvane
