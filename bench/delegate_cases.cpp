// Repainting a page of text rows with each of the library's row delegates, against
// QStyledItemDelegate in the same view with the same model.
#include "cases.h"
#include "harness.h"

#include <orvane/views/lists/list_delegate.h>
#include <orvane/views/lists/sort_filter_list_delegate.h>
#include <orvane/views/lists/ux_list_view_item_delegate.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QListView>
#include <QSize>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <functional>
#include <memory>

namespace bench {
namespace {

// An odd number, so the median is one of the nine samples.
constexpr int kRuns = 9;
// One repaint is short, so a sample times 20 in a row and divides: 40 ms in all gives 2 ms per
// repaint.
constexpr int kRepaintsPerRun = 20;
constexpr int kRows = 200;
constexpr int kRowHeight = 32;  // every delegate's default
constexpr int kPageWidth = 400;
// Room for about 20 of the 200 rows, so the model is longer than the page and a repaint covers
// only the visible part.
constexpr int kPageHeight = 20 * kRowHeight;
constexpr double kBar = 2;

using MakeView = std::function<std::unique_ptr<QAbstractItemView>()>;
using MakeDelegate = std::function<QAbstractItemDelegate*(QAbstractItemView*)>;

// Text rows that every delegate reads, of the same height for all.
std::unique_ptr<QStandardItemModel> TextRows()
{
    auto model = std::make_unique<QStandardItemModel>(kRows, 1);
    for (int row = 0; row < kRows; ++row) {
        const QString text =
            QStringLiteral("Row %1: a contact name that is long enough to be elided").arg(row);
        auto* item = new QStandardItem(text);
        // The text is stored under a second role as well as the display role, so that a delegate
        // reading either one draws the same string.
        item->setData(text, orvane::UxListViewItemDelegate::kTextRole);
        // The size hint fixes the row height in the model, so that both sides of a comparison have
        // the same number of rows to paint.
        item->setData(QSize(kPageWidth, kRowHeight), Qt::SizeHintRole);
        // The model takes ownership of the item.
        model->setItem(row, item);
    }
    return model;
}

std::unique_ptr<QAbstractItemView> ListView()
{
    return std::make_unique<QListView>();
}

// Without a header and root decoration the tree shows plain rows much as a list does. Uniform
// heights let it measure one row and use that for all, which holds here because every row has the
// same hint.
std::unique_ptr<QAbstractItemView> TreeView()
{
    auto view = std::make_unique<QTreeView>();
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    return view;
}

// Nanoseconds per repaint of the visible page.
Sample RepaintWith(const MakeView& make_view, const MakeDelegate& make_delegate)
{
    // Both factories are copied into the sample, as it runs after RepaintWith has returned. Each
    // run then starts with a new model, view and delegate.
    return [make_view, make_delegate] {
        // The view only borrows the model, so the model is declared first and outlives it.
        const std::unique_ptr<QStandardItemModel> model = TextRows();
        const std::unique_ptr<QAbstractItemView> view = make_view();
        // A view does not take ownership of its delegate either. The factories make the view the
        // delegate's parent, and that is what frees it.
        view->setItemDelegate(make_delegate(view.get()));
        view->setModel(model.get());
        view->resize(kPageWidth, kPageHeight);
        view->show();
        // The first layout and paint happen here, ahead of the clock, so only repaints of a
        // settled page are timed.
        QCoreApplication::processEvents();
        const double total = Elapsed([&] {
            // repaint() paints at once; update() would merge the 20 requests into a single paint
            // and the division below would be wrong.
            for (int painted = 0; painted < kRepaintsPerRun; ++painted) view->viewport()->repaint();
        });
        return total / kRepaintsPerRun;
    };
}

QAbstractItemDelegate* PlainDelegate(QAbstractItemView* view)
{
    return new QStyledItemDelegate(view);
}

}  // namespace

void BenchDelegates(Report& report)
{
    report.AddTime(
        QStringLiteral("repaint a page, ListDelegate vs QStyledItemDelegate"),
        SampleAlternately(
            kRuns,
            RepaintWith(ListView, [](QAbstractItemView* view) { return new orvane::ListDelegate(view); }),
            RepaintWith(ListView, PlainDelegate)),
        kBar);
    // This case and the next use a tree view on both sides, so the delegate remains the only
    // difference within a pair.
    report.AddTime(QStringLiteral("repaint a page, SortFilterListDelegate vs QStyledItemDelegate"),
                   SampleAlternately(kRuns,
                                     RepaintWith(TreeView,
                                                 [](QAbstractItemView* view) {
                                                     return new orvane::SortFilterListDelegate(view);
                                                 }),
                                     RepaintWith(TreeView, PlainDelegate)),
                   kBar);
    report.AddTime(QStringLiteral("repaint a page, UxListViewItemDelegate vs QStyledItemDelegate"),
                   SampleAlternately(kRuns,
                                     RepaintWith(TreeView,
                                                 [](QAbstractItemView* view) {
                                                     return new orvane::UxListViewItemDelegate(view);
                                                 }),
                                     RepaintWith(TreeView, PlainDelegate)),
                   kBar);
}

}  // namespace bench
