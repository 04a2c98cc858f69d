// The start-up and the new game run step by step in a machine, on a small data set
// built here: the state the new game leaves (level, cell, facing, food and water, the
// members reset and their combat values), the processor tuning, the whole slot plan in
// EMS, the panel drawn, and a start-up without EMS that touches nothing else.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data_files.h"
#include "dos.h"
#include "ems_driver.h"
#include "ems_slots.h"
#include "game_main.h"
#include "game_tables.h"
#include "game_test_support.h"
#include "party_file.h"
#include "party_panel.h"
#include "sample_card.h"
#include "sound_files.h"

namespace {

// Builds a small data set with recognisable contents, runs the start-up and the new game on it,
// and compares the resulting globals, EMS slots and screen buffer with what was written. SetUp
// writes the files, startUp() brings the machine up, and startNewGame() then loads the party and
// the level. The files are filled with patternBytes under a salt of their own kind and number, so
// a test can generate the expected bytes again instead of keeping them. Changing a salt or a file
// length in SetUp means changing it in the tests too.
constexpr size_t REV_HEADER = 26;

std::vector<uint8_t> revFile(size_t bytes, unsigned salt) {
    // The header bytes are overwritten so that they stand apart from the pattern: a loader that
    // skips too few of them puts 0xEE at the start of the EMS slot. `bytes` must be at least
    // REV_HEADER.
    std::vector<uint8_t> file = patternBytes(bytes, salt);
    for (size_t i = 0; i < REV_HEADER; ++i) file[i] = 0xEE;
    return file;
}

// Each file has a length of its own, 3000 for R0 up to 3900 for RPG9, so a sample in the wrong
// slot also shows in sampleLengths.
size_t sampleFileBytes(int index) { return 3000 + 100 * size_t(index); }

class GameStartTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        data_set::Party party;
        const uint8_t slots[PARTY_SIZE] = {15, 16, 17};
        // The record mixes two kinds of values. Level, attack, equipment, spells, poison, food for
        // the face timer and the like are set to what a new game must not keep, while hit points,
        // teleport cell and portrait slot must come through unchanged and therefore differ from
        // zero.
        for (size_t m = 0; m < PARTY_SIZE; ++m) {
            data_set::PartyMember& p = party[m];
            p.name = "HELD " + std::to_string(m);
            p.portrait = uint8_t(2 * m);
            p.portraitSlot = slots[m];
            p.hitPoints = int16_t(20 + m);
            p.maxHitPoints = 30;
            p.magicEnergy = int16_t(10 * m);
            p.maxMagicEnergy = 30;
            p.faceX = m == 0 ? 30000 : -32;   // a face off the picture
            p.faceTimer = 50;
            p.equipment = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
            p.spells[3] = 4;
            p.selectedSpell = 3;
            p.level = 9, p.attack = 99, p.defence = 99, p.experience = 5000;
            p.poison = 4, p.disease = 2, p.cooldown = 20;
            p.teleportLevel = 3, p.teleportCell = 400;
        }
        writeBytes(PARTY_FILE_NAME, data_set::encodeParty(party));
        for (int n = 0; n < PORTRAIT_COUNT; ++n)
            writeBytes("CHARA" + std::to_string(n) + ".PIC", patternBytes(SCREEN_BYTES, 40 + n));
        for (const ResidentPicture& p : RESIDENT_PICTURES) writeBytes(p.fileName, patternBytes(EMS_PIECE_SIZE, 100 + p.slot));
        for (int n = 1; n <= 9; ++n) writeBytes("RPG" + std::to_string(n) + ".REV", revFile(sampleFileBytes(n), n));
        writeBytes("R0.REV", revFile(sampleFileBytes(0), 0));
        writeBytes("RPGSOU.INF", encodeSoundSettingsRecord({}));

        std::vector<data_set::ItemRecord> items(3);
        items[1] = {5, 100, 3, 0, 10, 40};   // a weapon: the equipment from the file is cleared
        items[2] = {5, 120, 4, 1, 0, 0};
        writeBytes("RGEG.DAT", data_set::encodeItemFile(items, {"NICHTS", "SCHWERT"}));
        // Both monsters stand on cell 339 but on different levels. Only the one of level 5 may
        // enter monsterMap, so the new game test expects 1 there and not 2.
        std::vector<data_set::MonsterRecord> monsters(3);
        monsters[1].level = 5, monsters[1].cell = 339, monsters[1].hitPoints = 10;
        monsters[2].level = 4, monsters[2].cell = 339, monsters[2].hitPoints = 10;
        writeBytes("RMON.DAT", data_set::encodeMonsterFile(monsters));
        std::vector<data_set::LevelMap> levels(LEVEL_COUNT);
        // Cell 308 holds 150 on level 5 alone; level 0 is filled with 9, so loading that map by
        // mistake would be noticed.
        levels[5].fill(0);
        levels[5][308] = 150;
        levels[0].fill(9);
        writeBytes("RDUN.DAT", data_set::encodeDungeonFile(levels));
        data_set::EventRecord event;
        event.level = 5, event.cell = 308, event.kind = 3;
        writeBytes("RACT5.DUN", data_set::encodeLevelEventFile({event}));
    }

    // The tuning and the seed come before setUpMachine(), as the tests rely on both. An ASSERT
    // needs a void function and leaves only this one: after a failed set-up the calling test still
    // runs on.
    static void startUp(uint32_t seed) {
        char program[] = "game", token[] = "Q7R";
        char* argv[] = {program, token, nullptr};
        takeCommandLine(2, argv);
        tuneForProcessor();
        dosSrand(seed);
        ASSERT_TRUE(setUpMachine());
    }
};

