#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame.h>

#include <QRect>
#include <QString>

#include <functional>

class QFrame;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;

namespace orvane {

class Button;
class Label;
class MultiLineElideLabel;

// A confirmation box of the fixed-colour set: a type icon, two content lines and two
// buttons, on a RoundShadowFrame. It is mostly used through the static blocking
// functions, which build a box, show it, wait for it to close and return which button
// closed it.
//
// Look. The box's "uType" ("information", "success", "error" or "warning", from
// SetDialogType) selects the icon and colours in the host's style sheets; the first
// button has "uType" "stroke", the second "solid". Object names: "icon_label_" (a Label,
// 24 x 24, its picture from "qproperty-iconPath"), "content_1_label_" and
// "content_2_label_" (MultiLineElideLabels, 296 wide, as high as their text),
// "button_1_" and "button_2_" (Buttons, 28 high); the container stays "container_". The
// box takes the size its content asks for and keeps it fixed.
//
// Closing. Either button closes the box and then emits its signal; the box remembers
// which one as its return code. A box built with close_on_deactivate closes itself
// with ReturnCodeCancel when it loses the active-window state before a button was
// clicked; only such a box watches the application's events. Escape closes it with
// ReturnCodeCancel, as a close without a button. Closing never deletes it.
//
// Blocking functions. They run a nested event loop until the box closes and return
// ReturnCodeOk only when the second button closed it. Whatever else ends the wait
// returns ReturnCodeCancel: a close from elsewhere, the box or its parent being
// destroyed meanwhile, or the application quitting (a call made after the application
// was told to quit returns at once). The box exists only during the call. Anything may
// happen in the nested loop, so a caller must not rely on its own objects surviving it.
//
// A visible top-level ModalConfirmation counts as a child window of an open popup, which
// therefore stays open.
class ORVANE_EXPORT ModalConfirmation : public RoundShadowFrame {
    Q_OBJECT
public:
    // Reaches the style sheets as "uType".
    enum DialogType {
        DialogInformation = 0,  // "information"
        DialogSuccess = 1,      // "success"
        DialogError = 2,        // "error"
        DialogWarning = 3,      // "warning"
    };

    enum ReturnCode {
        ReturnCodeCancel = 0,  // the first button, or any close or end other than the second
        ReturnCodeOk = 1,      // the second button
    };

    struct ORVANE_EXPORT Params {
        // Takes the button texts from the current language, when the record is made.
        Params();

        // When valid, Show() centres the box at (rect.x(), rect.y()).
        QRect rect;
        // The Qt parent of the box; null makes a top-level box.
        QWidget* parent = nullptr;
        int reserved = 0;  // not read
        DialogType type = DialogSuccess;
        // Empty texts hide their line or button.
        QString content1_text;
        QString content2_text;
        QString button1_text;  // "TRANS_CANCEL" translated
        QString button2_text;  // "TRANS_OK1" translated
        // Read by SetParams() only, not by Show().
        bool close_on_deactivate = false;
        // Show() colours the icon and the second button from the skin's base scale
        // BaseColorR.
        bool custom_colors = false;
    };

    // Without close_on_deactivate the box is application-modal whatever `modality` says.
    explicit ModalConfirmation(QWidget* parent = nullptr, bool close_on_deactivate = false,
                               Qt::WindowModality modality = Qt::ApplicationModal);

    // A value outside the enumeration keeps the previous "uType"; the box is re-polished
    // either way.
    void SetDialogType(DialogType type);
    // Each line or button is visible exactly when its text is non-empty.
    void SetContent1Text(const QString& text);
    void SetContent2Text(const QString& text);
    void SetButton1Text(const QString& text);
    void SetButton2Text(const QString& text);
    void SetButton1Visible(bool visible);
    // Stores the record. Only its close_on_deactivate takes effect, and only on a box
    // built with close_on_deactivate: it switches closing on deactivation off or on
    // again. Texts, type and colours are not applied.
    void SetParams(Params params);

    // Builds an application-modal box that never closes on deactivation from the
    // record, shows it centred (at the record's rect, or on the top-level ancestor of
    // the box) and waits.
    static ReturnCode Show(const Params& params);
    // ShowQuestionBoxToOtherWidgetCenter() with no other widget.
    static ReturnCode ShowQuestionBox(QWidget* parent, const QString& content1_text,
                                      const QString& button1_text, const QString& button2_text,
                                      const QString& content2_text, bool button1_visible,
                                      bool close_on_deactivate, Qt::WindowModality modality);
    // Builds a warning box with `parent`, `close_on_deactivate` and `modality` (see the
    // constructor), shows it centred on `other_widget`, or on `parent` when that is
    // null (a box with neither stays where the window system puts it), and waits. The
    // first button shows only when `button1_visible` is set and its text is non-empty.
    static ReturnCode ShowQuestionBoxToOtherWidgetCenter(QWidget* parent, const QString& content1_text,
                                                         const QString& button1_text,
                                                         const QString& button2_text,
                                                         const QString& content2_text, bool button1_visible,
                                                         QWidget* other_widget, bool close_on_deactivate,
                                                         Qt::WindowModality modality);

signals:
    // After the box has closed.
    void SignalButton1Clicked();
    void SignalButton2Clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Form {
        QVBoxLayout* vertical_layout_3 = nullptr;
        QHBoxLayout* horizontal_layout_2 = nullptr;
        QFrame* frame = nullptr;
        QVBoxLayout* vertical_layout = nullptr;
        Label* icon_label = nullptr;
        QVBoxLayout* vertical_layout_2 = nullptr;
        MultiLineElideLabel* content_1_label = nullptr;
        MultiLineElideLabel* content_2_label = nullptr;
        QHBoxLayout* horizontal_layout = nullptr;
        QSpacerItem* spacer = nullptr;
        Button* button_1 = nullptr;
        Button* button_2 = nullptr;
    };

    void SetupUi();
    void CloseWith(ReturnCode code);
    // For a box built by a blocking function: runs `show`, waits for the box to close or
    // die, deletes it when it is still there and returns its code.
    static ReturnCode ShowAndWait(ModalConfirmation* box, const std::function<void()>& show);

    Form ui_;
    ReturnCode return_code_ = ReturnCodeCancel;
    // Its close_on_deactivate is the box's close-on-deactivation flag.
    Params params_;
    bool button_clicked_ = false;
};

}  // namespace orvane
