#include "ux_text_edit.h"

#include "ux_text_edit_p.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace orvane {
namespace {

// The next number of a shown image, shared by every edit so that no two documents of
// the process name different images alike.
int NextDroppedImageNumber()
{
    static int next = 1;
    return next++;
}

}  // namespace

UxTextEdit::UxTextEdit(QWidget* parent) : UxTextBrowser(parent)
{
    SetHeightAdaptive(false);
    setReadOnly(false);
}

void UxTextEdit::SetInsertFileEnable(bool enable)
{
    insert_file_enable_ = enable;
}

bool UxTextEdit::IsInsertFileEnable() const
{
    return insert_file_enable_;
}

void UxTextEdit::SetScreenshotDisplay(bool display)
{
    screenshot_display_ = display;
}

bool UxTextEdit::CanScreenshotDisplay() const
{
    return screenshot_display_;
}

bool HandsToHost(const UxTextEdit* edit, const QMimeData* source)
{
    return edit->IsInsertFileEnable() && source && (source->hasImage() || source->hasUrls());
}

bool UxTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    if (HandsToHost(this, source)) return true;
    return UxTextBrowser::canInsertFromMimeData(source);
}

void UxTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!HandsToHost(this, source)) {
        UxTextBrowser::insertFromMimeData(source);
        return;
    }

    if (source->hasImage()) {
        const QImage image = qvariant_cast<QImage>(source->imageData());
        if (image.isNull()) return;
        if (screenshot_display_) {
            const QString name = QStringLiteral("dropped_image_%1").arg(NextDroppedImageNumber());
            dropImage(QUrl(name, QUrl::TolerantMode), image);
        }
        emit insertScreenshot(image);
        return;
    }

    if (source->hasUrls()) {
        QStringList files;
        const QList<QUrl> urls = source->urls();
        for (const QUrl& url : urls) {
            // A web address has no local path: handing the host an empty one would
            // stand for no file at all.
            const QString path = url.toLocalFile();
            if (!path.isEmpty()) files.append(path);
        }
        if (!files.isEmpty()) {
            emit insertFiles(files);
            return;
        }
    }

    UxTextBrowser::insertFromMimeData(source);
}

void UxTextEdit::dropImage(const QUrl& url, const QImage& image)
{
    if (image.isNull()) return;
    document()->addResource(QTextDocument::ImageResource, url, image);
    QTextCursor cursor = textCursor();
    cursor.insertImage(url.toString());
}

}  // namespace orvane
