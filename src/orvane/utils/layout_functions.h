#pragma once

#include <orvane/orvane_export.h>

#include <Qt>

class QColor;
class QLayout;
class QWidget;

// Helpers for filling and emptying layouts and for a solid widget background. Call
// them on the GUI thread.
namespace orvane {

// Empties the layout. Each widget it held is deleted when `delete_widgets` is set;
// otherwise it loses its parent and is hidden, so it is then a hidden top-level widget
// owned by the caller. Spacers and nested layouts are deleted; the widgets of a nested
// layout stay where they are, children of their parent widget. A null layout is
// ignored.
ORVANE_EXPORT void ClearLayout(QLayout* layout, bool delete_widgets);

// Returns the vertical (QVBoxLayout) or horizontal (QHBoxLayout) layout of `widget`,
// with all four contents margins set to `margin` and its spacing to `spacing`:
//  - a layout of the asked kind already installed is reused (and gets the new margins
//    and spacing);
//  - a widget without a layout gets a new one installed;
//  - a layout of any other kind is taken off the widget and deleted later, and a new
//    one is installed. The widgets the old layout arranged stay children of `widget`
//    but are in no layout until the caller adds them.
// Without a widget the result is a new parentless layout that the caller owns.
ORVANE_EXPORT QLayout* quGetOrCreateBoxLayout(QWidget* widget, bool vertical, int margin, int spacing);

// Adds `widget` to the layout in the way its kind allows:
//  - QBoxLayout: insertWidget(index, widget, stretch, alignment);
//  - QGridLayout: addWidget(widget, row, index, alignment), the index being the column;
//  - QFormLayout: insertRow(index, widget), a row spanning both columns;
//  - any other layout: addWidget(widget).
// Arguments a kind does not use are ignored. A null layout is ignored.
ORVANE_EXPORT void quInsertToLayout(QLayout* layout, int index, QWidget* widget, int stretch,
                                    Qt::Alignment alignment, int row);

// Fills the widget's background with `color`: turns on autoFillBackground and sets a
// solid brush of the colour for the widget's backgroundRole() in every colour group of
// its own palette. A null widget is ignored. A style sheet that paints the background
// still wins.
ORVANE_EXPORT void quSetBackgroundColor(QWidget* widget, const QColor& color);

}  // namespace orvane
