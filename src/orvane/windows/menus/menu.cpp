#include "menu.h"

#include "click_route_p.h"
#include "menu_item.h"
#include "menu_separator.h"
#include "menu_tree_p.h"

#include <orvane/utils/window_press_p.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace orvane {

Menu::Menu(QWidget* parent) : RoundShadowFrame(parent)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setMouseTracking(true);
    SetSizeAdaptive(true);
    auto* layout = new QVBoxLayout(GetContainer());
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

bool Menu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (IsPressOnAnyWindow(watched, event) && isVisible() && IsPressOutside()) DismissAfterPress();
            break;
        case QEvent::ApplicationDeactivate:
            close();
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

void Menu::DismissAfterPress()
{
    // Hidden at once, closed (and so reported) once the press has been delivered: a slot
    // on SignalWillClose() may then delete the window that was pressed, this one included.
    // A menu shown again in the meantime stays open.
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
