// The content list in both directions, mentions, the reply block and the read-only width.
#include <orvane/input/chat/rich_edit.h>

#include "rich_edit_editing_p.h"
#include "rich_edit_p.h"

#include <orvane/input/chat/reply_text_object.h>
#include <orvane/utils/text_limit_p.h>

#include <QFontMetricsF>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

namespace orvane {
namespace {

const QChar kObjectCharacter = QChar::ObjectReplacementCharacter;
const QChar kBlank = QLatin1Char(' ');
// Added to the read-only width besides the margins, so that the widest line never wraps.
constexpr int kWidthSlack = 2;
// The positions the reply block takes under the length limit, alone and with its
// paragraph break.
constexpr int kReplyPositions = 1;
constexpr int kReplyWithBreakPositions = 2;

bool IsTextKind(const QTextFormat& format)
{
    return format.objectType() == RichEditTextObject;
}

// Appends the text of a fragment to the list: joined to the last entry when that is a
// text or break entry with the same href, as a new text entry otherwise.
void AppendText(QList<QTextCharFormat>& list, const QString& text, const QString& href)
{
    if (!list.isEmpty() && IsTextKind(list.last()) && list.last().anchorHref() == href) {
        QTextCharFormat& last = list.last();
        last.setProperty(RichEditPropertyContent,
                         QString(last.stringProperty(RichEditPropertyContent) + text));
        return;
    }
    QTextCharFormat entry;
    entry.setProperty(RichEditPropertyContent, text);
    entry.setAnchorHref(href);
    list.append(entry);
}

// The first line of every part of `text` continues or starts a line: returns the widest
// line end and moves `run` to the end of the last part.
qreal MeasureLines(const QString& text, const QFontMetricsF& metrics, qreal& run)
{
    qreal widest = 0;
    const QStringList parts = text.split(rich_edit::kNewLine);
    for (int i = 0; i < parts.size(); ++i) {
        const qreal start = i == 0 ? run : 0;
        run = start + metrics.horizontalAdvance(parts.at(i));
        widest = std::max(widest, run);
    }
    return widest;
}

}  // namespace

namespace rich_edit {

void AppendContent(const QTextDocument* document, int start, int end, ReplyBlock reply,
                   QList<QTextCharFormat>& list)
{
    if (!document || start >= end) return;
    // By blocks and fragments: a fragment is a run of one format, so the document is read
    // in a few steps per paragraph rather than one per character.
    bool after_reply_only = false;
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        // The boundary before this paragraph lies in the range.
        if (block.position() > start && !after_reply_only) list.append(BreakEntry());
        bool reply_left = false;
        bool other = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from >= to) continue;
            const QTextCharFormat format = fragment.charFormat();
            const int object_type = format.objectType();
            if (object_type == RichEditReplyObject && reply == ReplyBlock::Left) {
                reply_left = true;
                continue;
            }
            other = true;
            if (object_type == RichEditReplyObject || object_type == RichEditImageObject) {
                // Equal neighbours share a fragment: one entry per object character.
                for (int i = from; i < to; ++i) list.append(format);
            } else if (IsTextKind(format)) {
                AppendText(list, fragment.text().mid(from - fragment.position(), to - from),
                           format.anchorHref());
            }
        }
        after_reply_only = reply_left && !other;
    }
}

}  // namespace rich_edit

void RichEdit::GetTextCharFormatList(QList<QTextCharFormat>& list)
{
    rich_edit::AppendContent(document(), 0, EndPosition(document()), rich_edit::ReplyBlock::Kept, list);
}

void RichEdit::SetTextCharFormatList(const QList<QTextCharFormat>& list)
{
    format_list_ = list;
    // The list replaces the document as setPlainText() does: no undo step leads back to
    // what was there, and the insertion records none (the history starts anew).
    const bool undo = isUndoRedoEnabled();
    setUndoRedoEnabled(false);
    clear();
    ClearMovie();
    InsertTextCharFormatList(format_list_);
    setUndoRedoEnabled(undo);
}

void RichEdit::InsertTextCharFormatList(QList<QTextCharFormat>& list)
{
    // One edit for the whole list: one layout of the paragraph, one text change, one undo
    // step. Only what fits under the length limit goes in, up to the first entry that
    // does not; a mention or link goes in whole or not at all.
    QTextCursor cursor = textCursor();
    int room = RoomLeft(cursor);
    const QScopedValueRollback<bool> inserting(pasting_, true);
    cursor.beginEditBlock();
    for (QTextCharFormat& entry : list) {
        if (!InsertEntry(cursor, entry, room)) break;
    }
    cursor.endEditBlock();
    setTextCursor(cursor);

    if (isReadOnly()) {
        UpdateEditWidth();
    } else {
        setFocus(Qt::OtherFocusReason);
        moveCursor(QTextCursor::End);
    }
}

