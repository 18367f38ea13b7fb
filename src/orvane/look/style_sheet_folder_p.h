#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// The paths of every entry of a resource or disk folder, in name order ignoring case.
// Each path is `folder` followed directly by the entry name, so `folder` must end with
// "/" (without it the paths lead nowhere and read as nothing).
QStringList StyleSheetFolderEntries(const QString& folder);

// The bytes of one style-sheet file decoded as UTF-8; empty when it cannot be opened
// (a sub-folder, a missing or unreadable file).
QString ReadStyleSheetFile(const QString& path);

// Every entry of the folder read in that order and joined with nothing between them.
QString ReadStyleSheetFolder(const QString& folder);

}  // namespace orvane
