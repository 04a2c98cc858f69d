// What one frame of the first-person view costs on the host: drawDungeonView on a busy
// place (monsters at every depth, walls with fixtures, items, an open door, projectiles
// and the alternate floor), to stay under 50 us in a Release build.
#include <benchmark/benchmark.h>

#include <cstring>

#include "address_space.h"
#include "ems_fixture.h"
#include "ems_store.h"
#include "game_state.h"
#include "host.h"
#include "machine.h"
#include "screen_buffers.h"
#include "view_cells.h"
#include "view_monsters.h"
#include "view_renderer.h"

namespace {

void busyPlace() {
    installHost(nullptr);
    machineReset();
    resetGameState();
    screenPointer = FarPtr{VGA_SEGMENT, 0};
    initEms();
    for (uint8_t b = 1; b <= 4; ++b) {
        uint8_t* p = bufferPlane(b);
        for (int i = 0; i < SCREEN_BYTES; ++i) p[i] = uint8_t(i % 7 == 0 ? 0 : 1 + i % 200);
    }
    for (uint8_t slot : {0, 1, 21, 22}) spritePage(slot);
    for (uint8_t slot : {2, 3, 4, 5, 6, 7, 20}) std::memset(emsPage(slot), 5, 16000);
    std::memset(emsPage(23), 6, 16000);

    partyCell = 338;
    partyFacing = 2;
    auto cellOf = [](int slot) {
        const int a = 4 - slot / 5, r = slot % 5 - 2;
        return int16_t(partyCell - 30 * a + r);
    };
    for (int slot : {5, 9, 10, 14, 23}) levelMap[cellOf(slot)] = 150;
    levelMap[cellOf(21)] = 182;
    levelMap[cellOf(7)] = 111;
    levelMap[cellOf(12)] = 134;
    levelMap[cellOf(22)] = 111;
    int16_t record = 1;
    for (int slot : {6, 7, 8, 11, 12, 13, 16, 17, 18}) {
        monsters[record] = MonsterRecord{5, cellOf(slot), 0, 10, 1, int16_t(record % 2), 0, int16_t(record % 4)};
        monsterMap[cellOf(slot)] = record++;
        cellHasItems[cellOf(slot)] = 1;
    }
    cellHasItems[cellOf(22)] = 1;
    int k = 0;
    for (int slot : {2, 7, 12, 17, 16, 18, 22, 21})
        projectiles[k++] = Projectile{cellOf(slot), 1, 0, 5, int16_t(k % 2 ? 1 : 10), 0, 0, 0};
    stepFrameCounter = 1;
    monsterAttackThreshold = 9999;   // nobody attacks: every frame draws the same
    computeViewCells();
}

void BM_DrawDungeonViewBusy(benchmark::State& state) {
    busyPlace();
    for (auto _ : state) {
        drawDungeonView();
        benchmark::DoNotOptimize(bufferPlane(5));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawDungeonViewBusy)->Unit(benchmark::kMicrosecond);

}  // namespace
