// "RPGSOU.INF" as the game reads it: the card set up at the port and line it names.
#include "fuzz_game_support.h"
#include "sound_effects.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzGame();
    writeFuzzFile("RPGSOU.INF", data, size);
    initSoundEffects();
    shutdownSoundEffects();
}
