// "RMON.DAT", the monster records, of any length, read by a new game on our data set;
// then every level's monster map built and the view drawn from beside the first living
// monsters of the start level, facing them.
#include "fuzz_game_support.h"
#include "game_state.h"
#include "levels.h"

void fuzzOne(const uint8_t* data, size_t size) {
    useFuzzDataSet();
    writeFuzzFile("RMON.DAT", data, size);
    if (!startFuzzGame()) return;
    for (int16_t level = 0; level < int16_t(LEVEL_COUNT); ++level)
        buildMonsterMap(level);
    buildMonsterMap(currentLevel);
    constexpr int VIEWS = 4;
    int drawn = 0;
    for (int16_t cell = 0; cell < int16_t(MAP_CELLS) && drawn < VIEWS; ++cell) {
        if (monsterMap[cell] <= 0) continue;
        const bool fromSouth = cell + int16_t(MAP_WIDTH) <= LAST_WALKABLE_CELL;
        drawFuzzView(int16_t(fromSouth ? cell + int16_t(MAP_WIDTH) : cell - int16_t(MAP_WIDTH)),
                     fromSouth ? 2 : 4);
        ++drawn;
    }
}
