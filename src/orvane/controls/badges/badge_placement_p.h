#pragma once

#include <QPoint>
#include <QString>

class QFont;
class QWidget;

namespace orvane {

// The top-left corner of `reference` in the coordinates of the badge's parent widget:
// mapped through the widget tree when the parent is one of the reference's ancestors,
// through global coordinates otherwise (mapTo() would fail there); (0, 0) for a badge
// without a parent.
QPoint ReferenceTopLeftInParent(const QWidget* badge, const QWidget* reference);

// The count a badge shows: "99+" from 100 up, otherwise the number itself, 0 and
// negative numbers included.
QString BadgeCountText(int number);

// The pixel size of `font`, or for a font sized in points the pixel size it comes out
// at, so that line heights and badge sizes never turn negative.
int EffectivePixelSize(const QFont& font);

}  // namespace orvane
