/*
 * Paints a soft shadow inside the edges of a translucent widget, from an event filter that runs
 * ahead of the widget's own painting. The shadow is put together from four gradient bands, a solid
 * core and four quarter discs, which share one set of tones so that they join smoothly. The
 * settings decide both the drawing and the margins that callers use to keep content clear of the
 * shadow. Setters only store their values; a change shows at the widget's next paint.
 */
#include "ux_shadow_border.h"

#include <orvane/platform/window_style.h>
#include <orvane/utils/round_image.h>

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRadialGradient>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <algorithm>

namespace orvane {
namespace {

// Room a side needs per pixel of blur.
constexpr double kBlurFactor = 0.8;
// Width of a painted band per pixel of its blur margin.
constexpr double kBandFactor = 1.4;

constexpr int kDefaultBlur = 15;
constexpr int kDefaultRadius = 4;

// Alphas of the two middle tones, as fractions of the colour's own alpha.
constexpr double kFaintAlpha = 0.1;
constexpr double kMiddleAlpha = 0.48;

// Gradient stops, in fourteenths of a band's width or a corner's radius.
constexpr double kStopUnit = 1.0 / 14;
constexpr double kBandFaintStop = 5 * kStopUnit;
constexpr double kBandMiddleStop = 10 * kStopUnit;
// The band stops mirrored, 1 - 10/14 and 1 - 5/14, because a corner's gradient runs from full to
// clear and a band's from clear to full. This makes the tones match where a disc meets a band.
constexpr double kCornerMiddleStop = 4 * kStopUnit;
constexpr double kCornerFaintStop = 9 * kStopUnit;

constexpr qreal kQuarterTurn = 90;

// From transparent to the full colour.
struct Tones {
    QColor clear;
    QColor faint;
    QColor middle;
    QColor full;
};

QColor WithAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// Scales the colour's own alpha, cutting fractions off: an alpha of 255 gives 0, 25, 122 and 255.
// The hue is the same in all four, so only the opacity fades.
Tones TonesOf(const QColor& color)
{
    return {WithAlpha(color, 0), WithAlpha(color, int(color.alpha() * kFaintAlpha)),
            WithAlpha(color, int(color.alpha() * kMiddleAlpha)), color};
}

// A band filled from its outer edge `outer` (transparent) to its inner edge `inner`.
void FillBand(QPainter* painter, const QRect& band, const QPoint& outer, const QPoint& inner,
              const Tones& tones)
{
    QLinearGradient gradient(outer, inner);
    gradient.setColorAt(0, tones.clear);
    gradient.setColorAt(kBandFaintStop, tones.faint);
    gradient.setColorAt(kBandMiddleStop, tones.middle);
    gradient.setColorAt(1, tones.full);
    painter->fillRect(band, gradient);
}

// A quarter disc of radius `radius` around `centre`, from `start_angle` a quarter turn
// counter-clockwise, fading from the full colour at the centre to transparent.
void FillCorner(QPainter* painter, const QPoint& centre, int radius, qreal start_angle, const Tones& tones)
{
    // A corner with a switched-off side gets radius 0 and no disc.
    if (radius <= 0) return;
    // The path starts at the centre, so arcTo() first draws a line out to the arc and closing it
    // gives a pie slice.
    QPainterPath path(centre);
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start_angle,
               kQuarterTurn);
    path.closeSubpath();
    QRadialGradient gradient(centre, radius, centre);
    gradient.setColorAt(0, tones.full);
    gradient.setColorAt(kCornerMiddleStop, tones.middle);
    gradient.setColorAt(kCornerFaintStop, tones.faint);
    gradient.setColorAt(1, tones.clear);
    painter->fillPath(path, gradient);
}

// One bit per corner, so that several can be combined: top left 1, top right 2, bottom left 4,
// bottom right 8.
constexpr int CornerBit(Qt::Corner corner)
{
    return 1 << corner;
}

}  // namespace

// `widget` is the one being drawn on. It is not owned, and the QPointer turns null by itself when
// the widget is destroyed.
struct UxShadowBorder::Settings {
    int offset_x = 0;
    int offset_y = 0;
    int blur = kDefaultBlur;
    int spread = 0;
    int radius = kDefaultRadius;
    bool left = true;
    bool top = true;
    bool right = true;
    bool bottom = true;
    QColor color;
    QPointer<QWidget> widget;
};

