#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QFont;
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

// The resource paths of the four caret pictures.
struct TipCaretFiles {
    const char* left;
    const char* up;
    const char* right;
    const char* down;
};

// Makes the carets from `files`, with transparent backgrounds, raised above the tip's
// other children.
TipCarets CreateTipCarets(QWidget* tip, const TipCaretFiles& files);

// Shows the caret that faces the target of `direction` and hides the other three; for
// a value outside the four directions they stay as they are.
void ShowCaretFor(const TipCarets& carets, int direction);

// Puts each caret in the middle of its side of a tip of `tip_size`.
void PlaceCarets(const TipCarets& carets, const QSize& tip_size);

// How a tip's text fits its width budget `max_width`, of which the outer margins of the
// tip and the inner margins around the text take their left and right sides.
struct TipTextFit {
    int text_width;  // the text's advance on one line
    int budget;      // what is left of the budget for the text
    bool one_line;   // no "\n" in the text, and no wider than the budget
};
TipTextFit FitTipText(const QString& text, const QFont& font, int max_width, const QMargins& outer,
                      const QMargins& inner);

// The width budget `max_width` of `tip`, cut to the available width of the screen that
// holds its target (`anchor` when there is one, `rect` otherwise), so that a text longer
// than the screen is wide wraps on it and the tip grows in height instead. A child tip,
// or a target on no screen, keeps the whole budget.
int TipWidthOnScreen(const QWidget* tip, int max_width, const QWidget* anchor, const QRect& rect);

// Where a tip of `size` goes, on the screen, `gap` pixels from its target: `anchor`
// when there is one, `rect` (used as it is, even invalid) otherwise. Above an anchor
// the tip is moved right by `offset_above`. No position for an unknown direction.
std::optional<QPoint> TipPosition(int direction, const QSize& size, const QWidget* anchor, const QRect& rect,
                                  int gap, int offset_above);

// Where a tip goes on the screen, and on which side of its target it ended up.
struct TipPlacement {
    QPoint pos;
    int direction;  // the side it stands on: the asked one, or its opposite where flipped
};

// TipPosition() for `tip` at its current size, kept on the screen of the target: a tip
// that does not fit on its side opens on the other side (above instead of below, left
// instead of right), and where that fails too it is moved inside. Only the body inside
// `margins`, the transparent ring the carets sit in, must be on the screen. A tip made
// a child widget stands in its parent's coordinates, not the screen's: it keeps the
// position of its direction. No placement for an unknown direction.
std::optional<TipPlacement> PlaceTip(const QWidget* tip, int direction, const QWidget* anchor,
                                     const QRect& rect, int gap, int offset_above, const QMargins& margins);

}  // namespace orvane
