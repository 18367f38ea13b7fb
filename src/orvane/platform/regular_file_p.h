#pragma once

#include <QString>

class QFile;

namespace orvane {

// Opens `path` for reading, but only when it names a regular file (links followed):
// a named pipe, a socket, a device or a folder is not opened, and gives false. A pipe
// opened in the usual way would block until something writes to it; what the name
// means is asked again of what was opened, so a name that changes in between cannot
// make it block either. Qt resource paths (":/..." and "qrc:/...") hold only files and
// are opened as they are.
bool OpenRegularFile(const QString& path, QFile* file);

}  // namespace orvane
