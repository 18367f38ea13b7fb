/*
 * Keeps an overlay scroll bar in step with a native one and pinned to an edge of its parent. The
 * original's range and value changes arrive in private slots through the mirror, which also
 * carries the overlay's own value changes back. The parent watch feeds the parent's events to
 * eventFilter(), where a resize places the bar and an enter or leave recolours it. Placement can
 * change the bar's length, and the resize event that follows recomputes the page step from it.
 */
#include "ux_scroll_bar.h"

#include "parent_event_watch_p.h"
#include "scroll_bar_mirror_p.h"
#include "shared_fusion_style_p.h"

#include <orvane/look/style_manager.h>
#include <orvane/utils/widget_functions.h>

#include <QEvent>

namespace orvane {
namespace {

constexpr int kThickness = 10;
constexpr int kSingleStepsPerPage = 10;

// Four tabs end each rule.
const char kHandleSheet[] =
    "orvane--UxScrollBar::handle { background: %1;} \t\t\t\t"
    "orvane--UxScrollBar::handle:hover { background: %2;} \t\t\t\t";
const char kHiddenHandleSheet[] = "orvane--UxScrollBar::handle { background: transparent;}";

const char kLightHandle[] = "rgba(0, 0, 0, 0.12)";
const char kLightHandleHover[] = "rgba(0, 0, 0, 0.2)";
const char kDarkHandle[] = "rgba(255, 255, 255, 0.12)";
const char kDarkHandleHover[] = "rgba(255, 255, 255, 0.2)";

}  // namespace

UxScrollBar::UxScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent),
      mirror_(std::make_unique<ScrollBarMirror>(this)),
      orientation_(orientation)
{
    setStyle(SharedFusionStyle());
    hide();
    if (orientation_ == Qt::Vertical)
        setFixedWidth(kThickness);
    else
        setFixedHeight(kThickness);
    OnColorTypesChanged();
    // Queued, so the slot runs from the event loop and reads the colour types as they stand then.
    connect(StyleManager::GetInstance(), &StyleManager::SignalColorTypesChanged, this,
            &UxScrollBar::OnColorTypesChanged, Qt::QueuedConnection);
    // changeEvent() uses the watch without a null check, so it must exist before the bar can be
    // re-parented.
    parent_watch_ = std::make_unique<ParentEventWatch>(this, this);
}

// Defined here because the header only forward-declares the two classes held by unique_ptr.
UxScrollBar::~UxScrollBar() = default;

void UxScrollBar::SetOriginalScrollBar(QScrollBar* original)
{
    mirror_->Attach(original, this, &UxScrollBar::OnOriginalScrollBarRangeChanged,
                    &UxScrollBar::OnOriginalScrollBarValueChanged,
                    &UxScrollBar::OnCurrentScrollBarValueChanged);
}

void UxScrollBar::SetHorizontalOffset(int offset)
{
    horizontal_offset_ = offset;
}

bool UxScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
            if (watched == parentWidget()) OnColorTypesChanged();
            break;
        case QEvent::Resize:
            if (watched == parentWidget()) PlaceAtParentEdge();
            break;
        default:
            break;
    }
    return QScrollBar::eventFilter(watched, event);
}

void UxScrollBar::resizeEvent(QResizeEvent* event)
{
    UpdateStep();
    QScrollBar::resizeEvent(event);
}

void UxScrollBar::showEvent(QShowEvent* event)
{
    // A changed page step of the original emits no signal, so it is read again at each show.
    UpdateStep();
    QScrollBar::showEvent(event);
}

void UxScrollBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        parent_watch_->Follow();
        if (parentWidget()) PlaceAtParentEdge();
    }
    QScrollBar::changeEvent(event);
}

void UxScrollBar::OnOriginalScrollBarRangeChanged(int min, int max)
{
    setRange(min, max);
    UpdateStep();
    setVisible(max > 0);
    // The cursor may already be over the parent when the bar appears, with no enter event to come.
    OnColorTypesChanged();
}

void UxScrollBar::OnOriginalScrollBarValueChanged(int value)
{
    mirror_->TakeOriginalValue(value);
}

void UxScrollBar::OnCurrentScrollBarValueChanged(int value)
{
    mirror_->GiveOverlayValue(value);
}

void UxScrollBar::OnColorTypesChanged()
{
    QString sheet;
    if (IsUnderMouse(parentWidget(), true)) {
        const bool light =
            StyleManager::GetInstance()->GetColorTypes().second == StyleManager::NeutralColorLight;
        sheet = QString::fromLatin1(kHandleSheet)
                    .arg(QLatin1String(light ? kLightHandle : kDarkHandle),
                         QLatin1String(light ? kLightHandleHover : kDarkHandleHover));
    } else {
        sheet = QString::fromLatin1(kHiddenHandleSheet);
    }
    // Setting a sheet re-polishes the bar even when the text is the same.
    if (sheet != styleSheet()) setStyleSheet(sheet);
}

// The handle takes pageStep / (range + pageStep) of the track: a page step of 400 over a range of
// 10000 gives about 15 pixels of 400, below the minimum of 20, so the page step is raised. The
// single step comes from the original's unraised value, here 40.
void UxScrollBar::UpdateStep()
{
    const QScrollBar* original = mirror_->Original();
    if (!original) return;
    const bool vertical = orientation_ == Qt::Vertical;
    const int page_step = original->pageStep();
    setPageStep(RaisedPageStep(page_step, original->minimum(), original->maximum(),
                               vertical ? height() : width(),
                               vertical ? min_vertical_handle_length_ : min_horizontal_handle_length_));
    setSingleStep(page_step / kSingleStepsPerPage);
}

// Needs a parent. In a parent of 300 x 200 with the default offsets, a vertical bar goes to (288,
// 2) and is 196 high; a horizontal one goes to (2, 188) and is 296 wide.
void UxScrollBar::PlaceAtParentEdge()
{
    if (IsInParentLayout(this)) return;
    const QWidget* parent = parentWidget();
    if (orientation_ == Qt::Vertical) {
        move(parent->width() - horizontal_offset_ - width(), vertical_offset_);
        const int length = parent->height() - 2 * vertical_offset_;
        // A parent no higher than both insets together leaves the bar its previous length.
        if (length > 0) setFixedHeight(length);
    } else {
        move(horizontal_offset_, parent->height() - vertical_offset_ - height());
        const int length = parent->width() - 2 * horizontal_offset_;
        if (length > 0) setFixedWidth(length);
    }
}

}  // namespace orvane
