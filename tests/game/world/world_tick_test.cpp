// The world tick of modal screens and the death burst that runs on it: projectiles at
// their own pace of one step in three, the cooldown covers, the status line that stays,
// the monster schedule with the weaker side attack, and the burst's seven waves with
// the level-up message after them.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "death_burst.h"
#include "ems_slots.h"
#include "font.h"
#include "projectiles.h"
#include "screen_buffers.h"
#include "view_cells.h"
#include "world_fixture.h"
#include "world_tick.h"

namespace {

// Calls advanceWorldTick and showMonsterDeath directly, then reads the game's globals and single
// pixels of buffer 5, where the view is drawn. The party stands at the south end of a corridor in
// column 10 and faces along it, so projectiles and monsters ahead of it are on floor. The base
// SetUp has to run first, because it fills the map with the walls the corridor is carved from. The
// burst tests reuse this corridor and add marked sprite frames, so one pixel tells which frame was
// drawn where.
constexpr int16_t PARTY = cellAt(20, 10);
constexpr uint8_t NORTH = 2;

class WorldTickTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        carveColumn(10, 10, 20);
        partyCell = PARTY;
        partyFacing = NORTH;
    }

    static uint8_t pixel(ScreenBufferId buffer, int x, int y) { return bufferPlane(buffer)[y * SCREEN_WIDTH + x]; }
};

TEST_F(WorldTickTest, ThreeTicksMoveProjectilesOnceWhateverTheFrameLoopsDivider) {
    // Any value but 3 serves here: a tick that followed this divider would miss the expected
    // cells.
    projectileStepDivider = 7;
    spawnProjectile(PARTY, NORTH, 1, 5, 1, 0);
    for (int tick = 1; tick <= 9; ++tick) {
        advanceWorldTick();
        // The integer division counts the moves made: ticks 1 and 2 leave the projectile on PARTY,
        // ticks 3 to 5 have it one row (30 cells) north, and tick 9 three rows.
        EXPECT_EQ(projectiles[0].cell, PARTY - 30 * (tick / 3)) << "tick " << tick;
    }
}

TEST_F(WorldTickTest, ACooldownCoverIsDrawnInTheTickItRunsOutAndNotAfter) {
    uint8_t* kit = bufferPlane(2);
    // The cover picture is 20 by 32 pixels at (300, 59) of buffer 2; colour 77 marks it.
    for (int y = 59; y < 59 + 32; ++y) std::memset(kit + y * SCREEN_WIDTH + 300, 77, 20);
    partyMembers[0].cooldown = 1;
    partyMembers[2].cooldown = 5;
    advanceWorldTick();
    EXPECT_EQ(partyMembers[0].cooldown, 0);
    EXPECT_EQ(partyMembers[2].cooldown, 4);
    // Covers lie 75 pixels apart from x 54: member 0 at 54, member 1 at 129, member 2 at 204.
    // Member 0 goes from 1 to 0 in this tick and is still covered; member 1 had no cooldown and
    // stays bare.
    EXPECT_EQ(pixel(5, 54, 144), 77);
    EXPECT_EQ(pixel(5, 129, 144), 0);
    EXPECT_EQ(pixel(5, 204 + 19, 144 + 31), 77);
    advanceWorldTick();
    EXPECT_EQ(pixel(5, 54, 144), 0);
    EXPECT_EQ(pixel(5, 204, 144), 77);
}

TEST_F(WorldTickTest, TheStatusLineStaysForTheWholeScreenAndItsTimerStands) {
    for (int row = 0; row < FONT_HEIGHT; ++row) fontBitmap['A' * FONT_HEIGHT + row] = 0x1F;
    std::strcpy(statusText, "A");
    statusTextTimer = 2;
    for (int tick = 0; tick < 40; ++tick) advanceWorldTick();
    // Forty ticks would have used up a timer of 2. The text goes once the timer is set to 0 from
    // outside and another tick redraws the view.
    EXPECT_EQ(statusTextTimer, 2);
    EXPECT_EQ(pixel(5, 5, 126), 31);
    statusTextTimer = 0;
    advanceWorldTick();
    EXPECT_EQ(pixel(5, 5, 126), 0);
}

TEST_F(WorldTickTest, AMonsterKilledInATickLeavesTheMapAtOnceAndItsBurstWaitsForTheFrameLoop) {
    placeMonster(8, int16_t(PARTY - 60), 1);
    spawnProjectile(PARTY, NORTH, 1, 5, 1, 0);
    // The projectile enters the monster's cell, two rows ahead, with its second move on tick 6,
    // and one hit point is too few to survive the hit.
    for (int tick = 0; tick < 6; ++tick) advanceWorldTick();
    EXPECT_EQ(monsterMap[PARTY - 60], 0);
    // The tick leaves this flag set; showMonsterDeath is what clears it.
    EXPECT_EQ(monsterKilled, 1);
    EXPECT_EQ(viewMonsters[SLOT_TWO_AHEAD], 0);
}

