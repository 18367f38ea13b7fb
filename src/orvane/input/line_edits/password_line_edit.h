#pragma once

#include <orvane/input/line_edits/line_edit.h>
#include <orvane/orvane_export.h>

#include <QEvent>

namespace orvane {

// The password field: a LineEdit that hides what is typed, with a Caps Lock indicator
// (right button 1, "right_button_1_") and a checkable eye that shows the text while
// checked (right button 2, "right_button_2_"). Placeholder: the translation of
// "TRANS_INPUT_PWD".
//
// Both buttons appear only while the pointer is over the field: they are re-decided on
// every press in the application and on every focus change, the eye shown when the
// pointer is over the field, the indicator when Caps Lock is also on. While the edit has
// keyboard focus, the release of the Caps Lock key re-reads the lock state and shows or
// hides the indicator to match.
class ORVANE_EXPORT PasswordLineEdit : public LineEdit {
    Q_OBJECT
public:
    explicit PasswordLineEdit(QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnResetEchoMode(bool checked);
    void OnFocusIn();
    void OnFocusOut();

private:
    bool GetCapsLockOn() const;
    // The indicator and the eye from the pointer and the lock state.
    void UpdateRightButtons();

    // The event on which the lock state is re-read.
    const int caps_event_type_ = QEvent::KeyRelease;
};

}  // namespace orvane
