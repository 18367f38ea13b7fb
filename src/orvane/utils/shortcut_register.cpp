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

// The registry's key for a key text: one spelling for every way of writing the sequence,
// or an empty text when it does not parse to keys.
QString RegistryKey(const QString& key)
{
    const QKeySequence sequence(key, QKeySequence::NativeText);
    return IsUsableSequence(sequence) ? sequence.toString(QKeySequence::PortableText) : QString();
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
    const QString registry_key = RegistryKey(key);
    if (registry_key.isEmpty()) return false;

    const auto registered = registry_.find(registry_key);
    const bool taken = registered != registry_.end() && registered->second;
    if (taken && !replace) return false;

    auto* shortcut = new QShortcut(main_window_);
    shortcut->setKey(QKeySequence(registry_key, QKeySequence::PortableText));
    shortcut->setContext(Qt::WindowShortcut);
    if (taken) delete registered->second.data();
    registry_[registry_key] = shortcut;

    if (!connect(shortcut, &QShortcut::activated, shortcut, std::move(function))) {
        registry_.erase(registry_key);
        delete shortcut;
        return false;
    }
    return true;
}

void ShortcutRegister::UnRegister(const QString& key)
{
    const auto registered = registry_.find(RegistryKey(key));
    if (registered == registry_.end()) return;
    delete registered->second.data();
    registry_.erase(registered);
}

}  // namespace orvane
