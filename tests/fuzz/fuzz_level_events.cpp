// "RACT" n ".DUN", a level's event records, of any length.
#include "data_files.h"
#include "fuzz_game_support.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzGame();
    writeFuzzFile("RACT0.DUN", data, size);
    loadLevelEvents("RACT0.DUN");
}
