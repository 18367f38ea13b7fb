#include "text_limit_p.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace orvane {

bool CutTextToLength(QTextDocument* document, int max_length)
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
    cursor.setPosition(cut, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return true;
}

bool CutTextToLength(QTextEdit* edit, int max_length)
{
    return edit && CutTextToLength(edit->document(), max_length);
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
