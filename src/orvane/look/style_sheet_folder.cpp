#include "style_sheet_folder_p.h"

#include <QDir>
#include <QFile>

namespace orvane {

QString ReadStyleSheetFolder(const QString& folder)
{
    QString sheet;
    // QDir's defaults: all entries, sorted by name ignoring case.
    const QStringList entries = QDir(folder).entryList();
    for (const QString& entry : entries) {
        QFile file(folder + entry);
        if (file.open(QIODevice::ReadOnly)) sheet += QString::fromUtf8(file.readAll());
    }
    return sheet;
}

}  // namespace orvane
