#pragma once

#include <QString>

namespace orvane {

// The copy format's image markers: a picture is written as "[img]" path "[/img]" between
// stretches of plain text, as SplitCopyText() reads it.
inline const QString kImageOpenTag = QStringLiteral("[img]");
inline const QString kImageCloseTag = QStringLiteral("[/img]");

}  // namespace orvane
