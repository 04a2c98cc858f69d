// Timer channel 0, the retrace and the cost of screen writes, measured in machine time.
#include <gtest/gtest.h>

#include "clock.h"
#include "interrupts.h"
#include "machine.h"
#include "machine_fixture.h"
#include "pic.h"
#include "pit.h"
#include "ports.h"
#include "vga.h"

namespace {

// The handler is a plain function with no context, so the count is global; tests that use it zero
// it before programming the timer.
int timerInterrupts = 0;
void countingTimerHandler() {
    ++timerInterrupts;
    // Without the end-of-interrupt command the controller holds back further timer interrupts, and
    // the count would stick at one.
    outPort(PIC_COMMAND_PORT, PIC_EOI);
}

// The low byte goes first: 11931 (2E9Bh) is sent as 9Bh, then 2Eh. Zero stands for 65536, the
// slowest rate.
void setDivisor(uint16_t divisor) {
    outPort(PIT_CHANNEL0_PORT, uint8_t(divisor));
    outPort(PIT_CHANNEL0_PORT, uint8_t(divisor >> 8));
}

class TimingTest : public MachineTest {};

TEST_F(TimingTest, TimerRateFollowsTheDivisor) {
    struct Case {
        uint16_t divisor;
        int perSecond;
    };
    // Whole interrupts in one second: 1193182 / 11931 is 100.0, 1193182 / 65536 is 18.2 and
    // 1193182 / 1193 is 1000.2.
    for (Case c : {Case{11931, 100}, Case{0, 18}, Case{1193, 1000}}) {
        SCOPED_TRACE(c.divisor);
        machineReset();
        timerInterrupts = 0;
        setInterruptVector(0x08, handlerAddress(countingTimerHandler));
        setDivisor(c.divisor);
        runMachineFor(NS_PER_S);
        EXPECT_EQ(timerInterrupts, c.perSecond);
    }
}

TEST_F(TimingTest, TimerDoesNotDriftOverAMinute) {
    setInterruptVector(0x08, handlerAddress(countingTimerHandler));
    timerInterrupts = 0;
    setDivisor(11931);   // 100.0075 Hz
    MachineNs start = machineTimeNs();
    while (machineTimeNs() - start < 60 * NS_PER_S) {
        spendTime(NS_PER_MS);
        machineSyncPoint();
    }
    // 6000.45 periods fit in the minute, so an error adding up to about half a period shows.
    EXPECT_EQ(timerInterrupts, 6000);
}

TEST_F(TimingTest, PowerOnTimerAdvancesTheBiosTickCount) {
    runMachineFor(NS_PER_S);
    EXPECT_EQ(peekWord(0x46C), 18);
}

TEST_F(TimingTest, RetraceBitComesSeventyTimesASecond) {
    int rises = 0;
    bool was = false;
    MachineNs firstRise = 0, lastRise = 0;
    for (;;) {
        bool now = inPort(VGA_INPUT_STATUS_PORT) & VGA_STATUS_RETRACE;
        // The port read itself moves the clock, which is what ends this loop; a sample from past
        // the second is dropped.
        if (machineTimeNs() >= NS_PER_S) break;
        if (now && !was) {
            if (rises == 0) firstRise = machineTimeNs();
            lastRise = machineTimeNs();
            ++rises;
        }
        was = now;
    }
    EXPECT_EQ(rises, 70);
    // Seventy rises enclose 69 intervals, averaging about 14285714 ns.
    EXPECT_NEAR(double(lastRise - firstRise) / 69.0, 1e9 / 70.0, 2000.0);
}

TEST_F(TimingTest, FullScreenBlockWriteTakesAboutFourMilliseconds) {
    MachineNs start = machineTimeNs();
    chargeScreenBlockWrite(SCREEN_PLANE_BYTES);
    MachineNs spent = machineTimeNs() - start;
    EXPECT_GE(spent, 3800 * NS_PER_US);
    EXPECT_LE(spent, 4200 * NS_PER_US);
}

TEST_F(TimingTest, PortAccessesMoveTheClock) {
    MachineNs start = machineTimeNs();
    for (int i = 0; i < 1000; ++i) inPort(0x300);
    EXPECT_EQ(machineTimeNs() - start, 1000 * IO_ACCESS_COST_NS);
    EXPECT_EQ(inPort(0x300), 0xFF);   // nothing connected
}

}  // namespace
