#pragma once

#include <QByteArray>
#include <QList>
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

// The editor's own copy data, put on copies, cuts and drags besides Qt's plain text and
// HTML: the selection as entries of the content list (text with its href, pictures and
// emoticons with their formats), so that everything survives a move between editors.
// Only this data can bring pictures by path; typed text in it is a string of its own and
// never reads as anything else.
inline const QString kContentMimeType = QStringLiteral("application/x-orvane-rich-edit-content");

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

// Appends the content of the document positions [start, end) to `list` as entries of the
// content list: a break entry for each paragraph boundary, text runs joined by href (to
// the list's last entry too), one entry per picture, emoticon and reply. With
// `ReplyBlock::Left` the reply block is left out, and with it the paragraph boundary after a
// paragraph that holds nothing else.
enum class ReplyBlock { Kept, Left };
void AppendContent(const QTextDocument* document, int start, int end, ReplyBlock reply,
                   QList<QTextCharFormat>& list);

// The copy data of the entries, and the entries read back from it: text entries (content
// and href), pictures (name and size) and emoticons (name, size, path, data strings and
// the natural-size flag). Data that is not such a list reads as none (`ok` false).
QByteArray EncodeCopyContent(const QList<QTextCharFormat>& list);
QList<QTextCharFormat> DecodeCopyContent(const QByteArray& data, bool* ok);

// Copy data for a selection: Qt's plain text and HTML of it, and kContentMimeType.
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