TEST_F(WorldTickTest, EveryTickIsAScheduleStepWithTheWeakerSideAttack) {
    levelMap[PARTY - 1] = cell::FLOOR;   // the cell on the left
    placeMonster(5, int16_t(PARTY - 1));
    std::set<int16_t> damages;
    int16_t hitPoints = partyMembers[0].hitPoints;
    for (int tick = 1; tick <= 71 * 30; ++tick) {
        advanceWorldTick();
        if (tick < 71) {
            EXPECT_EQ(monsterTick, tick);
        }
        // Damage is taken as the change from one tick to the next. A gain in hit points would
        // enter the set as a negative number and fail the lower bound.
        if (partyMembers[0].hitPoints != hitPoints) damages.insert(int16_t(hitPoints - partyMembers[0].hitPoints));
        hitPoints = partyMembers[0].hitPoints;
    }
    ASSERT_FALSE(damages.empty());
    // The set is ordered, so its first and last elements are the smallest and largest damage seen.
    EXPECT_GE(*damages.begin(), 3);
    EXPECT_LE(*damages.rbegin(), 10);
    EXPECT_EQ(partyMembers[1].hitPoints, MEMBER_HIT_POINTS);
}

// Entry wave - 1 holds the sprite count, then frame, x and y of each sprite. The middle sprite at
// (100, 40) has frame wave - 1.
const BurstWave WAVES[DEATH_BURST_WAVES] = {
    {1, {{0, 100, 40}}},
    {3, {{1, 100, 40}, {0, 90, 40}, {0, 110, 40}}},
    {5, {{2, 100, 40}, {2, 95, 36}, {2, 105, 44}, {1, 82, 39}, {1, 118, 41}}},
    {5, {{3, 100, 40}, {3, 93, 32}, {3, 107, 48}, {2, 70, 38}, {2, 130, 42}}},
    {5, {{4, 100, 40}, {4, 91, 25}, {4, 109, 55}, {3, 53, 37}, {3, 147, 43}}},
    {5, {{5, 100, 40}, {5, 89, 20}, {5, 111, 60}, {4, 30, 36}, {4, 170, 44}}},
    {3, {{6, 100, 40}, {5, 0, 35}, {5, 200, 45}}},
};

TEST_F(WorldTickTest, EachBurstWaveDrawsItsSpritesAtTheirPlaces) {
    for (int wave = 1; wave <= DEATH_BURST_WAVES; ++wave) {
        SCOPED_TRACE(testing::Message() << "wave " << wave);
        const BurstWave got = deathBurstWave(wave);
        const BurstWave& want = WAVES[wave - 1];
        ASSERT_EQ(got.count, want.count);
        for (int s = 0; s < want.count; ++s) {
            EXPECT_EQ(got.sprites[s].frame, want.sprites[s].frame) << "sprite " << s;
            EXPECT_EQ(got.sprites[s].x, want.sprites[s].x) << "sprite " << s;
            EXPECT_EQ(got.sprites[s].y, want.sprites[s].y) << "sprite " << s;
        }
    }
    // Numbers outside 1 to 7 give an empty wave.
    EXPECT_EQ(deathBurstWave(0).count, 0);
    EXPECT_EQ(deathBurstWave(8).count, 0);
}

class DeathBurstTest : public WorldTickTest {
protected:
    // Each burst frame k marked by colour 200 + k in its top left pixel.
    static void markBurstFrames() {
        // The slot must be mapped before the write, which reaches its store through the page
        // window.
        mapEmsPage(DEATH_BURST_SLOT, EMS_LOAD_PAGE);
        uint8_t* page = memoryAt(FarPtr{physicalPageSegment(EMS_LOAD_PAGE), 0});
        std::memset(page, 0, EMS_PIECE_SIZE);
        // Frames lie side by side, 32 pixels wide, so frame 3 has its corner at offset 96 and gets
        // colour 203.
        for (int k = 0; k < 7; ++k) page[32 * k] = uint8_t(200 + k);
    }
};

TEST_F(DeathBurstTest, SevenWorldTicksEndOnTheLastWaveOnScreen) {
    markBurstFrames();
    monsterKilled = 1;
    showMonsterDeath();
    EXPECT_EQ(monsterKilled, 0);
    EXPECT_EQ(monsterTick, 7);
    const uint8_t* screen = memoryAt(screenPointer);
    EXPECT_EQ(std::memcmp(screen, bufferPlane(5), SCREEN_BYTES), 0);
    // Only the seventh wave is left: the world tick redrew the view under every wave.
    int marks = 0;
    for (int at = 0; at < int(SCREEN_BYTES); ++at) marks += bufferPlane(5)[at] >= 200;
    // Wave 7 has three sprites, one of frame 6 and two of frame 5, hence one pixel of 206 and two
    // of 205. A mark left from an earlier wave would raise the count.
    EXPECT_EQ(marks, 3);
    EXPECT_EQ(pixel(5, 100, 40), 206);
    EXPECT_EQ(pixel(5, 0, 35), 205);
    EXPECT_EQ(pixel(5, 200, 45), 205);
    EXPECT_EQ(statusTextTimer, 0);
}

TEST_F(DeathBurstTest, AnyMemberRisingShowsTheLevelUpAndEveryMemberIsChecked) {
    markBurstFrames();
    partyMembers[0].experience = 1001;
    partyMembers[2].experience = 2001;
    // A member without hit points still rises, and member 0 rising first does not end the check.
    partyMembers[2].hitPoints = 0;
    showMonsterDeath();
    EXPECT_EQ(partyMembers[0].level, 2);
    EXPECT_EQ(partyMembers[1].level, 1);
    EXPECT_EQ(partyMembers[2].level, 2);
    EXPECT_EQ(std::string(statusText), LEVEL_UP_TEXT);
    // The literal pins the wording itself, which the comparison with the constant cannot do.
    EXPECT_EQ(std::string(statusText), "LEVELAUFSTIEG !");
    EXPECT_EQ(statusTextTimer, 50);
}

}  // namespace
