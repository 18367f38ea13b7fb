#include "ux_list_view_popup.h"

#include <orvane/views/lists/ux_list_view.h>

#include <QAbstractItemModel>
#include <QColor>
#include <QFrame>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane {

namespace {

constexpr int kDefaultMaxRowCount = 4;
constexpr int kVerticalMargin = 8;
constexpr int kShadowBlurRadius = 12;
const QColor kShadowColor(0, 0, 0, 51);

}  // namespace

UxListViewPopup::UxListViewPopup(QWidget* parent)
    : UxWindow(parent), view_(new UxListView(this)), max_row_count_(kDefaultMaxRowCount)
{
    setWindowFlag(Qt::Tool, true);
    SetPopup(true);
    SetTitleVisible(false);
    SetResizeTriggerMargin(0);
    SetSizeAdaptive(true);
    SetShadowOffset(0, 0);
    SetShadowBlurRadius(kShadowBlurRadius);
    SetShadowColor(kShadowColor);

    content_layout_ = new QVBoxLayout(GetContentFrame());
    content_layout_->setContentsMargins(0, kVerticalMargin, 0, kVerticalMargin);
    content_layout_->addWidget(view_);
}

UxListView* UxListViewPopup::GetView() const
{
    return view_;
}

QAbstractItemModel* UxListViewPopup::GetModel() const
{
    return view_->model();
}

QAbstractItemDelegate* UxListViewPopup::GetDelegate() const
{
    return view_->itemDelegate();
}

int UxListViewPopup::GetMaxRowCount() const
{
    return max_row_count_;
}

void UxListViewPopup::SetModel(QAbstractItemModel* model)
{
    view_->setModel(model);
    AdjustHeight();
}

void UxListViewPopup::SetDelegate(QAbstractItemDelegate* delegate)
{
    view_->setItemDelegate(delegate);
}

void UxListViewPopup::SetMaxRowCount(int count)
{
    max_row_count_ = count;
    AdjustHeight();
}

void UxListViewPopup::AdjustHeight()
{
    const QAbstractItemModel* model = view_->model();
    if (!model || model->rowCount() == 0) return;
    const int shown_rows = std::min(model->rowCount(), max_row_count_);
    const QVariant size_hint = model->index(0, 0).data(Qt::SizeHintRole);
    // A row without its own size counts at the height the view lays it out with.
    const int row_height = size_hint.isValid() ? size_hint.toSize().height() : view_->sizeHintForRow(0);
    const QMargins margins = content_layout_->contentsMargins();
    // The body's own border and padding, which a style sheet may give it, would
    // otherwise come off the rows and leave the view a few pixels short, with a scroll
    // bar it does not need. Polishing now lets a sheet count before the first show.
    QFrame* body = UxShadowFrame::GetContentFrame();
    body->ensurePolished();
    const QMargins body_margins = body->contentsMargins();
    // So would the view's own frame, unless a sheet removes it.
    view_->ensurePolished();
    const int view_frame = 2 * view_->frameWidth();
    SetContentFixedHeight(row_height * shown_rows + margins.top() + margins.bottom() + body_margins.top() +
                          body_margins.bottom() + view_frame);
}

void UxListViewPopup::Show()
{
    if (HasNoRows()) return;
    AdjustHeight();
    UxWindow::Show();
}

bool UxListViewPopup::HasNoRows() const
{
    const QAbstractItemModel* model = view_->model();
    return model && model->rowCount() == 0;
}

}  // namespace orvane
