#pragma once

#include <orvane/orvane_export.h>

#include <QObject>
#include <QPoint>
#include <QString>

namespace orvane {

// The QML singleton "QmlNativeTooltip": lets a QML scene show Qt's native tooltip at a
// global position, belonging to no widget. Shown again while it shows, it goes to the
// new position, also with the same text.
class ORVANE_EXPORT QmlNativeTooltip : public QObject {
    Q_OBJECT
public:
    static QmlNativeTooltip* GetInstance();

    Q_INVOKABLE void showText(QPoint pos, QString text);
    Q_INVOKABLE void hideText();

private:
    QmlNativeTooltip() = default;
};

}  // namespace orvane
