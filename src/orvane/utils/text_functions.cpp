/*
 * Independent text helpers that share no state beyond the constants below. Apart from the
 * temporary folder, which touches the disk, each result depends on the arguments alone.
 */
#include "text_functions.h"

#include "copy_text_format_p.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace orvane {
namespace {

const QString kRgbaPrefix = QStringLiteral("rgba(");
const QString kRgbaSuffix = QStringLiteral(")");
constexpr int kRgbaParts = 4;

const QString kHyperLinkTemplate =
    QStringLiteral("<a href = \"%1\" style=\"text-decoration: none; color: #4bc4fc;\">%2</a>");

const QString kTempImageFolder = QStringLiteral("temp_images");

}  // namespace

// Each turn consumes one complete image and the text before it: "a[img]p[/img]b" gives (a, false),
// (p, true), and the tail after the loop adds (b, false).
QList<QPair<QString, bool>> SplitCopyText(const QString& text)
{
    QList<QPair<QString, bool>> segments;
    int position = 0;
    while (position < text.size()) {
        const int open = text.indexOf(kImageOpenTag, position);
        if (open < 0) break;
        const int path_start = open + kImageOpenTag.size();
        const int close = text.indexOf(kImageCloseTag, path_start);
        // `position` still stands behind the last complete image here, so the tail below keeps the
        // text before the unclosed marker as well as the marker itself.
        if (close < 0) break;
        if (open > position) segments.append({text.mid(position, open - position), false});
        segments.append({text.mid(path_start, close - path_start), true});
        position = close + kImageCloseTag.size();
    }
    if (position < text.size()) segments.append({text.mid(position), false});
    return segments;
}

QColor GetRgbaColor(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(kRgbaPrefix) && trimmed.endsWith(kRgbaSuffix)) {
        // For "rgba(1,2,3,4)" this takes 13 - 5 - 1 = 7 characters, "1,2,3,4".
        const QString inner =
            trimmed.mid(kRgbaPrefix.size(), trimmed.size() - kRgbaPrefix.size() - kRgbaSuffix.size());
        // Empty parts must count, or later channels would move up: "rgba(1,,3,4)" keeps blue at 3
        // and reads green as 0.
        const QStringList parts = inner.split(QLatin1Char(','), Qt::KeepEmptyParts);
        if (parts.size() >= kRgbaParts) {
            const auto channel = [&parts](int index) { return parts.at(index).trimmed().toInt(); };
            return QColor(channel(0), channel(1), channel(2), channel(3));
        }
    }
    // An rgba text with too few parts also lands here and, being no colour name, comes out
    // invalid.
    return QColor(trimmed);
}

QString GetHyperLinkText(const QString& text, const QString& url)
{
    // Refers to one of the two parameters, so nothing is copied and it stays valid for the whole
    // call.
    const QString& target = url.isEmpty() ? text : url;
    // One arg() call fills both places at once, so a "%1" or "%2F" inside the URL or
    // the text is never taken for a place marker.
    return kHyperLinkTemplate.arg(target.toHtmlEscaped(), text.toHtmlEscaped());
}

QString GetReversedString(const QString& text)
{
    QString reversed;
    reversed.reserve(text.size());
    int end = text.size();
    while (end > 0) {
        const QChar last = text.at(end - 1);
        // The pair is appended high half first, as it stood; `end >= 2` keeps the look-back inside
        // the text. A lone surrogate moves like any other character.
        if (last.isLowSurrogate() && end >= 2 && text.at(end - 2).isHighSurrogate()) {
            reversed.append(text.at(end - 2));
            reversed.append(last);
            end -= 2;
        } else {
            reversed.append(last);
            --end;
        }
    }
    return reversed;
}

QString GetTempImageSavePath()
{
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/') + kTempImageFolder;
    QDir dir;
    // Checked on every call, so a folder removed while the program runs is made again.
    if (!dir.exists(folder)) dir.mkdir(folder);
    return folder + QLatin1Char('/');
}

}  // namespace orvane
