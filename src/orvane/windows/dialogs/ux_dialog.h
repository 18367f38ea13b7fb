#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/windows/ux_window.h>

#include <array>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;

namespace orvane {

class UxIconTextButton;
class UxMainButton;
class UxStrokeButton;

// A dialog of the themed set: a UxWindow without minimise and maximise buttons whose
// content area holds a content frame for the caller's widgets above a row of buttons. On
// the row's left is a free container for the caller's own buttons (it has no layout;
// find it by its object name); on its right the two default buttons, an outlined
// UxStrokeButton and a UxMainButton, both large and of type "normal". They start
// visible with empty texts; their text setters hide a button whose text is empty.
//
// The default buttons only emit signals: the dialog neither closes nor hides on them, so
// the caller decides what a click does. Escape is a click of the title bar's close
// button, even while the bar is hidden: it asks SignalCloseButtonClicked() first, whose
// receiver may keep the dialog open, and does nothing while the host disables the
// button. The dialog takes the size its content asks for and keeps it fixed.
//
// Font size. From construction on, the title, the default buttons and the spacing
// between those buttons (12 at the default size) follow the style manager's font-size
// type, queued; SetFontSizeTypeChangeAware(false) stops all three.
//
// Style sheets select the dialog by "uSelectorQualifier" = "UxDialog" and the parts by
// the object names "content_frame_" (the dialog's own, inside the window's content
// frame of the same name), "buttons_container_", "custom_buttons_container_",
// "default_buttons_container_", "button_1_" and "button_2_".
class ORVANE_EXPORT UxDialog : public UxWindow {
    Q_OBJECT
public:
    explicit UxDialog(QWidget* parent = nullptr);

    // For the caller's widgets; it has no layout of its own. Hides
    // UxWindow::GetContentFrame(), which returns the area this frame sits in.
    QFrame* GetContentFrame();
    UxIconTextButton* GetDefaultButton1();
    UxIconTextButton* GetDefaultButton2();

    // Gives button 1 a neutral outline; each button is visible exactly when its text is
    // non-empty.
    void SetButton1Text(const QString& text);
    void SetButton2Text(const QString& text);
    // The whole button row.
    void SetButtonContainerVisible(bool visible);

    void SetFontSizeTypeChangeAware(bool aware) override;
    // An empty text hides the whole title bar, close button included.
    void SetTitleText(const QString& text) override;

signals:
    void SignalButton1Clicked();
    void SignalButton2Clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnFontSizeTypeChanged();

private:
    struct Form {
        QVBoxLayout* main_layout = nullptr;
        QFrame* content_frame = nullptr;
        QFrame* buttons_container = nullptr;
        QHBoxLayout* buttons_layout = nullptr;
        QFrame* custom_buttons_container = nullptr;
        QFrame* default_buttons_container = nullptr;
        QHBoxLayout* default_buttons_layout = nullptr;
        UxStrokeButton* button_1 = nullptr;
        UxMainButton* button_2 = nullptr;
    };

    void SetupUi();
    std::array<UxIconTextButton*, 2> DefaultButtons() const;
    // Stores the unscaled spacing and applies it scaled by the current font-size type.
    void SetDefaultButtonsContainerSpacing(int spacing);

    Form ui_;
    bool font_size_aware_ = true;
    int default_buttons_spacing_ = 12;
};

}  // namespace orvane
