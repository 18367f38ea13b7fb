#pragma once

#include <QString>

namespace orvane {

// Reads every entry of a resource or disk folder, in name order ignoring case, and
// returns their bytes decoded as UTF-8 and joined with nothing between them. Each path
// is `folder` followed directly by the entry name, so `folder` must end with "/".
// Entries that cannot be opened (sub-folders, unreadable files) add nothing.
QString ReadStyleSheetFolder(const QString& folder);

}  // namespace orvane
