#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QString>

class QLineEdit;

namespace orvane {

class Button;

// A compact input field with a trailing text button ("solid" look), for a value and
// the action that applies it: edit | clear button | button, 8 px apart inside 6 px
// margins.
//
// Object names for style sheets: the frame is "LineEditWithButton" unless the caller
// names it; the children are "line_edit_", "clear_button_" and "button_". State
// properties on the frame, "true"/"false", each write followed by a re-polish: "uFocus",
// "uError" (SetErrorState), "uHover" (enter and leave; never "true" while disabled,
// and written again on every enabled change), "uIsEmpty" (every text change)
// and "uEnabled" (construction and every enabled change).
//
// Focus follows presses as in LineEdit, with the cursor position deciding whether a
// press is on the field: a press on the field or a child turns the focus state on, a
// press anywhere else off; Tab does not change it. The clear button shows while the
// edit has keyboard focus and text. A slot connected to LineEditFocusIn or
// LineEditFocusOut may delete the field.
class ORVANE_EXPORT LineEditWithButton : public QFrame {
    Q_OBJECT
public:
    explicit LineEditWithButton(QWidget* parent = nullptr);
    ~LineEditWithButton() override;

    QLineEdit* GetLineEdit() const;
    Button* GetButton() const;

    // Sets the text with the caret at 0.
    void SetText(const QString& text);
    // As LineEdit::SetFocus, the clear button showing whenever there is text.
    void SetFocus(bool focus);
    // Each writes its property only when the value changes.
    void SetHover(bool hover);
    void SetErrorState(bool error);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void LineEditFocusIn();
    void LineEditFocusOut();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    // Runs on every text change: the clear button and the empty state.
    virtual void OnTextChanged();

private slots:
    void OnClearButtonClicked();

private:
    struct Form;

    void UpdateEmptyStyle();
    // Writes the widget's own enabled state; the argument is not used.
    void UpdateEnabledStyle(bool enabled);

    Form* form_;
};

}  // namespace orvane
