#include "emission_hold_p.h"

#include <algorithm>
#include <vector>

namespace orvane {

namespace {

// The holds open at this moment, outermost first. Every view lives on the GUI thread,
// and a hold lives on the stack of the event handling it covers.
std::vector<EmissionHold*>& OpenHolds()
{
    static std::vector<EmissionHold*> holds;
    return holds;
}

}  // namespace

EmissionHold::EmissionHold(const QWidget* view) : view_(view)
{
    OpenHolds().push_back(this);
}

EmissionHold::~EmissionHold()
{
    std::vector<EmissionHold*>& holds = OpenHolds();
    holds.erase(std::remove(holds.begin(), holds.end(), this), holds.end());
    // A slot may delete the view, the sender of a later emission, or start new holds.
    const QVector<Held> held = std::move(held_);
    for (const Held& emission : held) {
        if (emission.sender) emission.emission();
    }
}

void EmissionHold::Emit(const QWidget* view, const QObject* sender, std::function<void()> emission)
{
    for (EmissionHold* hold : OpenHolds()) {
        if (hold->view_ == view) {
            hold->held_.append({sender, std::move(emission)});
            return;
        }
    }
    emission();
}

}  // namespace orvane
