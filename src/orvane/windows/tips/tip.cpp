#include "tip.h"

#include "shared_tip_p.h"

#include <orvane/utils/screen_placement_p.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/utils/text_width_on_screen_p.h>

#include <QLabel>
#include <QVBoxLayout>

namespace orvane {
namespace {

constexpr int kRadius = 2;
// Between the anchor's bottom edge and the body's top edge.
constexpr int kAnchorGap = 8;

using SharedPlainTip = SharedTip<Tip>;

}  // namespace

Tip::Tip(QWidget* parent) : RoundShadowFrame(parent)
{
    label_ = new QLabel;
    setWindowFlags(windowFlags() | Qt::ToolTip);
    SetSizeAdaptive(true);
    SetRadius(kRadius);
    auto* layout = new QVBoxLayout(GetContainer());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(label_);
}

void Tip::Show(const Params& params)
{
    SetShadowWidths(params.shadow_widths);
    label_->setContentsMargins(params.content_margins);
    label_->setText(params.text);
    const QMargins sw = GetShadowWidths();
    FitText(params, sw);
    if (params.x != 0 || params.y != 0) {
        // The body's top-left corner on the point; where that has no room, its bottom or
        // right edge.
        const QPoint point(params.x, params.y);
        const QPoint start(point.x() - sw.left(), point.y() - sw.top());
        const QPoint flipped(point.x() + sw.right() - width(), point.y() + sw.bottom() - height());
        move(PlaceOnScreen(point, start, flipped, size(), sw).pos);
    }
    show();
    if (params.anchor) {
        const QPoint anchor_pos = params.anchor->mapToGlobal(QPoint(0, 0));
        const QSize anchor_size = params.anchor->size();
        const int x = anchor_pos.x() + anchor_size.width() / 2 - width() / 2 - sw.left();
        // The body 8 pixels below the anchor; where that has no room, 8 pixels above it.
        const int below = anchor_pos.y() + anchor_size.height() - sw.top() + kAnchorGap;
        const int above = anchor_pos.y() - kAnchorGap - (height() - sw.bottom());
        const QPoint centre = params.anchor->mapToGlobal(params.anchor->rect().center());
        move(PlaceOnScreen(centre, QPoint(x, below), QPoint(x, above), size(), sw).pos);
    }
}

// One line as wide as the text, unless the body would then be wider than the screen it
// shows on: then the text wraps within the screen's width and the tip grows in height.
void Tip::FitText(const Params& params, const QMargins& shadow)
{
    label_->setWordWrap(false);
    label_->setMinimumWidth(0);
    label_->setMaximumWidth(QWIDGETSIZE_MAX);
    // A new text reaches the frame's size through posted layout requests, which a tip
    // that already shows would get only after it has been placed: settle it now, inside
    // out, so that it is measured and placed by the size it takes.
    SettleLayouts(this);
    QPoint screen_point = ScreenPointFor(this, params.anchor);
    if (!params.anchor && (params.x != 0 || params.y != 0)) screen_point = QPoint(params.x, params.y);
    const int text_width = TextWidthOnScreen(this, label_->sizeHint().width(), shadow, screen_point);
    if (text_width == 0) return;
    label_->setWordWrap(true);
    label_->setFixedWidth(text_width);
    SettleLayouts(this);
}

void Tip::ShowTip(const Params& params)
{
    if (!SharedPlainTip::Get()) SharedPlainTip::Set(new Tip(nullptr));
    SharedPlainTip::Get()->Show(params);
}

void Tip::HideTip()
{
    if (Tip* tip = SharedPlainTip::Get()) tip->hide();
}

}  // namespace orvane
