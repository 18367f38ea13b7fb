#pragma once

#include <QString>

class QWidget;

namespace orvane {

// How a style-state setter treats a value the property already holds. The buttons and
// labels write on every event; the input widgets only when the value is missing or
// differs, which spares a re-polish per mouse move.
enum class StateWrite { Always, WhenChanged };

// Sets the dynamic property `name` of `widget` to `value` and re-polishes the widget
// and its descendants, so that style-sheet rules selecting on it apply at once.
// Returns whether it wrote.
bool SetStateProperty(QWidget* widget, const char* name, const QString& value,
                      StateWrite when = StateWrite::Always);
// The same with "true" or "false".
bool SetStateProperty(QWidget* widget, const char* name, bool value, StateWrite when = StateWrite::Always);

// The hover a widget's style may show: none while it is disabled. Qt still sends a
// disabled widget its enters and leaves, and sends no new enter when it is enabled again
// under the pointer, so an enabled-state change asks again with `underMouse()`.
bool ShownHover(const QWidget* widget, bool hovered);

// Sets "uNeutralColorType" to "dark" while the style manager's neutral type is the dark
// one and to "light" otherwise, then re-polishes: what the themed widgets do on every
// colour-type change.
bool SetNeutralColorTypeProperty(QWidget* widget, StateWrite when = StateWrite::Always);

}  // namespace orvane
