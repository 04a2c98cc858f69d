// Actions at set machine times while a blocking library call runs (a wipe, a dissolve,
// a wait for a click): input arriving, or a look at the screen mid-effect. They run from
// the timed event that a host would use, which unit tests leave free.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "clock.h"

struct TimedStep {
    MachineNs atNs;
    void (*action)();
};

namespace timeline_detail {
inline std::vector<TimedStep> steps;
inline size_t next = 0;

inline void fire() {
    steps[next++].action();
    if (next < steps.size()) armTimedEvent(TimedEventId::HostService, steps[next].atNs, fire);
}
}  // namespace timeline_detail

// Replaces any earlier timeline; the steps must be in time order.
inline void scheduleSteps(std::vector<TimedStep> steps) {
    timeline_detail::steps = std::move(steps);
    timeline_detail::next = 0;
    cancelTimedEvent(TimedEventId::HostService);
    if (!timeline_detail::steps.empty())
        armTimedEvent(TimedEventId::HostService, timeline_detail::steps[0].atNs, timeline_detail::fire);
}
