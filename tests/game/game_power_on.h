// The game's globals and those of its sound and EMS drivers at their power-on values: one
// list for the unit tests' fixture and the fuzz harnesses, so a new driver global is
// cleared in both.
#pragma once

#include <cstring>

#include "address_space.h"
#include "ems_store.h"
#include "game_state.h"
#include "music.h"
#include "sample_driver.h"
#include "sound_effects.h"

inline void resetGameToPowerOn() {
    resetGameState();
    emsStatus = 0;
    emsHandle = -1;
    emsPageFrame = 0;
    emsResult = 0;
    emsReady = 0;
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
}
