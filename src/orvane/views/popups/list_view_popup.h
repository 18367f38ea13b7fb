#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/popups/popup.h>

#include <QMargins>
#include <QModelIndex>

class QStandardItemModel;

namespace orvane {

class ListView;

// A Popup holding a ListView (painted by its own ListDelegate) over an item model that
// the popup owns. Fill GetModel(); the popup keeps its fixed height at
//   min(rows, max row count) x row height + top and bottom contents margins
//   + 2 x GetShadowWidth()
// each time rows are inserted into or removed from the model or the model is reset
// (clear()), and hides itself when the last row goes. The owner sets the width, places
// the popup and shows it: the popup never positions itself.
//
// Defaults: 4 rows at most, rows 35 high (the view's rows too), contents margins
// (0, 10, 0, 10) on the container.
//
// Surprises:
// - SetRowHeight(), SetMaxRowCount() and SetContentsMargins() do not recompute the
//   height; it follows at the next row change.
// - The view's model may be replaced by the caller, but the height always follows the
//   popup's own model.
class ORVANE_EXPORT ListViewPopup : public Popup {
    Q_OBJECT
public:
    explicit ListViewPopup(QWidget* parent = nullptr);

    QStandardItemModel* GetModel() const;
    ListView* GetView() const;
    int GetRowHeight() const;
    int GetMaxRowCount() const;
    QMargins GetContentsMargins() const;

    // Stored, and passed to the view so that its delegate lays rows out at that height.
    void SetRowHeight(int height);
    // Stored only.
    void SetMaxRowCount(int count);
    // Stored and applied to the container.
    void SetContentsMargins(const QMargins& margins);

    // Shows the popup, only when the model has at least one row.
    void Show();

signals:
    // The view's release on a row, passed on once the view is done with the release; a
    // slot may delete the popup or its window.
    void ItemMouseButtonRelease(QModelIndex index, int control_type);

protected:
    void ResetHeight();

private slots:
    void OnRowCountChanged();

private:
    QStandardItemModel* model_ = nullptr;
    ListView* view_ = nullptr;
    int max_row_count_ = 4;
    int row_height_ = 35;
    QMargins contents_margins_;
};

}  // namespace orvane