bool RichEdit::InsertEntry(QTextCursor& cursor, QTextCharFormat& entry, int& room)
{
    const int object_type = entry.objectType();
    if (object_type == RichEditReplyObject) {
        if (!entry.hasProperty(RichEditPropertyContent)) return true;  // not a reply: skipped
        if (room < 1) return false;
        --room;
        InsertReply(entry, false);
        return true;
    }
    if (object_type == RichEditTextObject) {
        const QString content = entry.stringProperty(RichEditPropertyContent);
        const QString href = entry.anchorHref();
        if (entry.boolProperty(RichEditPropertyLinkFlag)) {
            if (!TakeWholeRoom(content, room)) return false;
            cursor.insertText(content, rich_edit::DefaultLinkCharFormat(content));
        } else if (rich_edit::IsMentionHref(href)) {
            QString name = content.mid(1);
            if (name.endsWith(kBlank)) name.chop(1);
            if (!TakeWholeRoom(MentionText(name), room)) return false;
            InsertMention(cursor, href.mid(1), name);
        } else if (!href.isEmpty()) {
            // A link read back from the document: written back as the link it was.
            if (!TakeWholeRoom(content, room)) return false;
            cursor.insertText(content, rich_edit::AnchorCharFormat(href));
        } else {
            int used = 0;
            const int fitting = CharactersWithin(content, room, &used);
            room -= used;
            cursor.insertText(content.left(fitting), QTextCharFormat());
            if (fitting < content.size()) return false;
        }
        cursor.setCharFormat(QTextCharFormat());
        return true;
    }
    if (object_type == RichEditImageObject) {
        if (room < 1) return false;
        --room;
        if (rich_edit::IsEmoticon(entry)) {
            const QSize size = GetEmoticonSize(entry.stringProperty(QTextFormat::ImageName),
                                               entry.boolProperty(RichEditPropertyEmoticonUseNaturalSize));
            entry.setProperty(RichEditPropertyEmoticonWidth, size.width());
            entry.setProperty(RichEditPropertyEmoticonHeight, size.height());
            QTextImageFormat format = entry.toImageFormat();
            format.setWidth(size.width());
            format.setHeight(size.height());
            InsertEmoticon(cursor, format, size);
        } else {
            InsertImage(cursor, entry.stringProperty(QTextFormat::ImageName), QSize());
        }
    }
    return true;
}

QString RichEdit::MentionText(const QString& name)
{
    return rich_edit::kMentionMark + name + kBlank;
}

bool RichEdit::TakeWholeRoom(const QString& text, int& room)
{
    int used = 0;
    if (CharactersWithin(text, room, &used) < text.size()) return false;
    room -= used;
    return true;
}

void RichEdit::InsertAtText(const QString& id, const QString& text, bool delete_typed_at)
{
    QTextCursor cursor = textCursor();
    int at = -1;
    if (delete_typed_at && !cursor.atStart()) {
        cursor.clearSelection();
        // Only a typed "@": one of an earlier mention or link is left alone, and so is
        // everything after it.
        at = rich_edit::FindTypedAt(document(), cursor.position());
    }
    // A mention goes in whole or not at all: cut, it would show another name under its
    // id. The typed "@" and what follows it make room.
    int room = RoomLeft(cursor) + (at >= 0 ? cursor.position() - at : 0);
    if (!TakeWholeRoom(MentionText(text), room)) return;
    // The removal and the insertion: one edit, one undo step.
    cursor.beginEditBlock();
    if (at >= 0) {
        cursor.setPosition(at, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    InsertMention(cursor, id, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void RichEdit::InsertMention(QTextCursor& cursor, const QString& id, const QString& text)
{
    cursor.insertText(MentionText(text), rich_edit::AnchorCharFormat(rich_edit::kMentionMark + id));
    // What is typed next is plain text, not more of the mention.
    cursor.setCharFormat(QTextCharFormat());
}

void RichEdit::InsertReply(const QTextCharFormat& format, bool new_paragraph)
{
    if (format.objectType() != RichEditReplyObject || !format.hasProperty(RichEditPropertyContent)) return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    // The block and its break go in whole or not at all: pushed in at the start, they
    // would make the limit cut the end of what the user wrote.
    const int needed = new_paragraph ? kReplyWithBreakPositions : kReplyPositions;
    if (RoomLeft(cursor) < needed) return;
    // The block and its paragraph break: one edit, one undo step.
    cursor.beginEditBlock();
    cursor.insertText(QString(kObjectCharacter), format);
    if (new_paragraph) cursor.insertBlock();
    cursor.endEditBlock();
}

QTextCharFormat RichEdit::GetBreakLineFormat()
{
    return rich_edit::BreakEntry();
}

int RichEdit::GetPrefferedWidth()
{
    const QFontMetricsF text_metrics(font());
    const QFontMetricsF reply_metrics(reply_object_->GetFont());
    qreal run = 0;
    qreal width = 0;
    for (const QTextCharFormat& entry : qAsConst(format_list_)) {
        switch (entry.objectType()) {
            case RichEditReplyObject: {
                // A local copy: the rows share their data with the format's property.
                const QList<pair_string_string_type> rows = ReplyTextObject::GetRows(entry);
                for (const pair_string_string_type& row : rows) {
                    const QString first_line = row.second.section(rich_edit::kNewLine, 0, 0);
                    width = std::max(width, reply_metrics.horizontalAdvance(first_line));
                }
                break;
            }
            case RichEditTextObject:
                width = std::max(
                    width, MeasureLines(entry.stringProperty(RichEditPropertyContent), text_metrics, run));
                break;
            case RichEditImageObject:
                run += GetImageFormatSize(entry.toImageFormat()).width();
                width = std::max(width, run);
                break;
            default:
                break;
        }
    }
    return int(width);
}

void RichEdit::UpdateEditWidth()
{
    const int preferred = int(GetPrefferedWidth() + 2 * document()->documentMargin() + kWidthSlack);
    setFixedWidth(std::min(max_width_, preferred));
}

}  // namespace orvane