UxShadowBorder::UxShadowBorder(QObject* parent, int offset_x, int offset_y, int blur, QColor color,
                               int spread)
    : QObject(parent), d_(std::make_unique<Settings>())
{
    d_->offset_x = offset_x;
    d_->offset_y = offset_y;
    d_->blur = blur;
    d_->color = color;
    d_->spread = spread;
}

UxShadowBorder::~UxShadowBorder() = default;

int UxShadowBorder::offsetX() const
{
    return d_->offset_x;
}

int UxShadowBorder::offsetY() const
{
    return d_->offset_y;
}

void UxShadowBorder::setOffset(int x, int y)
{
    d_->offset_x = x;
    d_->offset_y = y;
}

int UxShadowBorder::blur() const
{
    return d_->blur;
}

void UxShadowBorder::setBlur(int blur)
{
    d_->blur = blur;
}

int UxShadowBorder::spread() const
{
    return d_->spread;
}

void UxShadowBorder::setSpread(int spread)
{
    d_->spread = spread;
}

int UxShadowBorder::radius() const
{
    return d_->radius;
}

void UxShadowBorder::setRadius(int radius)
{
    d_->radius = radius;
}

void UxShadowBorder::setShadowBorder(bool left, bool top, bool right, bool bottom)
{
    d_->left = left;
    d_->top = top;
    d_->right = right;
    d_->bottom = bottom;
}

QColor UxShadowBorder::color() const
{
    return d_->color;
}

void UxShadowBorder::setColor(const QColor& color)
{
    d_->color = color;
}

// Remembers one widget at a time: after a second call the shadow is drawn on the newer widget
// only. The widget has to be a window for the layered style to matter.
void UxShadowBorder::installFrame(QWidget* widget)
{
    if (!widget) return;
    widget->installEventFilter(this);
    widget->setAttribute(Qt::WA_TranslucentBackground);
    d_->widget = widget;
    // The system's own shadow would show under ours, and only a layered window shows
    // the translucent one.
    RemoveClassDropShadow(widget);
    MakeWindowLayered(widget);
}

// Stops the drawing; the translucency and the window styles set by installFrame() stay as they
// are.
void UxShadowBorder::removeFrame(QWidget* widget)
{
    if (!widget) return;
    widget->removeEventFilter(this);
    d_->widget = nullptr;
}

bool UxShadowBorder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && d_->widget && watched == d_->widget) {
        // This painter must end before the widget's own paint event opens another, hence the inner
        // scope. The base filter then lets the event through, so the widget paints its content
        // over the shadow.
        QPainter painter(d_->widget);
        draw(&painter, d_->widget->rect());
    }
    return QObject::eventFilter(watched, event);
}

// The inverse of caculateSize(): takes the shadow's room off an outer rectangle, leaving the part
// for content.
QRect UxShadowBorder::caculateClientRect(const QRect& rect)
{
    return rect.marginsRemoved(shadowMargins());
}

QSize UxShadowBorder::caculateSize(const QSize& size)
{
    return size.grownBy(shadowMargins());
}

// The offset moves room from one side to the opposite one. With blur 15, spread 0 and offset (0,
// 4) the room is 12, giving left 12, top 8, right 12 and bottom 16. A negative result becomes 0:
// an x offset of 20 gives left 0 and right 32. A switched-off side has no room at all.
QMargins UxShadowBorder::shadowMargins()
{
    const double room = d_->blur * kBlurFactor + d_->spread;
    const auto side = [](bool enabled, double value) { return enabled ? std::max(0, int(value)) : 0; };
    return QMargins(side(d_->left, room - d_->offset_x), side(d_->top, room - d_->offset_y),
                    side(d_->right, room + d_->offset_x), side(d_->bottom, room + d_->offset_y));
}

// The blur's part alone, equal on every enabled side. draw() sizes its bands from this, so spread
// widens shadowMargins() but not the fade.
QMargins UxShadowBorder::blurMargins() const
{
    const int room = std::max(0, int(d_->blur * kBlurFactor));
    return QMargins(d_->left ? room : 0, d_->top ? room : 0, d_->right ? room : 0, d_->bottom ? room : 0);
}

