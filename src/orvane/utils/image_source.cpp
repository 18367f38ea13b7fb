#include "image_source_p.h"

#include <orvane/platform/regular_file_p.h>
#include <orvane/utils/url_image_loader.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace orvane {
namespace {

// "@2x" to "@9x" at the end of a picture's name, before its first dot.
constexpr int kPixelRatioSuffixLength = 3;

// The most read whole of a file: as much as the loader takes of a download.
constexpr qint64 kMaxWholeFileBytes = UrlImageLoader::kMaxBodyBytes;
// SVG inside a "data:" image inside an SVG, and so on.
constexpr int kMaxSvgNesting = 4;

const QByteArray kGzipMagic("\x1f\x8b");
const QLatin1String kImageElement("image");
const QLatin1String kPrefixedImageElement(":image");
const QLatin1String kHrefAttribute("href");
const QLatin1String kPrefixedHrefAttribute(":href");
// What Qt's SVG reader takes for an inline image: a reference starting so, whose data
// follows the last "base64,".
const QLatin1String kInlinePrefix("data");
const QLatin1String kBase64Marker("base64,");
const QLatin1String kUtf8Encoding("UTF-8");

bool IsSvgFormat(const QByteArray& format)
{
    return format == "svg" || format == "svgz";
}

// The format QImageReader finds in the content of `device`, which is left where it was.
QByteArray DetectedFormat(QIODevice* device)
{
    return QImageReader(device).format();
}

QByteArray DetectedFormat(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return DetectedFormat(&buffer);
}

QByteArray Cleaned(const QByteArray& svg, int depth);

bool IsHref(const QXmlStreamAttribute& attribute)
{
    const QStringRef name = attribute.qualifiedName();
    return name == kHrefAttribute || name.endsWith(kPrefixedHrefAttribute);
}

// Whether an <image> with these attributes may stay; its inline SVG is cleaned in
// place.
bool KeepImage(QXmlStreamAttributes* attributes, int depth)
{
    for (QXmlStreamAttribute& attribute : *attributes) {
        if (!IsHref(attribute)) continue;
        const QString reference = attribute.value().toString().trimmed();
        if (!reference.startsWith(kInlinePrefix)) return false;
        const int marker = reference.lastIndexOf(kBase64Marker);
        if (marker < 0) continue;  // not decoded by the reader either
        const int start = marker + kBase64Marker.size();
        const QByteArray data = QByteArray::fromBase64(reference.mid(start).toLatin1());
        if (!IsSvgFormat(DetectedFormat(data))) continue;
        if (depth >= kMaxSvgNesting) return false;
        const QByteArray cleaned = Cleaned(data, depth + 1);
        if (cleaned.isEmpty()) return false;
        if (cleaned == data) continue;
        attribute = QXmlStreamAttribute(attribute.qualifiedName().toString(),
                                        reference.left(start) + QString::fromLatin1(cleaned.toBase64()));
    }
    return true;
}

// Whether the reader cannot find an element named "image" in the text: the bytes never
// spell the word, hold no reference ("&": an entity of character references can build
// the element) and are read as UTF-8, where the word has only those bytes. Another
// encoding may write it in others: UTF-16 and UTF-32 with NULs, UTF-7 in base64.
bool CannotNameImage(const QByteArray& svg)
{
    if (svg.contains(kImageElement.latin1()) || svg.contains('&') || svg.contains('\0')) return false;
    QXmlStreamReader reader(svg);
    reader.readNext();  // the start of the document, with the encoding it declares
    const QStringRef encoding = reader.documentEncoding();
    return encoding.isEmpty() || encoding.compare(kUtf8Encoding, Qt::CaseInsensitive) == 0;
}

QByteArray Cleaned(const QByteArray& svg, int depth)
{
    if (svg.startsWith(kGzipMagic)) return {};
    if (CannotNameImage(svg)) return svg;

    // Read as Qt's SVG reader reads, without namespace processing: names as written.
    QXmlStreamReader reader(svg);
    reader.setNamespaceProcessing(false);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) break;  // what came before still draws, as it would
        if (reader.tokenType() == QXmlStreamReader::DTD) continue;  // its entities are expanded
        if (reader.tokenType() == QXmlStreamReader::StartElement) {
            const QStringRef name = reader.qualifiedName();
            if (name == kImageElement || name.endsWith(kPrefixedImageElement)) {
                QXmlStreamAttributes attributes = reader.attributes();
                if (!KeepImage(&attributes, depth)) {
                    reader.skipCurrentElement();
                    continue;
                }
                writer.writeStartElement(name.toString());
                writer.writeAttributes(attributes);
                continue;
            }
        }
        writer.writeCurrentToken(reader);
    }
    writer.writeEndDocument();  // closes what an error left open
    return out;
}

// The whole of an open regular file when it holds at most `limit` bytes. Its size is
// known before reading; a file that grows meanwhile is caught after.
bool ReadUpTo(QFile* file, qint64 limit, QByteArray* bytes)
{
    if (file->size() > limit) return false;
    QByteArray read = file->readAll();
    if (read.size() > limit) return false;
    *bytes = read;
    return true;
}

QImage DecodeSvg(const QByteArray& svg)
{
    const QByteArray cleaned = WithoutOutsideReferences(svg);
    return cleaned.isEmpty() ? QImage() : QImage::fromData(cleaned, "svg");
}

}  // namespace

bool ReadRegularFile(const QString& path, QByteArray* bytes)
{
    bytes->clear();
    QFile file;
    if (!OpenRegularFile(path, &file)) return false;
    return ReadUpTo(&file, kMaxWholeFileBytes, bytes);
}

QByteArray WithoutOutsideReferences(const QByteArray& svg)
{
    return Cleaned(svg, 0);
}

QImage DecodeImage(const QByteArray& bytes)
{
    const QByteArray format = DetectedFormat(bytes);
    if (IsSvgFormat(format)) return DecodeSvg(bytes);
    return format.isEmpty() ? QImage() : QImage::fromData(bytes, format.constData());
}

QImage ReadImageFile(const QString& path)
{
    QFile file;
    if (!OpenRegularFile(path, &file)) return {};
    const QByteArray hint = QFileInfo(path).suffix().toLower().toLatin1();
    QImage image;
    if (IsSvgFormat(hint) || IsSvgFormat(DetectedFormat(&file))) {
        QByteArray svg;
        if (ReadUpTo(&file, kMaxWholeFileBytes, &svg)) image = DecodeSvg(svg);
    } else {
        // With the suffix as the first guess and the content as the next, as QImage(path)
        // reads; the content was just found not to be SVG.
        QImageReader reader(&file, hint);
        image = reader.read();
    }
    // Qt gives a picture read by its name ("icon@2x.png", an SVG too) the pixel ratio
    // that the part of its name before the first dot ends with; the readers here have
    // an opened file or bytes without a name, so it is done here.
    const QString base = QFileInfo(path).baseName();
    const int at = base.length() - kPixelRatioSuffixLength;
    if (!image.isNull() && at >= 0 && base[at] == QLatin1Char('@') && base[at + 2] == QLatin1Char('x') &&
        base[at + 1] >= QLatin1Char('2') && base[at + 1] <= QLatin1Char('9'))
        image.setDevicePixelRatio(base[at + 1].digitValue());
    return image;
}

}  // namespace orvane
