#include "scroll_bar_mirror_p.h"

#include <limits>

namespace orvane {

int RaisedPageStep(int page_step, int min, int max, int length, int min_handle)
{
    const double total = double(page_step) + max - min;
    if (total <= 0 || length <= 0 || page_step <= 0) return page_step;
    const double handle = length / total * page_step;
    if (handle >= min_handle) return page_step;
    const double raised = page_step * double(min_handle) / handle;
    // A tiny handle on a huge range would overflow the step.
    constexpr double kLargest = std::numeric_limits<int>::max();
    return raised >= kLargest ? std::numeric_limits<int>::max() : int(raised);
}

}  // namespace orvane
