#include "menu.h"

#include "click_route_p.h"
#include "menu_column_p.h"
#include "menu_escape_p.h"
#include "menu_item.h"
#include "menu_separator.h"
#include "menu_tree_p.h"

#include <orvane/utils/screen_placement_p.h>
#include <orvane/utils/settle_layouts_p.h>
#include <orvane/utils/window_press_p.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QWheelEvent>

namespace orvane {
namespace {

MenuColumn* ColumnOf(const Menu* menu)
{
    return static_cast<MenuColumn*>(menu->GetContainer()->layout());
}

}  // namespace

Menu::Menu(QWidget* parent) : RoundShadowFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setMouseTracking(true);
    SetSizeAdaptive(true);
    auto* layout = new MenuColumn(GetContainer());
    layout->setContentsMargins(QMargins());
    layout->setSpacing(0);
    qApp->installEventFilter(this);
}

void Menu::AddItem(MenuItem* item)
{
    if (!item) return;
    GetContainer()->layout()->addWidget(item);
    // The row itself emits nothing while it has a submenu, but reports like any other
    // once that submenu is destroyed or detached.
    ConnectRow(item);
    if (item->GetAttachedMenu()) {
        // The submenu's rows report here too.
        for (MenuItem* row : MenuParts<MenuItem>(item)) ConnectRow(row);
    }
}

void Menu::AddSeparator(int item_enum)
{
    auto* separator = new MenuSeparator();
    separator->setProperty(kItemEnumProperty, item_enum);
    GetContainer()->layout()->addWidget(separator);
}

void Menu::Clear()
{
    QLayout* layout = GetContainer()->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // The row being clicked may still be inside its own signal: let it finish.
            widget->hide();
            widget->setProperty(kRetiredMenuPartProperty, true);
            widget->deleteLater();
        }
        delete item;
    }
}

void Menu::SetItemText(int item_enum, const QString& text)
{
    auto matches = [item_enum](MenuItem* row) { return ItemEnumOf(row) == item_enum; };
    if (MenuItem* row = FirstMenuPart<MenuItem>(this, matches)) row->SetText(text);
}

void Menu::SetItemObjectName(int item_enum, const QString& name)
{
    auto matches = [item_enum](MenuItem* row) { return ItemEnumOf(row) == item_enum; };
    if (MenuItem* row = FirstMenuPart<MenuItem>(this, matches)) row->setObjectName(name);
}

void Menu::SetItemVisible(int item_enum, bool visible)
{
    auto matches = [item_enum](MenuItem* row) { return ItemEnumOf(row) == item_enum; };
    if (MenuItem* row = FirstMenuPart<MenuItem>(this, matches)) row->setVisible(visible);
}

void Menu::SetSeparatorVisible(int item_enum, bool visible)
{
    auto matches = [item_enum](MenuSeparator* separator) { return ItemEnumOf(separator) == item_enum; };
    if (MenuSeparator* separator = FirstMenuPart<MenuSeparator>(this, matches))
        separator->setVisible(visible);
}

void Menu::setVisible(bool visible)
{
    // Moved by the host since the menu last placed itself: that point is its anchor now.
    if (visible && testAttribute(Qt::WA_Moved) && (!placed_at_ || pos() != *placed_at_)) own_anchor_ = pos();
    if (visible && own_anchor_) {
        const QPoint anchor = *own_anchor_;
        // Wholly inside the screen: at the anchor. Else on the other side of it, its
        // bottom-right corner there; else moved inside.
        PlaceBy(anchor, [anchor](const QSize& size) {
            return std::make_pair(anchor, anchor - QPoint(size.width(), size.height()));
        });
    }
    RoundShadowFrame::setVisible(visible);
}

void Menu::DismissMenuTree()
{
    // The whole menu goes, from the one the user opened down to its open submenus, each
    // as it goes on an outside press: no choice is reported.
    Menu* root = RootMenuOf<MenuItem>(this);
    QList<QPointer<Menu>> menus;
    for (Menu* submenu : MenuParts<Menu>(root)) {
        if (submenu->isVisible()) menus.append(submenu);
    }
    menus.append(root);
    for (const QPointer<Menu>& menu : menus) {
        if (menu) menu->DismissAfterDelivery();
    }
}

