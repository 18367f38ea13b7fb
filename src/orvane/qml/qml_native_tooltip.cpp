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
    // Qt places a tip it already shows only when the text changes, so the same text
    // asked for elsewhere would stay where it was: it changes for a moment, within this
    // call, and the tip goes where the scene asks.
    if (QToolTip::isVisible() && QToolTip::text() == text && !text.isEmpty())
        QToolTip::showText(pos, text + QLatin1Char(' '));
    QToolTip::showText(pos, text);
}

void QmlNativeTooltip::hideText()
{
    QToolTip::hideText();
}

}  // namespace orvane
