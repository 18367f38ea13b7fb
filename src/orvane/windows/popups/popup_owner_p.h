#pragma once

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orvane {

// Whether `owner` may show its popup: a list or picker belongs next to a widget that the
// user can see and use. A popup of a hidden owner would float as a stray window; one of a
// disabled owner is disabled with it, greyed and deaf to the user.
inline bool CanOwnerShowPopup(const QWidget* owner)
{
    return owner && owner->isVisible() && owner->isEnabled();
}

namespace popup_owner_detail {

class OwnerWatch : public QObject {
public:
    OwnerWatch(QWidget* popup, QWidget* owner) : QObject(popup), popup_(popup), owner_(owner)
    {
        owner->installEventFilter(this);
        popup->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::Hide:
                if (watched == popup_) {
                    OnPopupHidden();
                    break;
                }
                [[fallthrough]];
            case QEvent::EnabledChange:
                if (watched == owner_ && popup_->isVisible() && !CanOwnerShowPopup(owner_)) CloseSoon();
                break;
            default:
                break;
        }
        return false;
    }

private:
    // The owner is still receiving the event that reported the change, and the popup's
    // close runs the host's slots, which may delete the owner: close once that delivery
    // is over. An owner shown and enabled again by then keeps its popup.
    void CloseSoon()
    {
        QTimer::singleShot(0, this, [this] {
            if (popup_ && popup_->isVisible() && !CanOwnerShowPopup(owner_)) popup_->close();
        });
    }

    // A popup that had the keyboard (the user browsed it, chose with a key or closed it
    // with Escape) may leave it to no window when it hides: it goes back to the owner, as
    // it does from a combo box's list. A press elsewhere, another window active or the
    // application inactive keep it where it went. Given a turn later, once the owner
    // cannot be half destroyed with the popup; the host's slots of the same close, which
    // run first, may give it elsewhere.
    void OnPopupHidden()
    {
        const QWidget* active = QApplication::activeWindow();
        if ((active && active != popup_) || QGuiApplication::mouseButtons() != Qt::NoButton ||
            QGuiApplication::applicationState() != Qt::ApplicationActive)
            return;
        QTimer::singleShot(0, this, [this] {
            if (!CanOwnerShowPopup(owner_) || (popup_ && popup_->isVisible())) return;
            if (QApplication::activeWindow() && QApplication::activeWindow() != owner_->window()) return;
            owner_->window()->activateWindow();
            owner_->setFocus(Qt::PopupFocusReason);
        });
    }

    QPointer<QWidget> popup_;
    QPointer<QWidget> owner_;
};

}  // namespace popup_owner_detail

// Binds `popup` to the widget that opens it:
// - once `owner` is hidden or disabled, itself or through an ancestor (its page hidden,
//   its dialog disabled), the popup is closed with close(), as a close without a choice,
//   one event-loop turn after the change;
// - when the popup hides while it or no window is active, the application is active and
//   no mouse button is down, the owner's window is activated and the owner gets the
//   focus, a turn later, unless another window has become active meanwhile or the owner
//   can no longer be used.
// The binding belongs to the popup and ends with it or with the owner. Owners that open
// the popup check CanOwnerShowPopup() first.
inline void BindPopupToOwner(QWidget* popup, QWidget* owner)
{
    new popup_owner_detail::OwnerWatch(popup, owner);
}

}  // namespace orvane
