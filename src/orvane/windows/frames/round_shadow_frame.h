#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QMargins>

class QRect;

namespace orvane {

// The frame of the fixed-colour set: a frameless, translucent QFrame whose visible body
// is an inner container with rounded corners, ringed by a soft shadow that the frame
// paints in the transparent margin around it. Put content into GetContainer(), never
// into the frame itself.
//
// The frame's own layout is a grid holding only the container; its contents margins are
// the shadow margins (10 on every side at start). The ring is drawn as
// GetShadowWidth() black outlines, one pixel apart, going outward from the container's
// edge with falling opacity; it uses that one width on all four sides even when the
// margins differ. Nothing else is painted: the container's background comes from the
// style sheets.
//
// The frame is a child widget unless a subclass or the caller gives it window flags; it
// adds Qt::FramelessWindowHint to whatever flags it has.
//
// Object names for style sheets: "container_".
//
// Surprises:
// - SetRadius() only stores the radius: the container's rounded mask follows at the
//   next resize and the ring at the next paint.
// - SignalWillClose() comes from close() only; hiding emits nothing. A slot may delete
//   the frame.
// - The rectangle forms of MoveToCenter() and ShowToCenter() aim the frame's centre at
//   the rectangle's position (x, y), not at its centre.
// - MoveToCenter() and ShowToCenter() lay the frame out first, so that a frame shown
//   again with new content is centred by the size that content gives it.
class ORVANE_EXPORT RoundShadowFrame : public QFrame {
    Q_OBJECT
public:
    explicit RoundShadowFrame(QWidget* parent = nullptr);

    QFrame* GetContainer() const;

    int GetRadius() const;
    void SetRadius(int radius);

    int GetShadowWidth() const;
    // Margins (w, w, w, w); the ring gets w outlines.
    void SetShadowWidth(int width);
    // The ring gets as many outlines as the largest margin.
    void SetShadowWidths(const QMargins& margins);
    QMargins GetShadowWidths();

    // On: the frame takes the size its content asks for and keeps it fixed.
    void SetSizeAdaptive(bool adaptive);

    // Puts the frame's centre on the centre of `widget`, on the screen; a frame that is
    // a child widget is placed in its parent's coordinates so that it lands there too.
    // Nothing for a null widget.
    void MoveToCenter(QWidget* widget);
    // Puts the frame's centre at (rect.x(), rect.y()), in the coordinates of move().
    void MoveToCenter(const QRect& rect);
    // Shows the frame, then centres it on the top-level ancestor of `widget`, or of the
    // frame itself when `widget` is null (a frame that is its own top level stays put).
    void ShowToCenter(QWidget* widget);
    // Shows the frame, then centres it as MoveToCenter(rect) does.
    void ShowToCenter(const QRect& rect);

signals:
    void SignalWillClose();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateRadius();

    QFrame* container_ = nullptr;
    int radius_ = 4;
    int shadow_width_ = 10;
};

}  // namespace orvane
