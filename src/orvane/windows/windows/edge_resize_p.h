#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <optional>

// The geometry of moving and resizing the frameless windows by hand: which edge band
// the cursor is over, where a dragged edge goes, and where a maximised window comes back
// to when its title is dragged.
namespace orvane {

// What the press that started the current drag asked for.
enum class DragMode : int { None = 0, Move = 1, Resize = 2 };

// The sides and corners of a window that a resize drags.
enum class ResizeEdge : int {
    Left = 0,
    Top = 1,
    Right = 2,
    Bottom = 3,
    TopLeft = 4,
    TopRight = 5,
    BottomLeft = 6,
    BottomRight = 7,
};

struct EdgeHit {
    ResizeEdge edge;
    Qt::CursorShape shape;
};

// The edge band holding `pos`, for a rectangle of `size` at the origin whose bands are
// `band` pixels wide, with the cursor that shows it. Corners come first, then the left
// and right sides, then the top and bottom. Nothing in the middle; the position is not
// required to lie inside the rectangle.
inline std::optional<EdgeHit> EdgeAt(const QPoint& pos, const QSize& size, int band)
{
    const bool left = pos.x() < band;
    const bool right = pos.x() >= size.width() - band;
    const bool top = pos.y() < band;
    const bool bottom = pos.y() >= size.height() - band;
    if (left && top) return EdgeHit{ResizeEdge::TopLeft, Qt::SizeFDiagCursor};
    if (left && bottom) return EdgeHit{ResizeEdge::BottomLeft, Qt::SizeBDiagCursor};
    if (right && top) return EdgeHit{ResizeEdge::TopRight, Qt::SizeBDiagCursor};
    if (right && bottom) return EdgeHit{ResizeEdge::BottomRight, Qt::SizeFDiagCursor};
    if (left) return EdgeHit{ResizeEdge::Left, Qt::SizeHorCursor};
    if (right) return EdgeHit{ResizeEdge::Right, Qt::SizeHorCursor};
    if (top) return EdgeHit{ResizeEdge::Top, Qt::SizeVerCursor};
    if (bottom) return EdgeHit{ResizeEdge::Bottom, Qt::SizeVerCursor};
    return std::nullopt;
}

inline bool MovesLeft(ResizeEdge edge)
{
    return edge == ResizeEdge::Left || edge == ResizeEdge::TopLeft || edge == ResizeEdge::BottomLeft;
}

inline bool MovesRight(ResizeEdge edge)
{
    return edge == ResizeEdge::Right || edge == ResizeEdge::TopRight || edge == ResizeEdge::BottomRight;
}

inline bool MovesTop(ResizeEdge edge)
{
    return edge == ResizeEdge::Top || edge == ResizeEdge::TopLeft || edge == ResizeEdge::TopRight;
}

inline bool MovesBottom(ResizeEdge edge)
{
    return edge == ResizeEdge::Bottom || edge == ResizeEdge::BottomLeft || edge == ResizeEdge::BottomRight;
}

// How a drag treats the minimum size: stop the moving edge at the minimum distance from
// the opposite one, or refuse the whole step.
enum class MinimumRule { Clamp, Refuse };

// The geometry after dragging `edge` of `press` by the cursor travel `travel` since the
// press. Edges are QRect's first and last pixel columns and rows. With Clamp an edge
// that would come nearer than the minimum to its opposite edge stops at that distance;
// with Refuse a result narrower or lower than the minimum gives nothing.
inline std::optional<QRect> DraggedGeometry(const QRect& press, ResizeEdge edge, const QPoint& travel,
                                            const QSize& minimum, MinimumRule rule)
{
    QRect r = press;
    const bool clamp = rule == MinimumRule::Clamp;
    if (MovesLeft(edge)) {
        const int left = press.left() + travel.x();
        r.setLeft(clamp && press.right() - left < minimum.width() ? press.right() - minimum.width() : left);
    }
    if (MovesRight(edge)) {
        const int right = press.right() + travel.x();
        r.setRight(clamp && right - press.left() < minimum.width() ? press.left() + minimum.width() : right);
    }
    if (MovesTop(edge)) {
        const int top = press.top() + travel.y();
        r.setTop(clamp && press.bottom() - top < minimum.height() ? press.bottom() - minimum.height() : top);
    }
    if (MovesBottom(edge)) {
        const int bottom = press.bottom() + travel.y();
        r.setBottom(clamp && bottom - press.top() < minimum.height() ? press.top() + minimum.height()
                                                                     : bottom);
    }
    if (!clamp && (r.width() < minimum.width() || r.height() < minimum.height())) return std::nullopt;
    return r;
}

// Where a window of `normal_width` goes when the title of its maximised form, which
// covers a screen from `screen_origin` and is `maximized_width` wide, is dragged with the
// cursor at `cursor` (all global): under the cursor, which keeps the same share of the
// width from the screen's left edge, and at the top of the screen. Integer arithmetic;
// a zero width puts the window's left edge at the cursor.
inline QPoint RestoredTopLeft(const QPoint& cursor, const QPoint& screen_origin, int normal_width,
                              int maximized_width)
{
    const int offset = cursor.x() - screen_origin.x();
    const int share = maximized_width != 0 ? offset * normal_width / maximized_width : 0;
    return {cursor.x() - share, screen_origin.y()};
}

}  // namespace orvane
