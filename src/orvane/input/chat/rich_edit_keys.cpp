// The key rules.
#include <orvane/input/chat/rich_edit.h>

#include "rich_edit_editing_p.h"

#include <orvane/utils/text_limit_p.h>

#include <QKeyEvent>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>

namespace orvane {
namespace {

// Ctrl+Return and Shift+Return break the line; Return with any other modifiers sends.
bool IsLineBreakChord(Qt::KeyboardModifiers modifiers)
{
    return modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier;
}

}  // namespace

void RichEdit::keyPressEvent(QKeyEvent* event)
{
    if (simplify_functions_) {
        TextBrowser::keyPressEvent(event);
        return;
    }
    // A message bubble is never changed by a key: its Backspace, Delete and line breaks
    // go to the default handling, which edits nothing while read-only.
    const bool editable = !isReadOnly();
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    switch (event->key()) {
        case Qt::Key_Backspace: {
            if (!editable || cursor.hasSelection() || cursor.atStart()) break;
            if (position == rich_edit::kAfterReplyPosition && rich_edit::StartsWithReply(document())) {
                // The reply block and its paragraph boundary.
                cursor.setPosition(0, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
                setTextCursor(cursor);
                break;
            }
            const QString href = rich_edit::CharacterFormat(document(), position - 1).anchorHref();
            if (href.isEmpty()) break;
            DeleteAnchor(href, cursor);
            event->accept();
            return;
        }
        case Qt::Key_Delete: {
            if (!editable || cursor.hasSelection()) break;
            const QTextCharFormat next = rich_edit::CharacterFormat(document(), position);
            if (next.objectType() == RichEditReplyObject) {
                // Delete never touches the reply block; Backspace after it removes it.
                event->accept();
                return;
            }
            const rich_edit::PositionRange run =
                rich_edit::FindHrefRun(document(), position, next.anchorHref());
            if (!run.IsValid()) break;
            // The whole mention or link after the caret, nothing before it.
            cursor.setPosition(run.end, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            setTextCursor(cursor);
            event->accept();
            return;
        }
        case Qt::Key_Return:
            if (IsLineBreakChord(event->modifiers())) {
                // At the end of a full message the break would only be cut again.
                if (editable && FitUnderLimit(this, std::max(0, MaxLength()), 1) != LimitFit::NothingFits) {
                    cursor.insertBlock();
                    setTextCursor(cursor);
                    ensureCursorVisible();
                }
            } else {
                emit SignalReturnKeyPressed();
            }
            event->accept();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            QPointer<RichEdit> alive(this);
            if (event->key() == Qt::Key_Up)
                emit SignalUpKeyPressed();
            else
                emit SignalDownKeyPressed();
            // A slot may have deleted the editor.
            if (!alive) return;
            break;
        }
        default:
            // The caret may have come next to a mention without moving (an insertion
            // at it): what is typed now is plain all the same.
            if (editable && !event->text().isEmpty() && !cursor.hasSelection())
                setCurrentCharFormat(QTextCharFormat());
            break;
    }
    TextBrowser::keyPressEvent(event);
}

void RichEdit::DeleteAnchor(const QString& href, const QTextCursor& cursor)
{
    const int position = cursor.position();
    const rich_edit::PositionRange run = rich_edit::FindHrefRun(document(), position - 1, href);
    if (!run.IsValid()) return;
    // Only what lies before the caret: the run may go on after it.
    QTextCursor removal(document());
    removal.setPosition(run.start);
    removal.setPosition(position, QTextCursor::KeepAnchor);
    removal.removeSelectedText();
    setTextCursor(removal);
}

}  // namespace orvane
