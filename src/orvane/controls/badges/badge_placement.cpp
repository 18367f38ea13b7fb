/*
 * Three stateless helpers shared by the badge code work out a reference corner in parent
 * coordinates, a capped count text and a font size in pixels.
 */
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

QString BadgeCountText(int number)
{
    constexpr int kMaxShownNumber = 99;
    return number <= kMaxShownNumber ? QString::number(number) : QStringLiteral("99+");
}

int EffectivePixelSize(const QFont& font)
{
    // QFont::pixelSize() is -1 for a font set in points, so QFontInfo resolves that case.
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

}  // namespace orvane
