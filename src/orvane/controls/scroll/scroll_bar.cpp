#include "scroll_bar.h"

#include "parent_event_watch_p.h"
#include "scroll_bar_mirror_p.h"
#include "shared_fusion_style_p.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>

namespace orvane {
namespace {

constexpr int kThickness = 10;
constexpr int kMinHandleLength = 20;
// Gap between the bar and the parent's edges.
constexpr int kEdgeGap = 1;
constexpr qreal kShown = 1.0;
constexpr qreal kFaded = 0.0;

}  // namespace

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent)
{
    setStyle(SharedFusionStyle());
    Setup();
}

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    Setup();
}

ScrollBar::~ScrollBar() = default;

void ScrollBar::Setup()
{
    mirror_ = std::make_unique<ScrollBarMirror>(this);
    if (orientation() == Qt::Vertical)
        setFixedWidth(kThickness);
    else
        setFixedHeight(kThickness);
    opacity_effect_ = new QGraphicsOpacityEffect(this);
    opacity_effect_->setOpacity(kFaded);
    setGraphicsEffect(opacity_effect_);
    hide();
    parent_watch_ = std::make_unique<ParentEventWatch>(this, this);
}

void ScrollBar::SetOriginalScrollBar(QScrollBar* original)
{
    mirror_->Attach(original, this, &ScrollBar::OnOriginalScrollBarRangeChanged,
                    &ScrollBar::OnOriginalScrollBarValueChanged, &ScrollBar::OnCurrentScrollBarValueChanged);
}

void ScrollBar::SetHorizontalOffset(int offset)
{
    horizontal_offset_ = offset;
}

void ScrollBar::SetVerticalOffset(int offset)
{
    vertical_offset_ = offset;
}

void ScrollBar::SetHideBarForever(bool hide_forever)
{
    hide_forever_ = hide_forever;
}

bool ScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Resize:
            if (watched == parentWidget()) PlaceAtParentEdge();
            break;
        case QEvent::Enter:
            if (watched == parentWidget() && maximum() > 0) SetOpacity(kShown);
            break;
        case QEvent::Leave:
            if (watched == parentWidget()) SetOpacity(kFaded);
            break;
        default:
            break;
    }
    return QScrollBar::eventFilter(watched, event);
}

void ScrollBar::resizeEvent(QResizeEvent* event)
{
    UpdatePageStep();
    QScrollBar::resizeEvent(event);
}

void ScrollBar::showEvent(QShowEvent* event)
{
    UpdatePageStep();
    QScrollBar::showEvent(event);
}

void ScrollBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        parent_watch_->Follow();
        if (parentWidget()) PlaceAtParentEdge();
    }
    QScrollBar::changeEvent(event);
}

void ScrollBar::OnOriginalScrollBarRangeChanged(int min, int max)
{
    if (!mirror_->Original()) return;
    setRange(min, max);
    UpdatePageStep();
    if (max != 0) {
        if (!hide_forever_) show();
        const QWidget* parent = parentWidget();
        SetOpacity(parent && parent->testAttribute(Qt::WA_UnderMouse) ? kShown : kFaded);
    } else {
        SetOpacity(kFaded);
        hide();
    }
}

void ScrollBar::OnOriginalScrollBarValueChanged(int value)
{
    mirror_->TakeOriginalValue(value);
}

void ScrollBar::OnCurrentScrollBarValueChanged(int value)
{
    mirror_->GiveOverlayValue(value);
}

void ScrollBar::UpdatePageStep()
{
    const QScrollBar* original = mirror_->Original();
    if (!original) return;
    const int length = orientation() == Qt::Vertical ? height() : width();
    setPageStep(RaisedPageStep(original->pageStep(), original->minimum(), original->maximum(), length,
                               kMinHandleLength));
}

void ScrollBar::PlaceAtParentEdge()
{
    if (IsInParentLayout(this)) return;
    const QWidget* parent = parentWidget();
    if (orientation() == Qt::Vertical) {
        move(horizontal_offset_ + parent->width() - width() - kEdgeGap, vertical_offset_ + kEdgeGap);
        const int length = parent->height() - (2 * vertical_offset_ + 2 * kEdgeGap);
        if (length > 0) setFixedHeight(length);
    } else {
        move(horizontal_offset_ + kEdgeGap, vertical_offset_ + parent->height() - height() - kEdgeGap);
        const int length = parent->width() - (2 * horizontal_offset_ + 2 * kEdgeGap);
        if (length > 0) setFixedWidth(length);
    }
}

void ScrollBar::SetOpacity(qreal opacity)
{
    opacity_effect_->setOpacity(opacity);
}

}  // namespace orvane
