#pragma once

#include <orvane/orvane_export.h>
#include <orvane/utils/image_params.h>

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// Painting icons and SVG pictures, recoloured as svg_recolor.h describes.
//
// Nothing is cached: every call reads its file again. Nothing is reported either: a
// missing file draws nothing or gives a null image, and an invalid `size` gives a null
// image wherever the size is used. "Scaled to fit" keeps the aspect ratio inside the
// size, with smooth transformation. All of them run on the caller's thread.
//
// Only regular files are read, so that nothing waits: a path to a named pipe, a socket,
// a device or a folder (or a link to one) reads as a missing file. An SVG is drawn
// without the files its image elements name, which Qt's SVG reader would open and wait
// on; its "data:" images stay. A compressed SVG (svgz) draws nothing.
namespace orvane {

// Draws the icon into `rect`: its round crop (GetRoundImage) stretched into the
// rectangle; else the recoloured SVG rendered into it (`size` is not used); else the
// raster file scaled to fit the rectangle times `scale` and stretched into it. Pass the
// screen's device pixel ratio as `scale` so that raster icons keep device resolution.
//
// Sets the painter's opacity to params.opacity and leaves it so: draw the icon last,
// or save and restore the painter around the call.
ORVANE_EXPORT void DrawIcon(QPainter* painter, const IconParams& params, const QRect& rect, double scale);

// Renders the recoloured SVG into `rect`; the painter's opacity is left alone.
ORVANE_EXPORT void DrawSvg(QPainter* painter, const ImageParams& params, const QRect& rect);

// The recoloured SVG, rendered at `size` times the device pixel ratio and scaled to fit
// `size`.
ORVANE_EXPORT QImage GetImageFromSvg(const IconParams& params);

// The recoloured SVG (without the opacity step) rendered at exactly `size`, stretched to
// it, with no device pixel ratio.
ORVANE_EXPORT QImage GetImageFromSvg(const SvgParams& params);

// The icon as an image: its round crop, its SVG image, or the raster file scaled to fit
// `size`.
ORVANE_EXPORT QImage GetImage(const IconParams& params);

// `image` scaled to fit `size`.
ORVANE_EXPORT QImage GetImage(const QImage& image, const QSize& size);

// Whether the path's suffix, the text after the last dot of the file name, is "svg" in
// any case.
ORVANE_EXPORT bool IsSvg(const QString& path);

}  // namespace orvane
