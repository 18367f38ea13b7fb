#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame.h>

#include <memory>

class QEvent;
class QObject;
class QWidget;

namespace orvane {

// The base of the drop-down and floating panels of the fixed-colour set: a round
// shadow frame made into a frameless tool window, with a vertical content layout on its
// container. The owner places the popup next to its anchor and shows it; the popup
// decides by itself when to close.
//
// Closing rules, checked by an application-wide filter while the popup is visible:
// - a mouse press of any button in any window of the application, with the cursor over
//   neither the popup nor any of its descendants, closes it when auto close is on (the
//   default) and, with overlay close on, only when isTopState() holds;
// - with deactivate close on, the application losing activation closes it, and so does
//   the popup's own window losing activation while isTopState() holds;
// - Escape closes it while isTopState() holds; it reaches the popup when the focused
//   child leaves it unhandled.
// The press, the window deactivation and the Escape key that close the popup are
// consumed: the widget under the cursor never receives that press. Nothing else is.
// With overlay close on, a press outside both the popup and an open Menu or UxMenu
// among its descendants closes only the menu, even though the menu's own filter may
// have closed it before this popup sees the press; the next outside press closes the
// popup.
//
// Closing is close(): the popup is hidden, not deleted, and emits SignalWillClose(),
// whose slots may delete the popup or its window. A hidden popup is never closed again
// by these rules. The close on the own window's deactivation comes one event-loop turn
// after the (consumed) deactivation, once Qt has finished telling the window of its
// activation change, so that a slot may delete the popup there too; a popup hidden in
// between is not closed again.
//
// Object names for style sheets: "container_" (the body, 400 x 300 at start). Its
// layout is named "main_layout_" (spacing 0, no margins).
class ORVANE_EXPORT Popup : public RoundShadowFrame {
    Q_OBJECT
public:
    explicit Popup(QWidget* parent = nullptr);
    ~Popup() override;

    // Appends `widget` to "main_layout_"; the container takes it over.
    void SetContentWidget(QWidget* widget);
    void SetAutoClose(bool auto_close);
    void SetOverlayClose(bool overlay_close);
    void SetDeactivateClose(bool deactivate_close);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // False while something opened from the popup still shows: a descendant Popup, Menu
    // or UxMenu that is visible, an open list of a descendant QComboBox, or any visible
    // ModalConfirmation window of the application.
    bool isTopState();

private:
    struct Form;

    bool HandleOutsidePress();
    bool HandleOwnEvent(QEvent* event);
    void NoteMenuClosedByPress(QObject* watched);

    std::unique_ptr<Form> form_;
    bool auto_close_ = true;
    bool overlay_close_ = false;
    bool deactivate_close_ = false;
    // The menus close themselves on an outside press from filters that may run before
    // this one; a menu of this popup that the press being delivered has closed still
    // counts as open for the overlay rule.
    bool menu_closed_by_press_ = false;
    // The popup's window lost activation and the popup closes once Qt has delivered that
    // change; hiding it first cancels the close.
    bool close_after_deactivation_ = false;
};

}  // namespace orvane
