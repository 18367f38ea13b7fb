#include "text_limit_p.h"

#include <QKeyEvent>

#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>
#include <limits>

namespace orvane {

bool CutTextToLength(QTextDocument* document, int max_length, CutUndo undo)
{
    if (!document || max_length < 0) return false;
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    const int end = cursor.position();
    if (end <= max_length) return false;

    int cut = max_length;
    if (cut > 0 && document->characterAt(cut - 1).isHighSurrogate() &&
        document->characterAt(cut).isLowSurrogate())
        --cut;
    if (undo == CutUndo::JoinLastEdit)
        cursor.joinPreviousEditBlock();
    else
        cursor.beginEditBlock();
    cursor.setPosition(cut, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
    return true;
}

bool CutTextToLength(QTextEdit* edit, int max_length, CutUndo undo)
{
    return edit && CutTextToLength(edit->document(), max_length, undo);
}

bool KeyInsertsText(const QKeyEvent* event)
{
    // Only the chords Qt's editors break a line on: they leave the others (Ctrl+Return)
    // to the parent widgets.
    if (event->matches(QKeySequence::InsertParagraphSeparator) ||
        event->matches(QKeySequence::InsertLineSeparator) || event->matches(QKeySequence::Paste))
        return true;
    const QString text = event->text();
    if (text.isEmpty()) return false;
    // As Qt's editors take typed text: Ctrl and Ctrl+Shift are shortcuts (undo, redo),
    // whatever text the key carries; AltGr, which is Ctrl+Alt on some systems, types.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QChar first = text.at(0);
    return first.isPrint() || first.isHighSurrogate() || first == QLatin1Char('\t') ||
           first.category() == QChar::Other_Format || first.category() == QChar::Other_PrivateUse;
}

LimitFit FitUnderLimit(const QTextEdit* edit, int max_length, int size)
{
    if (max_length < 0 || edit->isReadOnly()) return LimitFit::Fits;
    const QTextCursor cursor = edit->textCursor();
    const int end = EndPosition(edit->document());
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    // Compared without adding, `size` may be the largest int.
    if (max_length - end + selected >= size) return LimitFit::Fits;
    if (!cursor.hasSelection() && cursor.atEnd() && end >= max_length) return LimitFit::NothingFits;
    return LimitFit::Overflows;
}

LimitFit FitUnderLimit(const QTextEdit* edit, int max_length, const QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            // Tab moves the focus instead where the edit says so.
            if (!KeyInsertsText(key) || (key->key() == Qt::Key_Tab && edit->tabChangesFocus()))
                return LimitFit::Fits;
            const bool paste = key->matches(QKeySequence::Paste);
            return FitUnderLimit(edit, max_length,
                                 paste ? std::numeric_limits<int>::max() : std::max(1, key->text().size()));
        }
        case QEvent::InputMethod: {
            const QString commit = static_cast<const QInputMethodEvent*>(event)->commitString();
            return commit.isEmpty() ? LimitFit::Fits : FitUnderLimit(edit, max_length, commit.size());
        }
        default:
            return LimitFit::Fits;
    }
}

QInputMethodEvent WithoutCommit(const QInputMethodEvent* event)
{
    return QInputMethodEvent(event->preeditString(), event->attributes());
}

namespace {

// QLineEdit cuts at its limit first and asks the validator after: the half of a pair it
// left, high surrogate without its low one, goes.
class WholeCharacterValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override
    {
        for (int i = input.size() - 1; i >= 0; --i) {
            const QChar character = input.at(i);
            const bool lone_high =
                character.isHighSurrogate() && (i + 1 >= input.size() || !input.at(i + 1).isLowSurrogate());
            const bool lone_low =
                character.isLowSurrogate() && (i == 0 || !input.at(i - 1).isHighSurrogate());
            if (!lone_high && !lone_low) continue;
            input.remove(i, 1);
            if (position > i) --position;
        }
        return Acceptable;
    }
};

}  // namespace

QValidator* NewWholeCharacterValidator(QObject* parent)
{
    return new WholeCharacterValidator(parent);
}

int CharactersWithin(const QString& text, int room, int* used)
{
    const int size = text.size();
    int positions = 0;
    int taken = 0;
    while (taken < size) {
        const QChar character = text.at(taken);
        const bool crlf =
            character == QLatin1Char('\r') && taken + 1 < size && text.at(taken + 1) == QLatin1Char('\n');
        const bool pair =
            character.isHighSurrogate() && taken + 1 < size && text.at(taken + 1).isLowSurrogate();
        const int units = crlf || pair ? 2 : 1;
        const int needed = pair ? 2 : 1;
        // Compared without adding to `room`, which may be the largest int.
        if (needed > room - positions) break;
        positions += needed;
        taken += units;
    }
    if (used) *used = positions;
    return taken;
}

int EndPosition(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    return cursor.position();
}

}  // namespace orvane
