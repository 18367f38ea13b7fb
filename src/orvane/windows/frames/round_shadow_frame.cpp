/*
 * Surrounds an inner container with a painted shadow ring and clips the container to rounded
 * corners. The grid layout's margins hold the room for the ring, while shadow_width_ holds the
 * number of outlines, so both are set together. Resizing rebuilds the container's mask and
 * painting draws the ring from the stored values. Centring settles the layouts first and then
 * moves the frame by its up-to-date size.
 */
#include "round_shadow_frame.h"

#include <orvane/qml/centring_p.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/utils/widget_functions.h>

#include <QBitmap>
#include <QGridLayout>
#include <QPainter>
#include <QPointer>
#include <QtMath>

namespace orvane {
namespace {

constexpr int kDefaultRadius = 4;
constexpr int kDefaultShadowWidth = 10;
// Opacity of the ring's innermost outline, out of 255; it falls with the square root of
// the distance from the container, towards 0 at the outer edge.
constexpr int kInnerOutlineAlpha = 21;

}  // namespace

RoundShadowFrame::RoundShadowFrame(QWidget* parent) : QFrame(parent)
{
    container_ = new QFrame(this);
    radius_ = kDefaultRadius;
    shadow_width_ = kDefaultShadowWidth;
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QGridLayout(this);
    container_->setObjectName(QStringLiteral("container_"));
    layout->addWidget(container_);
    // Needs the grid made above: the shadow margins are stored in the frame's layout.
    SetShadowWidth(kDefaultShadowWidth);
}

QFrame* RoundShadowFrame::GetContainer() const
{
    return container_;
}

int RoundShadowFrame::GetRadius() const
{
    return radius_;
}

void RoundShadowFrame::SetRadius(int radius)
{
    radius_ = radius;
}

int RoundShadowFrame::GetShadowWidth() const
{
    return shadow_width_;
}

void RoundShadowFrame::SetShadowWidth(int width)
{
    layout()->setContentsMargins(width, width, width, width);
    shadow_width_ = width;
}

void RoundShadowFrame::SetShadowWidths(const QMargins& margins)
{
    layout()->setContentsMargins(margins);
    // One width serves all four sides: margins of (8, 0, 0, 0) give a ring of 8.
    shadow_width_ = qMax(qMax(margins.left(), margins.top()), qMax(margins.right(), margins.bottom()));
}

QMargins RoundShadowFrame::GetShadowWidths()
{
    return layout()->contentsMargins();
}

void RoundShadowFrame::SetSizeAdaptive(bool adaptive)
{
    layout()->setSizeConstraint(adaptive ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
}

void RoundShadowFrame::MoveToCenter(QWidget* widget)
{
    if (!widget) return;
    // Without this, size() could still be that of the previous content and the frame would land
    // off centre.
    SettleLayouts(this);
    MoveCentreToGlobal(this, widget->mapToGlobal(widget->rect().center()));
}

void RoundShadowFrame::MoveToCenter(const QRect& rect)
{
    SettleLayouts(this);
    move(CornerForCentre(rect.topLeft(), size()));
}

void RoundShadowFrame::ShowToCenter(QWidget* widget)
{
    // show() runs event handlers that may delete the frame; the guard keeps the code after it from
    // touching a dead object.
    QPointer<RoundShadowFrame> self(this);
    show();
    if (!self) return;
    // A frame with no ancestor of its own is its own target: it stays where it is.
    QWidget* target = GetParentWidget(widget ? widget : this, QString(), false, false);
    if (target != this) MoveToCenter(target);
}

void RoundShadowFrame::ShowToCenter(const QRect& rect)
{
    QPointer<RoundShadowFrame> self(this);
    show();
    if (self) MoveToCenter(rect);
}

void RoundShadowFrame::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const int w = shadow_width_;
    // Also keeps the division by the square root of `w` below away from zero.
    if (w <= 0) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QBrush(Qt::transparent));
    // Scaled so that the alpha would reach 0 at i == w. With w = 10 the step is about 6.64, which
    // gives alpha 21 for i = 0, 14 for i = 1, 7 for i = 4 and 1 for i = 9.
    const qreal step = kInnerOutlineAlpha / qSqrt(w);
    QColor color(Qt::black);
    for (int i = 0; i < w; ++i) {
        color.setAlpha(int(kInnerOutlineAlpha - qSqrt(i) * step));
        painter.setPen(color);
        // Each turn grows the rectangle by one pixel on every side. For a 100 x 60 frame with w =
        // 10 it goes from (10, 10) sized 80 x 40 to (1, 1) sized 98 x 58.
        painter.drawRoundedRect(QRect(w - i, w - i, width() + 2 * (i - w), height() + 2 * (i - w)), radius_,
                                radius_, Qt::AbsoluteSize);
    }
}

void RoundShadowFrame::resizeEvent(QResizeEvent* event)
{
    UpdateRadius();
    QFrame::resizeEvent(event);
}

void RoundShadowFrame::closeEvent(QCloseEvent* event)
{
    QPointer<RoundShadowFrame> self(this);
    emit SignalWillClose();
    // A slot of the signal may have deleted the frame, so the base handler runs only if it is
    // still there.
    if (self) QFrame::closeEvent(event);
}

// Works out the container's size from the frame's size and margins, then masks it with a rounded
// rectangle of radius_. In a QBitmap black pixels are kept and white ones are cut off.
void RoundShadowFrame::UpdateRadius()
{
    const QMargins margins = layout()->contentsMargins();
    const QSize size(width() - margins.left() - margins.right(), height() - margins.top() - margins.bottom());
    // Margins can use up the whole frame. A bitmap of that size could not be painted on, so the
    // old mask is dropped instead.
    if (size.isEmpty()) {
        container_->clearMask();
        return;
    }
    QBitmap mask(size);
    mask.fill(Qt::white);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(mask.rect(), radius_, radius_, Qt::AbsoluteSize);
    painter.end();
    container_->setMask(mask);
}

}  // namespace orvane
