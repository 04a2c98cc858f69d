// "RPGSOU.INF" as the intro reads it, and its values marked on the set-up screen.
#include "fuzz_support.h"
#include "sound_settings.h"
#include "sound_setup.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    writeFuzzFile("RPGSOU.INF", data, size);
    readSoundSettings();
    drawSoundSetupMarks(1);
}
