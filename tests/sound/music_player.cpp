// A small program for the end-to-end test: plays the intro's first song ("ZUMO0.CMF")
// for ten seconds of machine time, keeping it looping, then gives the timer back.
#include "clock.h"
#include "cmf_sequencer.h"
#include "dos.h"
#include "machine.h"
#include "music.h"

namespace {

constexpr MachineNs PLAY_NS = 10 * NS_PER_S;
constexpr unsigned POLL_MS = 5;

void releaseMusic() {
    stopMusic(0);
    lastTimerStopResult = stopMusicTimer();
}

}  // namespace

int programMain(int, char**) {
    setProgramExitPath(releaseMusic);
    musicEnabled = 1;
    playSong(0);
    MachineNs startedNs = machineTimeNs();
    while (machineTimeNs() - startedNs < PLAY_NS) {
        keepMusicPlaying();
        dosDelay(POLL_MS);
    }
    releaseMusic();
    dosPrintf("MUSIK %u %u\n", unsigned(musicStartResult), unsigned(musicFailed));
    return 0;
}
