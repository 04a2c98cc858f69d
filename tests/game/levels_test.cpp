// changeLevel and what it loads: the level it selects, the files of a level's kits,
// monster and floor pictures and its song, the monster map, the maps and explored flags
// stored and restored, doors and thrown items finished before the level is left, the
// item marks and the level's event table.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cell_values.h"
#include "data_files.h"
#include "event_kinds.h"
#include "game_tables.h"
#include "game_test_support.h"
#include "levels.h"
#include "messages.h"
#include "picture_files.h"

namespace {

// Level changes fill the floor slot in EMS as well as the picture buffers, so these tests need the
// store running on top of the power-on state that GameTest sets up.
class LevelsTest : public GameTest {
protected:
    // The base set-up comes first because it puts the EMS globals back to their power-on values;
    // run after startEms, it would undo emsReady.
    void SetUp() override {
        GameTest::SetUp();
        startEms();
        for (size_t m = 0; m < PARTY_SIZE; ++m) partyMembers[m].portraitSlot = DEFAULT_PORTRAIT_SLOTS[m];
    }
};

// Occupies two door slots and all projectile slots in use. The cells are non-zero because cell 0
// marks a free slot, and the sixth projectile value, the item number, is 0, so clearing these
// flights drops no item on a map.
void resetMoving() {
    doorAnimations[0] = {40, 1, 1};
    doorAnimations[3] = {41, 2, 2};
    for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k) projectiles[k] = {int16_t(100 + k), 1, 0, 3, 1, 0, 0, 0};
}

TEST_F(LevelsTest, SelectionOfTheNextLevelAndEveryStepRunsWhenItStays) {
    struct Case {
        uint8_t from, n, to;
    };
    // A plain 0 to 15 is taken as the target level: from 5, 9 leads to 9 and 0 to 0. One step down
    // from 0 or up from 15 stays put, and 16, 19, 22 and 255 keep the current level. Those cases
    // still have to go through the whole change.
    const Case cases[] = {
        {0, LEVEL_DOWN, 0}, {3, LEVEL_DOWN, 2}, {15, LEVEL_DOWN, 14}, {15, LEVEL_UP, 15}, {14, LEVEL_UP, 15},
        {0, LEVEL_UP, 1},   {5, 9, 9},          {5, 0, 0},            {5, 15, 15},        {5, 16, 5},
        {5, 19, 5},         {7, 22, 7},         {7, 255, 7},          {9, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.from) + ", changeLevel(" + std::to_string(c.n) + ")");
        currentLevel = c.from;
        // A marker the level's own song must replace. Without it, a change that stays on the same
        // level could pass with the song number left by the round before.
        currentSong = 99;
        // Filled again for each round, since the change just tested has emptied the slots.
        resetMoving();
        changeLevel(c.n);
        EXPECT_EQ(currentLevel, c.to);
        EXPECT_EQ(currentSong, LEVEL_SONGS[c.to]) << "the song starts again";
        for (const DoorAnimation& d : doorAnimations) EXPECT_EQ(d.cell, 0);
        for (int k = 0; k < PROJECTILE_SLOTS_USED; ++k) EXPECT_EQ(projectiles[k].cell, 0) << "projectile " << k;
    }
}

TEST_F(LevelsTest, KitFileNamesOfTheLevels) {
    struct Case {
        int level;
        const char *kit1, *kit2, *decor;
    };
    // Wall kits and decor pick their suffix separately: level 1 has C walls with the plain decor,
    // level 3 has B walls with decor A. Levels 16 and 200 lie past the last level and fall back to
    // the plain names.
    const Case cases[] = {
        {5, "RKIT1.QXP", "RKIT2.QXP", "RKIT0.QXP"},    {1, "RKIT1C.QXP", "RKIT2C.QXP", "RKIT0.QXP"},
        {3, "RKIT1B.QXP", "RKIT2B.QXP", "RKIT0A.QXP"}, {0, "RKIT1.QXP", "RKIT2.QXP", "RKIT0.QXP"},
        {15, "RKIT1K.QXP", "RKIT2K.QXP", "RKIT0K.QXP"}, {16, "RKIT1.QXP", "RKIT2.QXP", "RKIT0.QXP"},
        {200, "RKIT1.QXP", "RKIT2.QXP", "RKIT0.QXP"},
    };
    for (const Case& c : cases) {
        // One buffer serves all three calls, so each name has to be compared before the next call
        // overwrites it.
        char name[MESSAGE_LINE_SIZE];
        wallKitFileName(c.level, 1, name);
        EXPECT_STREQ(name, c.kit1) << "level " << c.level;
        wallKitFileName(c.level, 2, name);
        EXPECT_STREQ(name, c.kit2) << "level " << c.level;
        decorKitFileName(c.level, name);
        EXPECT_STREQ(name, c.decor) << "level " << c.level;
    }
}

