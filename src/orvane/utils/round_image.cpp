/*
 * Builds round crops by compositing: a mask SVG is rendered to an image, and the picture is drawn
 * over it with SourceIn, so the mask's alpha decides what stays. The path and icon overloads of
 * GetRoundImage load a picture and pass it to the QImage overload, which scales it and calls
 * CropThroughMask. Group avatars take head rectangles from PlaceHeads and draw one round crop in
 * each; GetRoudMultiHeadImage then sends that square through CropThroughMask too. GetRoundPixmap
 * paints with a textured brush instead of a mask, and GetBoundPath is separate path geometry.
 */
#include "round_image.h"

#include "paint_support_p.h"

#include <orvane/look/skin_manager.h>
#include <orvane/utils/icon_drawing.h>

#include <QFile>
#include <QPainter>
#include <QtMath>

#include <array>
#include <cmath>

namespace orvane {
namespace {

const char* const kRoundImageMask = ":/components_images/circle_mask.svg";
const char* const kGroupImageMask = ":/images/circle_mask.svg";
const char* const kDefaultAvatar = ":/images/img_defaultavatar.png";
const char* const kMaskRadius = "r=\"50\"";
const char* const kMaskRadiusTemplate = "r=\"%1\"";

constexpr QPainter::RenderHints kSmoothHints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

// A head's place as fractions of the image's width and height.
struct HeadFraction {
    qreal x;
    qreal y;
    qreal width;
    qreal height;
};

const std::array<HeadFraction, 1> kOneHead = {{{0.15, 0.15, 0.7, 0.7}}};
// At 100 x 100 the heads span x 0 to 55 and 45 to 100, so they overlap by 10; 0.225 + 0.55 / 2 =
// 0.5 centres them vertically.
const std::array<HeadFraction, 2> kTwoHeads = {{{0.0, 0.225, 0.55, 0.55}, {0.45, 0.225, 0.55, 0.55}}};
// Bottom, right, top, left.
const std::array<HeadFraction, 4> kFourHeads = {
    {{0.25, 0.5, 0.5, 0.5}, {0.5, 0.25, 0.5, 0.5}, {0.25, 0.0, 0.5, 0.5}, {0.0, 0.25, 0.5, 0.5}}};

constexpr qreal kThreeHeadAngleDegrees = 30;
constexpr qreal kQuarterTurn = 90;  // degrees, counter-clockwise from three o'clock

// How much of the first head is drawn again over the last one: its top quarter for
// three heads, its top-left quarter for four.
struct RingClosing {
    int width_divisor;
    int height_divisor;
};
// The divisors match the overlap of first and last head. At 100 x 100, three heads put the first
// at y 37.5 to 87.5 and the last at y 0 to 50: they share 12.5, a quarter of 50. With four, the
// shared square from (25, 50) to (50, 75) is the first head's top-left quarter.
constexpr RingClosing kThreeHeadClosing = {1, 4};
constexpr RingClosing kFourHeadClosing = {2, 2};

template <std::size_t N>
QVector<QRectF> PlaceHeads(const std::array<HeadFraction, N>& fractions, const QSize& size)
{
    QVector<QRectF> heads;
    for (const HeadFraction& head : fractions)
        heads.append(QRectF(head.x * size.width(), head.y * size.height(), head.width * size.width(),
                            head.height * size.height()));
    return heads;
}

// A lower head that would pass the image's right or bottom edge is moved back by its
// overshoot; with these offsets that never happens at sizes above a few pixels.
QRectF KeptInsideRightAndBottom(const QRectF& head, const QSize& size)
{
    QRectF moved = head;
    if (moved.right() > size.width()) moved.moveRight(size.width());
    if (moved.bottom() > size.height()) moved.moveBottom(size.height());
    return moved;
}

QVector<QRectF> PlaceThreeHeads(const QSize& size)
{
    // These are integer divisions: a side of 50 gives an origin of 12 and a head of 25, so the top
    // head starts at 12 - 12.5 = -0.5.
    const QRectF base(size.width() / 4, size.height() / 4, size.width() / 2, size.height() / 2);
    const qreal angle = qDegreesToRadians(kThreeHeadAngleDegrees);
    const qreal dx = std::cos(angle) * base.width() * 0.5;
    const qreal dy = std::sin(angle) * base.height() * 0.5;
    // Lower left, lower right, top: y grows downwards, so adding dy lowers a head.
    // GetMultiHeadImage relies on the lower left one being first.
    return {KeptInsideRightAndBottom(base.translated(-dx, dy), size),
            KeptInsideRightAndBottom(base.translated(dx, dy), size),
            base.translated(0, -0.5 * base.height())};
}

// In drawing order; empty for a count without a layout.
QVector<QRectF> PlaceHeads(int count, const QSize& size)
{
    switch (count) {
        case 1:
            return PlaceHeads(kOneHead, size);
        case 2:
            return PlaceHeads(kTwoHeads, size);
        case 3:
            return PlaceThreeHeads(size);
        case 4:
            return PlaceHeads(kFourHeads, size);
        default:
            return {};
    }
}

QSize HeadSize(const QRectF& head)
{
    // The cast drops fractions, 27.5 becoming 27; drawing into the unrounded rectangle stretches
    // the crop back.
    return QSize(static_cast<int>(head.width()), static_cast<int>(head.height()));
}

// Keeps the part of `picture` that the mask's drawing covers, on a transparent image of
// `size`; where the picture does not reach, the mask itself stays.
QImage CropThroughMask(const char* mask_path, const QImage& picture, const QSize& size,
                       QPainter::RenderHints hints)
{
    if (size.isEmpty()) return {};

    QFile file(QString::fromLatin1(mask_path));
    QByteArray svg;
    // A mask that does not open leaves the text empty; the rendered mask is then transparent, and
    // so is the whole crop, though not null.
    if (file.open(QIODevice::ReadOnly)) svg = file.readAll();
    // Only the width counts, halved as an integer: 80 and 81 both give r="40".
    svg.replace(kMaskRadius, QString::fromLatin1(kMaskRadiusTemplate).arg(size.width() / 2).toLatin1());
    const QImage mask = RenderSvgImage(svg, size);

    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setRenderHints(hints);
    // The new image is uninitialised, and only Source overwrites it; a transparent fill under
    // SourceOver would change nothing.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(result.rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, mask);
    // SourceIn multiplies the picture by the alpha already there, so the mask's soft edge becomes
    // the crop's.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(0, 0, picture);
    painter.end();
    return result;
}

}  // namespace

QImage GetRoundImage(const QImage& image, const QSize& size)
{
    const QImage source = GetImage(image, size * DevicePixelRatio());
    if (source.isNull()) return {};
    // The mask takes the size GetImage returned, not the one requested, so that it matches the
    // picture pixel for pixel.
    return CropThroughMask(kRoundImageMask, source, source.size(), {});
}

QImage GetRoundImage(const IconParams& params)
{
    // A raster file gets only its path from the record, so the colours and opacity do not affect
    // it here.
    const QImage picture = IsSvg(params.path) ? GetImageFromSvg(params) : LoadImage(params.path);
    return GetRoundImage(picture, params.size);
}

QImage GetRoundImage(const QString& path, QSize size, HeadPortritStatus /*status*/)
{
    // Only an empty path selects the default avatar; a file that cannot be read passes on a null
    // picture.
    return GetRoundImage(LoadImage(path.isEmpty() ? QString::fromLatin1(kDefaultAvatar) : path), size);
}

QPixmap GetRoundPixmap(const QString& path, const QSize& size)
{
    const qreal ratio = DevicePixelRatio();
    QPixmap result(size * ratio);
    result.fill(Qt::transparent);
    const QPixmap picture = QPixmap::fromImage(LoadImage(path));
    if (!picture.isNull() && !result.isNull()) {
        const QPixmap scaled = picture.scaled(result.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&result);
        painter.setPen(Qt::NoPen);
        painter.setRenderHints(kSmoothHints);
        painter.setBrush(QBrush(scaled));
        painter.drawEllipse(0, 0, result.width(), result.height());
    }
    // Set last because the painting above counts in device pixels. At ratio 2 and size 40, an
    // 80-unit ellipse on a pixmap already carrying the ratio would cover 160 pixels.
    result.setDevicePixelRatio(ratio);
    return result;
}

QImage GetMultiHeadImage(const QVector<QString>& paths, QSize size)
{
    const QVector<QRectF> heads = PlaceHeads(paths.size(), size);
    // Past this check there are as many heads as paths, so one index serves both.
    if (heads.isEmpty() || size.isEmpty()) return {};

    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.setRenderHints(kSmoothHints);
    painter.fillRect(canvas.rect(),
                     QColor(SkinManager::GetInstance()->getNeutralColorString(SkinManager::ColorNumber50)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int i = 0; i < heads.size(); ++i) {
        // The disc shows through transparent parts of a picture, and stays alone when the crop is
        // null.
        painter.drawEllipse(heads[i]);
        painter.drawImage(heads[i], GetRoundImage(paths[i], HeadSize(heads[i]), HeadPortritStatusNormal));
    }

    // Each head overlaps the next; draw part of the first again so that it also lies over
    // the last one.
    if (heads.size() == 3 || heads.size() == 4) {
        const RingClosing closing = heads.size() == 3 ? kThreeHeadClosing : kFourHeadClosing;
        const QRectF& first = heads.first();
        const QImage crop = GetRoundImage(paths.first(), HeadSize(first), HeadPortritStatusNormal);
        // The target is in canvas units, the source in the crop's own pixels. Four heads at 100 x
        // 100 and ratio 2 give a 25 x 25 target and, for a square picture, a 50 x 50 source.
        const QRectF target(first.left(), first.top(), first.width() / closing.width_divisor,
                            first.height() / closing.height_divisor);
        const QRectF source(0, 0, crop.width() / closing.width_divisor,
                            crop.height() / closing.height_divisor);
        painter.drawImage(target, crop, source);
    }
    painter.end();
    return canvas;
}

QImage GetRoudMultiHeadImage(const QVector<QString>& paths, QSize size)
{
    if (paths.isEmpty()) return {};
    return CropThroughMask(kGroupImageMask, GetMultiHeadImage(paths, size), size, kSmoothHints);
}

QPainterPath GetBoundPath(const QRect& rect, int radius, int corners)
{
    QPainterPath path;
    if (corners == 0) {
        path.addRect(QRectF(rect));
        return path;
    }

    // For example, corners = 5 is 1 + 4 and rounds both left corners.
    const auto rounded = [corners](Qt::Corner corner) { return (corners & (1 << corner)) != 0; };
    const bool top_left = rounded(Qt::TopLeftCorner);
    const bool top_right = rounded(Qt::TopRightCorner);
    const bool bottom_left = rounded(Qt::BottomLeftCorner);
    const bool bottom_right = rounded(Qt::BottomRightCorner);

    const qreal x = rect.x();
    const qreal y = rect.y();
    // QRect::right() would give x + width - 1, hence the sums.
    const qreal right = x + rect.width();
    const qreal bottom = y + rect.height();
    const qreal r = radius;
    // arcTo takes the box of the whole circle, so it needs the diameter. The radius is used as
    // given, without limiting it to half a side.
    const qreal d = 2 * r;

    // Counter-clockwise from the top edge; each arc starts where the line before it ends.
    path.moveTo(top_left ? x + r : x, y);
    // With a radius of 10 at the origin, this runs from (10, 0) to (0, 10).
    if (top_left) path.arcTo(x, y, d, d, kQuarterTurn, kQuarterTurn);
    path.lineTo(x, bottom_left ? bottom - r : bottom);
    if (bottom_left) path.arcTo(x, bottom - d, d, d, 2 * kQuarterTurn, kQuarterTurn);
    path.lineTo(bottom_right ? right - r : right, bottom);
    if (bottom_right) path.arcTo(right - d, bottom - d, d, d, 3 * kQuarterTurn, kQuarterTurn);
    path.lineTo(right, top_right ? y + r : y);
    if (top_right) path.arcTo(right - d, y, d, d, 0, kQuarterTurn);
    // Closing draws the top edge back to the starting point.
    path.closeSubpath();
    return path;
}

}  // namespace orvane
