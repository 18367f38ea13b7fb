#pragma once

class QWidget;

namespace orvane {

// The style states of the themed input frames, written on the frame as "true" or
// "false". Each writes only when the property is missing or its value changes, and then
// re-polishes the frame and its children: a frame sees an enter or a text change far
// more often than a real change of state, and a re-polish restyles every child.
void UpdateEmptyStyle(QWidget* frame, bool empty);      // "uTextEmpty"
void UpdateEnabledStyle(QWidget* frame, bool enabled);  // "uEnabled"
void UpdateFocusStyle(QWidget* frame, bool focus);      // "uFocus"
void UpdateHoverStyle(QWidget* frame, bool hover);      // "uHover", never while disabled

}  // namespace orvane
