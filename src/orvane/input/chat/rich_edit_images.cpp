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

#include <cmath>

namespace orvane {
namespace {

const char kPastedImageSuffix[] = ".png";
const char kPastedImageFormat[] = "PNG";

// The size a picture file declares, read from its header; decoded only for the few
// formats whose header does not tell.
QSize ImageFileSize(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid()) return size;
    return reader.read().size();
}

}  // namespace

void RichEdit::InsertImage(const QImage& image)
{
    if (image.isNull()) return;
    // The folder is shared by every editor and run: take the next free number, and
    // create the file exclusively, so that no picture waiting to be sent is replaced.
    const QString folder = GetTempImageSavePath();
    QFile file;
    for (;;) {
        file.setFileName(folder + QString::number(image_count_++) + QLatin1String(kPastedImageSuffix));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) break;
        if (!file.exists()) {
            qWarning().noquote() << QStringLiteral("RichEdit: could not create \"%1\": %2")
                                        .arg(file.fileName(), file.errorString());
            return;
        }
    }
    if (!image.save(&file, kPastedImageFormat)) {
        qWarning().noquote() << QStringLiteral("RichEdit: could not write \"%1\": %2")
                                    .arg(file.fileName(), file.errorString());
        file.remove();
        return;
    }
    file.close();
    InsertImage(file.fileName());
}

void RichEdit::InsertImage(const QString& path)
{
    QTextImageFormat format;
    format.setName(QFileInfo(path).absoluteFilePath());
    const QSize size = GetImageFormatSize(format);
    format.setWidth(size.width());
    format.setHeight(size.height());
    EnsureMovie(format.name(), size);
    QTextCursor cursor = textCursor();
    cursor.insertImage(format);
    setTextCursor(cursor);
}

void RichEdit::InsertSysEmot(const SysEmotParam& param)
{
    const QString path = QFileInfo(param.path).absoluteFilePath();
    const QSize size = GetEmoticonSize(path, param.use_natural_size);
    QTextImageFormat format;
    format.setName(path);
    format.setProperty(RichEditPropertyEmoticonPath, path);
    format.setProperty(RichEditPropertyEmoticon, 1);
    format.setProperty(RichEditPropertyEmoticonData1, param.data1);
    format.setProperty(RichEditPropertyEmoticonData4, param.data4);
    format.setProperty(RichEditPropertyEmoticonData3, param.data3);
    format.setProperty(RichEditPropertyEmoticonUseNaturalSize, param.use_natural_size);
    format.setWidth(size.width());
    format.setHeight(size.height());
    format.setProperty(RichEditPropertyEmoticonWidth, size.width());
    format.setProperty(RichEditPropertyEmoticonHeight, size.height());
    format_list_.append(format);
    InsertSysEmot(format, size);
}

void RichEdit::InsertSysEmot(const QTextImageFormat& format, const QSize& size)
{
    EnsureMovie(format.name(), size);
    QTextCursor cursor = textCursor();
    cursor.insertImage(format);
    setTextCursor(cursor);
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
    if (movies_.contains(url)) return;
    auto* movie = new QMovie(path, QByteArray(), this);
    movie->setCacheMode(QMovie::CacheNone);
    movie->setScaledSize(size);
    movies_.insert(url, movie);
    connect(movie, &QMovie::frameChanged, this, &RichEdit::OnFrameChanged);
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
