#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/ux_shadow_frame.h>

#include <QFont>
#include <QList>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;

namespace orvane {

class UxIconButton;
class UxLabel;
class UxShadowBorder;
enum class DragMode : int;
enum class ResizeEdge : int;

// The top-level window of the themed set: a frameless UxShadowFrame with a drawn title
// bar (title text, a free area for the caller's title content, minimise,
// maximise-restore and close buttons) above a content frame for the caller's widgets.
// Put content into GetContentFrame().
//
// Moving and resizing. A press on the title bar, or on a child of it that leaves the
// press unhandled, moves the window; a press in the band of SetResizeTriggerMargin()
// pixels (4 at start) inside the edges of the visible body resizes it, never below the
// minimum size. While hovering the band the window shows the matching resize cursor.
// A margin of 0 or less, SetResizeable(false) or the window's own maximise switches
// resizing off. All mouse handling runs in one application-wide event filter, so it
// works whatever child widget is under the cursor; the filter consumes no event but a
// press or key whose window a slot of SignalClosed deleted.
//
// Maximising. The window maximises itself rather than asking the window manager: the
// shadow is taken off (the margins become 0) and the window covers the available
// geometry of its screen; restoring puts back the shadow and the geometry it had.
// Qt's own window state never becomes maximised. The maximise-restore button (checkable)
// drives this, and so does a double-click on the title bar unless
// SetDoubleClickTitleEnabled(false). Dragging the title bar of a window maximised by the
// button restores it under the cursor, at the top of the screen. ShowMaximized() and
// ShowNormal() do the same without touching the button; maximising an already maximised
// window keeps the shadow and geometry saved the first time.
//
// Popup mode (SetPopup(true)): the window closes itself on a press in any window of the
// application outside itself and outside the excluded widgets, on Escape while it is
// visible, and when the application is deactivated.
//
// Showing. Show(), ShowToCenter() and the maximise steps show the window at opacity
// 0.01 and bring it to full opacity two event-loop turns later (one for
// ShowToCenter(QRect)), so that it is laid out and placed before it is seen.
//
// Look. The window applies StyleManager::GetStyleSheet() to itself, and again after
// every change of the colour types (queued). It loads no resources of its own: the
// title buttons' icons come from the style sheets.
//
// Object names for style sheets: "title_frame_", "title_label_",
// "title_custom_content_frame_", "title_buttons_frame_", "min_button_",
// "max_restore_button_", "close_button_", "line_", and "content_frame_" twice: the
// visible body (the frame's own content frame) and, inside it below the title bar, the
// content area. Property: "uPopup" ("true" or "false"), written by SetPopup(); a new
// window has none.
//
// Surprises:
// - This GetContentFrame() hides the frame's own, which returns the whole body.
// - The close button asks SignalCloseButtonClicked() first; a directly connected
//   receiver may veto the close. SignalClosed() comes from every close(). A slot of
//   either may delete the window.
// - SetWindowStaysOnTop() changes the window flags, which hides a visible window: show
//   it again afterwards.
// - The rectangle forms of MoveToCenter() and ShowToCenter() aim the window's centre
//   at the rectangle's position (x, y), not at its centre.
// - MoveToCenter() and ShowToCenter() lay the window out first, so that a window shown
//   again with new content is centred by the size that content gives it.
class ORVANE_EXPORT UxWindow : public UxShadowFrame {
    Q_OBJECT
public:
    explicit UxWindow(QWidget* parent = nullptr);
    ~UxWindow() override;

    QFrame* GetTitleFrame() const;
    QFrame* GetTitleCustomContentFrame() const;
    QFrame* GetTitleButtonsFrame() const;
    // The content area below the title bar.
    QFrame* GetContentFrame();
    UxIconButton* GetMinButton() const;
    UxIconButton* GetMaxRestoreButton() const;
    UxIconButton* GetCloseButton() const;

    // The title label follows (or stops following) the font-size type.
    virtual void SetFontSizeTypeChangeAware(bool aware);
    // The separator line below the title bar; hidden at start.
    virtual void SetLineVisible(bool visible);
    virtual void SetTitleText(const QString& text);
    // Shows the window with the fade-in described above.
    virtual void Show();
    // True. Nothing in the library asks it: subclasses answer for their callers.
    virtual bool QueryShouldClose();

