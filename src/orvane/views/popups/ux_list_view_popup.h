#pragma once

#include <orvane/orvane_export.h>
#include <orvane/windows/windows/ux_window.h>

#include <QModelIndex>

class QAbstractItemDelegate;
class QAbstractItemModel;
class QVBoxLayout;

namespace orvane {

class UxListView;

// A UxWindow in popup mode, without title bar or edge resizing, holding a UxListView in
// a layout with margins (0, 8, 0, 8). The window is a tool window with a soft shadow
// (offset (0, 0), blur 12, black at alpha 51). The owner gives it a model and a
// delegate, places it and shows it: the popup never positions itself. Like every popup
// window it closes on a press outside, on Escape and on deactivation.
//
// Height: the content frame is kept at
//   min(rows, max row count) x h + the layout's top and bottom margins
//   + the body's top and bottom border and padding (none unless a style sheet sets them)
//   + the view's frame above and below its rows (the style's, unless a sheet sets it),
// where h is the height of row 0's Qt::SizeHintRole value, or the height the view gives
// row 0 when the model has no such value; every row counts as high as row 0. It is
// recomputed when the model or the max row count (4 at start) is set, and on Show().
// Nothing is done for a missing model or one without rows.
//
// The model and the delegate are not owned.
class ORVANE_EXPORT UxListViewPopup : public UxWindow {
    Q_OBJECT
public:
    explicit UxListViewPopup(QWidget* parent = nullptr);

    UxListView* GetView() const;
    // The view's.
    QAbstractItemModel* GetModel() const;
    QAbstractItemDelegate* GetDelegate() const;
    int GetMaxRowCount() const;

    // The view's model, then AdjustHeight(); null is accepted.
    void SetModel(QAbstractItemModel* model);
    // The view's item delegate.
    void SetDelegate(QAbstractItemDelegate* delegate);
    void SetMaxRowCount(int count);

    void AdjustHeight();
    // Nothing while the view's model has no rows; otherwise AdjustHeight() and the
    // window's Show(). Without a model the window shows at the height it has.
    void Show() override;

signals:
    // For owners that relay their delegate's signals; the popup itself emits neither.
    void SignalMouseMove(QModelIndex index, int control_type);
    void SignalMouseButtonRelease(QModelIndex index, int control_type);

private:
    bool HasNoRows() const;

    UxListView* view_ = nullptr;
    int max_row_count_ = 4;
    QVBoxLayout* content_layout_ = nullptr;
};

}  // namespace orvane
