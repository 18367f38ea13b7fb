#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame.h>

#include <QString>

class QEvent;
class QObject;

namespace orvane {

class MenuItem;

// The pop-up menu of the fixed-colour set: a round shadow frame made into a tool window,
// whose container holds a column of MenuItem rows and MenuSeparator lines. The caller
// places the menu with move() and shows it.
//
// Rows and separators are addressed by an item enum the caller stores on each as the
// dynamic property "uItemEnum" (AddSeparator() does it for separators); one without it
// counts as 0. A click on a row closes the menu, then emits MenuItemClicked() with the
// row's item enum.
//
// Submenus: a row can carry another Menu (MenuItem::SetAttachedMenu()) that opens beside
// the row while the cursor is over it. Attach and fill the submenu before adding its row
// here: AddItem() connects the submenu's rows as they exist at that moment, so that a
// click on one of them closes and reports through both menus, the submenu first. A row
// whose submenu is destroyed or detached is a plain row from then on, and reports here.
//
// Closing rules, checked by an application-wide filter that consumes nothing:
// - a mouse press in any window of the application, while the menu is visible, with the
//   cursor outside the menu's body (its geometry less the shadow widths), outside its
//   parent row (when the menu is a submenu) and outside every Menu among its
//   descendants that was open when the press came; the menu hides at once and closes
//   once the press has been delivered, so SignalWillClose() comes after the widget under
//   the cursor has had the press (a menu shown again before that stays open and emits
//   nothing);
// - the application losing activation, whether the menu shows or not.
// Closing is close(): the menu is hidden, not deleted, and emits SignalWillClose() (on
// a loss of activation even when it was hidden already).
//
// Object names for style sheets: "container_" (the body); the rows and separators are
// "MenuItem" and "MenuSeparator" unless given another name.
//
// Surprises:
// - The searches of the item setters walk all descendants, depth first in child order,
//   so rows of submenus are included, and the first match wins.
// - Clear() takes the rows out at once but deletes them at the next event-loop turn, so
//   that it may run from a click slot.
// - A slot connected to MenuItemClicked(), SignalWillClose() or a row's clicked() may
//   delete the row, a submenu, the menu or the window holding it: every menu the slot
//   leaves alive still closes and reports the click.
class ORVANE_EXPORT Menu : public RoundShadowFrame {
    Q_OBJECT
public:
    explicit Menu(QWidget* parent = nullptr);

    // Appends the row and connects it, and the rows of its submenu, to this menu.
    void AddItem(MenuItem* item);
    // Appends a new separator whose "uItemEnum" is `item_enum`.
    void AddSeparator(int item_enum);
    // Takes every row and separator out; they disappear at once and are deleted later.
    void Clear();

    // Nothing happens when no row matches.
    void SetItemText(int item_enum, const QString& text);
    void SetItemObjectName(int item_enum, const QString& name);
    void SetItemVisible(int item_enum, bool visible);
    void SetSeparatorVisible(int item_enum, bool visible);

signals:
    // After the menu has closed. A slot may delete the menu or Clear() it.
    void MenuItemClicked(int item_enum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnMenuItemClickedInternal();

private:
    void ConnectRow(MenuItem* row);
    void ReactToClick(int item_enum);
    void DismissAfterPress();
    void CloseIfStillHidden();
    bool IsPressOutside();

    // Hidden by an outside press whose delivery has not ended yet.
    bool hidden_by_press_ = false;
};

}  // namespace orvane
