#pragma once

#include <orvane/orvane_export.h>

#include <QList>
#include <QPair>
#include <QTextBrowser>

class QInputMethodEvent;
class QKeyEvent;
class QMimeData;

namespace orvane {

class ScrollBar;

// A frameless read-only rich-text display with an overlay ScrollBar (fixed-colour set),
// and the base of the library's text editors.
//
// Links are never opened: a clicked anchor only emits anchorClicked(). Both native
// scroll bars are off; the overlay bar follows the vertical one.
//
// Length limit: after every text change the document is cut at its end down to
// SetMaxLength() characters (20000 unless set), wherever the text was typed or
// pasted. Positions count the separators between blocks, and a character outside the
// basic plane is never split. A limit of 0 or below leaves no text. The cut is part of
// the edit that went past the limit: one undo gives back the text from before that
// edit. Keys, input-method text and pastes that would go in at the end of a full
// document are kept out, so they make no undo step that changes nothing.
//
// Undo: on while the browser is editable (setReadOnly(false)), off and emptied while it
// is read-only, Qt's browsers keeping none.
//
// Dynamic properties for style sheets, each followed by a re-polish and written only
// when missing or changed ("true"/"false" unless stated):
// - "uIsEmpty": from the first text change on, whether the document is empty;
// - "uFocus": a press in any window of the application focuses the visible browser
//   when the pointer is over it and takes the focus away otherwise; losing it moves the
//   caret to the start and drops the selection. Focus by the Tab key leaves it alone;
// - "uHover": pointer enter and leave, left alone while "uFocus" is "true"; never
//   "true" while the browser is disabled;
// - "uEnabled": on every change of the enabled state;
// - "uType": "has_border" or "no_border", from SetBorderStyle().
// None is set at construction.
//
// The browser watches the presses of the whole application; it consumes no event, but
// for one: a press after which a slot of SignalFocusIn() or SignalFocusOut() deleted the
// window that got it goes no further. Those slots may delete the browser or its window.
class ORVANE_EXPORT TextBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // Any other value counts as NoBorder.
    enum BorderStyle : int {
        NoBorder = 0,
        HasBorder = 1,
    };
    Q_ENUM(BorderStyle)

    explicit TextBrowser(QWidget* parent = nullptr);

    // Replaces the document with `text`, shown character for character; the web
    // addresses in it are inserted apart from the plain pieces (not as links). Clearing
    // is one text change and the insertion, already cut to the length limit, another:
    // one undo step, one layout.
    void SetText(const QString& text);
    // Applied at the next text change.
    void SetMaxLength(int max_length);
    // "uType" becomes "has_border" for HasBorder and "no_border" for any other value.
    void SetBorderStyle(BorderStyle border_style);
    // Follows the document: fixed height = document height (whole pixels, cut down),
    // then SignalAdjustHeightFinished(). Adjusted when switched on, after every text
    // change and whenever the document's size changes (a new width, a new font).
    // The signal mostly comes from inside a change of the document, which the text edit
    // is still finishing: a slot that wants the browser gone uses deleteLater().
    void SetAutoAdjustHeight(bool on);
    // Follows the document the same way: fixed width = the width its text takes with no
    // line wrapped (whole pixels, rounded up so that the widest line fits), whatever width
    // the browser had before. The width is adjusted before the height.
    void SetAutoAdjustWidth(bool on);
    // Gives the block(s) of the text cursor a fixed line height of `height` pixels; their
    // other block settings are dropped.
    void SetFixedLineHeight(int height);
    void SetScrollBarHorizontalOffset(int offset);
    ScrollBar* GetVerticalScrollBar();
    // True while the document holds no character.
    bool IsEmpty();

signals:
    void SignalFocusIn();
    void SignalFocusOut();
    void SignalAdjustHeightFinished();

protected:
    // Splits `text` into web addresses (true) and the plain stretches between them
    // (false), in text order, always ending with a plain piece, empty if need be; the
    // pieces joined give the text back. Addresses begin with "http://", "https://",
    // "ftp://" or "www" and one more character, and have a dotted host ending in 2 to 4
    // letters, an optional port and an optional path.
    QList<QPair<QString, bool>> GetSplitTextLinkList(const QString& text);
    // The limit SetMaxLength() gave, for editors that cut what they insert beforehand.
    int MaxLength() const { return max_length_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private slots:
    void OnTextChanged();
    void OnAdjustWidth();
    void OnAdjustHeight();

private:
    void SetFocus(bool on);
    void SetHover(bool on);
    void FollowDocumentSize(void (TextBrowser::*adjust)(), bool on);

    ScrollBar* scroll_bar_ = nullptr;
    BorderStyle border_style_ = HasBorder;
    int max_length_ = 20000;
    bool auto_height_ = false;
    bool auto_width_ = false;
};

}  // namespace orvane
