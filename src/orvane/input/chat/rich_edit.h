#pragma once

#include <orvane/controls/text/text_browser.h>
#include <orvane/input/chat/rich_edit_format.h>
#include <orvane/orvane_export.h>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QUrl>
#include <QVariant>

class QImage;
class QMimeData;
class QMovie;
class QTextImageFormat;

namespace orvane {

class ImageViewer;
class Menu;
class ReplyTextObject;

// The chat editor: an input box while editable, a message bubble while read-only. It
// inherits TextBrowser's border style, overlay scroll bar, state properties, focus by
// click and application-wide filter.
//
// Content list. The host gives and takes the message as a QList<QTextCharFormat>, one
// entry per piece (property ids in rich_edit_format.h):
// - text entry: object type 0, property 3 = the characters, AnchorHref = the href they
//   share (empty for plain text, "@" + id for a mention, the address for a link); a list
//   the host builds may set property 4 to write the run as a link to itself;
// - break entry: object type 0, property 3 = "\n"; plain text that follows a paragraph
//   break joins it ("\n" + text);
// - image entry: object type 1 with the image character's whole format (ImageName is an
//   absolute path, ImageWidth/ImageHeight the display size); emoticons also carry
//   properties 4, 7 = 1, 8, 9 and 10 to 13;
// - reply entry: object type 4097 with the reply character's format, property 3 = the
//   rows (a QList<pair_string_string_type>, meta-type
//   "QList<orvane::pair_string_string_type>").
// Reading and writing a list gives the same characters, links, mentions and images
// back, however often it is repeated; other character formatting (bold, colour) is not
// kept. Every character of a text, link, mention id or name is written as it stands
// (markup characters and runs of blanks included). A link-flag entry gets the document's
// own link look; a link read back from the document is written back as a link in
// #4bc4fc without underline, the look of pasted links.
//
// Read-only width: after a list is written, a read-only editor takes the fixed width of
// its widest line plus the margins, at most SetMaxWidth() (300). Pictures are fitted
// into that width less the margins, or into the editor's size while editable, and never
// shown smaller than 40 x 40; emoticons are 26 x 26 or 0.8 x their file's size.
//
// Files: a pasted image is saved as "<n>.png" in GetTempImageSavePath(), n being the
// first number from this editor's counter whose file does not exist yet, so pictures of
// other editors and runs are never replaced; when no file can be written, nothing is
// inserted and a warning is logged. Deleting old files is the host's business.
//
// Editing (see the signals): the caret never lands inside a mention or link or before
// the reply block; Backspace removes a mention, link or the reply block whole; Delete
// removes a whole mention or link after the caret and never the reply block; a
// read-only editor is never changed by a key. Text typed or committed by an input
// method next to a mention or link is plain. Every clicked link reaches the host through
// anchorClicked(); the desktop's handler also opens those of the schemes http, https, ftp
// and mailto, and a "www." address as http. Links of any other scheme (local files,
// shares, handlers of other programs, mentions) come from what a peer wrote and are left
// to the host, which may open its own schemes.
//
// Paste and drop: image data is saved as above and inserted; URLs of image files are
// inserted as pictures, other URLs go to the host by SignalSendFiles and are never opened
// or read; text keeps its web addresses as links. Only the editor's own copy data brings
// pictures by path. Text and markup from anywhere else (HTML, Qt's
// "application/x-qrichtext") go in as their text, "[img]" markers and image elements
// included: they could name any file on the disk. Nothing that is not a regular file is
// ever opened, whatever its name: a named pipe would block the editor. What comes in is
// first cut to the room left under the length limit, so that the text after the caret
// stays, and goes in as one edit: one undo step, one text change. A drop goes in where
// the caret could stand: a drop inside a mention or link goes before or after it,
// whichever end is nearer, and one before the reply block goes after it.
//
// Undo. While editable, every step the user takes is one undo step, which gives back the
// content from before it exactly; redo gives the content after it: a typed run, a
// paste or drop, a mention picked from the host's list (the typed "@" and the mention
// together), the reply block with its paragraph break, an emoticon. A read-only bubble
// keeps no history. Mentions and links go in whole or not at all under the length
// limit, and so do those of a content list and of the editor's own copy data; a picture
// or an emoticon needs one character of room, and the reply block as many as it takes
// (two with its paragraph break): it never pushes the end of the text out.
//
// Copies, cuts and drags carry Qt's plain text and HTML for other programs and, as
// "application/x-orvane-rich-edit-content", the selection as its content list: text,
// links and mentions with their hrefs, pictures with path and size, emoticons with their
// data strings and size. Pasted into any RichEdit, it gives the same list back, and typed
// text stays text. The reply block is not copied: a cut that spans it removes it.
//
// The image viewer (double-click on a picture) and the context menu ("Copy", which copies
// the selection that existed when the menu opened) are made on first use, so that a
// conversation of hundreds of bubbles stays cheap. The viewer is a window of its own and
// is deleted later by the editor's destructor.
//
// Style sheets: the properties of TextBrowser; the menu row is a "MenuItem".
class ORVANE_EXPORT RichEdit : public TextBrowser {
    Q_OBJECT
public:
    explicit RichEdit(QWidget* parent = nullptr);
    ~RichEdit() override;

