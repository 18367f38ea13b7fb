#pragma once

class QWidget;

namespace orvane {
class Button;
}

namespace gallery {

// A state a page shows side by side with the others. No pointer hovers, presses or
// focuses a still picture, so each state is written as the widget itself writes it when
// the user acts, and the sheets select it from there.
enum class SampleState { Normal, Hover, Pressed, Focus, Checked, Error, Disabled };

// For the widgets that keep their states in text properties: writes "true" to the
// state's "uHover", "uPressed", "uFocus", "uChecked" or "uError", or disables the
// widget, and polishes it again. Only the state's own property is written, so a widget
// shows one state at a time; "uChecked" is written without toggling the widget.
void ShowSampleState(QWidget* widget, SampleState state);

// For the fixed-colour Button, which takes hover as a boolean "uHover", and pressed and
// checked from the push button itself: it is made down, or checkable and checked. A
// state other than Checked leaves the checked state as it was.
void ShowButtonSampleState(orvane::Button* button, SampleState state);

}  // namespace gallery
