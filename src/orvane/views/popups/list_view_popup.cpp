/*
 * Keeps the popup's fixed height in step with the rows of its own model. Insertions, removals and
 * resets reach ResetHeight through OnRowCountChanged. The row height is held twice, here for the
 * height sum and in the view for layout, so it has to be changed through SetRowHeight or the two
 * would disagree. Releases in the view go out through the popup's own signal.
 */
#include "list_view_popup.h"

#include <orvane/views/lists/list_view.h>

#include <QStandardItemModel>

#include <algorithm>

namespace orvane {

namespace {

constexpr int kDefaultMaxRowCount = 4;
constexpr int kDefaultRowHeight = 35;
constexpr int kDefaultVerticalMargin = 10;

}  // namespace

ListViewPopup::ListViewPopup(QWidget* parent)
    : Popup(parent),
      model_(new QStandardItemModel(this)),
      view_(new ListView(nullptr, this)),
      max_row_count_(kDefaultMaxRowCount),
      row_height_(kDefaultRowHeight),
      contents_margins_(0, kDefaultVerticalMargin, 0, kDefaultVerticalMargin)
{
    // The rows are laid out at the height the popup counts them with.
    view_->SetRowHeight(row_height_);
    view_->setModel(model_);
    SetContentWidget(view_);
    GetContainer()->setContentsMargins(contents_margins_);
    // A derived class can disconnect this link and make it again after its own slot, so that the
    // slot runs first; LanguageSelectorPopup does so.
    connect(view_, &ListView::ItemMouseButtonRelease, this, &ListViewPopup::ItemMouseButtonRelease);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &ListViewPopup::OnRowCountChanged);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &ListViewPopup::OnRowCountChanged);
    // A reset (clear()) removes every row.
    connect(model_, &QAbstractItemModel::modelReset, this, &ListViewPopup::OnRowCountChanged);
}

QStandardItemModel* ListViewPopup::GetModel() const
{
    return model_;
}

ListView* ListViewPopup::GetView() const
{
    return view_;
}

int ListViewPopup::GetRowHeight() const
{
    return row_height_;
}

int ListViewPopup::GetMaxRowCount() const
{
    return max_row_count_;
}

QMargins ListViewPopup::GetContentsMargins() const
{
    return contents_margins_;
}

void ListViewPopup::SetRowHeight(int height)
{
    row_height_ = height;
    view_->SetRowHeight(height);
}

void ListViewPopup::SetMaxRowCount(int count)
{
    max_row_count_ = count;
}

void ListViewPopup::SetContentsMargins(const QMargins& margins)
{
    contents_margins_ = margins;
    GetContainer()->setContentsMargins(margins);
}

void ListViewPopup::Show()
{
    if (model_->rowCount() > 0) show();
}

void ListViewPopup::ResetHeight()
{
    const int rows = model_->rowCount();
    // Without rows the popup hides, yet the height is still set, to margins and shadow alone. With
    // the defaults, 6 rows count as 4: 4 x 35 + 10 + 10 = 160, plus twice the shadow width.
    if (rows == 0) hide();
    const int shown_rows = std::min(rows, max_row_count_);
    setFixedHeight(shown_rows * row_height_ + contents_margins_.top() + contents_margins_.bottom() +
                   2 * GetShadowWidth());
}

void ListViewPopup::OnRowCountChanged()
{
    ResetHeight();
}

}  // namespace orvane
