#pragma once

#include <orvane/orvane_export.h>

#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

// Small helpers that the widgets share: the re-polish step after a style property
// changes, the text form of boolean style properties, cursor hit tests and ancestor
// searches. None of them keeps state; call them on the GUI thread.
//
// Style properties. A widget shows a piece of its state to the style sheets through a
// dynamic property whose name begins with "u" ("uHover", "uEnabled", "uChecked",
// "uPressed", "uFocus", "uError", "uIsEmpty", "uType", "uBaseColorType",
// "uNeutralColorType", ...). The value is a string: BoolToString() for booleans, or a
// word such as "dark", "light", "stroke" or "solid". After setting it the widget calls
// Polish() on itself, so that rules selecting on the property apply at once:
//
//     setProperty("uHover", BoolToString(true));
//     Polish(this, true);
//
// The functions below accept a null widget and then return false, null or nothing.
namespace orvane {

// Re-applies the style to `widget` and, when `recursive` is set, to every descendant
// widget at any depth, all with the style object of `widget`. Nothing is unpolished
// first.
ORVANE_EXPORT void Polish(QWidget* widget, bool recursive);

// "true" or "false".
ORVANE_EXPORT QString BoolToString(bool value);

// True when the widget is visible and the cursor position (QCursor::pos()) lies inside
// its rect(). Children and overlapping windows are not considered.
ORVANE_EXPORT bool IsUnderMouse(QWidget* widget);

// The same test as the one-argument IsUnderMouse().
ORVANE_EXPORT bool UnderMouseOverride(QWidget* widget);

// False for a hidden widget. Otherwise, with `geometric` set, the cursor-in-rect test
// above; without it, QWidget::underMouse(), which follows the enter and leave events
// the widget has received.
ORVANE_EXPORT bool IsUnderMouse(QWidget* widget, bool geometric);

// True as soon as one widget of the list that still exists passes the two-argument
// test; false for an empty list. Deleted widgets are skipped.
ORVANE_EXPORT bool IsUnderMouse(const QList<QPointer<QWidget>>& widgets, bool geometric);

// True when the widget or any descendant at any depth is under the cursor. With
// `geometric` set each one must be visible with the cursor inside its own rect(), so a
// child that sticks out of its parent counts; without it QWidget::underMouse() decides,
// whatever the visibility.
ORVANE_EXPORT bool IsSelfOrChildrenUnderMouse(QWidget* widget, bool geometric);

// Whether the widget would be visible if its parent widget were: isVisibleTo() the
// parent, or isVisible() for a widget without a parent.
ORVANE_EXPORT bool IsVisibleToParent(QWidget* widget);

// Walks from `widget` itself up through its parent widgets and returns the first one
// that is modal (when `stop_at_modal` is set), derives from the library's popup base
// "orvane::Popup" (when `stop_at_popup` is set) or inherits `class_name` (when it is
// not empty); when none matches, the top-most ancestor. So with an empty name and both
// flags off the result is the top-level ancestor, or the widget itself.
//
// `class_name` is compared with full meta-object class names, so a class of this
// library is named with its namespace ("orvane::UxWindow"); a base class matches too.
ORVANE_EXPORT QWidget* GetParentWidget(QWidget* widget, const QString& class_name, bool stop_at_modal,
                                       bool stop_at_popup);

// The widget and each of its ancestors that derives from "orvane::FloatingFrame",
// nearest first.
ORVANE_EXPORT QList<QWidget*> GetParentFloatingFrames(QWidget* widget);

}  // namespace orvane
