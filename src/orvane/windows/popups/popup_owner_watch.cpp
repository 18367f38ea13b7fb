#include "popup_owner_watch_p.h"

#include <QEvent>
#include <QTimer>

namespace orvane {

PopupOwnerWatch::PopupOwnerWatch(QWidget* popup, QWidget* owner)
    : QObject(popup), popup_(popup), owner_(owner)
{
    owner->installEventFilter(this);
}

bool PopupOwnerWatch::OwnerCanShowPopup(const QWidget* owner)
{
    return owner && owner->isVisible() && owner->isEnabled();
}

bool PopupOwnerWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::Hide:
        case QEvent::EnabledChange:
            // The owner gets a Hide for a hidden ancestor too, and an EnabledChange for a
            // disabled one.
            if (watched == owner_ && popup_->isVisible() && !OwnerCanShowPopup(owner_)) CloseSoon();
            return false;
        default:
            return false;
    }
}

void PopupOwnerWatch::CloseSoon()
{
    // Once the owner's event is over: the close reports go to slots that may delete the
    // owner, which is still in the middle of being hidden or disabled here. An owner
    // usable again by then keeps its popup.
    QTimer::singleShot(0, this, [this] {
        if (popup_->isVisible() && !OwnerCanShowPopup(owner_)) popup_->close();
    });
}

}  // namespace orvane
