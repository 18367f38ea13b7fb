#pragma once

#include <orvane/orvane_export.h>

#include <QTabWidget>

namespace orvane {

// A QTabWidget with fixed settings: object name "TabWidget", tabs on top and not
// movable, focus by click only, expanding in both directions.
//
// The two signals are for hosts that forward keys or switch looks through the widget;
// the widget itself never emits them.
//
// Surprise: the signals of QTabWidget and its tab bar (tabBarClicked, currentChanged...)
// go out from inside Qt's own handling of the click, which goes on using the tab bar
// afterwards. A slot that would delete the widget or its window must call deleteLater.
class ORVANE_EXPORT TabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit TabWidget(QWidget* parent = nullptr);

signals:
    void sgnKeyEvent(int key);
    void sgnSwitchTabType();
};

}  // namespace orvane
