// Image files, display sizes, movies and emoticons.
#include <orvane/input/chat/rich_edit.h>

#include "rich_edit_p.h"

#include <orvane/utils/text_functions.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMovie>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTimer>

#include <cmath>

namespace orvane {
namespace {

const char kPastedImageSuffix[] = ".png";
const char kPastedImageFormat[] = "PNG";

// Only regular files are ever opened: a named pipe or a device named like a picture
// would block the editor, or never end.
bool IsRegularFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

// The size a picture file declares, read from its header; decoded only for the few
// formats whose header does not tell. None for anything but a regular file.
QSize ImageFileSize(const QString& path)
{
    if (!IsRegularFile(path)) return QSize();
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid()) return size;
    return reader.read().size();
}

}  // namespace

namespace rich_edit {

QSize LargestShownSize(const QString& path)
{
    return ImageFileSize(path).expandedTo(QSize(kMinimumImageSide, kMinimumImageSide));
}

}  // namespace rich_edit

bool RichEdit::InsertImage(QTextCursor& cursor, const QImage& image)
{
    if (image.isNull()) return false;
    // The folder is shared by every editor and run: take the next free number, and
    // create the file exclusively, so that no picture waiting to be sent is replaced.
    // Only names taken before are passed over: a failed creation may still leave its file
    // behind, and moving on to the next name then would never end.
    const QString folder = GetTempImageSavePath();
    QFile file;
    do {
        file.setFileName(folder + QString::number(image_count_++) + QLatin1String(kPastedImageSuffix));
    } while (file.exists());
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qWarning().noquote() << QStringLiteral("RichEdit: could not create \"%1\": %2")
                                    .arg(file.fileName(), file.errorString());
        return false;
    }
    if (!image.save(&file, kPastedImageFormat)) {
        qWarning().noquote() << QStringLiteral("RichEdit: could not write \"%1\": %2")
                                    .arg(file.fileName(), file.errorString());
        file.remove();
        return false;
    }
    file.close();
    InsertImage(cursor, file.fileName(), QSize());
    return true;
}

void RichEdit::InsertImage(QTextCursor& cursor, const QString& path, const QSize& size)
{
    QTextImageFormat format;
    format.setName(QFileInfo(path).absoluteFilePath());
    const QSize shown = size.isEmpty() ? GetImageFormatSize(format) : size;
    format.setWidth(shown.width());
    format.setHeight(shown.height());
    EnsureMovie(format.name(), shown);
    cursor.insertImage(format);
}

void RichEdit::InsertSysEmot(const SysEmotParam& param)
{
    // Past the limit it would only be cut again.
    if (RoomLeft(textCursor()) < 1) return;
    SysEmotParam absolute = param;
    absolute.path = QFileInfo(param.path).absoluteFilePath();
    const QSize size = GetEmoticonSize(absolute.path, absolute.use_natural_size);
    const QTextImageFormat format = rich_edit::EmoticonFormat(absolute.path, absolute, size);
    format_list_.append(format);
    InsertSysEmot(format, size);
}

void RichEdit::InsertSysEmot(const QTextImageFormat& format, const QSize& size)
{
    QTextCursor cursor = textCursor();
    InsertEmoticon(cursor, format, size);
    setTextCursor(cursor);
}

void RichEdit::InsertEmoticon(QTextCursor& cursor, const QTextImageFormat& format, const QSize& size)
{
    EnsureMovie(format.name(), size);
    cursor.insertImage(format);
}

QSize RichEdit::GetEmoticonSize(const QString& path, bool use_natural_size) const
{
    const QSize fixed(rich_edit::kEmoticonSide, rich_edit::kEmoticonSide);
    if (!use_natural_size) return fixed;
    const QSize natural = ImageFileSize(path);
    if (!natural.isValid()) return fixed;
    return QSize(int(std::lround(natural.width() * rich_edit::kEmoticonNaturalScale)),
                 int(std::lround(natural.height() * rich_edit::kEmoticonNaturalScale)));
}

QSize RichEdit::GetImageFormatSize(const QTextImageFormat& format)
{
    if (rich_edit::IsEmoticon(format)) {
        if (format.hasProperty(RichEditPropertyEmoticonWidth) &&
            format.hasProperty(RichEditPropertyEmoticonHeight))
            return QSize(format.intProperty(RichEditPropertyEmoticonWidth),
                         format.intProperty(RichEditPropertyEmoticonHeight));
        return QSize(rich_edit::kEmoticonSide, rich_edit::kEmoticonSide);
    }

    const int margins = int(2 * document()->documentMargin());
    const QSize box = isReadOnly() ? QSize(max_width_ - margins, rich_edit::kReadOnlyImageBoxHeight)
                                   : QSize(width() - margins, height() - margins);
    QSize size = ImageFileSize(format.name());
    if (size.isValid() && (size.width() > box.width() || size.height() > box.height()))
        size = size.scaled(box, Qt::KeepAspectRatio);
    return size.expandedTo(QSize(rich_edit::kMinimumImageSide, rich_edit::kMinimumImageSide));
}

void RichEdit::EnsureMovie(const QString& path, const QSize& size)
{
    const QUrl url(path);
    if (movies_.contains(url) || !IsRegularFile(path)) return;
    auto* movie = new QMovie(path, QByteArray(), this);
    movie->setCacheMode(QMovie::CacheNone);
    movie->setScaledSize(size);
    movies_.insert(url, movie);
    connect(movie, &QMovie::frameChanged, this, &RichEdit::OnFrameChanged);
    // The first frame lays the document out again: not in the middle of a paste or drop,
    // which is one edit of Qt's text document still open.
    if (pasting_)
        QTimer::singleShot(0, movie, &QMovie::start);
    else
        movie->start();
}

void RichEdit::OnFrameChanged(int frameNumber)
{
    Q_UNUSED(frameNumber)
    auto* movie = qobject_cast<QMovie*>(sender());
    if (!movie) return;
    document()->addResource(QTextDocument::ImageResource, QUrl(movie->fileName()), movie->currentPixmap());
    // Setting the wrap width to itself lays the document out and repaints it.
    setLineWrapColumnOrWidth(lineWrapColumnOrWidth());
}

QVariant RichEdit::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::ImageResource) {
        // Given no picture, Qt would read the file itself: it gets an empty one.
        if (rich_edit::IsSpecialFile(name.isLocalFile() ? name.toLocalFile() : name.path())) {
            QImage nothing(1, 1, QImage::Format_ARGB32_Premultiplied);
            nothing.fill(Qt::transparent);
            return nothing;
        }
    }
    return TextBrowser::loadResource(type, name);
}

void RichEdit::ClearMovie()
{
    // Later, not at once: this may run from a slot of one of them.
    for (QMovie* movie : qAsConst(movies_)) {
        movie->disconnect(this);
        movie->stop();
        movie->deleteLater();
    }
    movies_.clear();
}

}  // namespace orvane
