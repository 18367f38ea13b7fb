#include "text_limit_p.h"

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

int EndPosition(QTextDocument* document)
{
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    return cursor.position();
}

}  // namespace orvane
