/*
 * Moves a child panel between two positions at its parent's right edge by animating its "pos"
 * property. Both positions are worked out from the parent's current size and shadow at the time of
 * each call. The close button, Hide() and an outside press caught by the application-wide event
 * filter all run the same closing slot. The end of an animation hides the panel only if it stopped
 * at the slid-out position. Since slots of SignalHide may delete the panel, the code touches no
 * member after emitting it.
 */
#include "floating_frame.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/utils/window_press_p.h>

#include <QApplication>
#include <QPointer>
#include <QPropertyAnimation>
#include <QResizeEvent>

namespace orvane {
namespace {

const QMargins kShadowWidths(10, 0, 0, 0);
constexpr int kSlideDurationMs = 100;
constexpr int kCloseButtonSize = 24;
// Distance of the close button from the panel's top and right edges.
constexpr int kCloseButtonInset = 24;

}  // namespace

FloatingFrame::FloatingFrame(QWidget* parent) : RoundShadowFrame(parent)
{
    // Created before the shadow widths are set and the panel is sized, as resizeEvent() moves the
    // button.
    close_button_ = new Button(this);
    slide_animation_ = new QPropertyAnimation(this);
    SetShadowWidths(kShadowWidths);
    // An explicit hide keeps Qt from showing the panel along with its parent; only Show() brings
    // it up.
    hide();
    slide_animation_->setTargetObject(this);
    slide_animation_->setPropertyName("pos");
    slide_animation_->setDuration(kSlideDurationMs);
    close_button_->setObjectName(QStringLiteral("close_button_"));
    close_button_->setFixedSize(kCloseButtonSize, kCloseButtonSize);
    close_button_->raise();
    close_button_->show();
    connect(close_button_, &Button::clicked, this, &FloatingFrame::OnCloseButtonClicked);
    connect(slide_animation_, &QPropertyAnimation::finished, this, &FloatingFrame::OnAnimationFinished);
    qApp->installEventFilter(this);
}

FloatingFrame::~FloatingFrame()
{
    // Relative widgets that are our children (a dialog opened from the panel) are
    // destroyed after this body, once the list is gone: they must not reach it then.
    for (QWidget* widget : qAsConst(relative_widgets_))
        disconnect(widget, &QObject::destroyed, this, nullptr);
}

void FloatingFrame::Show()
{
    const QMargins parent_margins = ParentMargins();
    const QSize parent_size = parentWidget() ? parentWidget()->size() : QSize(0, 0);
    // Placed outside before it becomes visible, so that it does not flash at its old position. In
    // a parent 600 high with shadows of 10 at top and bottom, the panel is 580 high.
    setGeometry(QRect(SlidOutPos(),
                      QSize(width(), parent_size.height() - parent_margins.top() - parent_margins.bottom())));
    raise();
    show();
    // With a parent 800 wide, a right shadow of 10 and a panel 310 wide, the slide ends at x =
    // 480, and the panel's right edge is at 790.
    SlideTo(QPoint(parent_size.width() - parent_margins.right() - width(), parent_margins.top()));
}

void FloatingFrame::Hide()
{
    OnCloseButtonClicked();
}

void FloatingFrame::SetWidth(int width)
{
    // A width of 300 fixes the whole panel at 310, the left shadow of 10 included.
    setFixedWidth(width + GetShadowWidths().left());
}

void FloatingFrame::SetCloseButtonVisible(bool visible)
{
    close_button_->setVisible(visible);
}

void FloatingFrame::SetAudoHide(bool auto_hide)
{
    auto_hide_ = auto_hide;
}

void FloatingFrame::AppendRelativeWidget(QWidget* widget)
{
    if (!widget) return;
    // Connected only for the first entry of a widget: the one connection removes all its entries
    // at once.
    if (!relative_widgets_.contains(widget))
        connect(widget, &QObject::destroyed, this, [this, widget]() { relative_widgets_.removeAll(widget); });
    relative_widgets_.append(widget);
}

void FloatingFrame::RemoveRelativeWidget(QWidget* widget)
{
    // Null is never in the list, so a null argument removes nothing and disconnect() is not
    // reached.
    if (relative_widgets_.removeAll(widget) > 0) disconnect(widget, &QObject::destroyed, this, nullptr);
}

bool FloatingFrame::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (IsPressOnAnyWindow(watched, event) && auto_hide_ && isVisible() &&
                !IsSelfOrChildrenUnderMouse(this, true) && !UnderRelativeDialog()) {
                // Taken before the slide starts, because the closing slot emits SignalHide.
                QPointer<QObject> receiver(watched);
                OnCloseButtonClicked();
                // The press goes on to its widget, unless a slot of SignalHide deleted
                // the window that got it.
                return !receiver;
            }
            return false;
        default:
            return false;
    }
}

void FloatingFrame::resizeEvent(QResizeEvent* event)
{
    // A panel 310 wide puts the button at x = 310 - 24 - 24 = 262, so it ends 24 pixels before the
    // right edge.
    close_button_->move(width() - close_button_->width() - kCloseButtonInset, kCloseButtonInset);
    RoundShadowFrame::resizeEvent(event);
}

void FloatingFrame::OnCloseButtonClicked()
{
    SlideTo(SlidOutPos());
    // Stays last, as a slot may delete the panel.
    emit SignalHide();
}

void FloatingFrame::OnAnimationFinished()
{
    // A finished slide-in ends here too and must leave the panel visible. Both positions share the
    // same y, so x tells them apart. A slide cut short by SlideTo() does not arrive, as stop()
    // does not emit finished().
    if (x() != SlidOutPos().x()) return;
    hide();
    emit SignalHide();
}

QMargins FloatingFrame::ParentMargins() const
{
    // The cast also gives null without a parent, so the margins are then zero.
    auto* frame = qobject_cast<RoundShadowFrame*>(parentWidget());
    return frame ? frame->GetShadowWidths() : QMargins();
}

QPoint FloatingFrame::SlidOutPos()
{
    const QMargins parent_margins = ParentMargins();
    const int parent_width = parentWidget() ? parentWidget()->width() : 0;
    // The left shadow still lies over the parent's body: with a parent 800 wide, a right shadow of
    // 10 and a panel shadow of 10, x is 780 and the panel's own body starts at 790, the edge of
    // the parent's body.
    return {parent_width - parent_margins.right() - GetShadowWidths().left(), parent_margins.top()};
}

void FloatingFrame::SlideTo(const QPoint& end)
{
    // A running animation ignores start(); stopping it first lets a slide turn back.
    slide_animation_->stop();
    // Starting from the current position lets a reversed slide go on without a jump.
    slide_animation_->setStartValue(pos());
    slide_animation_->setEndValue(end);
    slide_animation_->start();
}

bool FloatingFrame::IsRelativeDialogVisible() const
{
    for (const QWidget* widget : relative_widgets_)
        if (widget->isVisible()) return true;
    return false;
}

bool FloatingFrame::UnderRelativeDialog() const
{
    for (const QWidget* widget : relative_widgets_)
        if (widget->testAttribute(Qt::WA_UnderMouse)) return true;
    return false;
}

}  // namespace orvane
