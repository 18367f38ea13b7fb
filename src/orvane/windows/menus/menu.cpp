#include "menu.h"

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
namespace {

constexpr char kItemEnumProperty[] = "uItemEnum";

// A widget without the property counts as 0.
int ItemEnum(const QObject* object)
{
    return object ? object->property(kItemEnumProperty).toInt() : 0;
}

}  // namespace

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
    if (item->GetAttachedMenu()) {
        // The row itself only opens its submenu; the submenu's rows report here too.
        for (MenuItem* row : MenuParts<MenuItem>(item))
            connect(row, &MenuItem::clicked, this, &Menu::OnMenuItemClickedInternal);
    } else {
        connect(item, &MenuItem::clicked, this, &Menu::OnMenuItemClickedInternal);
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
    auto matches = [item_enum](MenuItem* row) { return ItemEnum(row) == item_enum; };
    if (MenuItem* row = FirstMenuPart<MenuItem>(this, matches)) row->SetText(text);
}

void Menu::SetItemObjectName(int item_enum, const QString& name)
{
    auto matches = [item_enum](MenuItem* row) { return ItemEnum(row) == item_enum; };
    if (MenuItem* row = FirstMenuPart<MenuItem>(this, matches)) row->setObjectName(name);
}

void Menu::SetItemVisible(int item_enum, bool visible)
{
    auto matches = [item_enum](MenuItem* row) { return ItemEnum(row) == item_enum; };
    if (MenuItem* row = FirstMenuPart<MenuItem>(this, matches)) row->setVisible(visible);
}

void Menu::SetSeparatorVisible(int item_enum, bool visible)
{
    auto matches = [item_enum](MenuSeparator* separator) { return ItemEnum(separator) == item_enum; };
    if (MenuSeparator* separator = FirstMenuPart<MenuSeparator>(this, matches))
        separator->setVisible(visible);
}

bool Menu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (IsPressOnAnyWindow(watched, event) && isVisible() && IsPressOutside()) close();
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
    const int item_enum = ItemEnum(sender());
    QPointer<Menu> self(this);
    close();
    if (self) emit MenuItemClicked(item_enum);
}

bool Menu::IsPressOutside()
{
    const QPoint cursor = QCursor::pos();
    if (geometry().marginsRemoved(GetShadowWidths()).contains(cursor)) return false;
    if (auto* row = qobject_cast<MenuItem*>(parentWidget())) {
        if (QRect(row->mapToGlobal(QPoint()), row->size()).contains(cursor)) return false;
    }
    for (Menu* submenu : MenuParts<Menu>(this)) {
        if (submenu->geometry().contains(cursor)) return false;
    }
    return true;
}

}  // namespace orvane