TEST_F(GameStartTest, NewGameLeavesThePartyAtTheStartWithEverythingLoaded) {
    // Leftovers of an earlier game, planted before the start: the held item and slot 0 must be
    // cleared, the last slot must keep its 9.
    inventory[INVENTORY_SLOTS - 1] = 9;
    inventory[0] = 4;
    heldItem = 3;
    startUp(1234);
    startNewGame();

    EXPECT_EQ(currentLevel, START_LEVEL);
    EXPECT_EQ(partyCell, 338);
    EXPECT_EQ(partyFacing, 2);
    EXPECT_EQ(heldItem, 0);
    EXPECT_STREQ(statusText, GREETING);
    EXPECT_EQ(statusTextTimer, 80);
    EXPECT_EQ(inventory[0], 0);
    EXPECT_EQ(inventory[INVENTORY_SLOTS - 1], 9) << "slot 299 is never cleared";
    EXPECT_EQ(levelMap[308], 150);
    EXPECT_EQ(monsterMap[339], 1);
    EXPECT_EQ(levelEvents[0].cell, 308);
    EXPECT_EQ(items[1].value, 40);

    const uint8_t slots[PARTY_SIZE] = {15, 16, 17};
    for (size_t m = 0; m < PARTY_SIZE; ++m) {
        SCOPED_TRACE("member " + std::to_string(m));
        const PartyMember& p = partyMembers[m];
        EXPECT_EQ(p.level, 1);
        EXPECT_GE(p.food, 60);
        EXPECT_LE(p.food, 89);
        EXPECT_GE(p.water, 40);
        EXPECT_LE(p.water, 89);
        // Level 1 gives 1 + 6 = 7. The file's 99, or a value worked out before the level was reset
        // from 9, would fail here.
        EXPECT_EQ(p.attack, p.level + 6) << "empty hands";
        EXPECT_EQ(p.defence, 0);
        for (uint8_t e : p.equipment) EXPECT_EQ(e, 0);
        for (uint8_t s : p.spells) EXPECT_EQ(s, 0);
        EXPECT_EQ(p.selectedSpell, 0);
        EXPECT_EQ(p.poison, 0);
        EXPECT_EQ(p.disease, 0);
        EXPECT_EQ(p.experience, 0);
        EXPECT_EQ(p.cooldown, 0);
        EXPECT_EQ(p.faceTimer, 0) << "no timer from the file runs on";
        EXPECT_EQ(p.faceX, 32 * FACE_NORMAL);
        EXPECT_EQ(p.hitPoints, int16_t(20 + m)) << "kept from the file";
        EXPECT_EQ(p.teleportCell, 400);
        EXPECT_EQ(p.portraitSlot, slots[m]);
        // The normal face of the member's own portrait stands in the panel.
        const std::vector<uint8_t> page = patternBytes(SCREEN_BYTES, 40 + p.portrait);
        for (int y = 0; y < FACE_HEIGHT; ++y)
            for (int x = 0; x < FACE_WIDTH; ++x)
                ASSERT_EQ(pixel(4, partyPanelColumns.portraitX[m] + x, PORTRAIT_Y + y), page[y * 320 + 32 + x])
                    << "face pixel " << x << ", " << y;
    }
}

// The old game's projectiles must not land in the fresh item table.
TEST_F(GameStartTest, ANewGameDropsWhatTheOldGameHadInFlight) {
    startUp(1234);
    startNewGame();
    // Set after the first new game, since that loads the item table afresh. Item 2 is now in
    // flight, and the second new game must both put it back on cell 120 and empty the projectile
    // slots.
    items[2].cell = CARRIED_CELL;
    projectiles[0] = {400, 1, 1, 4, 10, 2, 1, 0};   // item 2 thrown
    projectiles[11] = {401, 3, 1, 4, 3, 0, 1, 0};   // a spell missile
    startNewGame();
    EXPECT_EQ(items[2].level, 5);
    EXPECT_EQ(items[2].cell, 120) << "where the item file puts it";
    for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k) EXPECT_EQ(projectiles[k].cell, 0) << "slot " << k;
}

