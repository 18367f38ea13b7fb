/*
 * Caches one style in a QPointer, which turns null once the application deletes it, so a later
 * application gets a new one.
 */
#include "shared_fusion_style_p.h"

#include <QApplication>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

namespace orvane {

QStyle* SharedFusionStyle()
{
    static QPointer<QStyle> style;
    if (!style && qApp) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        if (style) style->setParent(qApp);
    }
    return style;
}

}  // namespace orvane
