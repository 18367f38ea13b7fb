#pragma once

#include <QString>

namespace orvane {

// The copy format's image markers: a picture is written as "[img]" path "[/img]" between
// stretches of plain text. SplitCopyText() reads what the rich editor writes with these.
inline const QString kImageOpenTag = QStringLiteral("[img]");
inline const QString kImageCloseTag = QStringLiteral("[/img]");

// The marked form of the picture at `path`.
inline QString MarkedImage(const QString& path)
{
    return kImageOpenTag + path + kImageCloseTag;
}

}  // namespace orvane
