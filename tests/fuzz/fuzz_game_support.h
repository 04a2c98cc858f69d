// The game harnesses' start: a fresh machine with the game's tables and the sound and
// EMS globals at their power-on values, and the EMS store as the start-up leaves it.
#pragma once

#include <cstring>

#include "ems_store.h"
#include "fuzz_support.h"
#include "game_state.h"
#include "music.h"
#include "sample_driver.h"
#include "sound_effects.h"

inline void freshFuzzGame() {
    freshFuzzMachine();
    resetGameState();
    emsStatus = 0;
    emsHandle = -1;
    emsPageFrame = 0;
    emsResult = 0;
    std::memset(sampleLengths, 0, sizeof sampleLengths);
    soundCardType = 0;
    digitalInitResult = DIGITAL_NOT_INITIALISED;
    sbBasePort = 0x220;
    sbIrq = 0;
    sampleBusy = 0;
    dmaTransferState = {};
    for (FarPtr& v : savedIrqVectors) v = {};
    musicEnabled = 0;
    musicPlaying = 0;
    playSong(0);   // with music off, nothing plays; it also links the game's song rule
    emsReady = initEms() == 1 ? 1 : 0;
}
