/*
 * Shows a text browser inside a rounded shadow frame and paints a small nub over the ring on a
 * chosen side. The layout holds the frame at its content's size, so capping the browser in
 * DocRect() resizes the frame too. Each paint works out the nub's place afresh from the stored
 * direction, the current size and the ring width, so no position has to be kept in step.
 */
#include "round_shadow_frame_with_arrow.h"

#include <orvane/controls/text/text_browser.h>
#include <orvane/utils/icon_drawing.h>

#include <QPainter>
#include <QVBoxLayout>

namespace orvane {
namespace {

const QMargins kTextMargins(12, 8, 12, 8);
constexpr int kSvgImage = 0;
// The nub's extent across its side and along it.
constexpr int kNubDepth = 6;
constexpr int kNubLength = 16;
// Between the container's corner and a nub in one of the "near" places.
constexpr int kNubCornerGap = 12;
const char* const kLeftNub = ":/images/tips_nub_left.svg";
const char* const kRightNub = ":/images/tips_nub_right.svg";
const char* const kUpNub = ":/images/tips_nub_up.svg";
const char* const kDownNub = ":/images/tips_nub_down.svg";

// A nub's rectangle in frame coordinates and the resource to draw in it.
struct NubPlace {
    QRect rect;
    const char* path;
};

// Where the nub of `dir` goes on a frame of `size` with a ring `w` wide; a null path for
// a value outside the enumeration.
NubPlace PlaceNub(int dir, const QSize& size, int w)
{
    const int W = size.width();
    const int H = size.height();
    const int centre_y = (H - kNubLength) / 2;
    const int centre_x = (W - kNubLength) / 2;
    // The near places are measured from the container's corners. On a 200 x 80 frame with w = 10,
    // near_start is 10 + 12 = 22, near_end_x is 200 - 10 - 12 - 16 = 162 and near_end_y is 80 - 10
    // - 12 - 16 = 42.
    const int near_start = w + kNubCornerGap;
    const int near_end_x = W - w - kNubCornerGap - kNubLength;
    const int near_end_y = H - w - kNubCornerGap - kNubLength;
    const QSize across(kNubDepth, kNubLength);
    const QSize along(kNubLength, kNubDepth);
    switch (dir) {
        case ArrowDirLeftCenter:
            // Ends where the container begins: with w = 10 it covers x from 4 to 9. A ring
            // narrower than 6 would push part of the nub outside the frame, where it is clipped.
            return {QRect(QPoint(w - kNubDepth, centre_y), across), kLeftNub};
        case ArrowDirLeftTop:
            return {QRect(QPoint(w - kNubDepth, near_start), across), kLeftNub};
        case ArrowDirLeftBottom:
            return {QRect(QPoint(w - kNubDepth, near_end_y), across), kLeftNub};
        case ArrowDirRightCenter:
            // Starts on the first pixel past the container: x = 190 on a frame 200 wide with w =
            // 10.
            return {QRect(QPoint(W - w, centre_y), across), kRightNub};
        case ArrowDirRightTop:
            return {QRect(QPoint(W - w, near_start), across), kRightNub};
        case ArrowDirRightBottom:
            return {QRect(QPoint(W - w, near_end_y), across), kRightNub};
        case ArrowDirUpCenter:
            return {QRect(QPoint(centre_x, w - kNubDepth), along), kUpNub};
        case ArrowDirUpLeft:
            return {QRect(QPoint(near_start, w - kNubDepth), along), kUpNub};
        case ArrowDirUpRight:
            return {QRect(QPoint(near_end_x, w - kNubDepth), along), kUpNub};
        case ArrowDirDownCenter:
            return {QRect(QPoint(centre_x, H - w), along), kDownNub};
        case ArrowDirDownLeft:
            return {QRect(QPoint(near_start, H - w), along), kDownNub};
        case ArrowDirDownRight:
            return {QRect(QPoint(near_end_x, H - w), along), kDownNub};
    }
    // Reached only by a value outside the enumeration; paintEvent() takes the null path as nothing
    // to draw.
    return {QRect(), nullptr};
}

}  // namespace

RoundShadowFrameWithArrow::RoundShadowFrameWithArrow(QWidget* parent) : RoundShadowFrame(parent)
{
    setObjectName(QStringLiteral("RoundShadowFrameWithArrow"));
    arrow_dir_ = ArrowDirLeftCenter;
    text_browser_ = new TextBrowser(this);
    text_browser_->setObjectName(QStringLiteral("tooltip_textbrowser_"));
    auto* container_layout = new QVBoxLayout(RoundShadowFrame::GetContainer());
    // Set on the frame's own grid, not on the container's layout, so that the whole frame, ring
    // included, follows the text browser.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    container_layout->setContentsMargins(kTextMargins);
    container_layout->setSpacing(0);
    // Adding the browser to this layout also makes it a child of the container, though it was
    // created as a child of the frame.
    container_layout->addWidget(text_browser_);
    text_browser_->setAlignment(Qt::AlignHCenter);
}

TextBrowser* RoundShadowFrameWithArrow::GetTextBrowser()
{
    return text_browser_;
}

void RoundShadowFrameWithArrow::SetArrowDir(RoundShadowFrameArrowDir dir)
{
    arrow_dir_ = dir;
}

void RoundShadowFrameWithArrow::DocRect(QSizeF size)
{
    // These are upper limits, not a fixed size. A size of 120.7 x 33.2 caps the browser at 120 x
    // 33, and the frame's layout then fits the frame around it.
    text_browser_->setMaximumHeight(int(size.height()));
    text_browser_->setMaximumWidth(int(size.width()));
}

void RoundShadowFrameWithArrow::paintEvent(QPaintEvent* event)
{
    // The ring goes first so that the nub lies on top of it. The base method's painter has ended
    // by the time it returns, which matters because a widget takes one active painter at a time.
    RoundShadowFrame::paintEvent(event);
    const NubPlace nub = PlaceNub(arrow_dir_, size(), GetShadowWidth());
    if (!nub.path) return;
    ImageParams params;
    params.type = kSvgImage;
    params.path = QString::fromLatin1(nub.path);
    params.replaced_color1 = QColor(Qt::black);
    params.opacity = 1.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSvg(&painter, params, nub.rect);
}

}  // namespace orvane
