// The view snapshot: the written-out offsets of the west and north facings (east and
// south are their negations), the places that fall off the map or wrap into the next
// row, the automap marks, and the snapshot keeping the old place until it is taken again.
#include <gtest/gtest.h>

#include <cstring>

#include "game_state.h"
#include "view_cells.h"
#include "view_fixture.h"

namespace {

// Slots 0 to 39 run in rows of five, from four cells ahead down to three behind, and from two left
// to two right within a row. Facing west, a step ahead is -1 and a step to the right is -30, so
// slot 0, four ahead and two left, is -4 + 60 = 56.
constexpr int16_t WEST_DELTAS[VIEW_SLOTS] = {
    56, 26, -4, -34, -64, 57, 27, -3, -33, -63, 58, 28, -2, -32, -62, 59, 29, -1, -31, -61, 60, 30, 0, -30, -60,
    61, 31, 1,  -29, -59, 62, 32, 2,  -28, -58, 63, 33, 3,  -27, -57, 86, -94, -5, 90, -90, 4,  5,  89, -91, 0,
};
// Same slot order with a step ahead of -30 and a step right of 1: slot 48, one ahead and three
// right, is -30 + 3 = -27.
constexpr int16_t NORTH_DELTAS[VIEW_SLOTS] = {
    -122, -121, -120, -119, -118, -92, -91, -90, -89, -88, -62, -61, -60, -59, -58, -32, -31, -30, -29, -28, -2, -1, 0, 1,  2,
    28,   29,   30,   31,   32,   58,  59,  60,  61,  62,  88,  89,  90,  91,  92,  -123, -117, -150, -3, 3, 120, 150, -33, -27, 0,
};

// Every cell holds its own number's low byte as value and 1000 + its number as monster.
void numberedMap() {
    // Values repeat after 256 cells, so the monster number is what tells such cells apart: cell
    // 338 holds value 82 and monster 1338, while cell 82 holds value 82 and monster 1082.
    for (int c = 0; c < int(MAP_CELLS); ++c) {
        levelMap[c] = uint8_t(c);
        monsterMap[c] = int16_t(1000 + c);
    }
}

class ViewCellsTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        resetGameState();
        numberedMap();
    }
    // The place goes into the globals first, because the snapshot is taken from whatever they hold
    // at the time of the call.
    static void takeAt(int16_t cell, uint8_t facing) {
        partyCell = cell;
        partyFacing = facing;
        computeViewCells();
    }
};

TEST_F(ViewCellsTest, OffsetsOfEveryFacing) {
    for (int s = 0; s < VIEW_SLOTS; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(viewDelta(1, s), WEST_DELTAS[s]);
        EXPECT_EQ(viewDelta(2, s), NORTH_DELTAS[s]);
        EXPECT_EQ(viewDelta(3, s), -WEST_DELTAS[s]);
        EXPECT_EQ(viewDelta(4, s), -NORTH_DELTAS[s]);
    }
    // These two are plain numbers, independent of the tables and the negation: facing south, one
    // ahead and three right is 30 - 3 = 27.
    EXPECT_EQ(viewDelta(4, 48), 27);
    EXPECT_EQ(viewDelta(3, 0), -56);
}

TEST_F(ViewCellsTest, SlotsTakeCellValueAndMonsterOfTheirCell) {
    for (uint8_t f = 1; f <= 4; ++f) {
        // From cell 338 the widest offsets, 150 either way, reach cells 188 to 488, so no slot
        // leaves the map and the plain sum is the expected cell.
        takeAt(338, f);
        for (int s = 0; s < VIEW_SLOTS; ++s) {
            SCOPED_TRACE(testing::Message() << "facing " << int(f) << " slot " << s);
            const int16_t delta = f == 1 ? WEST_DELTAS[s] : f == 2 ? NORTH_DELTAS[s] : f == 3 ? -WEST_DELTAS[s] : -NORTH_DELTAS[s];
            const int16_t cell = int16_t(338 + delta);
            EXPECT_EQ(viewCells[s], cell);
            EXPECT_EQ(viewValues[s], int16_t(uint8_t(cell)));
            EXPECT_EQ(viewMonsters[s], 1000 + cell);
        }
    }
}

