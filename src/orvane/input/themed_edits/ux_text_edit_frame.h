#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QString>

#include <memory>

class QDropEvent;
class QEvent;

namespace orvane {

class UxTextEdit;

// The multi-line text field of the themed design set: a UxTextEdit with the paragraph
// line height (14 px font) and, below it, a counter "characters/maximum" (12 px font) in
// a frame of its own. Nothing inside the library builds one; it is for the host.
//
// Length. SetMaxLength(n) with n > 0 cuts the text at its end to n characters at the
// next text change, wherever the character was typed or pasted; characters count the
// separators between paragraphs, and a character outside the basic plane is never
// split (so the text may end one shorter). With 0 or a negative value there is no
// limit, and the counter shows that value. Until SetMaxLength the counter reads
// "n/-1" and is hidden. The cut is part of the edit that went past the limit, so one
// undo gives back the text from before that edit; keys that would type or paste at the
// end of a full text are kept out, an undo step that would change nothing. Pictures and
// files that the text edit hands to the host (its insert-file switch) take no room and
// still reach it, pasted or dropped.
//
// States for style sheets, on the frame, as "true" or "false": "uTextEmpty" (from the
// first text change on), "uEnabled", "uFocus" and "uHover". Each is absent until its
// first update and written, followed by a re-polish of the frame and its children, only
// when it is missing or changes. "uHover" is never "true" while the frame is disabled,
// and is read again on every enabled change.
//
// Focus follows clicks: while the frame is visible and enabled, a press in any window
// of the application gives the text edit the focus when the pointer is over the frame
// and takes it away otherwise, and "uFocus" follows. Focus moved in any other way (the
// Tab key, setFocus calls) leaves "uFocus" as it is. Qt goes on using the text edit
// after its focus events and QApplication::focusChanged(), so a slot there that wants
// the frame gone must use deleteLater().
//
// Object names: "UxTextEditFrame" (unless the frame has a name), "verticalLayout",
// "text_edit_", "text_count_frame_", "horizontalLayout" and "word_count_label_".
//
// The frame watches the presses of the whole application and consumes none of them.
// Under the length limit it also sees the text edit's keys, input-method text and drops,
// after every filter the host puts on the edit: it keeps out what would be cut away whole
// and hands the edit what goes past the limit in one edit with its cut.
class ORVANE_EXPORT UxTextEditFrame : public QFrame {
    Q_OBJECT
public:
    explicit UxTextEditFrame(QWidget* parent = nullptr);
    ~UxTextEditFrame() override;

    UxTextEdit* GetTextEdit();
    // Also shows the counter.
    void SetMaxLength(int max_length);
    void SetWordCountVisible(bool visible);
    // Replaces the text, taken as plain text.
    void SetText(const QString& text);
    void SetPlaceholderText(const QString& text);
    // The text edit and the counter follow the font-size type, queued, or stop
    // following it; the current type is applied at once either way.
    void SetFontSizeTypeChangeAware(bool aware);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnTextChanged();

private:
    struct Form;
    class EditWatcher;

    void SetUpForm();
    void UpdateWordCountText();
    void SetFocus(bool on);
    bool FilterTextEdit(QObject* watched, QEvent* event);
    bool TakeUnderLimit(QObject* watched, QEvent* event);
    bool KeepsDropOut(QObject* watched, QDropEvent* event) const;

    std::unique_ptr<Form> ui_;
    int max_length_ = -1;
    EditWatcher* edit_watcher_ = nullptr;
};

}  // namespace orvane
