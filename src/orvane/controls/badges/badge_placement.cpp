#include "badge_placement_p.h"

#include <QFont>
#include <QFontInfo>
#include <QWidget>

namespace orvane {

QPoint ReferenceTopLeftInParent(const QWidget* badge, const QWidget* reference)
{
    const QWidget* parent = badge->parentWidget();
    if (!parent) return QPoint();
    const QPoint origin;
    if (parent->isAncestorOf(reference)) return reference->mapTo(parent, origin);
    return parent->mapFromGlobal(reference->mapToGlobal(origin));
}

int EffectivePixelSize(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

}  // namespace orvane
