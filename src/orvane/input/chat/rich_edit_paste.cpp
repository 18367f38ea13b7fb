// Paste and drop, and the editor's copy data.
//
// Clipboard and drop data come from anywhere, so nothing in them may make the editor
// attach a file that is not a picture, or insert a URL twice.
#include <orvane/input/chat/rich_edit.h>

#include "rich_edit_editing_p.h"
#include "rich_edit_p.h"

#include <orvane/utils/copy_text_format_p.h>
#include <orvane/utils/text_functions.h>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QUrl>

#include <algorithm>

namespace orvane {
namespace {

const QString kPlainTextMimeType = QStringLiteral("text/plain");
const QString kUtf8PlainTextMimeType = QStringLiteral("text/plain;charset=utf-8");
// As Qt's own copy writes its HTML.
const QByteArray kHtmlEncoding = QByteArrayLiteral("utf-8");

bool HasImageSuffix(const QString& path)
{
    return QImageReader::supportedImageFormats().contains(QFileInfo(path).suffix().toLower().toLatin1());
}

// A picture by its name or by its content. Only regular files are read: opening a pipe
// or a device would block or never end.
bool IsPicturePath(const QString& path)
{
    if (path.isEmpty()) return false;
    if (HasImageSuffix(path)) return true;
    const QFileInfo info(path);
    return info.isFile() && QImageReader(path).canRead();
}

QImage GetImage(const QMimeData* source)
{
    const QVariant data = source->imageData();
    if (data.userType() == QMetaType::QPixmap) return data.value<QPixmap>().toImage();
    return data.value<QImage>();
}

// Real text only: QMimeData::hasText() is also true for URLs alone.
bool HasPlainText(const QMimeData* source)
{
    return source->hasFormat(kPlainTextMimeType) || source->hasFormat(kUtf8PlainTextMimeType);
}

}  // namespace

namespace rich_edit {

QString GetCopyText(const QTextCursor& selection)
{
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    const QTextDocument* document = selection.document();
    QString text;
    if (!document || start == end) return text;
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        if (block.position() > start) text += QLatin1Char('\n');
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from >= to) continue;
            const QTextCharFormat format = fragment.charFormat();
            if (format.objectType() == RichEditReplyObject) continue;
            if (format.isImageFormat()) {
                // One fragment may hold several pictures of the same format.
                text += MarkedImage(format.toImageFormat().name()).repeated(to - from);
                continue;
            }
            text += fragment.text().mid(from - fragment.position(), to - from);
        }
    }
    return text;
}

QMimeData* CreateCopyMimeData(const QTextCursor& selection)
{
    auto* data = new QMimeData;
    const QTextDocumentFragment fragment(selection);
    data->setText(fragment.toPlainText());
    data->setHtml(fragment.toHtml(kHtmlEncoding));
    data->setData(kCopyTextMimeType, GetCopyText(selection).toUtf8());
    return data;
}

}  // namespace rich_edit

bool RichEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasImage() || source->hasUrls() || TextBrowser::canInsertFromMimeData(source);
}

QMimeData* RichEdit::createMimeDataFromSelection() const
{
    return rich_edit::CreateCopyMimeData(textCursor());
}

void RichEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source) return;
    bool inserted = false;

    if (source->hasImage()) {
        InsertImage(GetImage(source));
        inserted = true;
    }

    if (source->hasUrls()) {
        QList<QUrl> files;
        const QList<QUrl> urls = source->urls();
        for (const QUrl& url : urls) {
            const QString path = url.toLocalFile();
            if (!path.isEmpty() && HasImageSuffix(path))
                InsertImage(path);
            else
                files.append(url);  // never opened or read, only handed on
        }
        // Told once the paste or drop is over: Qt's text control still works on the
        // editor after this call, and a slot may delete the editor.
        if (!files.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, files]() { emit SignalSendFiles(QVariant::fromValue(files)); },
                Qt::QueuedConnection);
        inserted = true;
    }

    QString text;
    bool has_text = true;
    if (source->hasFormat(rich_edit::kCopyTextMimeType)) {
        // Copied from an editor: with its pictures.
        text = QString::fromUtf8(source->data(rich_edit::kCopyTextMimeType));
    } else if (HasPlainText(source)) {
        text = source->text();
    } else if (!inserted && source->hasHtml()) {
        // Markup from outside is taken as its text: its pictures and anchors could
        // name any file or address.
        text = QTextDocumentFragment::fromHtml(source->html()).toPlainText();
        text.remove(QChar::ObjectReplacementCharacter);
    } else {
        has_text = false;
    }
    if (!has_text) {
        if (!inserted) TextBrowser::insertFromMimeData(source);
        return;
    }

    // Plain stretches are gathered, so that a piece that stays text joins its neighbours.
    QString plain;
    const auto flush_plain = [this, &plain]() {
        QTextCursor cursor = textCursor();
        const QList<QPair<QString, bool>> pieces = GetSplitTextLinkList(plain);
        for (const QPair<QString, bool>& piece : pieces) {
            if (piece.first.isEmpty()) continue;
            cursor.insertText(piece.first,
                              piece.second ? rich_edit::AnchorCharFormat(piece.first) : QTextCharFormat());
        }
        setTextCursor(cursor);
        plain.clear();
    };
    const QList<QPair<QString, bool>> pieces = SplitCopyText(text);
    for (const QPair<QString, bool>& piece : pieces) {
        if (!piece.second) {
            plain += piece.first;
        } else if (IsPicturePath(piece.first)) {
            if (!plain.isEmpty()) flush_plain();
            InsertImage(piece.first);
        } else {
            // Not a picture: the marked text stays as it was written.
            plain += MarkedImage(piece.first);
        }
    }
    if (!plain.isEmpty()) flush_plain();
}

}  // namespace orvane
