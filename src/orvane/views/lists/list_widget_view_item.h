#pragma once

#include <orvane/orvane_export.h>

#include <QWidget>

class QModelIndex;

namespace orvane {

// The widget that a ListWidgetView shows on one row. A derived class lays out its own
// children and shows the row's data in UpdateItemWidget, which the view calls each time
// the row's model item changes.
class ORVANE_EXPORT ListWidgetViewItem : public QWidget {
    Q_OBJECT
public:
    explicit ListWidgetViewItem(QWidget* parent = nullptr);

    // Shows the current data of `index`, the row this widget stands on.
    virtual void UpdateItemWidget(const QModelIndex& index) = 0;
};

}  // namespace orvane
