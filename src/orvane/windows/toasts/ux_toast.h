#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/windows/ux_window.h>

#include <QPointer>
#include <QString>

class QEvent;
class QHBoxLayout;
class QObject;
class QPropertyAnimation;
class QResizeEvent;
class QTimer;

namespace orvane {

class UxLabel;

// The toast of the themed set: a UxWindow without title bar, shown as a tooltip window
// (it takes no activation) with an icon and a one-line text, horizontally centred on an
// anchor widget and `top_offset` pixels below the anchor's top edge. It stays fully
// visible for `display_ms`, then fades out in 100 ms and hides.
//
// The toast's body stays on the anchor's screen: a text that would make it wider than
// the screen's available area wraps within that width (broken anywhere, even inside
// words) and the toast grows in height; a toast that would leave the screen, over an
// anchor near an edge, is moved inside it.
//
// ShowToast() shows the toast transparent, lets the layout give it its size for two
// event-loop turns, then places it and makes it opaque at once; a toast already on
// screen starts over. While it stands over an anchor, hiding that anchor (or a window
// holding it) hides the toast; a later record with another anchor stops watching the
// earlier one. A destroyed anchor is forgotten: the toast then keeps its place until a
// record brings a new anchor.
//
// Style sheets select the toast by "uType": "Info" (type 0), "Success" (1), "Warning"
// (2), "Error" (3 and any other value), set by SetUiParams() and followed by a
// re-polish. Object names: "icon_label_" and "text_label_" (both UxLabel) in the layout
// "horizontalLayout" of the window's content frame. The icon and the colours come from
// the style sheets; the labels follow font-size changes.
//
// One shared instance, made by the first GetIntance() on the GUI thread and deleted
// with the application object; a later application gets a new one.
class ORVANE_EXPORT UxToast : public UxWindow {
    Q_OBJECT
public:
    struct UiParams {
        QWidget* anchor = nullptr;  // the widget the toast is placed over
        QString text;
        int type = 0;           // "uType": 0 Info, 1 Success, 2 Warning, otherwise Error
        int display_ms = 3000;  // time fully visible
        int top_offset = 10;    // from the anchor's top edge to the toast's top edge
    };

    static UxToast* GetIntance();

    // Stores the record and shows its text and type; does not show the toast.
    void SetUiParams(UiParams params);
    void ShowToast(const UiParams& params);

    // Passed to both labels.
    void SetFontSizeTypeChangeAware(bool aware) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void OnDisplayTimeout();
    void OnOpacityAnimationFinished();

private:
    struct Form {
        QHBoxLayout* horizontal_layout = nullptr;
        UxLabel* icon_label = nullptr;
        UxLabel* text_label = nullptr;
    };

    explicit UxToast(QWidget* parent);

    void SetupUi();
    void WatchAnchor(QWidget* anchor);
    void FitText();
    void AdjustPos();

    Form ui_;
    // The current record; its anchor is held in anchor_ instead, guarded.
    UiParams ui_params_;
    QPointer<QWidget> anchor_;
    QTimer* display_timer_ = nullptr;
    QPropertyAnimation* opacity_animation_ = nullptr;
};

}  // namespace orvane
