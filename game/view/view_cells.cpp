// The view snapshot. The offsets are built from each slot's place (cells ahead, cells
// to the right) and the facing's two steps, so the four facings cannot disagree.
#include "view_cells.h"

#include "game_state.h"

int16_t viewCells[VIEW_SLOTS];
int16_t viewValues[VIEW_SLOTS];
int16_t viewMonsters[VIEW_SLOTS];

namespace {

struct SlotPlace {
    int8_t ahead;   // negative: behind
    int8_t right;   // negative: to the left
};

constexpr SlotPlace slotPlace(int slot) {
    if (slot < 40) return {int8_t(4 - slot / 5), int8_t(slot % 5 - 2)};
    constexpr SlotPlace extra[10] = {{4, -3}, {4, 3}, {5, 0}, {0, -3}, {0, 3}, {-4, 0}, {-5, 0}, {1, -3}, {1, 3}, {0, 0}};
    return extra[slot - 40];
}

// One step in each facing: 1 west, 2 north, 3 east, 4 south.
constexpr int16_t STEP[5] = {0, -1, -int16_t(MAP_WIDTH), 1, int16_t(MAP_WIDTH)};

constexpr int rightOf(int facing) { return facing == 4 ? 1 : facing + 1; }

struct Deltas {
    int16_t table[5][VIEW_SLOTS] = {};
    constexpr Deltas() {
        for (int f = 1; f <= 4; ++f)
            for (int s = 0; s < VIEW_SLOTS; ++s) {
                const SlotPlace p = slotPlace(s);
                table[f][s] = int16_t(p.ahead * STEP[f] + p.right * STEP[rightOf(f)]);
            }
    }
};
constexpr Deltas DELTAS;
static_assert(DELTAS.table[4][48] == 27 && DELTAS.table[3][0] == -56 && DELTAS.table[1][40] == 86);

constexpr int EXPLORED_SLOTS[] = {SLOT_AHEAD, SLOT_LEFT, SLOT_PARTY, SLOT_RIGHT, SLOT_BEHIND};

}  // namespace

int16_t viewDelta(uint8_t facing, int slot) { return DELTAS.table[facing][slot]; }

void computeViewCells() {
    // A facing outside 1..4 (only a damaged save could bring one) sees as north.
    const uint8_t facing = partyFacing >= 1 && partyFacing <= 4 ? partyFacing : 2;
    for (int s = 0; s < VIEW_SLOTS; ++s) {
        int cell = partyCell + viewDelta(facing, s);
        if (cell < 0 || cell >= int(MAP_CELLS)) cell = 0;
        viewCells[s] = int16_t(cell);
        viewValues[s] = levelMap[cell];
        viewMonsters[s] = monsterMap[cell];
    }
    for (int s : EXPLORED_SLOTS) automapFlags[viewCells[s]] = 1;
}
