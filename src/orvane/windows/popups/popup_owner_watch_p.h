#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QEvent;

namespace orvane {

// Closes a popup window when the widget it was opened for can no longer be used: the
// owner hidden (itself, or a page or window around it) or disabled (itself or an
// ancestor). A popup is a window of its own, so Qt hides it with neither: it would
// float on, greyed or for a page the user no longer sees. The close is the popup's
// close(), as for any close without a choice, so the owner's reports of it run; it
// comes one event-loop turn after the owner's change, whose slots may delete the owner,
// and not at all when the owner can be used again by then.
//
// The watch is a child of the popup and goes with it; it holds the owner by QPointer.
// Open the popup only while OwnerCanShowPopup() holds.
class PopupOwnerWatch : public QObject {
public:
    PopupOwnerWatch(QWidget* popup, QWidget* owner);

    // The owner is shown on the screen and takes input.
    static bool OwnerCanShowPopup(const QWidget* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseSoon();

    QWidget* popup_;
    QPointer<QWidget> owner_;
};

}  // namespace orvane
