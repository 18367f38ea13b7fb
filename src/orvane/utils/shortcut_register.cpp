#include "shortcut_register.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace orvane {
namespace {

// QKeySequence keeps the text it cannot read as Qt::Key_unknown, so a text without a
// single readable key does not come out empty.
bool IsUsableSequence(const QKeySequence& sequence)
{
    if (sequence.isEmpty()) return false;
    for (int i = 0; i < sequence.count(); ++i) {
        if ((sequence[i] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown) return false;
    }
    return true;
}

}  // namespace

ShortcutRegister* ShortcutRegister::Instance()
{
    static ShortcutRegister instance;
    return &instance;
}

void ShortcutRegister::InitMainWnd(QWidget* main_window)
{
    main_window_ = main_window;
}

bool ShortcutRegister::Register(const QString& key, std::function<void()>&& function, bool replace)
{
    if (!main_window_ || !function) return false;

    const auto registered = registry_.find(key);
    const bool taken = registered != registry_.end() && registered->second;
    if (taken && !replace) return false;

    const QKeySequence sequence(key, QKeySequence::NativeText);
    if (!IsUsableSequence(sequence)) return false;

    auto* shortcut = new QShortcut(main_window_);
    shortcut->setKey(sequence);
    shortcut->setContext(Qt::WindowShortcut);
    if (taken) delete registered->second.data();
    registry_[key] = shortcut;

    if (!connect(shortcut, &QShortcut::activated, shortcut, std::move(function))) {
        registry_.erase(key);
        delete shortcut;
        return false;
    }
    return true;
}

void ShortcutRegister::UnRegister(const QString& key)
{
    const auto registered = registry_.find(key);
    if (registered == registry_.end()) return;
    delete registered->second.data();
    registry_.erase(registered);
}

}  // namespace orvane
