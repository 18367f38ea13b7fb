#pragma once

#include <orvane/orvane_export.h>

#include <QFrame>
#include <QMargins>
#include <QPointer>

class QColor;
class QSize;

namespace orvane {

class UxShadowBorder;

// The frame of the themed set: a frameless QFrame whose visible body is a content frame,
// around which a UxShadowBorder paints a soft drop shadow in the translucent margin.
// Put content into GetContentFrame(), never into the frame itself.
//
// The frame's layout is a grid holding only the content frame. Its contents margins are
// always the shadowMargins() of the current border, or zero without one; with the
// default border (offset (0, 4), blur 25, colour rgba(0, 0, 0, 102), spread 0) they are
// left 20, top 16, right 20, bottom 24.
//
// The frame is a child widget unless a subclass or the caller gives it window flags; it
// adds Qt::FramelessWindowHint to whatever flags it has. It loads no resources.
//
// Object names for style sheets: "content_frame_".
//
// Surprises:
// - SetShadow() neither deletes the old border nor owns the new one beyond its Qt
//   parent. The default border is a child of the frame. A border that is destroyed is
//   forgotten; the margins stay as they were until the next SetShadow().
// - Changing the border through its own setters (setShadowBorder(), setSpread(), ...)
//   reaches the margins only at the next SetShadow(), SetShadowBlurRadius() or
//   SetShadowOffset(). SetShadowColor() keeps the margins and shows at the next paint.
// - GetShadowWidth() is -1 unless all four margins are equal, so -1 by default.
// - On Windows, installing a border creates the frame's native window when the frame is
//   a window (see UxShadowBorder).
class ORVANE_EXPORT UxShadowFrame : public QFrame {
    Q_OBJECT
public:
    explicit UxShadowFrame(QWidget* parent = nullptr);

    QFrame* GetContentFrame();

    // Null when the frame has no border.
    UxShadowBorder* GetShadow() const;
    // Null removes the shadow and zeroes the margins.
    void SetShadow(UxShadowBorder* border);
    // Without a border these three do nothing.
    void SetShadowBlurRadius(int blur);
    void SetShadowOffset(int x, int y);
    void SetShadowColor(const QColor& color);

    QMargins GetShadowMargins();
    int GetShadowWidth();

    // Sizes of the content frame, with the frame growing by the margins around it.
    void ResizeContentSize(const QSize& size);
    void SetContentMinimumSize(const QSize& size);
    void SetContentFixedWidth(int width);
    void SetContentFixedHeight(int height);

    // On: the frame takes the size its content asks for and keeps it fixed.
    void SetSizeAdaptive(bool adaptive);

private:
    void UpdateShadowMargins();

    QFrame* content_frame_ = nullptr;
    QPointer<UxShadowBorder> shadow_;
};

}  // namespace orvane
