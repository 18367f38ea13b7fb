#include "list_widget_view.h"

namespace orvane {

ListWidgetView::ListWidgetView(QWidget* parent) : QListView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_MouseTracking);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ListWidgetView::setModel(QStandardItemModel* model, bool auto_min_height)
{
    DisconnectModel();
    QAbstractItemView::setModel(model);
    model_ = model;
    if (!model) return;

    if (auto_min_height) {
        if (model->rowCount() > 0) ResetListViewMinHeight(QModelIndex(), 0, 0);
        model_connections_.append(
            connect(model, &QStandardItemModel::rowsInserted, this, &ListWidgetView::ResetListViewMinHeight));
        model_connections_.append(
            connect(model, &QStandardItemModel::rowsRemoved, this, &ListWidgetView::ResetListViewMinHeight));
        // A reset (clear()) removes every row.
        model_connections_.append(connect(model, &QStandardItemModel::modelReset, this,
                                          [this] { ResetListViewMinHeight(QModelIndex(), 0, 0); }));
    }
    model_connections_.append(
        connect(model, &QStandardItemModel::rowsInserted, this, &ListWidgetView::OnItemInserted));
    model_connections_.append(
        connect(model, &QStandardItemModel::itemChanged, this, &ListWidgetView::OnItemChanged));

    // CreateItemWidget is the derived view's code: it may, in principle, replace the
    // model, so the rows are counted on the model of this moment.
    for (int row = 0; model_ == model && row < model->rowCount(); ++row) {
        CreateItemWidget(model->index(row, 0));
    }
}

void ListWidgetView::DisconnectModel()
{
    for (const QMetaObject::Connection& connection : qAsConst(model_connections_)) {
        disconnect(connection);
    }
    model_connections_.clear();
}

void ListWidgetView::OnItemInserted(QModelIndex parent, int first, int last)
{
    // Rows below another item are not rows of this list.
    if (!model_ || parent != rootIndex()) return;
    const QPointer<QStandardItemModel> model = model_;
    for (int row = first; model && model_ == model && row <= last; ++row) {
        CreateItemWidget(model->index(row, 0, parent));
    }
}

void ListWidgetView::OnItemChanged(QStandardItem* item)
{
    if (!item) return;
    const QModelIndex index = item->index();
    if (auto* widget = qobject_cast<ListWidgetViewItem*>(indexWidget(index))) {
        widget->UpdateItemWidget(index);
    }
}

void ListWidgetView::ResetListViewMinHeight(QModelIndex parent, int first, int last)
{
    Q_UNUSED(parent)
    Q_UNUSED(first)
    Q_UNUSED(last)
    if (!model_) return;
    const int rows = model_->rowCount();
    if (rows <= 0) {
        setMinimumHeight(0);
        return;
    }
    const int row_height = sizeHintForIndex(model_->index(rows - 1, 0)).height();
    setMinimumHeight(rows * (row_height + spacing()));
}

}  // namespace orvane
