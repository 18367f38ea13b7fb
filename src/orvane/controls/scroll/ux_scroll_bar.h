#pragma once

#include <orvane/orvane_export.h>

#include <QScrollBar>

#include <memory>

namespace orvane {

class ScrollBarMirror;
class ParentEventWatch;

// A thin scroll bar that floats over the edge of a scrolling widget (themed set).
//
// Used like ScrollBar: the owner keeps its native bar with policy
// Qt::ScrollBarAlwaysOff, creates a UxScrollBar as a child of the scrolling widget and
// hands the native bar to SetOriginalScrollBar(). The bar then follows the original's
// range and value, and dragging it moves the original. It is shown while the
// original's maximum is above 0.
//
// Placement, on every resize of its parent, 2 pixels in from the edges: a vertical bar
// (10 pixels wide) at (parent width - horizontal offset - bar width, 2), as high as the
// parent less 4; a horizontal bar (10 pixels high) at (horizontal offset, parent
// height - 2 - bar height), as wide as the parent less 2 x horizontal offset. A bar
// that its parent's layout holds is placed by that layout instead.
//
// Colour: while the cursor is over the parent the handle is translucent black (light
// neutral type) or white (dark), darker under the mouse; otherwise it is transparent.
// The bar writes that as its own style sheet, selecting "orvane--UxScrollBar::handle",
// and rewrites it on the parent's enter and leave and on a change of the style
// manager's colour types. It has the shared "Fusion" style.
//
// The bar watches its parent's events only and moves that watch along when it is
// re-parented. The handle is never shorter than 20 pixels; the single step is a tenth
// of the original's page step.
class ORVANE_EXPORT UxScrollBar : public QScrollBar {
    Q_OBJECT
public:
    UxScrollBar(Qt::Orientation orientation, QWidget* parent);
    ~UxScrollBar() override;

    // Follows `original` from its next range change on (its current range is not
    // copied). A second call replaces the first original; a destroyed original is
    // forgotten. The original is not owned.
    void SetOriginalScrollBar(QScrollBar* original);
    // Inset from the left and right parent edges; used at the parent's next resize.
    void SetHorizontalOffset(int offset);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnOriginalScrollBarRangeChanged(int min, int max);
    void OnOriginalScrollBarValueChanged(int value);
    void OnCurrentScrollBarValueChanged(int value);
    void OnColorTypesChanged();

private:
    void UpdateStep();
    void PlaceAtParentEdge();

    // Holds the original bar (not owned) and the connections to it.
    std::unique_ptr<ScrollBarMirror> mirror_;
    Qt::Orientation orientation_;
    int horizontal_offset_ = 2;
    int vertical_offset_ = 2;
    int min_vertical_handle_length_ = 20;
    int min_horizontal_handle_length_ = 20;
    std::unique_ptr<ParentEventWatch> parent_watch_;
};

}  // namespace orvane
