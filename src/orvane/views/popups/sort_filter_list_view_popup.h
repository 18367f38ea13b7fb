#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/popups/popup.h>

#include <QPointer>

class QAbstractItemModel;
class QSortFilterProxyModel;
class QStandardItemModel;

namespace orvane {

class SortFilterListDelegate;
class SortFilterListView;

// A Popup holding a SortFilterListView painted by a SortFilterListDelegate, over a
// source model that the popup owns and, once set, a proxy model in front of it. The
// view shows the proxy when there is one, otherwise the source model: "the shown
// model" below.
//
// Show() sizes the popup to
//   min(shown rows, max row count) x the delegate's row_height + 2 x GetShadowWidth()
//   + the container's top and bottom margins (0 at start)
// and shows it, or hides it when the shown model has no rows (a filter that lets
// nothing through). The height is computed only there. At most 44 rows at start. The
// owner sets the width and places the popup: it never positions itself.
class ORVANE_EXPORT SortFilterListViewPopup : public Popup {
    Q_OBJECT
public:
    explicit SortFilterListViewPopup(QWidget* parent = nullptr);

    SortFilterListView* GetView() const;
    QStandardItemModel* GetSourceModel() const;
    // Null until set, and once the proxy has been destroyed.
    QSortFilterProxyModel* GetSortFilterModel() const;
    SortFilterListDelegate* GetDelegate() const;

    // The popup becomes the proxy's parent, the source model its source, and the view
    // shows it. A later call replaces it in the view; the earlier proxy stays a child of
    // the popup. Null goes back to showing the source model.
    void SetSortFilterModel(QSortFilterProxyModel* model);
    // Stored only.
    void SetMaxRowCount(int count);

    void Show();

public slots:
    // Sizes the popup to the shown rows as Show() does, so that an owner can place it by
    // its height before showing it.
    void AdjustHeight();

private:
    QAbstractItemModel* ShownModel() const;

    SortFilterListView* view_ = nullptr;
    QStandardItemModel* source_model_ = nullptr;
    QPointer<QSortFilterProxyModel> sort_filter_model_;
    SortFilterListDelegate* delegate_ = nullptr;
    int max_row_count_ = 44;
};

}  // namespace orvane
