// "RGEG.DAT", the item records and names, of any length.
#include "data_files.h"
#include "fuzz_game_support.h"
#include "game_state.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzGame();
    writeFuzzFile("RGEG.DAT", data, size);
    loadItemTable("RGEG.DAT");
}
