#pragma once

#include <orvane/orvane_export.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <unordered_map>

class QShortcut;
class QWidget;

namespace orvane {

// Runs the host's functions on key sequences pressed anywhere in its main window.
//
// The host names the window once with InitMainWnd, then registers key texts in the
// platform's native form ("Ctrl+S", "Ctrl+Shift+F", "Ctrl+K, Ctrl+C"). Each becomes a
// window-wide QShortcut, a child of the main window that ends with it; a destroyed window
// or shortcut counts as absent. Keys are told apart by the key sequence they name, not by
// their spelling: "Ctrl+S", "ctrl+s" and "CTRL+S" are one key, and so are "Ctrl+Shift+F"
// and "Shift+Ctrl+F". One key is one shortcut, since Qt runs neither of two shortcuts on
// one sequence in one window.
//
// InitMainWnd may be called again: later registrations go to the new window, while
// earlier shortcuts stay with theirs until replaced or unregistered.
//
// A function may unregister or replace its own key while it runs. Use the registry from
// the GUI thread only.
class ORVANE_EXPORT ShortcutRegister : public QObject {
    Q_OBJECT
public:
    static ShortcutRegister* Instance();

    void InitMainWnd(QWidget* main_window);

    // True when the shortcut is in place. False, with nothing changed, when there is no
    // main window, when the key is registered (in any spelling) and `replace` is not set,
    // when the text does not parse to keys, or when `function` is empty. Replacing deletes
    // the earlier shortcut of the key.
    bool Register(const QString& key, std::function<void()>&& function, bool replace);
    // Deletes the key's shortcut, however it was spelt; an unknown key changes nothing.
    void UnRegister(const QString& key);

private:
    ShortcutRegister() = default;

    // Keyed by the sequence in Qt's portable text, one spelling for every way of writing it.
    std::unordered_map<QString, QPointer<QShortcut>> registry_;
    QPointer<QWidget> main_window_;
};

}  // namespace orvane
