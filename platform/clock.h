// The machine clock and its timed events. Time is virtual in the headless host (it
// moves only by waits and by the cost of port and driver accesses, so a run is
// deterministic) and is held to the wall clock by the window host.
#pragma once

#include <cstdint>

using MachineNs = uint64_t;   // nanoseconds of machine time since the machine started

constexpr MachineNs NS_PER_US = 1000;
constexpr MachineNs NS_PER_MS = 1000000;
constexpr MachineNs NS_PER_S = 1000000000;

// What one port access or driver call costs: about one bus cycle of an ISA card.
constexpr MachineNs IO_ACCESS_COST_NS = 1 * NS_PER_US;

MachineNs machineTimeNs();

// Moves the clock on by `ns`, firing every timed event that falls due on the way (each
// at its own due time) and delivering the interrupts they raise when interrupts are
// enabled. Called by every modelled access; the only way time passes.
void spendTime(MachineNs ns);

// A one-shot event. A device arms it for a due time; when the clock reaches that time
// the callback runs (and may re-arm it). Periodic devices re-arm from the due time,
// never from "now", so they do not drift.
using TimedCallback = void (*)();
enum class TimedEventId : uint8_t { Timer0, SampleCard, SampleCardRequest, HostService, Count };

void armTimedEvent(TimedEventId id, MachineNs dueNs, TimedCallback callback);
void cancelTimedEvent(TimedEventId id);
bool isTimedEventArmed(TimedEventId id);

// Lets the window host pull the clock up to the wall clock after a stretch of real
// computation; due events fire on the way as with spendTime.
void advanceClockTo(MachineNs ns);

// The due time of the earliest armed event; the largest time when none is armed.
MachineNs nextTimedEventNs();

void resetClock();
