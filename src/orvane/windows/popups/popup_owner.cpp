#include "popup_owner_p.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace orvane {

namespace {

// Watches the owner's state; a child of the popup.
class OwnerStateWatch : public QObject {
public:
    OwnerStateWatch(QWidget* popup, QWidget* owner) : QObject(popup), popup_(popup), owner_(owner)
    {
        owner->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::Hide:
            case QEvent::EnabledChange:
                // The owner gets a Hide for a hidden ancestor too, and an EnabledChange
                // for a disabled one.
                if (watched == owner_ && popup_->isVisible() && !CanOwnerShowPopup(owner_)) CloseSoon();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void CloseSoon()
    {
        QTimer::singleShot(0, this, [this] {
            if (popup_->isVisible() && !CanOwnerShowPopup(owner_)) popup_->close();
        });
    }

    QWidget* popup_;
    QPointer<QWidget> owner_;
};

// Watches the popup's hiding; a child of the popup.
class KeyboardReturn : public QObject {
public:
    KeyboardReturn(QWidget* popup, QWidget* owner) : QObject(popup), popup_(popup), owner_(owner)
    {
        popup->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::Hide:
                if (watched == popup_) OnPopupHidden();
                break;
            default:
                break;
        }
        return false;
    }

private:
    // Given a turn later, once the owner cannot be half destroyed with the popup; the
    // host's slots of the same close, which run first, may give the keyboard elsewhere.
    void OnPopupHidden()
    {
        const QWidget* active = QApplication::activeWindow();
        if ((active && active != popup_) || QGuiApplication::mouseButtons() != Qt::NoButton ||
            QGuiApplication::applicationState() != Qt::ApplicationActive)
            return;
        QTimer::singleShot(0, this, [this] {
            if (!CanOwnerShowPopup(owner_) || popup_->isVisible()) return;
            if (QApplication::activeWindow() && QApplication::activeWindow() != owner_->window()) return;
            owner_->window()->activateWindow();
            owner_->setFocus(Qt::PopupFocusReason);
        });
    }

    QWidget* popup_;
    QPointer<QWidget> owner_;
};

}  // namespace

bool CanOwnerShowPopup(const QWidget* owner)
{
    return owner && owner->isVisible() && owner->isEnabled();
}

void ClosePopupWithOwner(QWidget* popup, QWidget* owner)
{
    new OwnerStateWatch(popup, owner);
}

void ReturnKeyboardToOwner(QWidget* popup, QWidget* owner)
{
    new KeyboardReturn(popup, owner);
}

}  // namespace orvane
