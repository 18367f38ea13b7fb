#pragma once

#include <QMimeData>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextImageFormat>

class QPoint;
class QTextDocument;
class QTextEdit;

// Helpers of RichEdit's editing behaviour: document lookups that read blocks and
// fragments instead of walking a cursor, the picture under a point, and the copy data.
namespace orvane {
namespace rich_edit {

// The one the editor puts on its copies besides Qt's own formats: the selection in the
// "[img]" copy format of SplitCopyText(), so that pictures survive a cut, copy or drag
// within the editor (Qt's plain text has only U+FFFC for them).
inline const QString kCopyTextMimeType = QStringLiteral("application/x-orvane-rich-edit-text");

// Where the caret goes when the document starts with the reply block: after it and its
// paragraph boundary.
constexpr int kAfterReplyPosition = 2;

// A stretch [start, end) of document positions.
struct PositionRange {
    int start = -1;
    int end = -1;
    bool IsValid() const { return start >= 0 && end > start; }
};

// The format of the character at `position`; an empty one for a paragraph boundary or
// a position outside the document.
QTextCharFormat CharacterFormat(const QTextDocument* document, int position);

// True when the document starts with the reply object.
bool StartsWithReply(const QTextDocument* document);

// The run of consecutive characters of one paragraph that carry `href` and include the
// character at `position`; invalid when that character does not carry it.
PositionRange FindHrefRun(const QTextDocument* document, int position, const QString& href);

// The position of the "@" the user typed last before `position`, or -1. The search
// crosses paragraphs, but the "@" and everything after it up to `position` must be plain
// text: an "@" of a mention or link is not a typed one, and neither is one before a
// mention, link, picture or the reply block.
int FindTypedAt(const QTextDocument* document, int position);

// The selection in the "[img]" copy format: pictures as "[img]" path "[/img]",
// paragraph boundaries as "\n", the reply block left out.
QString GetCopyText(const QTextCursor& selection);

// Copy data for a selection: Qt's plain text and HTML of it, and kCopyTextMimeType.
QMimeData* CreateCopyMimeData(const QTextCursor& selection);

// The picture test of press and double-click: `cursor` is the cursor for the point,
// moved one character right when the point lies right of it within its paragraph
// (`moved`); `hit` tells whether the point lies on the picture just before it, whose
// format is then `image`.
struct ImageHit {
    QTextCursor cursor;
    bool moved = false;
    bool hit = false;
    QTextImageFormat image;
};
ImageHit FindImageAt(const QTextEdit* edit, const QPoint& point);

}  // namespace rich_edit
}  // namespace orvane
