/*
 * Wraps a content frame in a grid whose margins leave room for the shadow a separate border object
 * paints. Changes to blur or offset go to the border first, then its new margins are copied into
 * the grid. ResizeContentSize() and SetContentMinimumSize() read the margins back from the grid,
 * not from the border.
 */
#include "ux_shadow_frame.h"

#include "ux_shadow_border.h"

#include <QColor>
#include <QGridLayout>
#include <QSize>

namespace orvane {
namespace {

constexpr int kDefaultOffsetX = 0;
constexpr int kDefaultOffsetY = 4;
constexpr int kDefaultBlur = 25;
constexpr int kDefaultSpread = 0;
constexpr int kDefaultAlpha = 102;  // black at 40 %

}  // namespace

UxShadowFrame::UxShadowFrame(QWidget* parent) : QFrame(parent)
{
    content_frame_ = new QFrame(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(QMargins());
    grid->addWidget(content_frame_);
    content_frame_->setObjectName(QStringLiteral("content_frame_"));
    // Comes after the grid is created: without a layout UpdateShadowMargins() does nothing, and
    // the margins would stay zero.
    SetShadow(new UxShadowBorder(this, kDefaultOffsetX, kDefaultOffsetY, kDefaultBlur,
                                 QColor(0, 0, 0, kDefaultAlpha), kDefaultSpread));
}

QFrame* UxShadowFrame::GetContentFrame()
{
    return content_frame_;
}

UxShadowBorder* UxShadowFrame::GetShadow() const
{
    return shadow_;
}

void UxShadowFrame::SetShadow(UxShadowBorder* border)
{
    // Removal comes first, so passing the current border again takes its filter off and installs
    // it anew.
    if (shadow_) shadow_->removeFrame(this);
    shadow_ = border;
    if (shadow_) shadow_->installFrame(this);
    UpdateShadowMargins();
}

void UxShadowFrame::SetShadowBlurRadius(int blur)
{
    if (!shadow_) return;
    shadow_->setBlur(blur);
    UpdateShadowMargins();
}

void UxShadowFrame::SetShadowOffset(int x, int y)
{
    if (!shadow_) return;
    shadow_->setOffset(x, y);
    UpdateShadowMargins();
}

void UxShadowFrame::SetShadowColor(const QColor& color)
{
    if (shadow_) shadow_->setColor(color);
}

QMargins UxShadowFrame::GetShadowMargins()
{
    return layout() ? layout()->contentsMargins() : QMargins();
}

int UxShadowFrame::GetShadowWidth()
{
    const QMargins margins = GetShadowMargins();
    const bool even = margins.left() == margins.top() && margins.top() == margins.right() &&
                      margins.right() == margins.bottom();
    return even ? margins.left() : -1;
}

void UxShadowFrame::ResizeContentSize(const QSize& size)
{
    // With the default margins 20, 16, 20, 24, a content size of 200 x 100 makes the frame 240 x
    // 140.
    resize(size.grownBy(GetShadowMargins()));
}

void UxShadowFrame::SetContentMinimumSize(const QSize& size)
{
    // The margins are added once, at this call; a later change of blur or offset does not adjust
    // the minimum.
    setMinimumSize(size.grownBy(GetShadowMargins()));
}

void UxShadowFrame::SetContentFixedWidth(int width)
{
    content_frame_->setFixedWidth(width);
}

void UxShadowFrame::SetContentFixedHeight(int height)
{
    content_frame_->setFixedHeight(height);
}

void UxShadowFrame::SetSizeAdaptive(bool adaptive)
{
    // While adaptive, the layout holds the frame at its size hint, so ResizeContentSize() has no
    // lasting effect.
    if (layout())
        layout()->setSizeConstraint(adaptive ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
}

void UxShadowFrame::UpdateShadowMargins()
{
    if (layout()) layout()->setContentsMargins(shadow_ ? shadow_->shadowMargins() : QMargins());
}

}  // namespace orvane
