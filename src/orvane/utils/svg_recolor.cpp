/*
 * Recolours an SVG file as plain text, by search and replace; XML is parsed only to set the
 * fill-opacity of path elements. Both GetSvgData overloads reduce their record to colour pairs and
 * call RecolorSvgFile, passing their opacity step as a callback that runs on the recoloured text.
 * An invalid replaced_color1 skips that callback too, so the opacity then has no effect.
 */
#include "svg_recolor.h"

#include "image_source_p.h"
#include "svg_recolor_p.h"

#include <orvane/look/xml_document_p.h>

#include <QDebug>
#include <QDomDocument>
#include <QDomElement>
#include <QRegularExpression>

namespace orvane {
namespace {

const char* const kAnyHexColor = "#([a-zA-Z]|[0-9]){6}";
const char* const kFillOpacity = "fill-opacity";
const char* const kPathTag = "path";
constexpr int kOpacityDigits = 6;
constexpr int kMinTranslucentAlpha = 1;
constexpr int kMaxTranslucentAlpha = 254;
constexpr int kMaxAlpha = 255;
constexpr int kSerialisedIndent = 1;

// "#RRGGBB"; the alpha is never written.
QString UpperName(const QColor& color)
{
    return color.name(QColor::HexRgb).toUpper();
}

QString OpacityText(double opacity)
{
    // Six significant digits, no trailing zeros and a decimal point in every locale: an alpha of
    // 51 gives 51 / 255, written "0.2".
    return QString::number(opacity, 'g', kOpacityDigits);
}

void ApplyAlphaToFillOpacity(QString& text, const IconParams& params)
{
    const int alpha = params.replaced_color1.alpha();
    if (alpha < kMinTranslucentAlpha || alpha > kMaxTranslucentAlpha) return;

    // Tested before parsing, so that a text without the attribute keeps its own layout instead of
    // being rewritten by the serialiser.
    if (!text.contains(QLatin1String(kFillOpacity))) {
        qDebug().noquote() << QStringLiteral(
                                  "icon %1 has no fill-opacity attribute\uFF0C replace opacity failed")
                                  .arg(params.path);
        return;
    }

    // Text that does not parse, or nests too deeply, leaves an empty document.
    QDomDocument document;
    SetDocumentContent(document, text);
    const QString value = OpacityText(static_cast<double>(alpha) / kMaxAlpha);
    const QDomElement root = document.documentElement();
    for (QDomElement path = root.firstChildElement(QLatin1String(kPathTag)); !path.isNull();
         path = path.nextSiblingElement(QLatin1String(kPathTag))) {
        if (path.hasAttribute(QLatin1String(kFillOpacity)))
            path.setAttribute(QLatin1String(kFillOpacity), value);
    }
    text = document.toString(kSerialisedIndent);
}

}  // namespace

QByteArray RecolorSvgFile(const QString& path, const SvgColorPairs& colors,
                          const std::function<void(QString& text)>& finish)
{
    // An empty path (the usual "no icon") and anything but a regular file read as
    // nothing, without a warning.
    QByteArray bytes;
    ReadRegularFile(path, &bytes);
    if (!colors.replaced_color1.isValid()) return bytes;

    QString text = QString::fromUtf8(bytes);
    // The two names become hex first, since the patterns below match only the hex form.
    text.replace(QLatin1String("black"), QLatin1String("#000000"));
    text.replace(QLatin1String("white"), QLatin1String("#FFFFFF"));

    // The general pattern takes hex digits in either case; a given colour is searched for in upper
    // case, and matching is case-sensitive.
    const QString pattern = colors.be_replaced_color1.isValid() ? UpperName(colors.be_replaced_color1)
                                                                : QString::fromLatin1(kAnyHexColor);
    text.replace(QRegularExpression(pattern), UpperName(colors.replaced_color1));

    // Works on the result of the first replacement: with red to blue as the first pair and blue to
    // green as the second, red ends up green.
    if (colors.be_replaced_color2.isValid() && colors.replaced_color2.isValid())
        text.replace(UpperName(colors.be_replaced_color2), UpperName(colors.replaced_color2));

    if (finish) finish(text);
    return text.toUtf8();
}

QByteArray GetSvgData(const IconParams& params)
{
    return RecolorSvgFile(params.path, SvgColorPairs::Of(params),
                          [&params](QString& text) { ApplyAlphaToFillOpacity(text, params); });
}

QByteArray GetSvgData(const ImageParams& params)
{
    return RecolorSvgFile(params.path, SvgColorPairs::Of(params), [&params](QString& text) {
        text.replace(QStringLiteral("fill-opacity=\"1\""),
                     QStringLiteral("opacity=\"%1\"").arg(OpacityText(params.opacity)));
    });
}

}  // namespace orvane
