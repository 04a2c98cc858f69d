// The click wait as intro and creator build it: the music is kept looping on every
// poll of the wait for a press, and not while a held button is being let go.
#include <gtest/gtest.h>

#include "clock.h"
#include "machine_fixture.h"
#include "mouse.h"
#include "mouse_driver.h"

namespace {

int keepCalls = 0;
MachineNs firstKeepNs = 0;

}  // namespace

// Stands in for the music control: this test binary has no sound library.
void keepMusicPlaying() {
    if (keepCalls++ == 0) firstKeepNs = machineTimeNs();
}

namespace {

constexpr MachineNs RELEASE_NS = 3 * NS_PER_MS;
constexpr MachineNs PRESS_NS = 5 * NS_PER_MS;

void pressLeft() { mouseHostButton(MOUSE_LEFT, true); }
void releaseLeft() {
    mouseHostButton(MOUSE_LEFT, false);
    armTimedEvent(TimedEventId::HostService, PRESS_NS, pressLeft);
}

class ClickWaitMusicTest : public MachineTest {};

TEST_F(ClickWaitMusicTest, MusicIsKeptOnEveryPollAfterTheRelease) {
    keepCalls = 0;
    mouseHostButton(MOUSE_LEFT, true);   // held from a click before the wait
    armTimedEvent(TimedEventId::HostService, RELEASE_NS, releaseLeft);

    EXPECT_EQ(waitForClick(), MOUSE_LEFT);

    EXPECT_GE(firstKeepNs, RELEASE_NS);
    // One pass is two driver calls of about a microsecond each: some thousand passes
    // between the release and the press, each keeping the music.
    const int passes = int((PRESS_NS - RELEASE_NS) / (2 * IO_ACCESS_COST_NS));
    EXPECT_NEAR(keepCalls, passes, passes / 20);
}

}  // namespace
