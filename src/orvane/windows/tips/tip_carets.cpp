/*
 * Builds the carets of an arrow tip, measures its text and works out where the tip stands. No
 * state is kept here: the tip passes its carets, size and target to each call. The text is fitted
 * first, with the budget of TipWidthOnScreen() given to FitTipText(), because PlaceTip() and
 * PlaceCarets() work from the size that results. PlaceTip() may put the tip on the opposite side,
 * so the direction it returns, not the asked one, is the one to hand to ShowCaretFor().
 */
#include "tip_carets_p.h"

#include <orvane/utils/screen_placement_p.h>

#include <QFontMetrics>
#include <QSvgWidget>
#include <QWidget>

#include <algorithm>

namespace orvane {
namespace {

const QSize kSideCaretSize(9, 16);
const QSize kEndCaretSize(16, 9);

QSvgWidget* CreateCaret(QWidget* tip, const char* file, const QSize& size)
{
    auto* caret = new QSvgWidget(QString::fromLatin1(file), tip);
    caret->setFixedSize(size);
    caret->setStyleSheet(QStringLiteral("background: transparent;"));
    return caret;
}

// The side across the target from `direction`.
int Opposite(int direction)
{
    switch (direction) {
        case kTipLeftOf:
            return kTipRightOf;
        case kTipAbove:
            return kTipBelow;
        case kTipRightOf:
            return kTipLeftOf;
        default:
            return kTipAbove;
    }
}

// The point whose screen a tip is kept on.
QPoint TargetPoint(const QWidget* anchor, const QRect& rect)
{
    return anchor ? anchor->mapToGlobal(anchor->rect().center()) : rect.center();
}

}  // namespace

TipCarets CreateTipCarets(QWidget* tip, const TipCaretFiles& files)
{
    TipCarets carets;
    carets.left = CreateCaret(tip, files.left, kSideCaretSize);
    carets.up = CreateCaret(tip, files.up, kEndCaretSize);
    carets.right = CreateCaret(tip, files.right, kSideCaretSize);
    carets.down = CreateCaret(tip, files.down, kEndCaretSize);
    // Raising reaches only the children the tip has by now; one made later directly in the tip is
    // stacked over the carets.
    for (QSvgWidget* caret : {carets.left, carets.up, carets.right, carets.down}) caret->raise();
    return carets;
}

void ShowCaretFor(const TipCarets& carets, int direction)
{
    // Carets and directions cross: a tip left of its target has the target on its right, so the
    // right caret shows.
    QSvgWidget* facing = nullptr;
    switch (direction) {
        case kTipLeftOf:
            facing = carets.right;
            break;
        case kTipAbove:
            facing = carets.down;
            break;
        case kTipRightOf:
            facing = carets.left;
            break;
        case kTipBelow:
            facing = carets.up;
            break;
        default:
            // Leaves before the loop, which with no facing caret would hide all four.
            return;
    }
    for (QSvgWidget* caret : {carets.left, carets.up, carets.right, carets.down})
        caret->setVisible(caret == facing);
}

// The carets are in no layout, so this must run again whenever the tip's size changes. In a tip of
// 100 x 41 the left caret goes to (0, 12) and the right one to (91, 12).
void PlaceCarets(const TipCarets& carets, const QSize& tip_size)
{
    const int W = tip_size.width();
    const int H = tip_size.height();
    carets.left->move(0, (H - carets.left->height()) / 2);
    carets.up->move((W - carets.up->width()) / 2, 0);
    carets.right->move(W - carets.right->width(), (H - carets.right->height()) / 2);
    carets.down->move((W - carets.down->width()) / 2, H - carets.down->height());
}

TipTextFit FitTipText(const QString& text, const QFont& font, int max_width, const QMargins& outer,
                      const QMargins& inner)
{
    TipTextFit fit;
    fit.text_width = QFontMetrics(font).horizontalAdvance(text);
    // With a max_width of 500, outer margins of 6 and inner ones of 12 at each side, 464 pixels
    // remain: a text 464 wide stays on one line, one of 465 does not.
    fit.budget = max_width - inner.right() - outer.right() - outer.left() - inner.left();
    fit.one_line = !text.contains(QLatin1Char('\n')) && fit.text_width <= fit.budget;
    return fit;
}

int TipWidthOnScreen(const QWidget* tip, int max_width, const QWidget* anchor, const QRect& rect)
{
    if (!tip->isWindow()) return max_width;
    const QRect available = AvailableGeometryAt(TargetPoint(anchor, rect));
    return available.isEmpty() ? max_width : std::min(max_width, available.width());
}

std::optional<QPoint> TipPosition(int direction, const QSize& size, const QWidget* anchor, const QRect& rect,
                                  int gap, int offset_above)
{
    const int W = size.width();
    const int H = size.height();
    if (anchor) {
        // Global coordinates, whatever the anchor's parent. For an anchor at (100, 200) of 80 x
        // 30, a tip of 120 x 41 and a gap of 8, below gives (80, 238), and above without an offset
        // gives (80, 151).
        const QPoint p = anchor->mapToGlobal(QPoint(0, 0));
        const QSize s = anchor->size();
        switch (direction) {
            case kTipLeftOf:
                return QPoint(p.x() - W - gap, p.y() + (s.height() / 2 - H / 2));
            case kTipAbove:
                return QPoint(p.x() + s.width() / 2 - W / 2 + offset_above, p.y() - H - gap);
            case kTipRightOf:
                return QPoint(p.x() + s.width() + gap, p.y() + (s.height() / 2 - H / 2));
            case kTipBelow:
                return QPoint(p.x() + (s.width() / 2 - W / 2), p.y() + s.height() + gap);
            default:
                return std::nullopt;
        }
    }
    // A rectangle is taken to be in global coordinates already, and offset_above plays no part
    // here.
    switch (direction) {
        case kTipLeftOf:
            return QPoint(rect.left() - gap - W, rect.center().y() - H / 2);
        case kTipAbove:
            return QPoint(rect.center().x() - W / 2, rect.top() - gap - H);
        case kTipRightOf:
            return QPoint(rect.right() + gap, rect.center().y() - H / 2);
        case kTipBelow:
            return QPoint(rect.center().x() - W / 2, rect.bottom() + gap);
        default:
            return std::nullopt;
    }
}

std::optional<TipPlacement> PlaceTip(const QWidget* tip, int direction, const QWidget* anchor,
                                     const QRect& rect, int gap, int offset_above, const QMargins& margins)
{
    const QSize size = tip->size();
    // Reads the tip's current size, so a pending layout has to be settled before the call.
    const std::optional<QPoint> preferred = TipPosition(direction, size, anchor, rect, gap, offset_above);
    if (!preferred) return std::nullopt;
    if (!tip->isWindow()) return TipPlacement{*preferred, direction};
    const int opposite = Opposite(direction);
    // Only the axis across the target has another side; along it the tip keeps its place.
    const QPoint across = *TipPosition(opposite, size, anchor, rect, gap, offset_above);
    const bool vertical = direction == kTipAbove || direction == kTipBelow;
    // Taking x from the preferred point matters above an anchor: a tip shifted by offset_above
    // keeps that shift when it flips below.
    const QPoint flipped = vertical ? QPoint(preferred->x(), across.y()) : QPoint(across.x(), preferred->y());
    const ScreenPlacement placed =
        PlaceOnScreen(TargetPoint(anchor, rect), *preferred, flipped, size, margins);
    // Along the target both candidates share one coordinate, so only the flag of the other axis
    // tells that the tip changed sides.
    const bool flipped_across = vertical ? placed.flipped_y : placed.flipped_x;
    return TipPlacement{placed.pos, flipped_across ? opposite : direction};
}

}  // namespace orvane
