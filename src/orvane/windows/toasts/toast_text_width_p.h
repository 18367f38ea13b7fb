#pragma once

#include <orvane/utils/screen_placement_p.h>

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace orvane {

// The width that `label`, laid out on one line in `toast`, must be cut to so that the
// toast's body inside `shadow` is no wider than the available geometry of the screen
// holding `anchor` (or the toast, without one); 0 when the body fits already or no screen
// holds it. Measured by the size hints: a hidden toast's children get their geometry only
// once shown.
inline int ToastTextWidthOnScreen(const QWidget* toast, const QWidget* label, const QMargins& shadow,
                                  const QWidget* anchor)
{
    const QRect available = AvailableGeometryAt(anchor ? anchor->mapToGlobal(anchor->rect().center())
                                                       : toast->geometry().center());
    const int excess = toast->sizeHint().width() - shadow.left() - shadow.right() - available.width();
    if (available.isEmpty() || excess <= 0) return 0;
    return std::max(1, label->sizeHint().width() - excess);
}

}  // namespace orvane
