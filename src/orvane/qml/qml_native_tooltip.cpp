#include "qml_native_tooltip.h"

#include <QToolTip>

namespace orvane {

QmlNativeTooltip* QmlNativeTooltip::GetInstance()
{
    static QmlNativeTooltip instance;
    return &instance;
}

void QmlNativeTooltip::showText(QPoint pos, QString text)
{
    QToolTip::showText(pos, text);
}

void QmlNativeTooltip::hideText()
{
    QToolTip::hideText();
}

}  // namespace orvane
