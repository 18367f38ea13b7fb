#pragma once

#include <orvane/orvane_export.h>

#include <QTreeView>

namespace orvane {

class ScrollBar;

// A flat list for a model behind a QSortFilterProxyModel that the caller supplies,
// usually painted by a SortFilterListDelegate.
//
// The view has no frame, no header, no indentation and edits nothing; it tracks the
// mouse, sorts, and scrolls per pixel. Its own bars are never shown: a ScrollBar
// (fixed-colour set) floats over its right edge and follows the native vertical bar.
//
// The host may move the current row from outside, for instance from the keys of a
// search field that keeps the focus: OnUpKeyPressed and OnDownKeyPressed step through
// the top-level rows with wrap-around, once SetDirectionKeyEnabled(true) has been
// called. Nothing in the library connects them.
//
// The view takes any model, or none (setModel(nullptr)), and never owns it; with no
// model or no rows the two slots do nothing.
//
// Deleting from a slot: what a press, release, move or key makes the delegate emit goes
// out once the view has finished handling that event, so its slots may delete the view
// or its window. Qt's own pressed, clicked, activated, doubleClicked and entered are
// sent from inside Qt's handling: a slot connected to them must delete with deleteLater.
class ORVANE_EXPORT SortFilterListView : public QTreeView {
    Q_OBJECT
public:
    explicit SortFilterListView(QWidget* parent = nullptr);

    // Off at start.
    void SetDirectionKeyEnabled(bool enabled);

public slots:
    // The row before the current one becomes current and selected; row 0 wraps to the
    // last row, and with no current row the last row is chosen.
    void OnUpKeyPressed();
    // The row after the current one; the last row wraps to row 0, and with no current
    // row row 0 is chosen.
    void OnDownKeyPressed();

protected:
    // Both hold back what the event makes the delegate emit until its handling is over.
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetCurrentRow(int row);

    ScrollBar* scroll_bar_ = nullptr;
    bool direction_key_enabled_ = false;
};

}  // namespace orvane
