/*
 * Funnels picture loading and SVG rendering through the image_source functions, so SVG text is
 * cleaned before QSvgRenderer parses it; RenderSvgImage only adds a canvas around RenderSvg.
 */
#include "paint_support_p.h"

#include "image_source_p.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace orvane {

qreal DevicePixelRatio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

QImage LoadImage(const QString& path)
{
    return ReadImageFile(path);
}

void RenderSvg(QPainter* painter, const QByteArray& svg, const QRectF& bounds)
{
    const QByteArray safe = WithoutOutsideReferences(svg);
    if (safe.isEmpty()) return;
    QSvgRenderer renderer(safe);
    renderer.render(painter, bounds);
}

QImage RenderSvgImage(const QByteArray& svg, const QSize& size)
{
    if (size.isEmpty()) return {};
    QImage canvas(size, QImage::Format_RGBA64);
    // A new QImage holds uninitialised pixels, and the SVG need not cover them all.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    RenderSvg(&painter, svg, canvas.rect());
    return canvas;
}

}  // namespace orvane
