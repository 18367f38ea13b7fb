#pragma once

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace orvane {

// The application's device pixel ratio; 1 when no application object exists.
qreal DevicePixelRatio();

// The picture file at `path` (ReadImageFile: regular files only); a null image, without
// the warning QImage would log, for the empty path that stands for "no picture".
QImage LoadImage(const QString& path);

// Renders SVG text into `bounds`, without what it names outside itself
// (WithoutOutsideReferences). Empty text (a missing file) draws nothing and, unlike an
// empty QSvgRenderer, logs no parse error.
void RenderSvg(QPainter* painter, const QByteArray& svg, const QRectF& bounds);

// A transparent QImage::Format_RGBA64 canvas of `size` with the whole SVG rendered over
// it; a null image for an empty size.
QImage RenderSvgImage(const QByteArray& svg, const QSize& size);

}  // namespace orvane
