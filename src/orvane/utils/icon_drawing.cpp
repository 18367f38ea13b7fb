#include "icon_drawing.h"

#include "paint_support_p.h"
#include "svg_recolor_p.h"

#include <orvane/utils/round_image.h>
#include <orvane/utils/svg_recolor.h>

#include <QFileInfo>
#include <QPainter>

namespace orvane {

void DrawIcon(QPainter* painter, const IconParams& params, const QRect& rect, double scale)
{
    if (!painter) return;
    painter->setOpacity(params.opacity);
    if (params.is_round) {
        painter->drawImage(rect, GetRoundImage(params));
    } else if (IsSvg(params.path)) {
        RenderSvg(painter, GetSvgData(params), rect);
    } else {
        const QSize device_size(static_cast<int>(rect.width() * scale),
                                static_cast<int>(rect.height() * scale));
        painter->drawImage(rect, GetImage(LoadImage(params.path), device_size));
    }
}

void DrawSvg(QPainter* painter, const ImageParams& params, const QRect& rect)
{
    if (!painter) return;
    RenderSvg(painter, GetSvgData(params), rect);
}

QImage GetImageFromSvg(const IconParams& params)
{
    const QImage canvas = RenderSvgImage(GetSvgData(params), params.size * DevicePixelRatio());
    return GetImage(canvas, params.size);
}

QImage GetImageFromSvg(const SvgParams& params)
{
    return RenderSvgImage(RecolorSvgFile(params.path, SvgColorPairs::Of(params)), params.size);
}

QImage GetImage(const IconParams& params)
{
    if (params.is_round) return GetRoundImage(params);
    if (IsSvg(params.path)) return GetImageFromSvg(params);
    return GetImage(LoadImage(params.path), params.size);
}

QImage GetImage(const QImage& image, const QSize& size)
{
    if (image.isNull() || size.isEmpty()) return {};
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

bool IsSvg(const QString& path)
{
    return QFileInfo(path).suffix().toLower() == QLatin1String("svg");
}

}  // namespace orvane
