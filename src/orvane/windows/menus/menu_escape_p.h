#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace orvane {

// Whether `event`, seen by the application-wide filter of `menu`, is Escape while the
// menu is visible: the menu takes the key press, on which it goes, and the shortcut
// override before it, so that no shortcut of the window that has the keyboard takes
// Escape first and acts while the menu stays open.
inline bool IsEscapeForVisibleMenu(const QWidget* menu, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    if (!menu->isVisible() || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    event->accept();
    return true;
}

}  // namespace orvane
