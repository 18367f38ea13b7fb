#pragma once

#include <orvane/orvane_export.h>

#include <QScrollBar>

#include <memory>

class QGraphicsOpacityEffect;

namespace orvane {

class ScrollBarMirror;
class ParentEventWatch;

// A thin scroll bar that floats over the edge of a scrolling widget instead of taking
// layout space (fixed-colour set).
//
// The owner keeps its native bar with policy Qt::ScrollBarAlwaysOff (never shown, still
// carrying range and value), creates a ScrollBar as a child of the scrolling widget and
// hands the native bar to SetOriginalScrollBar(). From then on this bar follows the
// original's range and value, and dragging it moves the original.
//
// Placement: on every resize of its parent a vertical bar moves to the right edge,
// (horizontal offset + parent width - bar width - 1, vertical offset + 1), and takes
// the parent's height less 2 x vertical offset + 2 when that is positive. A horizontal
// bar lies along the bottom edge in the transposed way: (horizontal offset + 1,
// vertical offset + parent height - bar height - 1), the parent's width less
// 2 x horizontal offset + 2. The bar is 10 pixels thick. A bar that its parent's layout
// holds is placed by that layout instead.
//
// Visibility: shown when the original's range changes to a non-zero maximum (unless
// SetHideBarForever(true)), hidden when it changes to maximum 0. It fades: opacity 1
// while the parent is under the mouse and there is something to scroll, 0 otherwise.
//
// The bar watches its parent's events only (resize, enter, leave) and moves that watch
// along when it is re-parented. The one-argument constructor gives it the "Fusion"
// style, shared by all bars; style sheets select it as "orvane--ScrollBar".
//
// Range changes raise the page step so that the handle is never shorter than 20 pixels.
class ORVANE_EXPORT ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    // Vertical, with the "Fusion" style.
    explicit ScrollBar(QWidget* parent = nullptr);
    // The given orientation, with the application's style.
    ScrollBar(Qt::Orientation orientation, QWidget* parent);
    ~ScrollBar() override;

    // Follows `original` from its next range change on (its current range is not
    // copied). A second call replaces the first original; a destroyed original is
    // forgotten. The original is not owned.
    void SetOriginalScrollBar(QScrollBar* original);

    // Both are used at the parent's next resize.
    void SetHorizontalOffset(int offset);
    void SetVerticalOffset(int offset);
    // While set, range changes never show the bar.
    void SetHideBarForever(bool hide_forever);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void OnOriginalScrollBarRangeChanged(int min, int max);
    void OnOriginalScrollBarValueChanged(int value);
    void OnCurrentScrollBarValueChanged(int value);

private:
    void Setup();
    void UpdatePageStep();
    void PlaceAtParentEdge();
    void SetOpacity(qreal opacity);

    // Holds the original bar (not owned) and the connections to it.
    std::unique_ptr<ScrollBarMirror> mirror_;
    QGraphicsOpacityEffect* opacity_effect_ = nullptr;
    int horizontal_offset_ = 0;
    int vertical_offset_ = 0;
    bool hide_forever_ = false;
    std::unique_ptr<ParentEventWatch> parent_watch_;
};

}  // namespace orvane