// Every candidate file holds its own colour (or bytes), so the buffers show which one
// each load took.
TEST_F(LevelsTest, ALevelLoadsItsKitsPicturesFloorAndSong) {
    // The tens digit tells the kind of picture and the units digit the variant, so a wrong pixel
    // names the file that was loaded: 22 where 12 belongs means the second kit landed in the first
    // kit's buffer.
    const std::map<std::string, uint8_t> pictures = {
        {"RKIT1.QXP", 11}, {"RKIT1C.QXP", 12}, {"RKIT1B.QXP", 13}, {"RKIT2.QXP", 21},  {"RKIT2C.QXP", 22},
        {"RKIT2B.QXP", 23}, {"RKIT0.QXP", 31},  {"RKIT0A.QXP", 32}, {"RMON1.PIC", 41}, {"RMON3.PIC", 43},
        {"RMON4.PIC", 44},
    };
    Palette6 palette{};
    for (const auto& [name, colour] : pictures) {
        const std::vector<uint8_t> pixels(PICTURE_PIXELS, colour);
        // The extension decides the format: .QXP files go through the QXP writer, .PIC files are
        // raw pixels.
        if (name.ends_with(".QXP"))
            ASSERT_TRUE(writeQxpPicture(name, pixels, palette));
        else
            ASSERT_TRUE(writeRawPicture(name, pixels));
    }
    // Salts 60, 61 and 62 keep the three floors apart from the first byte on: 60 * 31 = 1860 gives
    // 68 after the mask, 61 gives 99 and 62 gives 130.
    for (unsigned n = 0; n < 3; ++n) writeBytes("RPGB" + std::to_string(n) + ".PEM", patternBytes(EMS_PIECE_SIZE, 60 + n));
    struct Case {
        uint8_t level;
        const char *kit1, *kit2, *decor, *monsters;
        unsigned floor;
        uint8_t song;
    };
    const Case cases[] = {
        {5, "RKIT1.QXP", "RKIT2.QXP", "RKIT0.QXP", "RMON1.PIC", 0, 0},
        {1, "RKIT1C.QXP", "RKIT2C.QXP", "RKIT0.QXP", "RMON3.PIC", 0, 5},
        {3, "RKIT1B.QXP", "RKIT2B.QXP", "RKIT0A.QXP", "RMON4.PIC", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Colour 0 belongs to none of the files. Levels 5 and 1 share RKIT0.QXP, so without this
        // wipe the second round would find colour 31 still in buffer 4 even if the decor had not
        // been loaded.
        for (ScreenBufferId b = 1; b <= 4; ++b) fillBuffer(0, b);
        // The same precaution for the floor, as levels 5 and 1 both use RPGB0.PEM.
        std::memset(emsSlot(FLOOR_SLOT), 0, EMS_PIECE_SIZE);
        changeLevel(c.level);
        // One pixel is enough for each buffer because every picture is a single flat colour.
        EXPECT_EQ(pixel(1, 5, 5), pictures.at(c.kit1));
        EXPECT_EQ(pixel(2, 5, 5), pictures.at(c.kit2));
        EXPECT_EQ(pixel(3, 5, 5), pictures.at(c.monsters));
        EXPECT_EQ(pixel(4, 5, 5), pictures.at(c.decor));
        EXPECT_EQ(emsSlotBytes(FLOOR_SLOT, EMS_PIECE_SIZE), patternBytes(EMS_PIECE_SIZE, 60 + c.floor));
        EXPECT_EQ(currentSong, c.song);
    }
}

// Fills in the three fields that decide whether and where a monster enters the map: its level, its
// cell, and hit points above 0 for the living.
data_set::MonsterRecord monster(int16_t level, int16_t cell, int16_t hitPoints) {
    data_set::MonsterRecord m;
    m.level = level;
    m.cell = cell;
    m.hitPoints = hitPoints;
    return m;
}

TEST_F(LevelsTest, MonsterMapTakesTheLivingOfTheLevelOnTheMapOnly) {
    // The position in this vector is the number the map has to hold: records 3 and 4 both stand on
    // cell 100, and the map must show 4 there.
    std::vector<data_set::MonsterRecord> records(20);
    records[0] = monster(5, 50, 10);     // record 0 is never a monster
    records[3] = monster(5, 100, 10);
    records[4] = monster(5, 100, 5);     // shares the cell: the higher record wins
    records[5] = monster(5, 200, 0);     // dead
    records[6] = monster(5, 201, -3);    // dead
    records[7] = monster(4, 300, 10);    // another level
    records[8] = monster(5, 899, 10);    // the last cell
    records[9] = monster(5, 900, 10);    // off the map
    records[10] = monster(5, -1, 10);
    records[11] = monster(5, 30000, 10);
    records[12] = monster(5, 0, 10);     // the first cell
    records[13] = monster(6, 120, 10);
    writeBytes("RMON.DAT", data_set::encodeMonsterFile(records));
    loadMonsterTable("RMON.DAT");
    currentLevel = 4;
    changeLevel(5);
    // Collecting the non-zero cells of the whole map lets one comparison catch a monster that is
    // missing as well as one that should not be there.
    std::map<int, int16_t> onMap;
    for (int c = 0; c < int(MAP_CELLS); ++c)
        if (monsterMap[c] != 0) onMap[c] = monsterMap[c];
    EXPECT_EQ(onMap, (std::map<int, int16_t>{{100, 4}, {899, 8}, {0, 12}}));

    changeLevel(6);
    // Emptied first, because the loop below adds cells but does not remove the ones found on level
    // 5.
    onMap.clear();
    for (int c = 0; c < int(MAP_CELLS); ++c)
        if (monsterMap[c] != 0) onMap[c] = monsterMap[c];
    EXPECT_EQ(onMap, (std::map<int, int16_t>{{120, 13}})) << "nothing of level 5 haunts level 6";
}

TEST_F(LevelsTest, MonsterPositionsAreStoredFromTheMapWhenTheLevelIsLeft) {
    std::vector<data_set::MonsterRecord> records(10);
    records[1] = monster(5, 100, 10);
    records[2] = monster(5, 101, 10);
    records[3] = monster(5, 102, 10);
    writeBytes("RMON.DAT", data_set::encodeMonsterFile(records));
    loadMonsterTable("RMON.DAT");
    // None of the three monsters lives on level 4, so leaving it cannot disturb their cells before
    // level 5 is entered.
    currentLevel = 4;
    changeLevel(5);
    // Monster 1 walks to 130, monster 2 to the last cell, monster 3 is killed.
    monsterMap[100] = 0;
    // A step changes just the map. monsters[1].cell goes on saying 100 until the level is left,
    // which is when changeLevel writes the map's positions back into the records.
    monsterMap[130] = 1;
    monsterMap[101] = 0;
    monsterMap[899] = 2;
    monsterMap[102] = 0;
    monsters[3].hitPoints = 0;
    changeLevel(6);
    EXPECT_EQ(monsters[1].cell, 130);
    EXPECT_EQ(monsters[2].cell, 899);
    EXPECT_EQ(monsters[3].cell, 102) << "a dead monster keeps its last stored cell";
    // Coming back places the living from the stored cells, so this checks the way out and the way
    // in together.
    changeLevel(5);
    EXPECT_EQ(monsterMap[130], 1);
    EXPECT_EQ(monsterMap[899], 2);
    EXPECT_EQ(monsterMap[102], 0) << "the dead are not entered again";

    // The same level again: the monsters keep where the map had them.
    monsterMap[130] = 0;
    // Staying on the level must also store before it places: placing straight from the records
    // would put monster 1 back on 130.
    monsterMap[131] = 1;
    changeLevel(5);
    EXPECT_EQ(monsterMap[131], 1);
    EXPECT_EQ(monsterMap[130], 0);
}

TEST_F(LevelsTest, MapsAndExploredFlagsAreStoredAndRestored) {
    // The stores hold the levels one after another, MAP_CELLS bytes each. Map bytes are the level
    // number plus 1, so level 5 is all 6 and level 6 all 7. The explored flags repeat every 7
    // cells, which does not divide 900, so neighbouring levels get shifted patterns.
    for (size_t b = 0; b < MAP_CELLS * LEVEL_COUNT; ++b) {
        dungeonMaps[b] = uint8_t(b / MAP_CELLS + 1);
        automapStore[b] = uint8_t(b % 7 == 0);
    }
    currentLevel = 5;
    // The working copies are filled by hand because no level change has brought level 5 in.
    // Otherwise leaving it would store whatever they held over the level's block.
    std::memcpy(levelMap, dungeonMaps + 5 * MAP_CELLS, MAP_CELLS);
    std::memcpy(automapFlags, automapStore + 5 * MAP_CELLS, MAP_CELLS);
    levelMap[100] = 77;
    levelMap[899] = 78;
    automapFlags[101] = 1;
    automapFlags[0] = 1;
    changeLevel(6);
    EXPECT_EQ(dungeonMaps[5 * MAP_CELLS + 100], 77);
    EXPECT_EQ(dungeonMaps[5 * MAP_CELLS + 899], 78);
    EXPECT_EQ(automapStore[5 * MAP_CELLS + 101], 1);
    EXPECT_EQ(automapStore[5 * MAP_CELLS + 0], 1);
    // Checks the complete block, so a copy that starts at a wrong offset or stops short is
    // noticed.
    for (size_t c = 0; c < MAP_CELLS; ++c) {
        ASSERT_EQ(levelMap[c], 7) << "cell " << c;
        ASSERT_EQ(automapFlags[c], automapStore[6 * MAP_CELLS + c]) << "cell " << c;
    }
    // Going down from 6 returns to 5. The edited cells must come back as 77 and 78, while the
    // untouched cell 101 still has the level's fill value 6.
    changeLevel(LEVEL_DOWN);
    EXPECT_EQ(currentLevel, 5);
    EXPECT_EQ(levelMap[100], 77);
    EXPECT_EQ(levelMap[899], 78);
    EXPECT_EQ(levelMap[101], 6);
    EXPECT_EQ(automapFlags[101], 1);
    EXPECT_EQ(dungeonMaps[4 * MAP_CELLS], 5) << "other levels untouched";
}

TEST_F(LevelsTest, DoorsStillMovingReachTheirEndValueBeforeTheMapIsStored) {
    struct Door {
        DoorAnimation animation;
        uint8_t value, stored;
    };
    // The second animation value gives the direction, 1 opening and 2 closing, and the third the
    // door type. The end value follows from these and not from the cell: doors 100 and 101 both
    // stand at 132, yet one ends open and the other closed.
    const Door doors[] = {
        {{100, 1, 1}, 132, cell::DOOR1_OPEN},
        {{101, 2, 1}, 132, cell::DOOR1_CLOSED},
        {{102, 1, 2}, 137, cell::DOOR2_OPEN},
        {{103, 2, 2}, 136, cell::DOOR2_CLOSED},
    };
    currentLevel = 5;
    std::memset(levelMap, 0, sizeof levelMap);
    // The loop runs over the animation slots and indexes doors with the same k, so the table needs
    // an entry for each slot.
    for (int k = 0; k < DOOR_ANIMATION_SLOTS; ++k) {
        doorAnimations[k] = doors[k].animation;
        levelMap[doors[k].animation.cell] = doors[k].value;
    }
    changeLevel(6);
    for (const Door& d : doors)
        EXPECT_EQ(dungeonMaps[5 * MAP_CELLS + size_t(d.animation.cell)], d.stored) << "door on " << d.animation.cell;
    // A freed slot has cell 0, so finishing such a slot by mistake would write a door value here.
    EXPECT_EQ(dungeonMaps[5 * MAP_CELLS], 0);
    for (const DoorAnimation& d : doorAnimations) EXPECT_EQ(d.cell, 0);
}

TEST_F(LevelsTest, ThrownItemsInFlightLandOnTheirCellOfTheOldLevel) {
    // The items start on level 3, so finding level 5 in a record afterwards proves that landing
    // wrote the level as well as the cell.
    for (int16_t k = 1; k <= 4; ++k) items[k] = {3, CARRIED_CELL, 5, 0, 0, 0};
    currentLevel = 5;
    // The fifth value, 10, makes this a thrown item and the sixth is the item's number. Slot 5 has
    // 3 there and names item 2, which must therefore stay carried.
    projectiles[2] = {250, 1, 1, 4, 10, 1, 2, 0};    // a thrown item
    projectiles[5] = {251, 3, 1, 4, 3, 2, 2, 0};     // a spell missile carries no item
    projectiles[11] = {252, 2, 1, 4, 10, 3, 2, 0};   // the last slot in use
    projectiles[7] = {0, 2, 1, 4, 10, 4, 2, 0};      // a free slot
    changeLevel(6);
    EXPECT_EQ(items[1].level, 5);
    EXPECT_EQ(items[1].cell, 250);
    EXPECT_EQ(items[3].level, 5);
    EXPECT_EQ(items[3].cell, 252);
    EXPECT_EQ(items[2].cell, CARRIED_CELL);
    EXPECT_EQ(items[4].cell, CARRIED_CELL);
    EXPECT_EQ(cellHasItems[250], 0) << "it lies on level 5, not on level 6";
    // The marks are rebuilt from the item records on each change, so the landed items show again
    // on the return.
    changeLevel(5);
    EXPECT_EQ(cellHasItems[250], 1);
    EXPECT_EQ(cellHasItems[252], 1);
}

// As at the end of a flight, but a plate of the level being left does not fire.
TEST_F(LevelsTest, AThrownItemInFlightLandsByTheCellItIsOver) {
    struct Case {
        const char* name;
        uint8_t level;
        uint8_t value;
        int16_t itemLevel;
    };
    // Falling through a pit changes the level but not the cell: from level 5 the item ends on
    // level 4, still at cell 250.
    const Case cases[] = {
        {"floor", 5, cell::FLOOR, 5},
        {"pit: the level below", 5, cell::PIT, 4},
        {"pit on level 0 is floor", 0, cell::PIT, 0},
        {"plate: lies on it", 5, cell::PLATE, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        currentLevel = c.level;
        levelMap[250] = c.value;
        // After the first round the working map is that of level 6, so both cells this test relies
        // on are set anew each time.
        levelMap[260] = 0;
        items[1] = {c.level, CARRIED_CELL, 5, 0, 0, 0};
        // The event sits on the cell below the item and aims at cell 260, so a plate that fired
        // would show there.
        levelEvents[0] = {c.level, 250, EVENT_TOGGLE_CELL, 0, {260, 0, 7, 0, 0, 0, 0}};
        projectiles[2] = {250, 1, 1, 4, 10, 1, 2, 0};
        changeLevel(6);
        EXPECT_EQ(items[1].level, c.itemLevel);
        EXPECT_EQ(items[1].cell, 250);
        // Read from the stored block of the level left, at 5 * 900 + 260 = 4760 for level 5,
        // because levelMap already holds level 6.
        EXPECT_EQ(dungeonMaps[c.level * MAP_CELLS + 260], 0) << "no plate event on the level left";
    }
}

TEST_F(LevelsTest, ItemsMarkTheirCellsExceptTheFirstAndTheLast) {
    const std::vector<ItemRecord> placed = {
        {6, 0, 1, 0, 0, 0},   {6, 1, 1, 0, 0, 0},   {6, 898, 1, 0, 0, 0},          {6, 899, 1, 0, 0, 0},
        {6, 450, 1, 0, 0, 0}, {7, 451, 1, 0, 0, 0}, {6, CARRIED_CELL, 1, 0, 0, 0}, {6, -4, 1, 0, 0, 0},
    };
    for (size_t k = 0; k < placed.size(); ++k) items[k] = placed[k];   // record 0 counts too
    // Starting with all cells marked shows that the change clears old marks and does not merely
    // add new ones.
    std::memset(cellHasItems, 1, sizeof cellHasItems);
    currentLevel = 5;
    changeLevel(6);
    std::vector<int> marked;
    for (int c = 0; c < int(MAP_CELLS); ++c)
        if (cellHasItems[c]) marked.push_back(c);
    EXPECT_EQ(marked, (std::vector<int>{1, 450, 898}));
}

TEST_F(LevelsTest, EachLevelReadsItsEventTableAndAMissingOneLeavesTheOld) {
    data_set::EventRecord six;
    six.level = 6;
    six.cell = 77;
    six.kind = 9;
    // The level number goes into the file name without padding: RACT6.DUN, RACT12.DUN.
    writeBytes("RACT6.DUN", data_set::encodeLevelEventFile({six}));
    data_set::EventRecord twelve;
    twelve.level = 12;
    twelve.kind = 12;
    writeBytes("RACT12.DUN", data_set::encodeLevelEventFile({twelve}));
    currentLevel = 5;
    changeLevel(6);
    EXPECT_EQ(levelEvents[0].level, 6);
    EXPECT_EQ(levelEvents[0].cell, 77);
    // Level -1 marks a record not in use, here the one after the file's single event.
    EXPECT_EQ(levelEvents[1].level, -1);
    changeLevel(7);
    EXPECT_EQ(levelEvents[0].level, 6) << "no RACT7.DUN: the records of level 6 stay";
    // Besides the two-digit name, this shows that a table kept over a missing file is still
    // replaced by the next one that exists.
    changeLevel(12);
    EXPECT_EQ(levelEvents[0].kind, 12);
}

}  // namespace