    // Appends the document's content to `list`, which is not cleared first: text at the
    // document start joins a text entry that ends the list with the same href.
    void GetTextCharFormatList(QList<QTextCharFormat>& list);
    // Replaces the document by `list` and stores it (the read-only width is measured on
    // it). Every movie is dropped first. Like setPlainText(), it starts the undo history
    // anew: a loaded draft or message is no step the user can undo.
    void SetTextCharFormatList(const QList<QTextCharFormat>& list);
    // Writes the entries at the caret, as one edit (one layout, one undo step, even for
    // thousands of entries). Emoticon entries get their display size written back as
    // properties 8 and 9, hence the reference. Entries of no known kind are skipped. Under
    // the length limit the list goes in up to the first entry that does not fit: text is
    // cut there, a mention or link is left out whole. Afterwards a read-only editor fits
    // its width; an editable one takes the focus with the caret at the end.
    void InsertTextCharFormatList(QList<QTextCharFormat>& list);
    // Inserts a mention: "@" + `text` + " " as one anchor to "@" + `id`, in #4bc4fc
    // without underline. With `delete_typed_at`, the "@" the user typed before the caret
    // and what was typed after it go first: exactly what SignalPreviousCharacterIsNotAt
    // reported, paragraph boundaries included. An "@" of an earlier mention is not a
    // typed one, and a mention, link, picture or the reply block after an "@" ends the
    // search; then nothing is deleted. One undo step. When the mention does not fit
    // under the length limit whole, nothing happens.
    void InsertAtText(const QString& id, const QString& text, bool delete_typed_at);
    // Inserts the reply block at the document start; `format` must carry object type
    // 4097 and property 3, or nothing happens. With `new_paragraph` a paragraph break
    // follows it (with the block, one undo step). Nothing prevents a second block. Without
    // room for the block (and its break) under the length limit, nothing happens.
    void InsertReply(const QTextCharFormat& format, bool new_paragraph);
    // Inserts an emoticon at the caret and appends its entry to the stored list; nothing
    // when no room is left under the length limit.
    void InsertSysEmot(const SysEmotParam& param);

