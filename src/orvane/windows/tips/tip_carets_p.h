#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QSvgWidget;
class QWidget;

namespace orvane {

// The side of its target an arrow tip is put on; any other value leaves the tip where
// it is.
enum TipDirection {
    kTipLeftOf = 0,
    kTipAbove = 1,
    kTipRightOf = 2,
    kTipBelow = 3,
};

// The four carets of an arrow tip: children of the tip outside its layout, each in the
// middle of its side of the tip's margin, overlapping the body a little.
struct TipCarets {
    QSvgWidget* left = nullptr;
    QSvgWidget* up = nullptr;
    QSvgWidget* right = nullptr;
    QSvgWidget* down = nullptr;
};

// Makes the carets from "caret_left_solid.svg" .. "caret_down_solid.svg" in `folder`
// (which ends in "/"), with transparent backgrounds, raised above the tip's other
// children.
TipCarets CreateTipCarets(QWidget* tip, const QString& folder);

// Shows the caret that faces the target of `direction` and hides the other three; for
// a value outside the four directions they stay as they are.
void ShowCaretFor(const TipCarets& carets, int direction);

// Puts each caret in the middle of its side of a tip of `tip_size`.
void PlaceCarets(const TipCarets& carets, const QSize& tip_size);

// Where a tip of `size` goes, on the screen, `gap` pixels from its target: `anchor`
// when there is one, `rect` (used as it is, even invalid) otherwise. Above an anchor
// the tip is moved right by `offset_above`. No position for an unknown direction.
std::optional<QPoint> TipPosition(int direction, const QSize& size, const QWidget* anchor, const QRect& rect,
                                  int gap, int offset_above);

}  // namespace orvane