    // Pixel size 18, medium weight at start.
    void SetTitleFont(const QFont& font);
    void SetTitleVisible(bool visible);
    void SetTitleTextVisible(bool visible);
    void SetMinButtonVisible(bool visible);
    void SetMaxRestoreButtonVisible(bool visible);
    // Margins, then icon size, of the three title buttons. (4, 4, 4, 4) and 24 x 24 at
    // start.
    void SetTitleButtonSize(const QSize& icon_size, const QMargins& margins);

    // 0 or less switches edge resizing off; moving by the title still works.
    void SetResizeTriggerMargin(int margin);
    void SetResizeable(bool resizeable);
    bool GetResizeable() const;
    // Whether a double-click on the title bar maximises and restores; on at start.
    void SetDoubleClickTitleEnabled(bool enabled);

    // Writes "uPopup" and re-polishes, unless it already holds that value.
    void SetPopup(bool popup);
    // Presses over these widgets do not close a popup window. Deleted ones are skipped.
    void SetExcludedPressedWidgetListForPopup(const QList<QPointer<QWidget>>& widgets);

    void SetWindowStaysOnTop(bool on_top);
    bool IsWindowStaysOnTop() const;
    // The native window handle; creates the native window.
    WId WinId();

    // Shows the window, then puts its centre on the centre of `widget` on the screen, or
    // on the centre of its screen's available geometry when `widget` is null or has
    // gone by then.
    void ShowToCenter(QWidget* widget);
    // Shows the window, then puts its centre at (rect.x(), rect.y()).
    void ShowToCenter(const QRect& rect);
    // At once, the targets of the ShowToCenter() forms.
    void MoveToCenter(QWidget* widget);
    void MoveToCenter(const QRect& rect);

    // Own maximise and restore, then Show(); the maximise-restore button keeps its
    // state. ShowNormal() does nothing but Show() when there is no geometry to go back
    // to.
    void ShowMaximized();
    void ShowNormal();

    // Does nothing.
    void InstallShortcuts();

signals:
    // `should_close` is true; a receiver connected directly may set it to false to keep
    // the window open.
    void SignalCloseButtonClicked(bool& should_close);
    void SignalClosed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnMinButtonClicked();
    void OnMaxRestoreButtonToggled(bool checked);
    void OnCloseButtonClicked();
    void OnColorTypesChanged();

private:
    struct Form {
        QVBoxLayout* vertical_layout = nullptr;
        QFrame* title_frame = nullptr;
        QVBoxLayout* vertical_layout_2 = nullptr;
        QHBoxLayout* horizontal_layout_2 = nullptr;
        UxLabel* title_label = nullptr;
        QFrame* title_custom_content_frame = nullptr;
        QFrame* title_buttons_frame = nullptr;
        QHBoxLayout* horizontal_layout = nullptr;
        UxIconButton* min_button = nullptr;
        UxIconButton* max_restore_button = nullptr;
        UxIconButton* close_button = nullptr;
        QFrame* line = nullptr;
        QFrame* content_frame = nullptr;
    };

    void SetupUi();
    QList<UxIconButton*> TitleButtons() const;
    void ApplyStyleSheet();
    void Maximize();
    void Restore();
    // The press, release and move steps of the application-wide filter. They return
    // false when the window has gone meanwhile.
    bool OnPress(QObject* watched, QMouseEvent* event);
    void OnRelease(QObject* watched);
    bool OnMove(QObject* watched);
    void UpdateCursor();
    bool DragOutOfMaximized(const QPoint& cursor);

    Form ui_;
    int resize_trigger_margin_ = 4;
    QPointer<UxShadowBorder> saved_shadow_;
    QRect normal_geometry_;
    DragMode drag_mode_;
    ResizeEdge resize_edge_;
    QRect press_geometry_;
    QPoint press_cursor_pos_;
    QFont title_font_;
    bool popup_ = false;
    QList<QPointer<QWidget>> excluded_pressed_widgets_;
    bool resizeable_ = true;
    bool double_click_title_ = true;
    // Set by the own maximise and cleared by the restore, so that maximising twice
    // keeps what the first time saved.
    bool maximized_ = false;
};

}  // namespace orvane
