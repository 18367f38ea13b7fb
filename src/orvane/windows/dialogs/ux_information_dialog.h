#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/dialogs/ux_dialog.h>

namespace orvane {

class UxTextBrowser;

// A UxDialog showing a text, 360 wide and as high as the text needs, with a static
// blocking Show() that builds a dialog, waits for one of its buttons and returns which.
// The dialog cannot be resized from its edges. The text is 14 px and follows the
// font-size type only as far as the text browser does on its own.
//
// The static Show() hides UxWindow::Show(); to show a dialog made by hand, call
// ShowToCenter() or UxWindow::Show().
class ORVANE_EXPORT UxInformationDialog : public UxDialog {
    Q_OBJECT
public:
    enum ReturnCode {
        ReturnCodeNone = 0,  // ended without a button
        ReturnCodeButton1 = 1,
        ReturnCodeButton2 = 2,
    };

    explicit UxInformationDialog(QWidget* parent = nullptr);

    // Plain or rich text, as QTextEdit::setText tells them apart.
    void SetContentText(const QString& text);

    void SetFontSizeTypeChangeAware(bool aware) override;

    // Builds a parentless dialog with the native window title and icon given, the title
    // bar text (an empty one hides the title bar), the content and the button texts (an
    // empty one hides its button), shows it centred on `center_widget` (on the screen
    // when null), marks each button "warning" or "normal", and waits for a button.
    //
    // Ends with ReturnCodeButton1 or ReturnCodeButton2 on a click of that button, and
    // with ReturnCodeNone when the dialog is closed (its title-bar close button, Escape) or
    // destroyed, or the application quits. A click does not close the dialog: it is
    // deleted later, at the event loop's next turn (at once when the application quit).
    static ReturnCode Show(const QString& window_title, const QString& window_icon_path,
                           const QString& title_text, const QString& content_text,
                           const QString& button1_text, const QString& button2_text, QWidget* center_widget,
                           bool button1_warning, bool button2_warning);

private:
    UxTextBrowser* text_browser_ = nullptr;
};

}  // namespace orvane
