#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

namespace orvane {

// The menus that react to one row's clicks, in the order in which they connected the
// row's click signal: its own menu, then the menus it reports to through submenus.
//
// A slot connected to that signal may delete the row, alone or with the submenu or the
// window that holds it, and Qt then drops the rest of the emission: the menus after that
// slot would neither close nor report. The row therefore emits through Deliver(), which
// gives each menu that did not get its turn the reaction it joined with.
class ClickRoute {
public:
    // What a menu does with a click on the row; `key` is the row's item enum or id.
    using Reaction = std::function<void(int key)>;

    // The menu has connected the row's click signal to its click slot.
    void Join(QObject* menu, Reaction reaction) { entries_.append({menu, std::move(reaction)}); }

    // Called by a menu's click slot before it reacts: its turn has come through Qt.
    void TakeTurn(const QObject* menu)
    {
        if (!waiting_) return;
        for (int i = 0; i < waiting_->size(); ++i) {
            if (waiting_->at(i).menu == menu) {
                waiting_->removeAt(i);
                return;
            }
        }
    }

    // Emits the click of `row`, which owns `route`, with `emit_click`; when that deleted the
    // row, the menus still alive and waiting react with `key`, read before the emission.
    template <typename Emit>
    static void Deliver(ClickRoute* route, QObject* row, int key, Emit emit_click)
    {
        QList<Entry> waiting = route->entries_;
        QList<Entry>* outer = std::exchange(route->waiting_, &waiting);
        const QPointer<QObject> alive(row);
        emit_click();
        if (alive) {
            route->waiting_ = outer;
            return;
        }
        // The route went with the row; each reaction may delete menus further on.
        for (const Entry& entry : waiting) {
            if (entry.menu) entry.reaction(key);
        }
    }

private:
    struct Entry {
        QPointer<QObject> menu;
        Reaction reaction;
    };

    QList<Entry> entries_;
    // The menus yet to react to the click being emitted, while one is.
    QList<Entry>* waiting_ = nullptr;
};

}  // namespace orvane
