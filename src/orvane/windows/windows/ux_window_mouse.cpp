// The application-wide mouse and key handling of UxWindow: popup closing, moving by the
// title bar, resizing from the body's edges and dragging out of the own maximise.
#include "ux_window.h"

#include "edge_resize_p.h"

#include <orvane/controls/buttons/ux_button_presets.h>
#include <orvane/utils/widget_functions.h>
#include <orvane/utils/window_press_p.h>

#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>

namespace orvane {

bool UxWindow::eventFilter(QObject* watched, QEvent* event)
{
    QPointer<UxWindow> alive(this);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // A slot of SignalClosed may delete the window that got the press, this one
            // or the host's: Qt must not deliver the press there then.
            const QPointer<QObject> receiver(watched);
            const bool stays = OnPress(watched, static_cast<QMouseEvent*>(event));
            if (!receiver) return true;
            if (!stays) return false;
            break;
        }
        case QEvent::MouseButtonRelease:
            OnRelease(watched);
            break;
        case QEvent::MouseButtonDblClick:
            if (watched == ui_.title_frame && double_click_title_ && ui_.max_restore_button->isVisible())
                ui_.max_restore_button->toggle();
            break;
        case QEvent::MouseMove:
            if (!OnMove(watched)) return false;
            break;
        case QEvent::KeyPress:
            if (popup_ && isVisible() && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                // As for the press: a slot of SignalClosed may delete the key's window.
                const QPointer<QObject> receiver(watched);
                close();
                if (!receiver) return true;
            }
            break;
        case QEvent::ApplicationDeactivate:
            if (popup_ && isVisible()) close();
            break;
        default:
            return UxShadowFrame::eventFilter(watched, event);
    }
    // A slot run by the steps above may have deleted the window.
    return alive ? UxShadowFrame::eventFilter(watched, event) : false;
}

bool UxWindow::OnPress(QObject* watched, QMouseEvent* event)
{
    if (popup_ && IsPressOnAnyWindow(watched, event) && isVisible() &&
        !IsUnderMouse(excluded_pressed_widgets_, true) && !IsSelfOrChildrenUnderMouse(this, true)) {
        QPointer<UxWindow> alive(this);
        close();
        return !alive.isNull();
    }
    QFrame* body = UxShadowFrame::GetContentFrame();
    const int margin = resize_trigger_margin_;
    if (watched == ui_.title_frame) {
        drag_mode_ = DragMode::Move;
    } else if (watched == body && !ui_.max_restore_button->isChecked() && margin > 0 && resizeable_ &&
               !body->rect()
                    .marginsRemoved(QMargins(margin, margin, margin, margin))
                    .contains(event->pos())) {
        drag_mode_ = DragMode::Resize;
    } else {
        return true;
    }
    press_geometry_ = geometry();
    press_cursor_pos_ = QCursor::pos();
    return true;
}

void UxWindow::OnRelease(QObject* watched)
{
    if (!IsWindowReceiver(watched)) return;
    if (drag_mode_ == DragMode::Move) update();
    drag_mode_ = DragMode::None;
}

bool UxWindow::OnMove(QObject* watched)
{
    if (!IsWindowReceiver(watched)) return true;
    const bool maximized_by_button = ui_.max_restore_button->isChecked();
    if (!maximized_by_button && resize_trigger_margin_ > 0 && drag_mode_ == DragMode::None) UpdateCursor();
    if (drag_mode_ == DragMode::None) return true;

    const QPoint cursor = QCursor::pos();
    const QPoint travel = cursor - press_cursor_pos_;
    if (drag_mode_ == DragMode::Move) {
        if (maximized_by_button) return DragOutOfMaximized(cursor);
        move(press_geometry_.topLeft() + travel);
        return true;
    }
    // Every step starts from the press, so the window follows the whole travel. It is
    // compared with where the window is now, so that coming back to the press point
    // comes back to the press geometry.
    const std::optional<QRect> resized =
        DraggedGeometry(press_geometry_, resize_edge_, travel, minimumSize(), MinimumRule::Clamp);
    if (resized && *resized != geometry()) setGeometry(*resized);
    return true;
}

bool UxWindow::DragOutOfMaximized(const QPoint& cursor)
{
    // Measured on the screen the window covers, which need not start at (0, 0).
    const QPoint screen_origin = screen()->geometry().topLeft();
    const int maximized_width = press_geometry_.width();
    QPointer<UxWindow> alive(this);
    ui_.max_restore_button->setChecked(false);  // restores the shadow and the normal geometry
    if (!alive) return false;
    move(RestoredTopLeft(cursor, screen_origin, normal_geometry_.width(), maximized_width));
    press_geometry_ = geometry();
    return true;
}

void UxWindow::UpdateCursor()
{
    QFrame* body = UxShadowFrame::GetContentFrame();
    const QPoint pos = body->mapFromGlobal(QCursor::pos());
    std::optional<EdgeHit> hit;
    if (resizeable_ && body->rect().contains(pos)) hit = EdgeAt(pos, body->size(), resize_trigger_margin_);
    if (hit) {
        resize_edge_ = hit->edge;
        if (!testAttribute(Qt::WA_SetCursor) || cursor().shape() != hit->shape) setCursor(hit->shape);
    } else if (testAttribute(Qt::WA_SetCursor)) {
        unsetCursor();
    }
}

}  // namespace orvane
