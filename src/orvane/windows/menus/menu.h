#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/frames/round_shadow_frame.h>

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QEvent;
class QObject;
class QRect;
class QWheelEvent;

namespace orvane {

class MenuItem;

// The pop-up menu of the fixed-colour set: a round shadow frame made into a tool window,
// whose container holds a column of MenuItem rows and MenuSeparator lines. The caller
// places the menu with move() and shows it.
//
// On the screen: every show() (also of a menu that shows already) checks the point the
// caller last moved the menu to. Where the menu's body lies wholly inside the available
// geometry of the screen holding that point, the menu stays there; otherwise it opens on
// the other side of the point (its bottom-right corner there, on each axis that needs
// it), and where that does not fit either it is moved inside. A menu taller than the
// available geometry is cut to it, and its rows scroll with the wheel (three rows a
// notch), from the top at every show. A menu never moved by the caller, or moved to a
// point on no screen, stays where it is, uncut.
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
// Closing rules, checked by an application-wide filter that consumes nothing but Escape:
// - Escape pressed in any window of the application while the menu is visible (a tool
//   window, it seldom has the keyboard itself): the menu the user opened and its open
//   submenus close, each as on an outside press below, and no choice is reported. The
//   key is taken, so that neither the window under the menu nor a shortcut of the window
//   with the keyboard acts on it as well.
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

    // Places the menu on the screen (see above) when it shows.
    void setVisible(bool visible) override;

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
    void wheelEvent(QWheelEvent* event) override;

private slots:
    void OnMenuItemClickedInternal();

private:
    // A row opens its submenu beside itself through PlaceBesideRow().
    friend class MenuItem;

    void ConnectRow(MenuItem* row);
    void ReactToClick(int item_enum);
    void DismissAfterDelivery();
    void DismissMenuTree();
    void CloseIfStillHidden();
    bool IsPressOutside();
    // Cuts the menu to the available height of the screen holding `anchor`, then moves it
    // by the shared screen rule between the two corners `sides` gives for its size (where
    // it opens, and where it opens on the other side of its anchor).
    void PlaceBy(const QPoint& anchor, const std::function<std::pair<QPoint, QPoint>(const QSize&)>& sides);
    // For a submenu: beside `row`, its parent row in global coordinates.
    void PlaceBesideRow(const QRect& row);

    // Hidden by an outside press or Escape whose delivery has not ended yet.
    bool hidden_by_press_ = false;
    // Where the menu last placed itself, and the caller's point it placed itself by
    // (none while its row places it).
    std::optional<QPoint> placed_at_;
    std::optional<QPoint> own_anchor_;
};

}  // namespace orvane
