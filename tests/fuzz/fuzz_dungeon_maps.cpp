// "RDUN.DAT", the level maps, of any length; then each level's monster map built.
#include "data_files.h"
#include "fuzz_game_support.h"
#include "levels.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzGame();
    writeFuzzFile("RDUN.DAT", data, size);
    loadDungeonMaps("RDUN.DAT");
    for (int16_t level = 0; level < int16_t(LEVEL_COUNT); ++level) buildMonsterMap(level);
}
