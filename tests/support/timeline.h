// Actions at set machine times while a blocking routine runs (a wipe, a dissolve, a wait
// for a click, a modal screen): input arriving, or a look at the screen mid-effect. They
// run from the timed event a host would use, which unit tests leave free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "clock.h"
#include "mouse_driver.h"

// One timeline at a time; it owns the host's timed event while it lives. Times are
// absolute; add them in time order.
class Timeline {
public:
    Timeline() { current() = this; }
    ~Timeline() {
        cancelTimedEvent(TimedEventId::HostService);
        current() = nullptr;
    }
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    void at(MachineNs timeNs, std::function<void()> action) {
        steps_.push_back({timeNs, std::move(action)});
        if (steps_.size() == next_ + 1) armTimedEvent(TimedEventId::HostService, timeNs, fire);
    }
    // A mouse click at screen pixel (x, y) as a hand gives it: the mouse is there 10 ms
    // before the press (a poll that read the position just before a press arrived would
    // otherwise see the old place), and lets go `holdMs` later.
    void click(MachineNs timeNs, int16_t x, int16_t y, uint16_t button = MOUSE_LEFT, MachineNs holdMs = 20) {
        at(timeNs - 10 * NS_PER_MS, [=] { mouseHostMove(x * 2, y); });
        at(timeNs, [=] { mouseHostButton(button, true); });
        at(timeNs + holdMs * NS_PER_MS, [=] { mouseHostButton(button, false); });
    }
    size_t done() const { return next_; }

private:
    struct Step {
        MachineNs timeNs;
        std::function<void()> action;
    };
    static Timeline*& current() {
        static Timeline* timeline = nullptr;
        return timeline;
    }
    static void fire() {
        Timeline* t = current();
        if (!t) return;
        const size_t index = t->next_++;
        if (t->next_ < t->steps_.size())
            armTimedEvent(TimedEventId::HostService, t->steps_[t->next_].timeNs, fire);
        t->steps_[index].action();
    }
    std::vector<Step> steps_;
    size_t next_ = 0;
};
