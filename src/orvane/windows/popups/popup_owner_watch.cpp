#include "popup_owner_watch_p.h"

#include <QEvent>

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
            if (watched == owner_ && popup_->isVisible() && !OwnerCanShowPopup(owner_)) popup_->close();
            return false;
        default:
            return false;
    }
}

}  // namespace orvane
