#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>

class QGridLayout;
class QSvgWidget;
class QVBoxLayout;

namespace orvane {

class UxTextBrowser;

// The hover tip of the themed set: white text on a translucent black rounded body, with
// a caret on the side that faces the target. UxButton shows its delayed tooltip through
// the shared instance.
//
// Direction (UiParams::direction), the side of the target the tip is put on:
//   0 left of it (right caret), 1 above (down caret), 2 right of it (left caret),
//   3 below (up caret, the default). Any other value leaves the tip where it is and its
//   carets as they were.
// The tip is `spacing` pixels from the target; above an anchor it is shifted right by
// `offset_x`. The tip stays on the screen of its target: where its side has no room for
// its body it opens on the other side (below instead of above, left instead of right)
// with the caret flipped to face the target, and where neither side has room it is
// moved inside the screen's available area. The text may be plain or rich (detected as
// QTextEdit::setText does); in a plain text a "\n" starts a new line. A text with a
// "\n" takes the whole width budget. The budget (UiParams::max_width) is cut to the
// available width of the target's screen: a text longer than that wraps within it, and
// the tip grows in height.
//
// Show() lays the tip out while it is still transparent and places it one event-loop
// turn later, so it appears where it belongs. Every later change of its size (a tip
// shown again while it shows settles later) places it and its carets again. Its font
// is the style manager's 14-pixel font of the moment it was made: the tip follows no
// later colour or font-size change.
//
// Registered objects: the tip watches only them (it consumes no event). Entering one
// shows its record, leaving the anchor hides the tip; a registration ends with its
// object, and deleting the object whose tip is showing hides the tip. A registered
// object that is not a widget is placed by the record's rectangle.
//
// The shared instance is made by the first GetInstance(), on the GUI thread, and is
// deleted with the application object; a later application gets a new one.
//
// Object names: the tip "UxArrowTip", the layout "verticalLayout", the body
// "content_frame_" and its layout "gridLayout".
//
// Resources: the carets ":/components_images/caret_left_solid.svg",
// ":/components_images/caret_up_solid.svg", ":/components_images/caret_right_solid.svg"
// and ":/components_images/caret_down_solid.svg" (left and right 9 x 16, up and down
// 16 x 9), in the tip's 6-pixel margin. A missing file leaves its
// caret empty.
class ORVANE_EXPORT UxArrowTip : public QFrame {
    Q_OBJECT
public:
    struct UiParams {
        QString text;
        int max_width = 500;
        int direction = 3;
        QPointer<QWidget> anchor;
        QRect rect;        // target in global coordinates, used when there is no anchor
        int offset_x = 0;  // added to x above an anchor
        int reserved = 0;  // not read
        int spacing = 8;   // gap between target and tip
    };

    static UxArrowTip* GetInstance();

    // Inserts or replaces the record of `object`; its anchor becomes `object` when it is
    // a widget and null otherwise.
    void RegisterWidget(QObject* object, const UiParams& params);
    void Show(const UiParams& params);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Form {
        QVBoxLayout* vertical_layout = nullptr;
        QFrame* content_frame = nullptr;
        QGridLayout* grid_layout = nullptr;
    };

    explicit UxArrowTip(QWidget* parent);

    void SetupUi();
    void AdjustArrowsVisible();
    void AdjustTextBrowserWidth();
    void AdjustArrowPos();
    void AdjustPos();
    void OnRegisteredDestroyed(QObject* object);
    void OnShownForDestroyed(QObject* object);

    Form ui_;
    QSvgWidget* left_arrow_ = nullptr;
    QSvgWidget* up_arrow_ = nullptr;
    QSvgWidget* right_arrow_ = nullptr;
    QSvgWidget* down_arrow_ = nullptr;
    UxTextBrowser* text_browser_ = nullptr;
    QHash<QObject*, UiParams> widget_hash_;
    UiParams ui_params_;
    // The object the current showing is for; compared, never used, since it may be
    // gone by the time its destroyed() arrives.
    const QObject* shown_for_ = nullptr;
};

}  // namespace orvane
