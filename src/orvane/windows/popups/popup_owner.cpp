#include "popup_owner_p.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>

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

// Takes the list's keys of the owner; a child of the popup, filtering the application's
// events so that it comes before the popup's own filter, which may close the popup on
// an Escape sent to any object.
class ListKeys : public QObject {
public:
    ListKeys(QWidget* popup, QWidget* owner, QWidget* view)
        : QObject(popup), popup_(popup), owner_(owner), view_(view)
    {
        popup->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                // Taken, so that a host's shortcut on one of these keys leaves it to
                // the list while the list shows.
                if (!IsListKeyOfOwner(watched, event)) return false;
                event->accept();
                return true;
            case QEvent::KeyPress:
                if (!IsListKeyOfOwner(watched, event)) return false;
                PassToView(static_cast<QKeyEvent*>(event));
                return true;
            default:
                return false;
        }
    }

private:
    bool IsListKeyOfOwner(const QObject* watched, const QEvent* event) const
    {
        if (!owner_ || !view_ || !popup_->isVisible()) return false;
        // A typed key reaches the native window first, which hands it to its focus
        // widget; the popup's own filter already acts on the first delivery.
        const bool typed_to_owner = watched == owner_->window()->windowHandle() && owner_->hasFocus();
        if (watched != owner_ && !typed_to_owner) return false;
        switch (static_cast<const QKeyEvent*>(event)->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
                return true;
            default:
                return false;
        }
    }

    // The view's handling may close the popup, and the owner's slots of that close may
    // delete the owner with the popup and this binding.
    void PassToView(const QKeyEvent* event)
    {
        const QPointer<ListKeys> alive(this);
        const bool escape = event->key() == Qt::Key_Escape;
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                       static_cast<ushort>(event->count()));
        QCoreApplication::sendEvent(view_, &copy);
        // Escape closes the list as without a choice, also where the popup's own rule
        // keeps it open (it counts a confirmation box around it as one opened from it).
        if (alive && escape && popup_->isVisible()) popup_->close();
    }

    QWidget* popup_;
    QPointer<QWidget> owner_;
    QPointer<QWidget> view_;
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

void PassListKeysToView(QWidget* popup, QWidget* owner, QWidget* view)
{
    new ListKeys(popup, owner, view);
}

void ReturnKeyboardToOwner(QWidget* popup, QWidget* owner)
{
    new KeyboardReturn(popup, owner);
}

}  // namespace orvane
