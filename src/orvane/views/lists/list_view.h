#pragma once

#include <orvane/orvane_export.h>
#include <orvane/views/lists/custom_skin_list_view_base.h>
#include <orvane/views/lists/list_delegate.h>

#include <QMetaObject>
#include <QVector>

namespace orvane {

class ScrollBar;

// A skinned list painted by a ListDelegate, with the overlay ScrollBar in place of the
// native vertical bar. It has no frame, tracks the mouse, edits nothing and selects a
// single row; both native bars stay off.
//
// With auto height on, the view keeps its fixed height at the height of its rows each
// time rows are inserted or removed, the model is reset (clear()) or the layout
// changes: the sum over the top-level rows of each row's Qt::SizeHintRole height (the
// model's value, not the delegate's), a row without that role counting at the height
// the view gives it; plus 2 when there is at least one row, plus the horizontal bar's
// height while that bar is visible.
//
// setModel connects the model's row signals and forwards the delegate's
// ItemMouseButtonRelease; a later setModel replaces those connections, so nothing
// arrives twice. A null model is accepted. The model is not owned.
//
// Deleting from a slot: ItemMouseButtonRelease, and ListViewCurrentChanged from a press
// on the view or a key the view handles, go out once the view has finished handling
// that event, so their slots may delete the view or its window. ListViewCurrentChanged
// from the caller's own setCurrentIndex(), or from the view gaining focus without a
// current row (by the Tab key or its window's activation; Qt then makes the first row
// current), goes out at once, from inside Qt's selection or focus handling: a slot must
// then delete the view, or its window, with deleteLater, as for Qt's own signals (see
// the base class).
class ORVANE_EXPORT ListView : public CustomSkinListViewBase {
    Q_OBJECT
public:
    // Without a delegate, creates a ListDelegate owned by the view. A given delegate is
    // not re-parented; the caller keeps it alive while the view uses it, and gives it
    // the view as parent for the current row to be painted as such.
    explicit ListView(ListDelegate* delegate = nullptr, QWidget* parent = nullptr);

    // The height follows at the next row change.
    void SetAutoHeight(bool auto_height);
    void SetHideBarForever(bool hide_forever);
    // Stored, and passed to the view's ListDelegate.
    void SetLeftIconColorFixed(bool fixed);

    void setModel(QAbstractItemModel* model) override;

signals:
    void ItemMouseButtonRelease(QModelIndex index, int control_type);
    void ListViewCurrentChanged(QModelIndex current, QModelIndex previous);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private slots:
    void UpdateHeight();

private:
    ScrollBar* scroll_bar_ = nullptr;
    bool auto_height_ = false;
    bool left_icon_color_fixed_ = false;
    QVector<QMetaObject::Connection> model_connections_;
};

}  // namespace orvane
