#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QString>

class QLineEdit;
class QPushButton;

namespace orvane {

class SearchBlockView;

// The single-line input field of the fixed-colour components: a frame holding a
// frameless QLineEdit between small optional buttons, laid out in one row:
//
//     left button 1 | chip strip | edit | clear button | right button 1 | right button 2
//
// with a gap after the left button, the edit, the clear button and right button 1. The
// buttons start hidden; subclasses show the ones they use and call UpdateSpacings(). The
// chip strip (GetBlockView()) is hidden too; only the block search field shows it.
//
// Object names for style sheets: the frame is "LineEdit" unless the caller names it;
// the children are "left_button_1_", "wgt_block_view", "line_edit_", "clear_button_",
// "right_button_1_" and "right_button_2_". Every picture comes from the style sheets.
//
// State properties, "true"/"false" unless noted, each write followed by a re-polish:
// - "uType" on the frame: "has_border" or "no_border", from SetBorderStyle;
// - "uFocus" on the frame: the field's focus state (below);
// - "uError", "uHover" on the frame: SetError, SetHover (enter and leave call it; an
//   enter while disabled writes "false", and an enabled change writes it again);
// - "uIsEmpty" on the frame: whether the text is empty, on every text change;
// - "uEnabled" on the frame, the edit and right button 1: at construction and on every
//   change of the enabled state.
//
// Focus follows the mouse, not the keyboard: a press anywhere in the application on the
// field or one of its children turns the focus state on, a press anywhere else turns it
// off. Keyboard focus reached by Tab or setFocus() leaves the state as it is. For this
// the field watches every event of the application through an event filter; it
// consumes none but a press whose receiver a slot of its signals deleted. Hidden or
// disabled fields ignore presses.
//
// While the state is on and the text is not empty, the clear button shows (unless
// SetHasClearBtn(false)); clicking it empties the text and keeps the keyboard focus.
//
// Insets: with a border, an edit font of 14 px gives 12 px left and right contents
// margins and one of 12 px gives 8; other sizes, and fonts set in points, keep the
// margins. Without a border the left and right margins are 0. These insets win over the
// frame's own: margins set by setContentsMargins(), the frame shape or a style sheet's
// border and padding are set back to them at once (top and bottom are left alone).
//
// A slot connected to LineEditFocusIn, LineEditFocusOut or LineEditClicked may delete
// the field.
class ORVANE_EXPORT LineEdit : public QFrame {
    Q_OBJECT
public:
    enum BorderStyle {
        NoBorder = 0,
        HasBorder = 1,
    };

    explicit LineEdit(QWidget* parent = nullptr);
    ~LineEdit() override;

    QPushButton* GetLeftButton1() const;
    QPushButton* GetClearButton() const;
    QPushButton* GetRightButton1() const;
    QPushButton* GetRightButton2() const;
    QLineEdit* GetLineEdit() const;
    SearchBlockView* GetBlockView() const;

    // Sets the text with the caret at 0.
    void SetText(const QString& text);
    // Only stored: it applies at the next text or focus change.
    void SetHasClearBtn(bool has_clear_btn);
    // Sets "uType", re-polishes the frame with its children and re-runs the insets. Any
    // value but NoBorder counts as bordered for the insets.
    void SetBorderStyle(BorderStyle style);
    // Each writes its property only when the value changes.
    void SetError(bool error);
    void SetHover(bool hover);
    // Turns the focus state on (keyboard focus to the edit, caret at the end, the clear
    // button as the text asks, LineEditFocusIn) or off (keyboard focus cleared, caret at
    // 0, clear button hidden, LineEditFocusOut), then writes "uFocus". Asking for the
    // current state does nothing. The signal comes before the property changes.
    void SetFocus(bool focus);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void LineEditFocusIn();
    void LineEditFocusOut();
    // A press on the field, the edit or one of its buttons.
    void LineEditClicked();

protected:
    // The left and right contents margins from the edit's font and the border style.
    void UpdateMargins();
    // The gaps from the buttons shown: call it after showing or hiding a button.
    void UpdateSpacings();
    // UpdateMargins(), then UpdateSpacings().
    void UpdateMarginsAndSpacings();

    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

protected slots:
    // Runs on every text change: the empty state, the clear button and the gaps.
    virtual void OnTextChanged();

private slots:
    // The clear button's click: empties the edit and gives it keyboard focus.
    void OnRightButton1Clicked();

private:
    struct Form;

    void UpdateEmptyStyle();
    // Writes the widget's own enabled state; the argument is not used.
    void UpdateEnabledStyle(bool enabled);
    bool IsClickTarget(const QObject* watched) const;

    Form* form_;
    bool has_clear_btn_ = true;
    BorderStyle border_style_ = HasBorder;
};

}  // namespace orvane
