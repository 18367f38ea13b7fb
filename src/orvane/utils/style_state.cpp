/*
 * Keeps style-sheet state in text properties and re-polishes the widget after each write. The bool
 * and neutral-colour setters only turn their input into text, so the null check and the skipping
 * of unchanged values stay in the QString overload.
 */
#include "style_state_p.h"

#include "widget_functions.h"

#include <orvane/look/style_manager.h>

#include <QVariant>
#include <QWidget>

namespace orvane {

bool SetStateProperty(QWidget* widget, const char* name, const QString& value, StateWrite when)
{
    if (!widget) return false;
    if (when == StateWrite::WhenChanged) {
        // A property never set gives an invalid QVariant, which also reads as an empty string:
        // without isValid() a first write of "" would be skipped.
        const QVariant current = widget->property(name);
        if (current.isValid() && current.toString() == value) return false;
    }
    widget->setProperty(name, value);
    Polish(widget, true);
    return true;
}

bool SetStateProperty(QWidget* widget, const char* name, bool value, StateWrite when)
{
    return SetStateProperty(widget, name, BoolToString(value), when);
}

bool ShownHover(const QWidget* widget, bool hovered)
{
    return hovered && widget->isEnabled();
}

bool SetNeutralColorTypeProperty(QWidget* widget, StateWrite when)
{
    const bool dark = StyleManager::GetInstance()->GetColorTypes().second == StyleManager::NeutralColorDark;
    return SetStateProperty(widget, "uNeutralColorType",
                            dark ? QStringLiteral("dark") : QStringLiteral("light"), when);
}

}  // namespace orvane