TEST_F(GameStartTest, TheSlotPlanIsFilled) {
    startUp(1);
    startNewGame();
    for (const ResidentPicture& p : RESIDENT_PICTURES)
        EXPECT_EQ(emsSlotBytes(p.slot, EMS_PIECE_SIZE), patternBytes(EMS_PIECE_SIZE, 100 + p.slot))
            << p.fileName << " in slot " << int(p.slot);
    EXPECT_EQ(sceneSlotPictures[0], 50);
    EXPECT_EQ(sceneSlotPictures[1], 1);
    for (size_t m = 0; m < PARTY_SIZE; ++m)
        EXPECT_EQ(emsSlotBytes(partyMembers[m].portraitSlot, EMS_PIECE_SIZE),
                  patternBytes(EMS_PIECE_SIZE, 40 + partyMembers[m].portrait))
            << "portrait of member " << m;
    // Samples: RPG1..8 in 24..31, R0 in 32, RPG9 in 33.
    const int fileOfSlot[SAMPLE_SLOT_COUNT] = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9};
    for (int k = 0; k < SAMPLE_SLOT_COUNT; ++k) {
        SCOPED_TRACE("sample slot " + std::to_string(FIRST_SAMPLE_SLOT + k));
        const size_t bytes = sampleFileBytes(fileOfSlot[k]);
        // The stored length is two less than what follows the header: RPG1 has 3100 bytes, so slot
        // 24 gets length 3072, while 3100 - 26 = 3074 bytes are compared in EMS.
        EXPECT_EQ(sampleLengths[k], bytes - 28);
        const std::vector<uint8_t> file = revFile(bytes, unsigned(fileOfSlot[k]));
        EXPECT_EQ(emsSlotBytes(uint8_t(FIRST_SAMPLE_SLOT + k), bytes - REV_HEADER),
                  std::vector<uint8_t>(file.begin() + REV_HEADER, file.end()));
    }
    EXPECT_EQ(loadedEventSound, 0);
    EXPECT_EQ(soundEnabled, 1);
    EXPECT_EQ(digitalInitResult, 0);
    EXPECT_EQ(musicEnabled, 1);
}

TEST_F(GameStartTest, FastProcessorDoublesTheScheduleAndCooldowns) {
    startUp(1);
    // The figures below hold for this processor type only, so another type stops the test here. No
    // new game is needed, as startUp() has already done the tuning.
    ASSERT_EQ(cpuType, 9);
    const int16_t doubled[MONSTER_SCHEDULE_ENTRIES] = {0, 20, 40, 60, 80, 90, 100, 120, 70, 30, 140};
    for (int k = 0; k < MONSTER_SCHEDULE_ENTRIES; ++k) EXPECT_EQ(monsterSchedule[k], doubled[k]) << k;
    EXPECT_EQ(monsterAttackThreshold, 9900);
    EXPECT_EQ(attackCooldown, 60);
    EXPECT_EQ(spellCooldown, 100);
    EXPECT_EQ(projectileStepDivider, 3);
}

TEST_F(GameStartTest, FoodAndWaterStayInTheirRangesOverManyNewGames) {
    startUp(1);
    // 40 games with three members give 120 rolls each of food and water. The range checks alone
    // would pass with a constant, so the sets count the different values; fixed seeds keep the
    // outcome the same on every run.
    std::set<int> foods, waters;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        dosSrand(seed * 7919);
        startNewGame();
        for (const PartyMember& p : partyMembers) {
            ASSERT_GE(p.food, 60);
            ASSERT_LE(p.food, 89);
            ASSERT_GE(p.water, 40);
            ASSERT_LE(p.water, 89);
            foods.insert(p.food);
            waters.insert(p.water);
        }
        ASSERT_STREQ(statusText, GREETING) << "the greeting after every new game";
    }
    EXPECT_GT(foods.size(), 10u) << "food is rolled";
    EXPECT_GT(waters.size(), 10u) << "water is rolled";
}

TEST_F(GameStartTest, WithoutEmsTheStartUpStopsBeforeSoundAndScreen) {
    // EMS must be taken away before setUpMachine() looks for it. startUp() cannot be used, because
    // it asserts success.
    EmsDriverSettings settings;
    settings.present = false;
    configureEmsDriver(settings);
    char program[] = "game", token[] = "Q7R";
    char* argv[] = {program, token, nullptr};
    takeCommandLine(2, argv);
    EXPECT_FALSE(setUpMachine());
    EXPECT_EQ(emsReady, 0);
    EXPECT_EQ(digitalInitResult, DIGITAL_NOT_INITIALISED) << "the card was not touched";
    EXPECT_EQ(soundCardType, 0);
    exitGame();
    EXPECT_EQ(emsReady, 0);
}

TEST_F(GameStartTest, TheExitPathGivesBackEmsAndTheCard) {
    startUp(1);
    startNewGame();
    // Taken while the game still holds its pages, so the test checks the growth by EMS_PAGES and
    // needs no figure for the driver's total.
    const int16_t freeBefore = getEmsFreePages();
    exitGame();
    EXPECT_EQ(emsReady, 0);
    EXPECT_EQ(getEmsFreePages(), freeBefore + int16_t(EMS_PAGES));
    EXPECT_FALSE(sampleCardSpeakerOn());
}

}  // namespace
