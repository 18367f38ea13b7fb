/*
 * Maps each state of an input frame to one dynamic property that style sheets can select on. Hover
 * alone passes through ShownHover first, because what is shown depends on the frame as well.
 */
#include "input_frame_states_p.h"

#include <orvane/utils/style_state_p.h>

namespace orvane {

void UpdateEmptyStyle(QWidget* frame, bool empty)
{
    SetStateProperty(frame, "uTextEmpty", empty, StateWrite::WhenChanged);
}

void UpdateEnabledStyle(QWidget* frame, bool enabled)
{
    SetStateProperty(frame, "uEnabled", enabled, StateWrite::WhenChanged);
}

void UpdateFocusStyle(QWidget* frame, bool focus)
{
    SetStateProperty(frame, "uFocus", focus, StateWrite::WhenChanged);
}

void UpdateHoverStyle(QWidget* frame, bool hover)
{
    SetStateProperty(frame, "uHover", ShownHover(frame, hover), StateWrite::WhenChanged);
}

}  // namespace orvane
