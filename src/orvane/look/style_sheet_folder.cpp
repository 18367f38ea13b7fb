#include "style_sheet_folder_p.h"

#include <QDir>
#include <QFile>

namespace orvane {

QStringList StyleSheetFolderEntries(const QString& folder)
{
    QStringList paths;
    // QDir's defaults: all entries, sorted by name ignoring case.
    const QStringList entries = QDir(folder).entryList();
    paths.reserve(entries.size());
    for (const QString& entry : entries) paths.append(folder + entry);
    return paths;
}

QString ReadStyleSheetFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ReadStyleSheetFolder(const QString& folder)
{
    QString sheet;
    for (const QString& path : StyleSheetFolderEntries(folder)) sheet += ReadStyleSheetFile(path);
    return sheet;
}

}  // namespace orvane
