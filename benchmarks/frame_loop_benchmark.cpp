// What one pass of the game's frame loop costs on the host while the party walks a ring
// through a level full of moving monsters with every projectile slot in flight: the
// world, the view into buffer 5 and the overlays, the cursor and the input, without the
// host's presentation. Budget: 150 us per pass in a Release build.
#include <benchmark/benchmark.h>

#include <cstring>

#include "address_space.h"
#include "ems_fixture.h"
#include "cell_values.h"
#include "ems_store.h"
#include "frame_loop.h"
#include "game_state.h"
#include "host.h"
#include "keyboard.h"
#include "machine.h"
#include "screen_buffers.h"
#include "view_cells.h"

namespace {

constexpr int16_t cellAt(int row, int column) { return int16_t(row * 30 + column); }
constexpr int RING_FIRST = 10, RING_LAST = 17;   // the party's square of rows and columns
constexpr int16_t SHOT_TYPE = 1;

bool onRing(int row, int column) {
    const bool rows = row >= RING_FIRST && row <= RING_LAST, columns = column >= RING_FIRST && column <= RING_LAST;
    return (rows && (column == RING_FIRST || column == RING_LAST)) || (columns && (row == RING_FIRST || row == RING_LAST));
}

// One open room over the whole level. The ring is a false pit, which the party walks and
// monsters never enter, so no step is ever refused; a monster on every third other cell.
void busyLevel() {
    installHost(nullptr);
    machineReset();
    resetGameState();
    screenPointer = FarPtr{VGA_SEGMENT, 0};
    initEms();
    emsReady = 1;
    for (uint8_t b = 1; b <= 4; ++b) {
        uint8_t* p = bufferPlane(b);
        for (int i = 0; i < SCREEN_BYTES; ++i) p[i] = uint8_t(i % 7 == 0 ? 0 : 1 + i % 200);
    }
    for (uint8_t slot = 0; slot < 34; ++slot) spritePage(slot);

    currentLevel = 5;
    std::memset(levelMap, cell::WALL, sizeof levelMap);
    int16_t record = 1;
    for (int row = 1; row < 29; ++row)
        for (int column = 1; column < 29; ++column) {
            const int16_t c = cellAt(row, column);
            if (onRing(row, column)) {
                levelMap[c] = cell::FALSE_PIT;
                continue;
            }
            levelMap[c] = 0;
            if ((row + column) % 3 != 0 || record >= int16_t(MONSTER_RECORD_COUNT)) continue;
            monsters[record] = MonsterRecord{5, c, 0, 30000, SHOT_TYPE, int16_t(record % 2), int16_t(record % 3 == 0), 0};
            monsterMap[c] = record++;
        }
    partyCell = cellAt(RING_LAST, RING_FIRST);
    partyFacing = 2;
    computeViewCells();
}

// Every slot flies: the used ones are refilled as they land, across the room.
void keepProjectilesFlying() {
    for (int k = 0; k < PROJECTILE_SLOTS; ++k) {
        Projectile& p = projectiles[k];
        if (p.cell != 0) continue;
        const int row = 1 + (k * 7) % 28;
        p = Projectile{cellAt(row, 1), 3, 0, 28, SHOT_TYPE, 0, 0, 0};
    }
}

void keepPartyAlive() {
    for (PartyMember& m : partyMembers) {
        m.hitPoints = 30000;
        m.food = 100;
        m.water = 100;
    }
}

// Forward along the ring and right at its corners (or where a monster stands in the
// way), round and round; each key is followed by a pass without one, as the key latch
// wants.
const char* keyForPass(uint64_t pass) {
    if (pass % 2 == 1) return nullptr;
    const int16_t ahead = viewCells[SLOT_AHEAD];
    return onRing(ahead / 30, ahead % 30) && monsterMap[ahead] == 0 ? "up" : "right";
}

void BM_FramePassWalkingThroughABusyLevel(benchmark::State& state) {
    busyLevel();
    uint64_t pass = 0;
    for (auto _ : state) {
        if (const char* name = keyForPass(pass++)) {
            PcKey key;
            if (pcKeyByName(name, key)) keyboardHostPress(key);
        }
        keepProjectilesFlying();
        keepPartyAlive();
        if (!runFramePass()) state.SkipWithError("the game ended");
        benchmark::DoNotOptimize(bufferPlane(5));
        benchmark::ClobberMemory();
    }
    int flying = 0, onMap = 0;
    for (const Projectile& p : projectiles) flying += p.cell != 0;
    for (int16_t k : monsterMap) onMap += k > 0;
    state.counters["projectiles"] = flying;
    state.counters["monsters"] = onMap;
    state.counters["on_ring"] = onRing(partyCell / 30, partyCell % 30);
}
BENCHMARK(BM_FramePassWalkingThroughABusyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
