#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame.h>

#include <QMargins>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;

namespace orvane {

class Button;
class IconTextButton;
class Label;

// A window-modal box of the fixed-colour set: a RoundShadowFrame whose container holds
// an optional title bar (title label and close button), a content frame for the caller's
// widgets and a row of up to five bottom buttons, each reported by a signal.
//
// At start only the content frame and the empty bottom row show: the title bar, the
// close button and the five buttons are hidden until a setter gives them a text or makes
// them visible. In the bottom row the first button (an IconTextButton) stands on the
// left, the other four (Buttons) on the right; button 4 has "uType" "stroke" and
// button 5 "solid". The box takes the size its content asks for and keeps it fixed; the
// layout "layout_" has spacing 24 and margins (24, 16, 24, 16).
//
// Object names for style sheets: "title_frame_", "title_label_" (a Label),
// "close_button_" (16 x 16), "content_frame_", "bottom_buttons_container_frame_",
// "bottom_button_1_" to "bottom_button_5_" (28 high); the container stays "container_".
//
// The bottom buttons never close the box: the caller reacts to their signals. The close
// button closes it (SignalWillClose first) and then emits SignalCloseButtonClicked.
// With hide_on_escape, Escape hides the box without closing it, so SignalWillClose does
// not come. Closing and hiding never delete the box. A slot of any signal may delete it.
class ORVANE_EXPORT ModalBasic : public RoundShadowFrame {
    Q_OBJECT
public:
    explicit ModalBasic(QWidget* parent = nullptr, bool hide_on_escape = false);

    // Non-empty: shows the title bar with this text. Empty: nothing changes.
    void SetTitleText(const QString& text);
    // True shows the title bar as well; false hides only the close button.
    void SetCloseButtonVisible(bool visible);
    // Non-empty: shows the button with this text and the bottom row. Empty: nothing
    // changes, so a hidden button stays hidden.
    void SetBottomButton1Text(const QString& text);
    void SetBottomButton2Text(const QString& text);
    void SetBottomButton3Text(const QString& text);
    void SetBottomButton4Text(const QString& text);
    void SetBottomButton5Text(const QString& text);
    // Hides the title bar, the close button, the five buttons and the bottom row, and
    // takes the margins of "layout_" to zero: the content frame alone fills the box.
    void Clear();

    void SetLayoutContentsMargins(const QMargins& margins);
    QMargins GetLayoutContentsMargins();

    QFrame* GetTitleFrame();
    Label* GetTitleLabel();
    Button* GetCloseButton();
    QFrame* GetContentFrame();
    QFrame* GetBottomButtonsContainerFrame();
    IconTextButton* GetBottomButton1();
    Button* GetBottomButton2();
    Button* GetBottomButton3();
    Button* GetBottomButton4();
    Button* GetBottomButton5();

signals:
    // After the box has closed.
    void SignalCloseButtonClicked();
    // The box stays open.
    void SignalBottomButton1Clicked();
    void SignalBottomButton2Clicked();
    void SignalBottomButton3Clicked();
    void SignalBottomButton4Clicked();
    void SignalBottomButton5Clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr int kPlainBottomButtons = 4;  // buttons 2 to 5

    struct Form {
        QVBoxLayout* layout = nullptr;
        QFrame* title_frame = nullptr;
        QHBoxLayout* title_layout = nullptr;
        Label* title_label = nullptr;
        Button* close_button = nullptr;
        QFrame* content_frame = nullptr;
        QFrame* bottom_frame = nullptr;
        QHBoxLayout* bottom_layout = nullptr;
        IconTextButton* bottom_button_1 = nullptr;
        Button* bottom_buttons[kPlainBottomButtons] = {};  // buttons 2 to 5
    };

    void SetupUi();
    // Bottom buttons 2 to 5 by their number.
    Button* PlainBottomButton(int number) const;
    void SetPlainBottomButtonText(int number, const QString& text);

    Form ui_;
    bool hide_on_escape_ = false;
};

}  // namespace orvane
