// "RACT" n ".DUN", a level's event records, of any length, read by a new game on our data
// set as the start level's table; then every record's event run once, on a small walled
// map with the party at the start, as the game runs it for its trigger cell. The screens
// the events open are answered by a stream of clicks on both answer rows and of keys;
// one that waits for more ends the input.
#include <cstring>
#include <string>

#include "cell_events.h"
#include "cell_values.h"
#include "fuzz_game_support.h"
#include "game_state.h"
#include "view_cells.h"

namespace {

constexpr int ANSWER_ROUNDS = 30;

// Floor in rows and columns 8..14, walls everywhere else.
void useSmallMap() {
    std::memset(levelMap, cell::WALL, sizeof levelMap);
    for (size_t row = 8; row <= 14; ++row)
        for (size_t column = 8; column <= 14; ++column)
            levelMap[row * MAP_WIDTH + column] = cell::FLOOR;
}

std::string answers() {
    std::string script;
    for (int k = 0; k < ANSWER_ROUNDS; ++k)
        script.append("+100 click 160 140\n+150 click 160 156\n+150 key enter\n+50 key esc\n");
    return script;
}

}   // namespace

void fuzzOne(const uint8_t* data, size_t size) {
    useFuzzDataSet();
    writeFuzzFile("RACT5.DUN", data, size);
    if (!startFuzzGame()) return;
    useSmallMap();
    std::memset(monsterMap, 0, sizeof monsterMap);
    partyCell = START_CELL;
    partyFacing = START_FACING;
    computeViewCells();
    static const std::string script = answers();
    giveFuzzInput(script);
    // Each level's table is a seed; the game runs a record only while its level is the
    // current one, so the party stands on the record's level for it.
    for (const EventRecord& record : levelEvents) {
        if (record.level < 0 || record.level >= int16_t(LEVEL_COUNT)) continue;
        currentLevel = uint8_t(record.level);
        runCellEvent(currentLevel, record.cell);
    }
}