TEST_F(ViewCellsTest, PlacesOfThePartsEdgeCases) {
    struct Case {
        const char* what;
        int16_t cell;
        uint8_t facing;
        int slot;
        int16_t expected;
    };
    // Facing west from cell 32 (row 1, column 2), four ahead is 28, the far end of row 0: a place
    // is only an offset sum, with no regard for row ends. Sums outside the map become cell 0, both
    // below it (31 - 60 = -29) and above its end (880 + 150 = 1030).
    const Case cases[] = {
        {"ahead, north", 338, 2, 17, 308},      {"behind, north", 338, 2, 27, 368},
        {"left, north", 338, 2, 21, 337},       {"right, north", 338, 2, 23, 339},
        {"five ahead, north", 338, 2, 42, 188}, {"ahead from the first inner cell", 31, 2, 17, 1},
        {"above the map", 31, 2, 12, 0},        {"four ahead above the map", 31, 2, 2, 0},
        {"two to the left facing west", 32, 1, 20, 92},
        {"four ahead wraps to the row above", 32, 1, 2, 28},
        {"south, one ahead three right", 338, 4, 48, 365},
        {"south, three right", 338, 4, 44, 335},
        {"south, one ahead two right", 338, 4, 19, 366},
        {"below the map", 880, 4, 42, 0},
        {"last cell", 869, 4, 17, 899},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        takeAt(c.cell, c.facing);
        EXPECT_EQ(viewCells[c.slot], c.expected);
        EXPECT_EQ(viewValues[c.slot], int16_t(uint8_t(c.expected)));
        // For an expected cell of 0 this asks for monster 1000, so an off-map slot must carry the
        // real contents of cell 0 and not a blank.
        EXPECT_EQ(viewMonsters[c.slot], 1000 + c.expected);
    }
}

TEST_F(ViewCellsTest, OffMapSlotsShowCellZero) {
    // Cell 0 gets contents that numberedMap would not give it, which shows that off-map slots read
    // the cell itself.
    levelMap[0] = 151;
    monsterMap[0] = 7;
    takeAt(31, 2);
    int offMap = 0;
    for (int s = 0; s < VIEW_SLOTS; ++s) {
        // Only the top edge matters here: the largest offset, 150, leads from cell 31 to 181,
        // still on the map.
        if (31 + NORTH_DELTAS[s] >= 0) continue;
        ++offMap;
        SCOPED_TRACE(s);
        EXPECT_EQ(viewCells[s], 0);
        EXPECT_EQ(viewValues[s], 151);
        EXPECT_EQ(viewMonsters[s], 7);
    }
    // Without this the test would pass even if the loop had skipped every slot.
    EXPECT_GT(offMap, 0);
}

TEST_F(ViewCellsTest, ValuesAreWidenedWithoutSign) {
    // Cell 308 is slot 17 for a party at 338 facing north. Read as a signed byte, 250 would come
    // out as -6.
    levelMap[308] = 250;
    takeAt(338, 2);
    EXPECT_EQ(viewValues[17], 250);
}

TEST_F(ViewCellsTest, MarksThePartysCellAndItsFourNeighboursExplored) {
    for (uint8_t f = 1; f <= 4; ++f) {
        SCOPED_TRACE(int(f));
        // Clearing for each facing keeps the marks of the previous one from satisfying the check.
        std::memset(automapFlags, 0, MAP_CELLS);
        takeAt(338, f);
        for (int c = 0; c < int(MAP_CELLS); ++c) {
            const bool expected = c == 338 || c == 337 || c == 339 || c == 308 || c == 368;
            EXPECT_EQ(automapFlags[c], expected ? 1 : 0) << c;
        }
    }
}

TEST_F(ViewCellsTest, SnapshotKeepsTheOldPlaceUntilTakenAgain) {
    takeAt(338, 2);
    // The party and the map change, but the snapshot is not retaken: slot 17 must still show cell
    // 308 with its low byte, 52. After the next call, one ahead of 308 is 278.
    partyCell = 308;
    levelMap[278] = 150;
    monsterMap[278] = 3;
    EXPECT_EQ(viewCells[17], 308);
    EXPECT_EQ(viewValues[17], int16_t(uint8_t(308)));
    computeViewCells();
    EXPECT_EQ(viewCells[17], 278);
    EXPECT_EQ(viewValues[17], 150);
    EXPECT_EQ(viewMonsters[17], 3);
}

}  // namespace
