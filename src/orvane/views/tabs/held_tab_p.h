#pragma once

#include <orvane/views/lists/emission_hold_p.h>

#include <QEvent>
#include <QWidget>

namespace orvane {

// A tab of a tab bar: a button of class `Button` whose every event is handled under an
// emission hold for the bar. The bar's own signals, which a click, key or shortcut on the
// tab makes it emit from inside QButtonGroup's toggle, go out once the button is done
// with that event: Qt's setChecked() still works on the button after the toggle, so a
// slot that deletes the bar or its window must not run before.
template <typename Button>
class HeldTab : public Button {
public:
    HeldTab(QWidget* bar, QWidget* parent) : Button(parent), bar_(bar) {}

protected:
    bool event(QEvent* event) override
    {
        const EmissionHold hold(bar_);
        return Button::event(event);
    }

private:
    const QWidget* bar_ = nullptr;
};

}  // namespace orvane
