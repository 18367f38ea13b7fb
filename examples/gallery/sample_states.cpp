/*
 * Gives a widget the look of one state by setting its enabled flag and state values first and
 * polishing last, because Qt does not match style sheet property selectors again when a property
 * changes.
 */
#include "sample_states.h"

#include <orvane/controls/buttons/button.h>
#include <orvane/utils/widget_functions.h>

#include <QVariant>

namespace gallery {

namespace {

// The text property that holds `state`, or null where no property does.
const char* StateProperty(SampleState state)
{
    switch (state) {
        case SampleState::Hover:
            return "uHover";
        case SampleState::Pressed:
            return "uPressed";
        case SampleState::Focus:
            return "uFocus";
        case SampleState::Checked:
            return "uChecked";
        case SampleState::Error:
            return "uError";
        // Normal needs no property, and Disabled is shown through setEnabled.
        case SampleState::Normal:
        case SampleState::Disabled:
            break;
    }
    return nullptr;
}

}  // namespace

void ShowSampleState(QWidget* widget, SampleState state)
{
    widget->setEnabled(state != SampleState::Disabled);
    if (const char* property = StateProperty(state))
        widget->setProperty(property, orvane::BoolToString(true));
    orvane::Polish(widget, true);
}

void ShowButtonSampleState(orvane::Button* button, SampleState state)
{
    button->setEnabled(state != SampleState::Disabled);
    button->setDown(state == SampleState::Pressed);
    // The order matters: Qt ignores setChecked on a button that is not checkable.
    if (state == SampleState::Checked) {
        button->setCheckable(true);
        button->setChecked(true);
    }
    // Written for every state, so Pressed after Hover turns the hover back to false.
    button->setProperty("uHover", state == SampleState::Hover);
    orvane::Polish(button, true);
}

}  // namespace gallery
