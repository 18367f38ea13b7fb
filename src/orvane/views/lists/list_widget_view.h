#pragma once

#include <orvane/orvane_export.h>
#include <orvane/views/lists/list_widget_view_item.h>

#include <QListView>
#include <QMetaObject>
#include <QPointer>
#include <QStandardItemModel>
#include <QVector>

namespace orvane {

// A list view that shows one widget per row of a QStandardItemModel instead of painted
// rows. A derived view builds the widget of a row in CreateItemWidget, a
// ListWidgetViewItem that it installs with setIndexWidget; when a row's item changes,
// that widget gets UpdateItemWidget. The view has no frame, tracks the mouse and edits
// nothing.
//
// Widgets are made for every row when the model is set and for every row inserted
// later, also when several rows come in one insertion; rows inserted below another item
// are not shown by a list and get none. Removing a row deletes its widget with it.
//
// On request the view keeps its minimum height at the height of all its rows, after
// every insertion, removal and reset (clear()): the row count times the size hint of
// the last row plus spacing(), 0 without rows. The size hint is the delegate's, so rows
// take their height from Qt::SizeHintRole or the item's text, not from the index
// widget.
//
// Use setModel(model, flag): the QListView overload taking a QAbstractItemModel sets
// the model without any of this. A later setModel drops every connection made for the
// earlier model; the view does not own the model, and a model that dies first leaves
// the view empty.
//
// The view emits no signal of its own; Qt's pressed, clicked, activated, doubleClicked
// and entered are sent from inside Qt's handling of the event, so a slot connected to
// them must delete the view, or its window, with deleteLater.
class ORVANE_EXPORT ListWidgetView : public QListView {
    Q_OBJECT
public:
    explicit ListWidgetView(QWidget* parent = nullptr);

    // Shows `model` (null for none) and builds the widget of every row, from row 0
    // down; `auto_min_height` asks for the minimum height to follow the rows.
    virtual void setModel(QStandardItemModel* model, bool auto_min_height);

protected:
    // Creates the widget of the row of `index` (column 0) and installs it on that index
    // with setIndexWidget.
    virtual void CreateItemWidget(const QModelIndex& index) = 0;

private slots:
    void OnItemInserted(QModelIndex parent, int first, int last);
    void OnItemChanged(QStandardItem* item);
    void ResetListViewMinHeight(QModelIndex parent, int first, int last);

private:
    void DisconnectModel();

    QPointer<QStandardItemModel> model_;
    QVector<QMetaObject::Connection> model_connections_;
};

}  // namespace orvane
