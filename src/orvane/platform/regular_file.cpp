#include "regular_file_p.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include "win32_p.h"

#include <io.h>

#include <fcntl.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvane {
namespace {

const QLatin1String kResourceScheme("qrc:");

#ifdef Q_OS_WIN

bool OpenDiskFile(const QString& path, QFile* file)
{
    // Opening a pipe's name does not wait for its writer here; the type of what was
    // opened tells a disk file from a pipe or a device.
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return false;
    }
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        return false;
    }
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(descriptor);
        return false;
    }
    return true;
}

#else

bool OpenDiskFile(const QString& path, QFile* file)
{
    // Anything but a regular file is not even opened. Between that look and the open,
    // the name may come to mean a pipe: without O_NONBLOCK, opening one waits for a
    // writer. So what was opened is asked again what it is.
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) return false;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return false;
    }
    // Reads of a regular file never wait; the flag goes only so that nothing is
    // surprised by it.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!file->open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return false;
    }
    return true;
}

#endif

}  // namespace

bool OpenRegularFile(const QString& path, QFile* file)
{
    if (path.isEmpty() || !file) return false;
    QString resource;
    if (path.startsWith(QLatin1Char(':')))
        resource = path;
    else if (path.startsWith(kResourceScheme, Qt::CaseInsensitive))
        resource = path.mid(kResourceScheme.size() - 1);  // "qrc:/a" is ":/a"
    if (resource.isEmpty()) return OpenDiskFile(path, file);
    file->setFileName(resource);
    return file->open(QIODevice::ReadOnly);
}

}  // namespace orvane
