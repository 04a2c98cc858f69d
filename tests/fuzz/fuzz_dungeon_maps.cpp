// "RDUN.DAT", the level maps, of any length, read by a new game on our data set; then
// each level's monster map built and views drawn on the start level and on one more: from
// the start facing every way, and from places the map file's spare bytes pick (the game
// never reads them, so they are free to steer the harness).
#include "fuzz_game_support.h"
#include "game_state.h"
#include "levels.h"
#include "view_cells.h"

namespace {

constexpr size_t SPARE_AT = MAP_CELLS * LEVEL_COUNT;
constexpr int PICKED_VIEWS = 4;

uint8_t spare(const uint8_t* data, size_t size, size_t k) {
    return SPARE_AT + k < size ? data[SPARE_AT + k] : 0;
}

void drawPickedViews(const uint8_t* data, size_t size, size_t first) {
    for (int v = 0; v < PICKED_VIEWS; ++v) {
        const size_t at = first + 3 * size_t(v);
        const int walkable = LAST_WALKABLE_CELL - FIRST_WALKABLE_CELL + 1;
        const int16_t cell = int16_t(FIRST_WALKABLE_CELL +
                                     (spare(data, size, at) | spare(data, size, at + 1) << 8) % walkable);
        drawFuzzView(cell, uint8_t(1 + spare(data, size, at + 2) % 4));
    }
}

}   // namespace

void fuzzOne(const uint8_t* data, size_t size) {
    useFuzzDataSet();
    writeFuzzFile("RDUN.DAT", data, size);
    if (!startFuzzGame()) return;
    for (int16_t level = 0; level < int16_t(LEVEL_COUNT); ++level)
        buildMonsterMap(level);
    buildMonsterMap(currentLevel);
    for (uint8_t facing = 1; facing <= 4; ++facing)
        drawFuzzView(START_CELL, facing);
    drawPickedViews(data, size, 0);
    changeLevel(uint8_t(spare(data, size, 3 * PICKED_VIEWS) % LEVEL_COUNT));
    drawPickedViews(data, size, 3 * PICKED_VIEWS + 1);
}
