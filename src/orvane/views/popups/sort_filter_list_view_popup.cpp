/*
 * Shows a list through an optional proxy and sizes the popup to the rows that get through. Rows go
 * into the source model, and ShownModel picks proxy or source for the view, the emptiness test and
 * the height alike. No model signal is connected here, so a row or filter change in an open popup
 * affects its height only at the next Show or AdjustHeight.
 */
#include "sort_filter_list_view_popup.h"

#include <orvane/views/lists/sort_filter_list_delegate.h>
#include <orvane/views/lists/sort_filter_list_view.h>

#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <algorithm>

namespace orvane {

namespace {

constexpr int kDefaultMaxRowCount = 44;

}  // namespace

SortFilterListViewPopup::SortFilterListViewPopup(QWidget* parent)
    : Popup(parent),
      view_(new SortFilterListView(this)),
      source_model_(new QStandardItemModel(this)),
      delegate_(new SortFilterListDelegate(this)),
      max_row_count_(kDefaultMaxRowCount)
{
    SetContentWidget(view_);
    GetContainer()->setContentsMargins(0, 0, 0, 0);
    delegate_->SetView(view_);
    view_->setModel(source_model_);
    view_->setItemDelegate(delegate_);
}

SortFilterListView* SortFilterListViewPopup::GetView() const
{
    return view_;
}

QStandardItemModel* SortFilterListViewPopup::GetSourceModel() const
{
    return source_model_;
}

QSortFilterProxyModel* SortFilterListViewPopup::GetSortFilterModel() const
{
    return sort_filter_model_;
}

SortFilterListDelegate* SortFilterListViewPopup::GetDelegate() const
{
    return delegate_;
}

void SortFilterListViewPopup::SetSortFilterModel(QSortFilterProxyModel* model)
{
    sort_filter_model_ = model;
    if (model) {
        model->setParent(this);
        model->setSourceModel(source_model_);
    }
    // Asks ShownModel, which reads the pointer stored above, so a null argument brings the source
    // model back.
    view_->setModel(ShownModel());
}

void SortFilterListViewPopup::SetMaxRowCount(int count)
{
    max_row_count_ = count;
}

void SortFilterListViewPopup::Show()
{
    if (ShownModel()->rowCount() > 0) {
        AdjustHeight();
        show();
    } else {
        hide();
    }
}

void SortFilterListViewPopup::AdjustHeight()
{
    // The cap applies after filtering: if 3 of 100 source rows pass, 3 count; if 60 pass, the
    // default cap makes it 44.
    const int shown_rows = std::min(ShownModel()->rowCount(), max_row_count_);
    const QMargins margins = GetContainer()->contentsMargins();
    setFixedHeight(delegate_->GetUiParams().row_height * shown_rows + 2 * GetShadowWidth() + margins.top() +
                   margins.bottom());
}

QAbstractItemModel* SortFilterListViewPopup::ShownModel() const
{
    // A QPointer, so a destroyed proxy reads as null and the row counts fall back to the source
    // model.
    if (sort_filter_model_) return sort_filter_model_;
    return source_model_;
}

}  // namespace orvane
