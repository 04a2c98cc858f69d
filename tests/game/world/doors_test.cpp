// Door animations: both kinds opening and closing stage by stage, values outside the
// kind's range brought to the end at once, the four slots, and a monster or the party
// standing in the doorway (nothing stops a door, and nobody is pushed out of it).
#include <gtest/gtest.h>

#include <vector>

#include "projectiles.h"
#include "world_fixture.h"

namespace {

constexpr int16_t DOOR = cellAt(10, 10);

struct DoorCase {
    const char* name;
    uint8_t kind, mode, start;
    std::vector<int> values;   // the door's value after each step; the slot frees on the last
};
const DoorCase DOORS[] = {
    {"kind 1 opens", 1, DOOR_OPENING, 130, {131, 132, 133, 134}},
    {"kind 1 closes", 1, DOOR_CLOSING, 134, {133, 132, 131, 130}},
    {"kind 2 opens", 2, DOOR_OPENING, 135, {136, 137, 138, 139}},
    {"kind 2 closes", 2, DOOR_CLOSING, 139, {138, 137, 136, 135}},
    {"kind 1 opens from half open", 1, DOOR_OPENING, 132, {133, 134}},
    {"kind 1 opening a locked door's value", 1, DOOR_OPENING, 141, {134}},
    {"kind 2 closing from floor", 2, DOOR_CLOSING, 0, {135}},
    {"kind 1 closing a closed door", 1, DOOR_CLOSING, 130, {130}},
    {"kind 2 opening an open door", 2, DOOR_OPENING, 139, {139}},
};

using DoorTest = WorldTest;

TEST_F(DoorTest, EachKindMovesOneStageAStepAndFreesItsSlotAtTheEnd) {
    for (const DoorCase& d : DOORS) {
        SCOPED_TRACE(d.name);
        SetUp();
        levelMap[DOOR] = d.start;
        startDoorAnimation(DOOR, d.mode, d.kind);
        for (size_t step = 0; step < d.values.size(); ++step) {
            ASSERT_EQ(doorAnimations[0].cell, DOOR) << "step " << step;
            updateProjectilesAndDoors();
            EXPECT_EQ(levelMap[DOOR], d.values[step]) << "step " << step;
        }
        EXPECT_EQ(doorAnimations[0].cell, 0);
        updateProjectilesAndDoors();
        EXPECT_EQ(levelMap[DOOR], d.values.back());
    }
}

TEST_F(DoorTest, AnUnknownModeLeavesTheDoorAndItsSlot) {
    levelMap[DOOR] = 132;
    startDoorAnimation(DOOR, 3, 1);
    updateProjectilesAndDoors();
    EXPECT_EQ(levelMap[DOOR], 132);
    EXPECT_EQ(doorAnimations[0].cell, DOOR);
}

TEST_F(DoorTest, FourDoorsMoveTogetherAndAFifthIsNotStarted) {
    for (int k = 0; k < 5; ++k) {
        levelMap[DOOR + k] = 130;
        startDoorAnimation(int16_t(DOOR + k), DOOR_OPENING, 1);
    }
    updateProjectilesAndDoors();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(levelMap[DOOR + k], 131) << k;
    EXPECT_EQ(levelMap[DOOR + 4], 130);
}

TEST_F(DoorTest, ADoorClosesOnAMonsterOrThePartyInTheDoorwayAndLeavesThemThere) {
    for (bool party : {false, true}) {
        SCOPED_TRACE(party ? "party" : "monster");
        SetUp();
        levelMap[DOOR] = cell::DOOR1_OPEN;
        if (party)
            partyCell = DOOR;
        else
            placeMonster(4, DOOR);
        startDoorAnimation(DOOR, DOOR_CLOSING, 1);
        for (int step = 0; step < 4; ++step) updateProjectilesAndDoors();
        EXPECT_EQ(levelMap[DOOR], cell::DOOR1_CLOSED);
        EXPECT_EQ(doorAnimations[0].cell, 0);
        if (party) {
            EXPECT_EQ(partyCell, DOOR);
        } else {
            EXPECT_EQ(monsterMap[DOOR], 4);
        }
    }
}

TEST_F(DoorTest, AMissileStopsAtADoorThatShutBeforeItArrived) {
    carveRow(10, 5, 20);
    levelMap[DOOR] = 133;
    startDoorAnimation(DOOR, DOOR_CLOSING, 1);
    spawnProjectile(int16_t(DOOR - 4), 3, 1, 7, 1, 0);
    // Door 132, 131, 130 in three steps; the missile reaches the cell before it on step 3.
    std::vector<int16_t> cells;
    for (int step = 0; step < 8 && projectiles[0].cell != 0; ++step) {
        updateProjectilesAndDoors();
        cells.push_back(projectiles[0].cell);
    }
    EXPECT_EQ(levelMap[DOOR], 130);
    ASSERT_EQ(cells.size(), 4u);   // stopped at the shut door
    EXPECT_EQ(cells[2], DOOR - 1);
}

}  // namespace
