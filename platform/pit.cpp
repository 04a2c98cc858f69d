// Timer channel 0. The period is kept in input-clock ticks and the due time derived
// from a running tick count, so a rate that does not divide the nanosecond evenly
// still never drifts.
#include "pit.h"

#include "clock.h"
#include "pic.h"
#include "ports.h"

namespace {

struct PitState {
    uint32_t divisor = 65536;      // input ticks per interrupt
    uint64_t dueTick = 0;          // input-clock tick of the next interrupt
    bool lowByteNext = true;       // the channel's byte flip-flop
    uint8_t lowByte = 0;
};
PitState pit;

MachineNs tickToNs(uint64_t tick) {
    // Rounded up, so the event never fires before its tick.
    return MachineNs((tick * NS_PER_S + PIT_CLOCK_HZ - 1) / PIT_CLOCK_HZ);
}

void onPeriod();

void armNext() { armTimedEvent(TimedEventId::Timer0, tickToNs(pit.dueTick), onPeriod); }

void onPeriod() {
    picRaiseLine(0);
    pit.dueTick += pit.divisor;
    armNext();
}

void restart() {
    // A new count starts from now, as the counter reloads when the high byte arrives.
    uint64_t nowTick = machineTimeNs() * PIT_CLOCK_HZ / NS_PER_S;
    pit.dueTick = nowTick + pit.divisor;
    armNext();
}

void writePort(uint16_t port, uint8_t value) {
    if (port == PIT_COMMAND_PORT) {
        pit.lowByteNext = true;   // any mode command resets the byte order
        return;
    }
    if (pit.lowByteNext) {
        pit.lowByte = value;
        pit.lowByteNext = false;
        return;
    }
    uint32_t divisor = pit.lowByte | uint32_t(value) << 8;
    pit.divisor = divisor == 0 ? 65536 : divisor;
    pit.lowByteNext = true;
    restart();
}

uint8_t readPort(uint16_t) { return 0; }

}  // namespace

uint32_t pitDivisor() { return pit.divisor; }

void resetPit() {
    pit = {};
    connectPort(PIT_CHANNEL0_PORT, readPort, writePort);
    connectPort(PIT_COMMAND_PORT, readPort, writePort);
    restart();
}
