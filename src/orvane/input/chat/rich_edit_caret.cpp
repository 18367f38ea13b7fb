// Character lookups, the caret rules and the text-change signals.
//
// Everything here runs on each keystroke, so it reads the document's blocks and
// fragments, never walks a cursor character by character.
#include <orvane/input/chat/rich_edit.h>

#include "rich_edit_editing_p.h"
#include "rich_edit_p.h"

#include <QInputMethodEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>

namespace orvane {
namespace rich_edit {
namespace {

bool IsPlainText(const QTextCharFormat& format)
{
    return format.objectType() == RichEditTextObject && format.anchorHref().isEmpty();
}

}  // namespace

QTextCharFormat CharacterFormat(const QTextDocument* document, int position)
{
    const QTextBlock block = document->findBlock(position);
    if (!block.isValid() || position < 0) return {};
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position)) return fragment.charFormat();
    }
    return {};  // the paragraph boundary
}

bool StartsWithReply(const QTextDocument* document)
{
    return CharacterFormat(document, 0).objectType() == RichEditReplyObject;
}

PositionRange FindHrefRun(const QTextDocument* document, int position, const QString& href)
{
    PositionRange run;
    if (href.isEmpty()) return run;
    const QTextBlock block = document->findBlock(position);
    if (!block.isValid() || position < 0) return run;
    // Fragments of one href are grouped while they follow each other; the group that
    // holds `position` is the run.
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = fragment.position();
        const bool carries = fragment.charFormat().anchorHref() == href;
        if (start > position && (!carries || run.end != start)) break;
        if (!carries) {
            run = PositionRange();
            continue;
        }
        if (run.end != start) run.start = start;
        run.end = start + fragment.length();
    }
    if (run.start > position || run.end <= position) return PositionRange();
    return run;
}

int FindTypedAt(const QTextDocument* document, int position)
{
    if (position <= 0) return -1;
    // Paragraph by paragraph back from `position`: the last "@" of the plain text before
    // it, unless something that is not plain text stands between them.
    for (QTextBlock block = document->findBlock(position); block.isValid(); block = block.previous()) {
        int at = -1;
        bool stopped = false;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = fragment.position();
            if (start >= position) break;
            if (!IsPlainText(fragment.charFormat())) {
                at = -1;
                stopped = true;
                continue;
            }
            const int in_fragment = fragment.text().left(position - start).lastIndexOf(kMentionMark);
            if (in_fragment >= 0) {
                at = start + in_fragment;
                stopped = false;
            }
        }
        if (at >= 0) return at;
        if (stopped) return -1;
    }
    return -1;
}

}  // namespace rich_edit

namespace {

// A fresh cursor at the position of `cursor`: no selection, and no typing format, which
// a copy of the editor's cursor would report in place of the document's.
QTextCursor PlainCopy(const QTextCursor& cursor)
{
    QTextCursor copy(cursor.document());
    copy.setPosition(cursor.position());
    return copy;
}

}  // namespace

QString RichEdit::PreviousCharacter(const QTextCursor& cursor)
{
    const int position = cursor.position();
    if (position <= 0) return start_marker_;
    const QChar before = document()->characterAt(position - 1);
    if (before.isLowSurrogate() && position >= 2) {
        const QChar high = document()->characterAt(position - 2);
        if (high.isHighSurrogate()) return QString(high) + before;
    }
    return QString(before);
}

QTextCharFormat RichEdit::PreviousCharFormat(const QTextCursor& cursor)
{
    QTextCursor copy = PlainCopy(cursor);
    copy.movePosition(QTextCursor::Left);
    return copy.charFormat();
}

QTextCharFormat RichEdit::NextCharFormat(const QTextCursor& cursor)
{
    QTextCursor copy = PlainCopy(cursor);
    copy.movePosition(QTextCursor::Right);
    return copy.charFormat();
}

bool RichEdit::IsCursorInAnchorRange(const QTextCursor& cursor)
{
    const QTextCursor copy = PlainCopy(cursor);
    if (copy.atStart() || copy.atEnd()) return false;
    const QString href = copy.charFormat().anchorHref();
    if (href.isEmpty()) return false;
    if (copy.atBlockStart() && PreviousCharFormat(copy).anchorHref() != href) return false;
    return NextCharFormat(copy).anchorHref() == href;
}

void RichEdit::OnCursorPositionChanged()
{
    // Text typed next to a mention or link is plain. No copy of the editor's cursor may
    // live while its format is set: the cursor would split from the copy, and while the
    // document is being cleared, Qt would keep the part that the copy frees.
    if (!textCursor().hasSelection()) setCurrentCharFormat(QTextCharFormat());
    QTextCursor cursor = textCursor();

    const int end = document()->characterCount() - 1;
    if (cursor.position() < rich_edit::kAfterReplyPosition && end >= rich_edit::kAfterReplyPosition &&
        rich_edit::StartsWithReply(document())) {
        // A selection keeps its other end unless that lies in the reply block too.
        const int anchor = std::max(cursor.anchor(), rich_edit::kAfterReplyPosition);
        cursor.setPosition(anchor);
        cursor.setPosition(rich_edit::kAfterReplyPosition, QTextCursor::KeepAnchor);
        setTextCursor(cursor);  // runs this slot again for the new position
        return;
    }

    if (!IsCursorInAnchorRange(cursor)) return;
    const QString href = PlainCopy(cursor).charFormat().anchorHref();
    const rich_edit::PositionRange run = rich_edit::FindHrefRun(document(), cursor.position() - 1, href);
    if (!run.IsValid()) return;
    int anchor = run.start;
    int position = run.end;
    if (cursor.hasSelection()) {
        // A selection grows over the whole anchor, away from its fixed end.
        const bool forward = cursor.position() >= cursor.anchor();
        position = forward ? run.end : run.start;
        anchor = cursor.anchor();
        if (anchor > run.start && anchor < run.end) anchor = forward ? run.start : run.end;
    }
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void RichEdit::OnSelectionChanged()
{
    // As above: the copy is gone before the format is set.
    if (!textCursor().hasSelection() && !IsCursorInAnchorRange(textCursor()))
        setCurrentCharFormat(QTextCharFormat());
}

void RichEdit::OnTextChanged()
{
    if (!movies_.isEmpty() && toPlainText().simplified().isEmpty()) ClearMovie();
    if (isReadOnly()) return;

    const QTextCursor cursor = textCursor();
    const int position = cursor.position();
    const int at = rich_edit::FindTypedAt(document(), position);
    if (at >= 0 && at == position - 1) {
        emit SignalPreviousCharacterIsAt();
        return;
    }
    QString at_text;
    if (at >= 0) {
        QTextCursor typed(document());
        typed.setPosition(at + 1);
        typed.setPosition(position, QTextCursor::KeepAnchor);
        at_text = typed.selectedText();
    }
    emit SignalPreviousCharacterIsNotAt(at_text);
}

void RichEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Committed text is typed text: plain next to a mention or link, as for keys.
    if (!event->commitString().isEmpty() && !textCursor().hasSelection())
        setCurrentCharFormat(QTextCharFormat());
    TextBrowser::inputMethodEvent(event);
}

}  // namespace orvane