void Menu::wheelEvent(QWheelEvent* event)
{
    MenuColumn* column = ColumnOf(this);
    if (!column->IsCut()) {
        RoundShadowFrame::wheelEvent(event);
        return;
    }
    column->ScrollByWheel(event->angleDelta().y(), kMenuRowHeight);
    event->accept();
}

void Menu::PlaceBy(const QPoint& anchor, const std::function<std::pair<QPoint, QPoint>(const QSize&)>& sides)
{
    // Cut to the available height of the anchor's screen, so that every row can be
    // reached (only the body must be on the screen, not its shadow), then laid out for
    // the size that gives. An empty geometry, on no screen, cuts nothing.
    const QMargins shadow = GetShadowWidths();
    ColumnOf(this)->SetHeightLimit(AvailableGeometryAt(anchor).height());
    ensurePolished();
    SettleLayouts(this);
    const QSize size = this->size();
    const auto [preferred, flipped] = sides(size);
    placed_at_ = PlaceOnScreen(anchor, preferred, flipped, size, shadow).pos;
    move(*placed_at_);
}

void Menu::PlaceBesideRow(const QRect& row)
{
    own_anchor_.reset();
    // The body starts half the left shadow right of the row, its top shadow level with
    // the row's top; flipped, the body ends half the right shadow left of the row, its
    // bottom shadow level with the row's bottom.
    PlaceBy(row.center(), [this, row](const QSize& size) {
        const QMargins shadow = GetShadowWidths();
        return std::make_pair(
            QPoint(row.right() + 1 - shadow.left() / 2, row.top()),
            QPoint(row.left() + shadow.right() / 2 - size.width(), row.bottom() + 1 - size.height()));
    });
}

bool Menu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (IsPressOnAnyWindow(watched, event) && isVisible() && IsPressOutside()) DismissAfterDelivery();
            break;
        case QEvent::ApplicationDeactivate:
            close();
            break;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            // A tool window, the menu seldom has the keyboard: Escape counts wherever it
            // goes, and is taken so that the window under the menu does not act on it too.
            if (IsEscapeForVisibleMenu(this, event)) {
                if (event->type() == QEvent::KeyPress) DismissMenuTree();
                return true;
            }
            break;
        default:
            break;
    }
    return false;
}

void Menu::OnMenuItemClickedInternal()
{
    QObject* row = sender();
    if (auto* menu_row = qobject_cast<MenuItem*>(row)) menu_row->click_route_->TakeTurn(this);
    ReactToClick(ItemEnumOf(row));
}

void Menu::ConnectRow(MenuItem* row)
{
    connect(row, &MenuItem::clicked, this, &Menu::OnMenuItemClickedInternal);
    row->click_route_->Join(this, [this](int item_enum) { ReactToClick(item_enum); });
}

void Menu::ReactToClick(int item_enum)
{
    QPointer<Menu> self(this);
    close();
    if (self) emit MenuItemClicked(item_enum);
}

void Menu::DismissAfterDelivery()
{
    // Hidden at once, closed (and so reported) once the press or key has been delivered:
    // a slot on SignalWillClose() may then delete the window that received it, this one
    // included. A menu shown again in the meantime stays open.
    hide();
    hidden_by_press_ = true;
    QMetaObject::invokeMethod(this, &Menu::CloseIfStillHidden, Qt::QueuedConnection);
}

void Menu::CloseIfStillHidden()
{
    hidden_by_press_ = false;
    if (!isVisible()) close();
}

bool Menu::IsPressOutside()
{
    const QPoint cursor = QCursor::pos();
    if (geometry().marginsRemoved(GetShadowWidths()).contains(cursor)) return false;
    if (auto* row = qobject_cast<MenuItem*>(parentWidget())) {
        if (QRect(row->mapToGlobal(QPoint()), row->size()).contains(cursor)) return false;
    }
    // Only submenus open when the press came: a hidden one keeps the geometry where it last
    // stood, or that of a window never shown. One that this press has hidden already, its
    // filter having run first, still counts.
    for (Menu* submenu : MenuParts<Menu>(this)) {
        const bool open = submenu->isVisible() || submenu->hidden_by_press_;
        if (open && submenu->geometry().contains(cursor)) return false;
    }
    return true;
}

}  // namespace orvane
