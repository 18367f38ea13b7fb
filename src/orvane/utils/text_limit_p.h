#pragma once

#include <QInputMethodEvent>
#include <QTextCursor>
#include <QTextEdit>

class QEvent;
class QKeyEvent;
class QObject;
class QString;
class QTextDocument;
class QValidator;

namespace orvane {

// Cuts the document at its end so that its end position (characters, counting the
// separators between blocks) is at most `max_length`, in one edit. A character outside
// the basic plane that straddles the limit goes as a whole, so the result may be one
// shorter. A negative limit means no limit. Returns whether anything was cut.
//
// Safe to call from a textChanged() handler: the cut changes the text once more, and
// that second call finds nothing to cut.
//
// With `CutUndo::JoinLastEdit`, the cut joins the document's last undo step, the edit
// that went past the limit: one undo then gives back the text from before that edit, and
// one redo the text after it and its cut, instead of an undo step that puts back what
// the limit removes again at once.
enum class CutUndo { OwnStep, JoinLastEdit };
bool CutTextToLength(QTextDocument* document, int max_length, CutUndo undo = CutUndo::OwnStep);
bool CutTextToLength(QTextEdit* edit, int max_length, CutUndo undo = CutUndo::OwnStep);

// How many leading characters (UTF-16 units) of `text` a plain-text insertion can take
// within `room` document positions: a "\r\n" becomes one block separator, every other
// character takes one position, and neither a "\r\n" nor a pair of surrogates is split.
// `used`, when given, receives the positions they take. For editors that cut what they
// insert beforehand, so that a megabyte costs no more than what fits.
int CharactersWithin(const QString& text, int room, int* used = nullptr);

// Whether the key, left to Qt's text edits, inserts something there: typed text, a tab,
// a paragraph or a paste.
bool KeyInsertsText(const QKeyEvent* event);

// How an insertion of `size` characters at the edit's cursor meets a limit (below 0: none)
// cut at the document's end: it fits; it goes past, and the cut that follows must join
// its edit; or, typed at the end of a full document, it would be cut away whole and is
// better kept out, an undo step that changes nothing.
enum class LimitFit { Fits, Overflows, NothingFits };
LimitFit FitUnderLimit(const QTextEdit* edit, int max_length, int size);

// The fit of what a key or an input method event would put in; Fits when it puts in
// nothing. A paste may bring any amount.
LimitFit FitUnderLimit(const QTextEdit* edit, int max_length, const QEvent* event);

// Runs `deliver`, which changes the edit, as one edit of its document: Qt records a typed
// character as a step of its own, which a cut could not join.
template <typename Deliver>
void InOneEdit(QTextEdit* edit, Deliver deliver);

// Hands a key or input method event that meets the limit as `fit` says to `deliver`, the
// edit's own handling (called with the event to deliver): as it is when it fits; in one
// edit with the cut it brings when it goes past; and, when nothing of it fits, not at all
// (an input method's composition still ends without its text). The event is accepted
// then.
template <typename Deliver>
void DeliverUnderLimit(QTextEdit* edit, LimitFit fit, QEvent* event, Deliver deliver);

// A validator for QLineEdit's maximum length, which cuts what goes in at the limit without
// regard for pairs of surrogates: a pair that the limit would split goes as a whole, so
// the field never holds half a character.
QValidator* NewWholeCharacterValidator(QObject* parent);

// The input method event without its committed text, to end a composition of which
// nothing fits.
QInputMethodEvent WithoutCommit(const QInputMethodEvent* event);

// The document's end position: its characters, counting the separators between blocks,
// the figure the limit above is measured in.
int EndPosition(QTextDocument* document);

template <typename Deliver>
void InOneEdit(QTextEdit* edit, Deliver deliver)
{
    // The edit's own cursor: the edit ends when it goes, also if `deliver` deleted the edit.
    QTextCursor cursor = edit->textCursor();
    cursor.beginEditBlock();
    deliver();
    cursor.endEditBlock();
}

template <typename Deliver>
void DeliverUnderLimit(QTextEdit* edit, LimitFit fit, QEvent* event, Deliver deliver)
{
    switch (fit) {
        case LimitFit::Fits:
            deliver(event);
            return;
        case LimitFit::Overflows:
            InOneEdit(edit, [&deliver, event]() { deliver(event); });
            return;
        case LimitFit::NothingFits:
            if (event->type() == QEvent::InputMethod) {
                QInputMethodEvent ended = WithoutCommit(static_cast<QInputMethodEvent*>(event));
                deliver(&ended);
            }
            event->accept();
            return;
    }
}

}  // namespace orvane