    // Caps the read-only width and sets the width of the read-only picture box (300
    // unless set). Applies to what is written next.
    void SetMaxWidth(int max_width);
    // The reply rows follow the pointer also while read-only.
    void SetReplayCanJumped(bool can_jump);
    // Turns the key rules and the reply hover off: keys and pointer moves get the
    // default handling only.
    void SetSimplifyFunctions(bool simplify);

signals:
    // Once per paste or drop carrying URLs that are not image files: a QList<QUrl> of
    // them, in order. Emitted once the paste or drop is over (queued), so that a slot may
    // delete the editor: Qt's text control still works on the editor after the insertion.
    void SignalSendFiles(QVariant var_url_list);
    // Return with any modifiers but exactly Ctrl or exactly Shift, also while read-only;
    // nothing is inserted. Ctrl+Return and Shift+Return start a paragraph (editable only).
    void SignalReturnKeyPressed();
    // After a text change in an editable editor when the character before the caret is
    // a typed "@" (plain text, not part of a mention or link).
    void SignalPreviousCharacterIsAt();
    // After every other text change in an editable editor: `at_text` is what follows the
    // "@" the user typed last before the caret, up to the caret, across paragraphs (a
    // boundary reads as U+2029). Empty when there is none, or when a mention, link,
    // picture or the reply block stands between that "@" and the caret.
    // Both "@" signals go out from inside the text change, which Qt's text control is
    // still finishing on the editor: a slot that wants the editor or its window gone
    // uses deleteLater().
    void SignalPreviousCharacterIsNotAt(QString at_text);
    // Before the default handling of Up and Down.
    void SignalUpKeyPressed();
    void SignalDownKeyPressed();
    // A release over a reply row: the row's uuid.
    void SignalReplyClicked(QString uuid);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
    // Qt reads the pictures the document names when it draws them: nothing but a regular
    // file is read.
    QVariant loadResource(int type, const QUrl& name) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnTextChanged();
    void OnCursorPositionChanged();
    void OnSelectionChanged();
    void OnCustomContextMenuRequested(QPoint pos);
    void OnMenuItemClicked(int item_enum);
    void OnAnchorClicked(QUrl link);
    void OnFrameChanged(int frameNumber);

private:
    // Made on first use.
    ImageViewer* GetImageViewer();
    Menu* GetMenu();

    // Images and emoticons. The forms taking a cursor insert at it and leave the editor's
    // cursor alone, so that a paste is one edit. A picture of no size is measured.
    bool InsertImage(QTextCursor& cursor, const QImage& image);
    void InsertImage(QTextCursor& cursor, const QString& path, const QSize& size);
    void InsertSysEmot(const QTextImageFormat& format, const QSize& size);
    void InsertEmoticon(QTextCursor& cursor, const QTextImageFormat& format, const QSize& size);
    QSize GetImageFormatSize(const QTextImageFormat& format);
    QSize GetEmoticonSize(const QString& path, bool use_natural_size) const;
    void EnsureMovie(const QString& path, const QSize& size);
    void ClearMovie();

    // Paste, drop and the content list: the room left under the length limit once
    // `cursor`'s selection is replaced, and the insertions that use it up.
    int RoomLeft(const QTextCursor& cursor) const;
    // Takes the room `text` needs, all of it or none; false when it does not fit whole.
    static bool TakeWholeRoom(const QString& text, int& room);
    // One entry of the content list at `cursor`; false when it does not fit, which ends
    // the list.
    bool InsertEntry(QTextCursor& cursor, QTextCharFormat& entry, int& room);
    // A drop goes in where the caret rules allow: never inside a mention or link, never
    // before the reply block.
    void MoveToInsertionPlace(QTextCursor& cursor);

    // Mentions: what one shows, and its insertion at `cursor`.
    static QString MentionText(const QString& name);
    void InsertMention(QTextCursor& cursor, const QString& id, const QString& name);
    void InsertCopiedContent(QTextCursor& cursor, const QList<QTextCharFormat>& content, int& room);
    void InsertOutsideText(QTextCursor& cursor, const QString& text, int& room);

    // Content list.
    int GetPrefferedWidth();
    QTextCharFormat GetBreakLineFormat();
    void UpdateEditWidth();

    // Character lookups and caret rules.
    QString PreviousCharacter(const QTextCursor& cursor);
    QTextCharFormat PreviousCharFormat(const QTextCursor& cursor);
    QTextCharFormat NextCharFormat(const QTextCursor& cursor);
    bool IsCursorInAnchorRange(const QTextCursor& cursor);
    void DeleteAnchor(const QString& href, const QTextCursor& cursor);
    int GetReplyHoverLineNumber(const QPoint& pos, const QTextCharFormat& format);

    QPointer<ImageViewer> image_viewer_;
    Menu* menu_ = nullptr;
    ReplyTextObject* reply_object_ = nullptr;
    bool replay_can_jumped_ = false;
    bool simplify_functions_ = false;
    int max_width_ = 300;
    int image_count_ = 0;
    QList<QTextCharFormat> format_list_;
    QHash<QUrl, QMovie*> movies_;
    // While a paste, a drop or a content list inserts, in one edit: movies start once it
    // is over.
    bool pasting_ = false;
    QString start_marker_;
    // The selection when the menu opened: what its "Copy" copies.
    QTextCursor menu_selection_;
};

}  // namespace orvane
