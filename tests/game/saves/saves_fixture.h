// What the save-game, options-box and game-over tests share: a machine with EMS ready
// and a directory of its own, a running game with every saved field set to varied
// values in range, the state as the save file's bytes, and small coded pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data_files.h"
#include "ems_store.h"
#include "game_state.h"
#include "item_classes.h"
#include "record_ranges.h"
#include "machine_fixture.h"
#include "mouse.h"
#include "program_run.h"
#include "save_game.h"
#include "view_cells.h"
#include "work_dir.h"

inline std::vector<uint8_t> encodedGame() {
    std::vector<uint8_t> image(SAVE_GAME_SIZE);
    encodeSaveGame(image.data());
    return image;
}

// A ".QXB" picture of w x h pixels at (0, 0) with pixel(x, y) below 0C0h, coded one byte a pixel.
template <typename Pixel>
void writeCodedPicture(const std::string& name, int w, int h, Pixel pixel) {
    std::vector<uint8_t> bytes(128, 0);
    bytes[0] = 10;
    bytes[1] = 5;
    bytes[2] = 1;
    bytes[3] = 8;
    bytes[8] = uint8_t((w - 1) & 0xFF);
    bytes[9] = uint8_t((w - 1) >> 8);
    bytes[10] = uint8_t((h - 1) & 0xFF);
    bytes[11] = uint8_t((h - 1) >> 8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) bytes.push_back(uint8_t(pixel(x, y)));
    writeBytes(name, bytes);
}

class SavesTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        resetGameState();
        ASSERT_EQ(initEms(), 1);
        resetMouse();
    }

    // A game in play; `seed` varies every value so two games differ in every block.
    static void makeGame(uint32_t seed) {
        uint32_t state = seed * 2654435761u + 1;
        auto next = [&](uint32_t n) {
            state = state * 1103515245u + 12345u;
            return int16_t((state >> 8) % n);
        };
        for (uint8_t& slot : inventory) slot = uint8_t(next(256));
        stepCounter = next(30000);
        partyCell = int16_t(FIRST_WALKABLE_CELL + next(LAST_WALKABLE_CELL - FIRST_WALKABLE_CELL + 1));
        partyFacing = uint8_t(1 + next(4));
        currentLevel = uint8_t(next(16));
        fixtureFacing = uint8_t(next(5));
        heldItem = next(300);
        heldItemIcon = next(96);
        const uint8_t slots[3] = {8, 13, 14};
        for (int m = 0; m < 3; ++m) {
            PartyMember& p = partyMembers[m];
            p = {};
            p.gender = uint8_t(next(2));
            std::snprintf(p.name, sizeof p.name, "HELD%u", unsigned(seed % 100 + uint32_t(m)));
            p.portrait = uint8_t(next(6));
            p.portraitSlot = uint8_t(slots[(uint32_t(m) + seed) % 3]);
            p.faceX = int16_t(32 * next(9));
            p.faceTimer = next(50);
            for (uint8_t& e : p.equipment) e = uint8_t(next(256));
            p.hitPoints = next(200);
            p.maxHitPoints = int16_t(p.hitPoints + 10);
            p.magicEnergy = next(100);
            p.maxMagicEnergy = 120;
            p.defence = next(40);
            p.attack = next(40);
            p.level = uint8_t(1 + next(17));
            p.food = uint8_t(next(101));
            p.water = uint8_t(next(101));
            p.poison = next(3);
            p.disease = next(3);
            p.cooldown = uint8_t(next(100));
            p.experience = int32_t(next(30000)) * 1000 + 7;
            for (int k = 1; k < 16; ++k) p.spells[k] = uint8_t(next(16));
            p.selectedSpell = uint8_t(next(16));
            p.teleportLevel = uint8_t(next(16));
            p.teleportCell = next(900);
            p.teleportScenes[0] = uint8_t(next(256));
            p.teleportScenes[1] = uint8_t(next(256));
        }
        for (uint8_t& v : levelMap) v = uint8_t(next(256));
        for (int16_t& k : monsterMap) k = next(500);
        for (uint8_t& v : cellHasItems) v = uint8_t(next(2));
        for (uint8_t& v : automapFlags) v = uint8_t(next(2));
        for (uint8_t& v : automapStore) v = uint8_t(next(2));
        for (uint8_t& v : dungeonMaps) v = uint8_t(next(256));
        for (Projectile& p : projectiles)
            p = {next(900), next(5), next(3), next(8), next(12), next(300), next(9), next(4)};
        // A thrown item in flight keeps its carried cell until it lands.
        projectiles[0] = {int16_t(partyCell + 1), partyFacing, 1, 7, 10, 77, 0, 0};
        for (MonsterRecord& m : monsters)
            m = {next(16), next(900), next(3), next(300), next(12), next(2), next(2), next(4)};
        for (int k = 0; k < 300; ++k) {
            if (k == 77) continue;
            items[k] = {next(16), next(4) == 0 ? CARRIED_CELL : next(900), next(96), next(100), next(21), next(50)};
            if (items[k].itemClass == ITEM_CLASS_SCROLL) items[k].value %= SPELL_COUNT;
        }
        items[77] = {int16_t(currentLevel), CARRIED_CELL, 12, 3, 10, 5};
        for (uint8_t& v : sceneSlotPictures) v = uint8_t(next(256));
        // The running game has looked around its cell, as every frame does.
        computeViewCells();
    }

    WorkDir dir{std::string("game-saves-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};
