#pragma once

#include <orvane/orvane_export.h>

#include <QList>
#include <QPair>
#include <QString>

class QColor;

// Text helpers: the copy format of mixed text and images, a colour parser, a link
// builder, string reversal and the folder for temporary images.
namespace orvane {

// Splits copied text at its image markers. The copy format writes an image as
// "[img]" path "[/img]" (case-sensitive). The result holds, in order, (text, false)
// for each stretch of plain text and (path, true) for each image; empty stretches
// between markers are left out, an empty path is kept. A "[img]" without a closing
// marker stays in the plain text. An empty text gives an empty list.
ORVANE_EXPORT QList<QPair<QString, bool>> SplitCopyText(const QString& text);

// Parses "rgba(red, green, blue, alpha)" (case-sensitive, blanks allowed around the
// whole and around each part) or anything QColor reads: "#RRGGBB", "#AARRGGBB", a
// colour name. All four rgba parts are decimal integers from 0 to 255; a part that is
// not an integer, such as a fractional alpha 0.5, reads as 0, and a value out of range
// gives an invalid colour. Parts after the fourth are ignored; fewer than four, or an
// unknown name, give an invalid colour.
ORVANE_EXPORT QColor GetRgbaColor(const QString& text);

// An HTML link to `url` (to `text` itself when `url` is empty) showing `text`, without
// underline and in the link colour #4bc4fc. Both are HTML-escaped, so plain text and
// any URL can be passed.
ORVANE_EXPORT QString GetHyperLinkText(const QString& text, const QString& url);

// The text with its characters in reverse order. A character outside the basic plane
// (a surrogate pair) stays whole; combining marks are not kept with their base.
ORVANE_EXPORT QString GetReversedString(const QString& text);

// The folder for temporary images: the application directory followed by
// "/temp_images/". The folder is created when missing (one level); a failure to create
// it is not reported. Needs the application object: without it the application
// directory reads as empty, giving "/temp_images/".
ORVANE_EXPORT QString GetTempImageSavePath();

}  // namespace orvane
