#pragma once

#include <orvane/controls/buttons/ux_icon_text_button.h>
#include <orvane/orvane_export.h>

namespace orvane {

// A check box of the themed set: a 16 x 16 icon beside a 14 px text, 6 pixels apart.
//
// The button itself is not checkable ("uChecked" is never set); it keeps a check state
// of its own and publishes it as "uCheckedState", "0" (unchecked), "1" (partially
// checked) or "2" (checked), which style sheets use to pick the icon. The property is
// absent until the first change of state.
//
// A click moves to the next state: Unchecked, Checked, Unchecked; with tristate on,
// Unchecked, PartiallyChecked, Checked, Unchecked. SignalCheckStateChanged comes after
// each real change, from a click or from SetCheckState; a slot may delete the button.
class ORVANE_EXPORT UxCheckButton : public UxIconTextButton {
    Q_OBJECT
public:
    explicit UxCheckButton(QWidget* parent = nullptr);

    Qt::CheckState GetCheckedState() const;
    // Setting the current state does nothing and emits nothing.
    void SetCheckState(Qt::CheckState state);
    // Whether clicks pass through PartiallyChecked; the current state is left alone.
    void SetTristate(bool tristate);

signals:
    void SignalCheckStateChanged();

private slots:
    void OnClicked();

private:
    Qt::CheckState check_state_ = Qt::Unchecked;
    bool tristate_ = false;
};

}  // namespace orvane
