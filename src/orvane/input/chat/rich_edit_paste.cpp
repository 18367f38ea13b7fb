// Paste and drop.
//
// Clipboard and drop data come from anywhere. Only the editor's own copy data brings
// pictures by path; text and markup from elsewhere go in as text, and pictures from
// outside come only as image data or file URLs. Whatever comes is cut to the room left
// under the length limit first and goes in as one edit: a paste of megabytes, or of a
// paragraph of thousands of links, costs one layout and one pass of the caret rules.
#include <orvane/input/chat/rich_edit.h>

#include "rich_edit_editing_p.h"
#include "rich_edit_p.h"

#include <orvane/utils/text_limit_p.h>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QTextDocumentFragment>
#include <QUrl>

#include <algorithm>

namespace orvane {
namespace {

const QString kPlainTextMimeType = QStringLiteral("text/plain");
const QString kUtf8PlainTextMimeType = QStringLiteral("text/plain;charset=utf-8");
// What Qt's own rich-text copies carry: HTML.
const QString kQtRichTextMimeType = QStringLiteral("application/x-qrichtext");

bool HasImageSuffix(const QString& path)
{
    return QImageReader::supportedImageFormats().contains(QFileInfo(path).suffix().toLower().toLatin1());
}

// A picture by its name, or by its content when that is a regular file: opening a pipe or
// a device would block or never end.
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

bool HasMarkup(const QMimeData* source)
{
    return source->hasHtml() || source->hasFormat(kQtRichTextMimeType);
}

// Markup from outside is taken as its text: its pictures and anchors could name any file
// or address.
QString MarkupText(const QMimeData* source)
{
    const QString html =
        source->hasHtml() ? source->html() : QString::fromUtf8(source->data(kQtRichTextMimeType));
    QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

// The longest start of `text` that takes at most `room` document positions, which it then
// uses up.
QString TakeRoom(const QString& text, int& room)
{
    int used = 0;
    const int taken = CharactersWithin(text, room, &used);
    room -= used;
    return taken == text.size() ? text : text.left(taken);
}

}  // namespace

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
    QTextCursor cursor = textCursor();
    // Qt's drop puts the cursor at the drop point without telling: the caret rules have
    // not seen it.
    MoveToInsertionPlace(cursor);
    int room = RoomLeft(cursor);
    QList<QUrl> files;
    bool inserted = false;
    const QScopedValueRollback<bool> pasting(pasting_, true);
    cursor.beginEditBlock();

    if (source->hasImage()) {
        if (room > 0 && InsertImage(cursor, GetImage(source))) --room;
        inserted = true;
    }

    if (source->hasUrls()) {
        const QList<QUrl> urls = source->urls();
        for (const QUrl& url : urls) {
            const QString path = url.toLocalFile();
            if (path.isEmpty() || !HasImageSuffix(path)) {
                files.append(url);  // never opened or read, only handed on
            } else if (room > 0) {
                InsertImage(cursor, path, QSize());
                --room;
            }
        }
        inserted = true;
    }

    bool own = false;
    if (source->hasFormat(rich_edit::kContentMimeType)) {
        const QList<QTextCharFormat> content =
            rich_edit::DecodeCopyContent(source->data(rich_edit::kContentMimeType), &own);
        if (own) InsertCopiedContent(cursor, content, room);
    }
    if (!own) {
        if (HasPlainText(source))
            InsertOutsideText(cursor, source->text(), room);
        else if (!inserted && HasMarkup(source))
            InsertOutsideText(cursor, MarkupText(source), room);
    }

    // One edit: one undo step and one text change, so the "@" search and the caret rules
    // run once, for the caret where the paste ends.
    cursor.endEditBlock();
    setTextCursor(cursor);

    // Told once the paste or drop is over: Qt's text control still works on the editor
    // after this call, and a slot may delete the editor.
    if (!files.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, files]() { emit SignalSendFiles(QVariant::fromValue(files)); },
            Qt::QueuedConnection);
}

int RichEdit::RoomLeft(const QTextCursor& cursor) const
{
    // A limit below 0 leaves no room, as TextBrowser's cut does.
    const int room =
        std::max(0, MaxLength()) - EndPosition(document()) + cursor.selectionEnd() - cursor.selectionStart();
    return std::max(0, room);
}

void RichEdit::MoveToInsertionPlace(QTextCursor& cursor)
{
    if (cursor.hasSelection()) return;  // what is replaced obeys the rules already
    const int end = EndPosition(document());
    int position = cursor.position();
    if (rich_edit::StartsWithReply(document()) && position < rich_edit::kAfterReplyPosition)
        position = std::min(rich_edit::kAfterReplyPosition, end);
    // Inside a mention or link: to its nearer end.
    const QString href = rich_edit::CharacterFormat(document(), position).anchorHref();
    const rich_edit::PositionRange run = rich_edit::FindHrefRun(document(), position, href);
    if (run.IsValid() && run.start < position)
        position = position - run.start < run.end - position ? run.start : run.end;
    cursor.setPosition(position);
}

void RichEdit::InsertCopiedContent(QTextCursor& cursor, const QList<QTextCharFormat>& content, int& room)
{
    for (const QTextCharFormat& entry : content) {
        if (room <= 0) return;
        if (entry.objectType() == RichEditTextObject) {
            // Copied text stays what it was: plain text is not searched for addresses, and a
            // link or mention keeps its href and its text, whole or not at all.
            const QString href = entry.anchorHref();
            const QString content = entry.stringProperty(RichEditPropertyContent);
            if (!href.isEmpty()) {
                if (!TakeWholeRoom(content, room)) return;
                cursor.insertText(content, rich_edit::AnchorCharFormat(href));
                continue;
            }
            const QString text = TakeRoom(content, room);
            if (!text.isEmpty()) cursor.insertText(text, QTextCharFormat());
            continue;
        }
        const QTextImageFormat image = entry.toImageFormat();
        if (!IsPicturePath(image.name())) continue;
        --room;
        // A carried size is kept only where the editor could have shown the picture so:
        // data from anywhere could ask for any size, and the picture is drawn at it.
        QSize size(int(image.width()), int(image.height()));
        const QSize largest = rich_edit::LargestShownSize(image.name());
        if (size.width() > largest.width() || size.height() > largest.height()) size = QSize();
        if (rich_edit::IsEmoticon(image)) {
            const SysEmotParam param = rich_edit::EmoticonParam(image);
            const QSize shown = size.isEmpty() ? GetEmoticonSize(image.name(), param.use_natural_size) : size;
            InsertEmoticon(cursor, rich_edit::EmoticonFormat(image.name(), param, shown), shown);
        } else {
            InsertImage(cursor, image.name(), size);
        }
    }
}

void RichEdit::InsertOutsideText(QTextCursor& cursor, const QString& text, int& room)
{
    // Cut first, so that only what fits is searched for web addresses.
    const QList<QPair<QString, bool>> pieces = GetSplitTextLinkList(TakeRoom(text, room));
    for (const QPair<QString, bool>& piece : pieces) {
        if (piece.first.isEmpty()) continue;
        cursor.insertText(piece.first,
                          piece.second ? rich_edit::AnchorCharFormat(piece.first) : QTextCharFormat());
    }
}

}  // namespace orvane
