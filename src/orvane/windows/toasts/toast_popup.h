#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/popups/popup.h>

#include <QPointer>
#include <QString>

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class QPropertyAnimation;
class QShowEvent;
class QTimer;

namespace orvane {

class Label;

// The toast of the fixed-colour set: a Popup with an icon and a text that fades in
// (100 ms), stays for `display_ms`, fades out (100 ms) and hides. The fade is a
// graphics opacity effect on the whole toast. Outside presses do not close it; the
// other closing rules of Popup still do (closing hides it).
//
// When it becomes visible it centres itself horizontally on its anchor, 20 pixels below
// the anchor's top edge, and so does Show() on a toast that already shows, by the size
// of its new text; without an anchor, or once the anchor is destroyed, it shows where
// it last was. Show() while it fades out fades it in again from where it is;
// Show() while it is fully visible restarts the display time.
//
// The toast's body stays on the anchor's screen: a text that would make it wider than
// the screen's available area is shown broken into lines within that width (between
// words, and inside a word too long for a line), so the label's text then holds line
// breaks, and the toast grows in height; a rich text keeps its markup and wraps between
// its words instead. A toast that would leave the screen, over an anchor near an edge,
// is moved inside it.
//
// Style sheets select it by "uToastType": "kNormal", "kSuccess", "kWarning", "kError"
// or "kProgress" (any other type shows as "kNormal"), set by Show() and followed by a
// re-polish. Object names: "ToastPopup" (the content frame, 42 pixels high),
// "horizontalLayout", "icon_label_" (Label) and "text_label_" (QLabel); the icon comes
// from the style sheets.
//
// Two shared toasts: the one of Initialize(), which ends with its parent, and the one
// the shared ShowToast() makes without a parent on first use, deleted with the
// application object.
class ORVANE_EXPORT ToastPopup : public Popup {
    Q_OBJECT
    Q_PROPERTY(double opacity READ Opacity WRITE SetOpacity)
public:
    enum ToastType : int {
        ToastNormal = 0,
        ToastSuccess = 1,
        ToastWarning = 2,
        ToastError = 3,
        ToastProgress = 4,
    };
    Q_ENUM(ToastType)

    struct Params {
        QWidget* anchor = nullptr;  // the widget the toast is placed over
        QString text;
        ToastType type = ToastNormal;
        int display_ms = 3000;  // time fully visible
        int offset = 10;        // kept with the record; the toast does not read it
    };

    explicit ToastPopup(QWidget* parent = nullptr);

    // Stores the record; the anchor is held guarded.
    void SetParams(const Params& params);
    void Show();

    // The opacity of the fading effect, 0 at start.
    double Opacity() const;
    void SetOpacity(double opacity);

    // Makes a new toast with this parent the one of the unshared ShowToast(); a toast of
    // an earlier call stays with its parent.
    static void Initialize(QWidget* parent);
    // Shows `params` on the shared toast, or with `shared` false on the toast of
    // Initialize(); nothing happens while there is none (never made, or destroyed).
    static void ShowToast(const Params& params, bool shared);
    // Shows this anchor, text and type on the shared toast for 3000 ms. The last
    // argument is not read.
    static void ShowToast(QWidget* anchor, const QString& text, ToastType type, int);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnDisplayTimeout();
    void OnOpacityAnimationFinished();

private:
    struct Form {
        QHBoxLayout* horizontal_layout = nullptr;
        Label* icon_label = nullptr;
        QLabel* text_label = nullptr;
    };

    void SetupUi(QFrame* frame);
    void FadeTo(double opacity);
    void FitText();
    void AdjustPos();

    const char* type_property_name_ = "uToastType";
    Form ui_;
    QGraphicsOpacityEffect* opacity_effect_ = nullptr;
    QPropertyAnimation* opacity_animation_ = nullptr;
    QTimer* display_timer_ = nullptr;
    // The current record; its anchor is held in anchor_ instead, guarded.
    Params params_;
    QPointer<QWidget> anchor_;
};

}  // namespace orvane
