// A small dungeon for the world's tests: a fresh machine with the EMS store ready, the
// game's state at power-on, a level of walls to carve corridors into, three living
// members and a fixed seed, so every roll of a case is the same on every run.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "cell_values.h"
#include "dos.h"
#include "ems_store.h"
#include "game_state.h"
#include "machine_fixture.h"
#include "random.h"

constexpr uint32_t WORLD_SEED = 1234;
constexpr int16_t MEMBER_HIT_POINTS = 1000;
constexpr uint8_t TEST_PORTRAIT_SLOT = 13;

constexpr int16_t cellAt(int row, int column) { return int16_t(row * int(MAP_WIDTH) + column); }

class WorldTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        resetGameState();
        ASSERT_EQ(initEms(), 1);
        std::memset(levelMap, cell::WALL, sizeof levelMap);
        currentLevel = 3;
        for (PartyMember& m : partyMembers) {
            m.hitPoints = m.maxHitPoints = MEMBER_HIT_POINTS;
            m.magicEnergy = m.maxMagicEnergy = 50;
            m.level = 1;
            m.portraitSlot = TEST_PORTRAIT_SLOT;
        }
        dosSrand(WORLD_SEED);
    }

    static void carveRow(int row, int fromColumn, int toColumn, uint8_t value = cell::FLOOR) {
        for (int c = fromColumn; c <= toColumn; ++c) levelMap[cellAt(row, c)] = value;
    }
    static void carveColumn(int column, int fromRow, int toRow, uint8_t value = cell::FLOOR) {
        for (int r = fromRow; r <= toRow; ++r) levelMap[cellAt(r, column)] = value;
    }

    // A living monster of record k on the cell.
    static void placeMonster(int16_t k, int16_t at, int16_t hitPoints = 100) {
        monsters[k].level = currentLevel;
        monsters[k].cell = at;
        monsters[k].hitPoints = hitPoints;
        monsterMap[at] = k;
    }

    // The value the generator's next draws will give, without using them up.
    template <typename Draws>
    static auto peekRolls(Draws draws) {
        const uint32_t seed = nextSeed();
        dosSrand(seed);
        auto result = draws();
        dosSrand(seed);
        return result;
    }

    // Reseeds from the run's own sequence so that the next draws can be foreseen.
    static uint32_t nextSeed() { return uint32_t(dosRand()) + 1; }

    // Reseeds so that the next draw of randomBelow(1000), a monster's move roll, lies in
    // lo..hi.
    static void seedMoveRoll(int16_t lo, int16_t hi) {
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            dosSrand(seed);
            const int16_t roll = randomBelow(1000);
            if (roll < lo || roll > hi) continue;
            dosSrand(seed);
            return;
        }
        FAIL() << "no seed gives a roll in " << lo << ".." << hi;
    }
};
