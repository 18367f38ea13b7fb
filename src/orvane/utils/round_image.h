#pragma once

#include <orvane/orvane_export.h>
#include <orvane/utils/image_params.h>

#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// Round avatars, group avatars and rectangles with chosen rounded corners.
//
// Resources, read afresh on every call (nothing is cached):
// - ":/components_images/circle_mask.svg", the mask of GetRoundImage;
// - ":/images/circle_mask.svg", the mask of GetRoudMultiHeadImage;
// - ":/images/img_defaultavatar.png", the picture for an empty path where noted.
// A mask is an SVG whose drawing covers the part to keep. Before it is rendered over
// the whole crop, every r="50" in its text is rewritten as half the crop's width in
// pixels, so a mask meant for every size writes its circle's radius exactly that way.
//
// Sizes are logical unless noted. A null picture or an empty size gives a null image.
// Pictures are read from regular files only, and SVGs without the files they name, as
// icon_drawing.h describes.
namespace orvane {

// The picture scaled to fit `size` times the device pixel ratio, cut through the mask.
// The result keeps that device-pixel size and carries no device pixel ratio: draw it
// into a rectangle of the logical size.
ORVANE_EXPORT QImage GetRoundImage(const QImage& image, const QSize& size);

// The icon's round crop at params.size: its SVG image or its raster file. An empty
// path gives a null image here, not the default avatar.
ORVANE_EXPORT QImage GetRoundImage(const IconParams& params);

// The raster file's round crop, or the default avatar's when `path` is empty. `status`
// is not used.
ORVANE_EXPORT QImage GetRoundImage(const QString& path, QSize size, HeadPortritStatus status);

// The raster file scaled to fit and painted as an antialiased ellipse filling a
// transparent pixmap of `size` times the device pixel ratio, which the pixmap carries.
// A file that does not load gives the transparent pixmap. A GUI-thread call.
ORVANE_EXPORT QPixmap GetRoundPixmap(const QString& path, const QSize& size);

// A group avatar: one to four round heads on a square filled with the current skin's
// neutral colour 50, each head on a white disc, the first head drawn again over the
// edge of the last so that the ring of overlaps closes. An empty path shows the default
// avatar. No path, or more than four, gives a null image.
//
// Three heads sit around the centre by cos 30 and sin 30 of half a head, exactly so; a
// lower head that would pass the right or bottom edge is moved back inside by its
// overshoot (which these offsets leave to sizes of a few pixels). The top head may start
// half a pixel above the image when half the height is odd, as the offsets give.
ORVANE_EXPORT QImage GetMultiHeadImage(const QVector<QString>& paths, QSize size);

// GetMultiHeadImage cut through the group mask at `size`. No path gives a null image;
// more than four give the bare mask.
ORVANE_EXPORT QImage GetRoudMultiHeadImage(const QVector<QString>& paths, QSize size);

// `rect` as a path, with right and bottom edges at x + width and y + height, whose
// corners named in `corners` are rounded by `radius`. The bits are 1 << Qt::Corner:
// 1 top-left, 2 top-right, 4 bottom-left, 8 bottom-right; 0 gives the plain rectangle.
ORVANE_EXPORT QPainterPath GetBoundPath(const QRect& rect, int radius, int corners);

}  // namespace orvane
