#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame.h>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QFrame;
class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;

namespace orvane {

class Button;
enum class DragMode : int;
enum class ResizeEdge : int;

// The frameless top-level window of the fixed-colour set: a RoundShadowFrame whose
// container holds an optional left column, a title bar of flat Buttons (minimise,
// maximise, close) and a content area. Put content in with SetContentWidget() and
// SetLeftWidget().
//
// Full screen. The maximise button (checkable, hidden at start like the minimise
// button) switches the window between its normal state and Qt's full-screen state, in
// which the shadow ring, the rounded corners and the resize band are taken off; leaving
// full screen puts them back. Every toggle of the button switches, whatever its checked
// state says, and so does a double-click on the title bar. The button's
// "uSelfDefinedData" reads "restore" in full screen and "maxsize" otherwise, for the
// style sheets to pick its icon.
//
// Moving and resizing. A press on the title bar or the left column moves the window;
// with SetDragAllEnabled(true) so does a press on an empty part of the body. Dragging
// the title of a full-screen window brings it back to its normal size under the
// cursor, at the top of the screen. The resize band is the shadow ring plus
// GetResizeTriggerMargin() pixels (4 at start; 0 or less switches resizing off), and the
// window shows the matching resize cursor over it. A resize that would go below the
// minimum size is not made: the window waits at its last size until the drag comes
// back. While the cursor is over an embedded Qt Quick view, moving and the resize
// cursors are suspended so that the view keeps its own mouse handling. All of this runs
// in one application-wide event filter that consumes no event.
//
// Object names for style sheets: "container_" (the body, from the frame), "left_frame_",
// "right_frame_", "title_frame_", "min_button_", "max_button_", "close_button_",
// "content_frame_".
//
// Surprises:
// - The close button hides the window, so that it can be shown again; it emits
//   CloseButtonClicked() but not SignalWillClose(). A slot may delete the window.
class ORVANE_EXPORT Window : public RoundShadowFrame {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // Appends the widget to the content area.
    void SetContentWidget(QWidget* widget);
    void SetContentLayoutMargins(const QMargins& margins);
    QMargins GetContentLayoutMargins() const;
    // Appends the widget to the left column and shows the column (60 pixels wide).
    void SetLeftWidget(QWidget* widget);

    void SetTitleVisible(bool visible);
    // 36 at start.
    void SetTitleFrameFixedHeight(int height);
    // Alignment and spacing (14 at start) of the title bar's layout.
    void SetButtonAlignment(Qt::Alignment alignment);
    void SetButtonSpacing(int spacing);
    // 20 x 20 at start.
    void SetButtonFixedSize(const QSize& size);
    void SetMinButtonVisible(bool visible);
    void SetMaxButtonVisible(bool visible);
    // A change of state toggles full screen.
    void SetMaxButtonChecked(bool checked);

    void SetDragAllEnabled(bool enabled);
    void SetResizeTriggerMargin(int margin);
    int GetResizeTriggerMargin() const;

signals:
    void CloseButtonClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnMinButtonClicked();
    void OnMaxButtonToggled(bool checked);
    void OnCloseButtonClicked();

private:
    struct Form {
        QHBoxLayout* horizontal_layout = nullptr;
        QFrame* left_frame = nullptr;
        QVBoxLayout* left_layout = nullptr;
        QFrame* right_frame = nullptr;
        QVBoxLayout* vertical_layout = nullptr;
        QFrame* title_frame = nullptr;
        QHBoxLayout* horizontal_layout_2 = nullptr;
        QSpacerItem* horizontal_spacer = nullptr;
        Button* min_button = nullptr;
        Button* max_button = nullptr;
        Button* close_button = nullptr;
        QFrame* content_frame = nullptr;
        QVBoxLayout* content_layout = nullptr;
    };

    void SetupUi();
    void EnterFullScreen();
    void LeaveFullScreen();
    void RestoreDecorations();
    void OnPress(QObject* watched, QMouseEvent* event);
    void OnMove(QMouseEvent* event);
    void SetCursor();
    int ResizeBand() const;

    Form ui_;
    int resize_trigger_margin_ = 4;
    int saved_margin_ = 0;
    int saved_radius_ = 0;
    int saved_shadow_width_ = 0;
    DragMode drag_mode_;
    ResizeEdge resize_edge_;
    QRect press_geometry_;
    QRect normal_geometry_;
    QPoint press_position_;
    bool drag_all_ = false;
    bool over_quick_content_ = false;
};

}  // namespace orvane
