// A ".CMF" song loaded into the intro's music buffer, started, and played for a few
// thousand ticks of its timer handler.
#include "cmf_sequencer.h"
#include "fuzz_support.h"
#include "music.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    musicInstalled = 0;
    runningStatus = 0;
    writeFuzzFile("F.CMF", data, size);
    if (loadSongFile("F.CMF") != 1) return;
    if (startCmfSong(musicBuffer, musicSongBytes) != 0) return;
    for (int tick = 0; tick < 3000 && musicInstalled; ++tick) musicTimerInterrupt();
    stopMusicTimer();
}
