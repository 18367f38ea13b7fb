#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/windows/ux_window.h>

#include <QMargins>
#include <QPoint>
#include <QString>

class QEvent;
class QObject;
class QScrollArea;

namespace orvane {

class UxMenuItem;
class UxMenuSeparator;
class UxScrollBar;

// The menu of the themed set: a UxWindow without title bar whose rows (UxMenuItem) and
// separators (UxMenuSeparator) sit in a scroll area with an overlay UxScrollBar, under an
// optional fixed content width and maximum height.
//
// Rows are addressed by their id. A click on a row hides the menu, then emits
// SignalItemClicked() with the row's id and SignalItemChanged() with the row. Show(p)
// puts the body's top-left corner on p, or flips the menu above p (body's bottom on p)
// and to the left of p (body's right edge on p) where it would leave the available
// geometry of the screen holding p; a point on no screen is never flipped.
//
// Submenus: create the submenu as a child of its row, attach it with
// UxMenuItem::SetAttachedMenu() and fill it before adding the row here, so that its
// rows report through both menus, the submenu first.
//
// Dismissal always hides, it never closes (so SignalClosed() is not emitted); the host
// shows the menu again with Show(). An application-wide filter, consuming nothing but
// the Escape below, hides it on a press in any window of the application unless the
// cursor is over the menu, its parent row (for a submenu) or any UxMenu among its
// descendants, and when the application loses activation. It replaces the window's own
// filter: a menu has no title drag, no edge resizing and no popup mode. Escape pressed in
// any window of the application while the menu is visible hides the menu the user opened
// with its submenus, reporting nothing either; the key is taken, so that neither the
// window under the menu nor a shortcut of the window with the keyboard acts on it as well.
//
// Sizes: the scroll area takes the size of its content, its height cut to the maximum
// height when one (above 0) is set, and cut further as the menu is placed when its body
// would still be taller than the available geometry of its screen, so that every row
// can be scrolled to; rows and separators get the content width less the content
// layout's left and right margins, once a content width is set.
//
// Object names for style sheets: "content_frame_" (the body), "scroll_area_" and
// "scroll_area_content" (both transparent).
//
// Surprises:
// - The id setters search all descendants, depth first in child order, so rows of
//   submenus are included; the first match wins.
// - Show(p) shows the menu with updates off and places it one event-loop turn later, by
//   the size of its present content, also when it shows already.
class ORVANE_EXPORT UxMenu : public UxWindow {
    Q_OBJECT
public:
    explicit UxMenu(QWidget* parent = nullptr);

    void AddItem(UxMenuItem* item);
    void AddSeparator(UxMenuSeparator* separator);

    using UxWindow::Show;
    void Show(const QPoint& p);

    // 0 (the default) leaves rows at their natural widths.
    void SetContentWidth(int width);
    // 0 or less: no limit. Applies at the next content resize or show.
    void SetContentMaxHeight(int height);
    // Left and right go to the rows' layout, top and bottom around the scroll area.
    // Row widths take the new margins at the next SetContentWidth() or AddItem().
    void SetContentMargins(const QMargins& margins);
    void SetItemSpacing(int spacing);

    // Nothing happens when no row or separator has the id.
    void SetItemEnabled(int id, bool enabled);
    void SetItemSelected(int id, bool selected);
    void SetItemText(int id, const QString& text);
    void SetItemVisible(int id, bool visible);
    void SetSeparatorVisible(int id, bool visible);

signals:
    // Both after the menu has hidden. A slot connected to either, or to a row's
    // SignalItemClicked(), may delete the row, a submenu, the menu or the window holding
    // it: every menu it leaves alive still hides and reports the id, and the row too
    // while it lives. The row is named with its namespace so that queued connections and
    // signal spies know its type.
    void SignalItemClicked(int item_id);
    void SignalItemChanged(orvane::UxMenuItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnMenuItemClickedInternal();

private:
    // Its submenu is placed by the row that holds it.
    friend class UxMenuItem;

    void ConnectRow(UxMenuItem* row);
    void HideMenuTree();
    void ReactToClick(int id, UxMenuItem* item);
    void UpdateContentSize();
    // Cuts a menu taller than the available geometry of the screen at `anchor` to it,
    // so that its rows scroll instead of running off the screen.
    void FitHeightToScreen(const QPoint& anchor);
    void UpdateItemsWidth();
    int RowWidth() const;
    void FitToContentWidth(QWidget* widget);
    bool IsParentItemOrThisOrAttachedMenusUnderMouse();
    void PlaceAt(const QPoint& p);

    QScrollArea* scroll_area_ = nullptr;
    UxScrollBar* scroll_bar_ = nullptr;
    int content_width_ = 0;
    int content_max_height_ = 0;
    // The scroll area's height limit of the last placement; 0 for none.
    int screen_max_height_ = 0;
    // The margins changed since the rows were last given their width.
    bool row_widths_stale_ = false;
};

}  // namespace orvane
