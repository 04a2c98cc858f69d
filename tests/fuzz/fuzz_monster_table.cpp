// "RMON.DAT", the monster records, of any length.
#include "data_files.h"
#include "fuzz_game_support.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzGame();
    writeFuzzFile("RMON.DAT", data, size);
    loadMonsterTable("RMON.DAT");
}
