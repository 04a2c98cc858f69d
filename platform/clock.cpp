// Machine time and the small table of timed events (one slot per device; a linear scan
// of a handful of slots is cheaper than any heap).
#include "clock.h"

#include <algorithm>

#include "interrupts.h"

namespace {

struct TimedEvent {
    MachineNs dueNs = 0;
    TimedCallback callback = nullptr;
    bool armed = false;
};

constexpr int EVENT_COUNT = int(TimedEventId::Count);
TimedEvent events[EVENT_COUNT];
MachineNs nowNs = 0;
MachineNs nextDueNs = UINT64_MAX;   // earliest armed event, cached for the fast path
bool firing = false;                // an event callback is running: no nested firing

void recomputeNextDue() {
    nextDueNs = UINT64_MAX;
    for (const TimedEvent& e : events)
        if (e.armed) nextDueNs = std::min(nextDueNs, e.dueNs);
}

void runDueEvents(MachineNs targetNs) {
    if (firing) {
        // A callback (or an interrupt handler it led to) spends time: the outer loop
        // picks up whatever falls due meanwhile.
        nowNs = std::max(nowNs, targetNs);
        return;
    }
    firing = true;
    while (nextDueNs <= std::max(targetNs, nowNs)) {
        int first = -1;
        for (int i = 0; i < EVENT_COUNT; ++i)
            if (events[i].armed && (first < 0 || events[i].dueNs < events[first].dueNs)) first = i;
        TimedEvent& e = events[first];
        nowNs = std::max(nowNs, e.dueNs);
        e.armed = false;
        recomputeNextDue();
        e.callback();
        deliverPendingInterrupts();
    }
    nowNs = std::max(nowNs, targetNs);
    firing = false;
}

}  // namespace

MachineNs machineTimeNs() { return nowNs; }

void spendTime(MachineNs ns) {
    MachineNs target = nowNs + ns;
    if (target < nextDueNs && !firing) {
        nowNs = target;
        return;
    }
    runDueEvents(target);
}

MachineNs nextTimedEventNs() { return nextDueNs; }

void advanceClockTo(MachineNs ns) {
    if (ns > nowNs) spendTime(ns - nowNs);
}

void armTimedEvent(TimedEventId id, MachineNs dueNs, TimedCallback callback) {
    events[int(id)] = TimedEvent{dueNs, callback, true};
    recomputeNextDue();
}

void cancelTimedEvent(TimedEventId id) {
    events[int(id)].armed = false;
    recomputeNextDue();
}

bool isTimedEventArmed(TimedEventId id) { return events[int(id)].armed; }

void resetClock() {
    for (TimedEvent& e : events) e = {};
    nowNs = 0;
    nextDueNs = UINT64_MAX;
    firing = false;
}
