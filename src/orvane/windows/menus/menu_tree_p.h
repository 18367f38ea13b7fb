#pragma once

#include <QList>
#include <QObject>
#include <QVariant>
#include <QWidget>

namespace orvane {

// The fixed height of a MenuItem row, which a cut Menu scrolls by.
constexpr int kMenuRowHeight = 31;

// Walks over the rows, separators and submenus of a menu, depth first in child order,
// the way the item setters address them. Widgets that a menu has taken out and only
// scheduled for deletion are skipped together with everything below them, so a search
// made right after clearing finds the new rows, not the leaving ones.

// Set on a widget on its way out; no style sheet selects it.
constexpr char kRetiredMenuPartProperty[] = "orvaneRetiredMenuPart";

inline bool IsRetiredMenuPart(const QObject* object)
{
    return object->property(kRetiredMenuPartProperty).toBool();
}

// The item enum that addresses a fixed-colour row or separator; without one it is 0.
constexpr char kItemEnumProperty[] = "uItemEnum";

inline int ItemEnumOf(const QObject* object)
{
    return object ? object->property(kItemEnumProperty).toInt() : 0;
}

// Every descendant of `root` that is a T, in depth-first child order.
template <typename T>
void CollectMenuParts(const QObject* root, QList<T*>* found)
{
    for (QObject* child : root->children()) {
        if (IsRetiredMenuPart(child)) continue;
        if (T* part = qobject_cast<T*>(child)) found->append(part);
        CollectMenuParts(child, found);
    }
}

template <typename T>
QList<T*> MenuParts(const QObject* root)
{
    QList<T*> found;
    CollectMenuParts(root, &found);
    return found;
}

// The first descendant T for which `matches` holds, or null.
template <typename T, typename Predicate>
T* FirstMenuPart(const QObject* root, Predicate matches)
{
    for (QObject* child : root->children()) {
        if (IsRetiredMenuPart(child)) continue;
        T* part = qobject_cast<T*>(child);
        if (part && matches(part)) return part;
        if (T* below = FirstMenuPart<T>(child, matches)) return below;
    }
    return nullptr;
}

// The menu the user opened that holds `menu`: from a submenu up to the menu of its row
// (a submenu is a child of its row, of type Row), as far as that goes.
template <typename Row, typename Menu>
Menu* RootMenuOf(Menu* menu)
{
    for (;;) {
        auto* row = qobject_cast<Row*>(menu->parentWidget());
        auto* up = row ? qobject_cast<Menu*>(row->window()) : nullptr;
        if (!up) return menu;
        menu = up;
    }
}

}  // namespace orvane
