// The content list in both directions, mentions, the reply block and the read-only width.
#include <orvane/input/chat/rich_edit.h>

#include "rich_edit_editing_p.h"
#include "rich_edit_p.h"

#include <orvane/input/chat/reply_text_object.h>
#include <orvane/utils/text_limit_p.h>

#include <QFontMetricsF>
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
    clear();
    ClearMovie();
    InsertTextCharFormatList(format_list_);
}

void RichEdit::InsertTextCharFormatList(QList<QTextCharFormat>& list)
{
    for (QTextCharFormat& entry : list) {
        const int object_type = entry.objectType();
        if (object_type == RichEditReplyObject) {
            InsertReply(entry, false);
        } else if (object_type == RichEditTextObject) {
            const QString content = entry.stringProperty(RichEditPropertyContent);
            const QString href = entry.anchorHref();
            QTextCursor cursor = textCursor();
            if (entry.boolProperty(RichEditPropertyLinkFlag)) {
                cursor.insertText(content, rich_edit::DefaultLinkCharFormat(content));
            } else if (rich_edit::IsMentionHref(href)) {
                QString name = content.mid(1);
                if (name.endsWith(kBlank)) name.chop(1);
                InsertAtText(href.mid(1), name, false);
                continue;
            } else if (!href.isEmpty()) {
                // A link read back from the document: written back as the link it was.
                cursor.insertText(content, rich_edit::AnchorCharFormat(href));
            } else {
                cursor.insertText(content, QTextCharFormat());
            }
            cursor.setCharFormat(QTextCharFormat());
            setTextCursor(cursor);
        } else if (object_type == RichEditImageObject) {
            if (rich_edit::IsEmoticon(entry)) {
                const QSize size =
                    GetEmoticonSize(entry.stringProperty(QTextFormat::ImageName),
                                    entry.boolProperty(RichEditPropertyEmoticonUseNaturalSize));
                entry.setProperty(RichEditPropertyEmoticonWidth, size.width());
                entry.setProperty(RichEditPropertyEmoticonHeight, size.height());
                QTextImageFormat format = entry.toImageFormat();
                format.setWidth(size.width());
                format.setHeight(size.height());
                InsertSysEmot(format, size);
            } else {
                InsertImage(entry.stringProperty(QTextFormat::ImageName));
            }
        }
    }

    if (isReadOnly()) {
        UpdateEditWidth();
    } else {
        setFocus(Qt::OtherFocusReason);
        moveCursor(QTextCursor::End);
    }
}

void RichEdit::InsertAtText(const QString& id, const QString& text, bool delete_typed_at)
{
    QTextCursor cursor = textCursor();
    if (delete_typed_at && !cursor.atStart()) {
        cursor.clearSelection();
        // Only a typed "@": one of an earlier mention or link is left alone, and so is
        // everything after it.
        const int at = rich_edit::FindTypedAt(document(), cursor.position());
        if (at >= 0) {
            cursor.setPosition(at, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    }
    cursor.insertText(rich_edit::kMentionMark + text + kBlank,
                      rich_edit::AnchorCharFormat(rich_edit::kMentionMark + id));
    // What is typed next is plain text, not more of the mention.
    cursor.setCharFormat(QTextCharFormat());
    setTextCursor(cursor);
}

void RichEdit::InsertReply(const QTextCharFormat& format, bool new_paragraph)
{
    if (format.objectType() != RichEditReplyObject || !format.hasProperty(RichEditPropertyContent)) return;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(QString(kObjectCharacter), format);
    if (new_paragraph) cursor.insertBlock();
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