// Fills the bands, then the core, then the corner discs, with the pieces meeting along shared
// edges. With blur 15, no offset and a 200 x 100 rectangle at the origin, each band is int(12 *
// 1.4) = 16 wide, the left one covers (0, 16) to (15, 82) and the core covers (16, 16) to (183,
// 83).
void UxShadowBorder::draw(QPainter* painter, const QRect& rect) const
{
    if (!painter) return;
    painter->save();
    // Plain pixel edges keep neighbouring pieces from showing half-covered seams where they meet.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);

    const QMargins blur = blurMargins();
    const int left = int(blur.left() * kBandFactor);
    const int top = int(blur.top() * kBandFactor);
    const int right = int(blur.right() * kBandFactor);
    const int bottom = int(blur.bottom() * kBandFactor);
    // Added to the left and top edges only; the right and bottom edges stay on the rectangle.
    const int ox = d_->offset_x;
    const int oy = d_->offset_y;
    const Tones tones = TonesOf(d_->color);

    // Each band stops one pixel short of the row or column on which the neighbouring
    // corner disc is centred.
    if (left > 0) {
        const QRect band(QPoint(rect.left() + ox, rect.top() + top + oy),
                         QPoint(rect.left() + ox + left - 1, rect.bottom() - bottom - 1));
        FillBand(painter, band, band.topLeft(), band.topRight(), tones);
    }
    if (top > 0) {
        const QRect band(QPoint(rect.left() + left + ox, rect.top() + oy),
                         QPoint(rect.right() - right - 1, rect.top() + oy + top - 1));
        FillBand(painter, band, band.topLeft(), band.bottomLeft(), tones);
    }
    if (right > 0) {
        const QRect band(QPoint(rect.right() - right + 1, rect.top() + top + oy),
                         QPoint(rect.right(), rect.bottom() - bottom - 1));
        FillBand(painter, band, band.topRight(), band.topLeft(), tones);
    }
    if (bottom > 0) {
        const QRect band(QPoint(rect.left() + left + ox, rect.bottom() - bottom + 1),
                         QPoint(rect.right() - right - 1, rect.bottom()));
        FillBand(painter, band, band.bottomLeft(), band.topLeft(), tones);
    }

    // The solid middle, whose corner points also serve as the centres of the discs below.
    const QRect core(QPoint(rect.left() + left + ox, rect.top() + top + oy),
                     QPoint(rect.right() - right, rect.bottom() - bottom));
    int corners = 0;
    // Where both sides meeting at a corner are off, no fade covers it and the core itself reaches
    // it, so that corner is marked for rounding with the radius. With only left and top off,
    // `corners` is 1.
    if (left == 0 && top == 0) corners |= CornerBit(Qt::TopLeftCorner);
    if (right == 0 && top == 0) corners |= CornerBit(Qt::TopRightCorner);
    if (left == 0 && bottom == 0) corners |= CornerBit(Qt::BottomLeftCorner);
    if (right == 0 && bottom == 0) corners |= CornerBit(Qt::BottomRightCorner);
    // Smoothing is needed only for rounded corners; a core without them keeps exact pixel edges
    // against the bands.
    painter->setRenderHint(QPainter::Antialiasing, corners != 0);
    painter->fillPath(GetBoundPath(core, d_->radius, corners), tones.full);
    painter->setRenderHint(QPainter::Antialiasing, false);

    // The smaller of the two adjoining bands limits each disc. Angles count counter-clockwise from
    // three o'clock, so the slice from 180 to 270 degrees faces the bottom left.
    FillCorner(painter, core.bottomLeft(), std::min(left, bottom), 2 * kQuarterTurn, tones);
    FillCorner(painter, core.topLeft(), std::min(left, top), kQuarterTurn, tones);
    FillCorner(painter, core.topRight(), std::min(right, top), 0, tones);
    FillCorner(painter, core.bottomRight(), std::min(right, bottom), 3 * kQuarterTurn, tones);

    painter->restore();
}

}  // namespace orvane
