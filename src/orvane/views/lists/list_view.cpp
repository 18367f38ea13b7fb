#include "list_view.h"

#include "emission_hold_p.h"

#include <orvane/controls/scroll/scroll_bar.h>

#include <QPersistentModelIndex>
#include <QPointer>
#include <QScrollBar>

namespace orvane {

namespace {

// Added to the rows' height when there is at least one row (the view's edges).
constexpr int kRowsEdgeHeight = 2;

}  // namespace

ListView::ListView(ListDelegate* delegate, QWidget* parent) : CustomSkinListViewBase(parent)
{
    scroll_bar_ = new ScrollBar(this);
    ListDelegate* list_delegate = delegate ? delegate : new ListDelegate(this);
    skin_delegate_ = list_delegate;
    setItemDelegate(list_delegate);

    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_MouseTracking);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    scroll_bar_->SetOriginalScrollBar(verticalScrollBar());
}

void ListView::SetAutoHeight(bool auto_height)
{
    auto_height_ = auto_height;
}

void ListView::SetHideBarForever(bool hide_forever)
{
    scroll_bar_->SetHideBarForever(hide_forever);
}

void ListView::SetLeftIconColorFixed(bool fixed)
{
    left_icon_color_fixed_ = fixed;
    if (auto* list_delegate = qobject_cast<ListDelegate*>(skin_delegate_.data()))
        list_delegate->SetLeftIconColorFixed(fixed);
}

void ListView::setModel(QAbstractItemModel* new_model)
{
    // Each model gets its connections once: a later model replaces the earlier ones.
    for (const QMetaObject::Connection& connection : qAsConst(model_connections_)) disconnect(connection);
    model_connections_.clear();
    if (new_model) {
        model_connections_
            << connect(new_model, &QAbstractItemModel::rowsInserted, this, &ListView::UpdateHeight)
            << connect(new_model, &QAbstractItemModel::rowsRemoved, this, &ListView::UpdateHeight)
            // A reset removes every row, and may bring new ones.
            << connect(new_model, &QAbstractItemModel::modelReset, this, &ListView::UpdateHeight)
            << connect(new_model, &QAbstractItemModel::layoutChanged, this, &ListView::UpdateHeight);
    }
    if (skin_delegate_) {
        model_connections_ << connect(skin_delegate_.data(),
                                      &CustomSkinListViewDelegateBase::ItemMouseButtonRelease, this,
                                      &ListView::ItemMouseButtonRelease);
    }
    CustomSkinListViewBase::setModel(new_model);
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // A slot may delete the view: from a press or a key, the signal waits until the view
    // is done with that event.
    QPointer<ListView> alive(this);
    EmissionHold::Emit(
        this, this, [this, now = QPersistentModelIndex(current), before = QPersistentModelIndex(previous)] {
            emit ListViewCurrentChanged(now, before);
        });
    if (!alive) return;
    CustomSkinListViewBase::currentChanged(current, previous);
}

void ListView::UpdateHeight()
{
    if (!auto_height_) return;
    const QAbstractItemModel* rows_model = model();
    const int rows = rows_model ? rows_model->rowCount() : 0;
    int height = 0;
    for (int row = 0; row < rows; ++row) {
        const QVariant size_hint = rows_model->index(row, 0).data(Qt::SizeHintRole);
        // A row without its own size counts at the height the view lays it out with.
        height += size_hint.isValid() ? size_hint.toSize().height() : sizeHintForRow(row);
    }
    if (rows > 0) height += kRowsEdgeHeight;
    if (horizontalScrollBar()->isVisible()) height += horizontalScrollBar()->height();
    setFixedHeight(height);
}

}  // namespace orvane
