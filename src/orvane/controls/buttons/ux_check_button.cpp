/*
 * Keeps a three-valued check state apart from QAbstractButton's checked flag and moves it on each
 * click. The clicked signal leads to OnClicked, NextState picks the successor, and SetCheckState
 * stores it, publishes the property and emits the signal.
 */
#include "ux_check_button.h"

#include "ux_preset_metrics_p.h"

#include <orvane/utils/style_state_p.h>

namespace orvane {
namespace {

// With tristate off, a state left at PartiallyChecked still leads on to Checked.
Qt::CheckState NextState(Qt::CheckState state, bool tristate)
{
    switch (state) {
        case Qt::Unchecked:
            return tristate ? Qt::PartiallyChecked : Qt::Checked;
        case Qt::PartiallyChecked:
            return Qt::Checked;
        case Qt::Checked:
            break;
    }
    return Qt::Unchecked;
}

}  // namespace

UxCheckButton::UxCheckButton(QWidget* parent) : UxIconTextButton(parent)
{
    setCheckable(false);
    SetSpacing(kChoiceSpacing);
    SetIconVisible(true);
    SetIconSize(kChoiceIconSize);
    SetFont(PixelFont(kChoicePixelSize));
    connect(this, &QAbstractButton::clicked, this, &UxCheckButton::OnClicked);
}

Qt::CheckState UxCheckButton::GetCheckedState() const
{
    return check_state_;
}

void UxCheckButton::SetCheckState(Qt::CheckState state)
{
    if (state == check_state_) return;
    // Stored before the property and the signal, so a slot reading GetCheckedState sees the new
    // state.
    check_state_ = state;
    SetStateProperty(this, "uCheckedState", QString::number(static_cast<int>(state)));
    // Last: a slot may delete the button.
    emit SignalCheckStateChanged();
}

void UxCheckButton::SetTristate(bool tristate)
{
    tristate_ = tristate;
}

void UxCheckButton::OnClicked()
{
    SetCheckState(NextState(check_state_, tristate_));
}

}  // namespace orvane
