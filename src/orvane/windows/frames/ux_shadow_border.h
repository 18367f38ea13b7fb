#pragma once

#include <orvane/orvane_export.h>

#include <QColor>
#include <QMargins>
#include <QObject>

#include <memory>

class QPainter;
class QRect;
class QSize;

namespace orvane {

// The painter of the soft drop shadow around the themed frames. Installed on a widget
// with installFrame(), it filters the widget's paint events and paints the shadow into
// the widget's rectangle just before the widget's own paint handler runs, which then
// paints over it. The widget keeps its content inset by shadowMargins(), the room the
// shadow needs on each side.
//
// The shadow is made of four bands, one per enabled side, each a linear gradient from
// transparent at the outer edge to the full colour at the inner edge; a solid core of the
// full colour between them; and a radial quarter disc at each corner where two bands
// meet. A band is blur x 0.8 x 1.4 pixels wide (each step truncated). The offset moves
// the left and top bands and the core on both axes, the right band only vertically and
// the bottom band only horizontally. The core's corners are rounded by radius() only
// where both bands meeting there are absent.
//
// Surprises:
// - The setters only store: nothing is repainted and no layout margin changes. Callers
//   that own the widget update its margins and request the repaint.
// - spread() widens shadowMargins() but plays no part in the painting.
// - installFrame() sets Qt::WA_TranslucentBackground on the widget; removeFrame() leaves
//   it set. removeFrame() forgets the recorded widget whichever widget it is given.
// - On Windows, installFrame() also removes the class drop shadow of the widget's native
//   window (for every window of that class) and makes the window layered; for a widget
//   that is a window this creates its native window. Elsewhere those two steps have no
//   counterpart: the translucency and the painting are all there is.
// - A recorded widget that is destroyed is forgotten; the border then paints nowhere
//   until it is installed again.
//
// Subclasses may change the geometry and the painting through the virtual functions.
class ORVANE_EXPORT UxShadowBorder : public QObject {
public:
    UxShadowBorder(QObject* parent, int offset_x, int offset_y, int blur, QColor color, int spread);
    ~UxShadowBorder() override;

    int offsetX() const;
    int offsetY() const;
    void setOffset(int x, int y);
    int blur() const;
    void setBlur(int blur);
    int spread() const;
    void setSpread(int spread);
    // Corner radius of the core, used only at corners without bands. 4 at start.
    int radius() const;
    void setRadius(int radius);
    // The sides that get a shadow; all four at start.
    void setShadowBorder(bool left, bool top, bool right, bool bottom);
    QColor color() const;
    void setColor(const QColor& color);

    // Null does nothing.
    void installFrame(QWidget* widget);
    // Null does nothing. Removes the filter from `widget` and forgets the recorded one.
    void removeFrame(QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // `rect` less shadowMargins().
    virtual QRect caculateClientRect(const QRect& rect);
    // `size` plus shadowMargins().
    virtual QSize caculateSize(const QSize& size);
    // Per enabled side, blur x 0.8 + spread, less the offset on the left and top and
    // plus it on the right and bottom, truncated and never negative; 0 for a disabled
    // side.
    virtual QMargins shadowMargins();
    // Paints the shadow for the widget rectangle `rect`. Nothing for a null painter; the
    // painter's state is restored afterwards.
    virtual void draw(QPainter* painter, const QRect& rect) const;

protected:
    // Per enabled side, blur x 0.8 truncated and never negative; 0 for a disabled side.
    QMargins blurMargins() const;

private:
    struct Settings;
    std::unique_ptr<Settings> d_;
};

}  // namespace orvane
