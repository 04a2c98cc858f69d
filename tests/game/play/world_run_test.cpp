// The dungeon's fixtures in a run: stairs both ways, the fall through a pit with its four
// pictures, the lever through its four states and the switch with their events, a door
// opened and closed, and the upkeep after 31 counted steps.
#include <gtest/gtest.h>

#include "cell_values.h"
#include "event_kinds.h"
#include "machine_fixture.h"
#include "picture_files.h"
#include "play_world.h"

namespace {

using namespace play;

class WorldRun : public MachineTest {};

constexpr uint8_t FALL_COLOUR = 200;   // RG0 .. RG3 in 200 .. 203

TEST_F(WorldRun, StairsDownAndUpThenAFallThroughAPit) {
    World world;
    // Level 5: the stairs down ahead; level 4: the party arrives on them with the stairs up
    // ahead, which bring it back to level 5 one cell further on, where a pit lies ahead.
    world.set(START_LEVEL, START_CELL, 0);
    world.set(START_LEVEL, 308, cell::STAIRS_DOWN);
    world.set(START_LEVEL - 1, 308, 0);
    world.set(START_LEVEL - 1, 278, cell::STAIRS_UP);
    world.set(START_LEVEL, 278, 0);
    world.set(START_LEVEL, 248, cell::PIT);
    world.line(START_LEVEL - 1, 248, NORTH, 2);
    const std::string dir = world.write("play-stairs");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    for (int k = 0; k < 4; ++k) {
        const std::vector<uint8_t> pixels(176 * 120, uint8_t(FALL_COLOUR + k));
        ASSERT_TRUE(writeQxbPicture(dir + "/RG" + std::to_string(k) + ".QXB", pixels, 176, 120));
    }

    Script s;
    s.key("up", 400).save("DOWN").key("up", 400).save("UP");
    s.key("up", 0);
    for (int k = 0; k < 40; ++k) s.snap("fall" + std::to_string(k), 20);
    s.wait(400).save("PIT").optionsQuit();
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    struct Expected {
        const char* save;
        int level;
        int16_t cell;
    };
    for (const Expected& e : {Expected{"DOWN", START_LEVEL - 1, 308}, Expected{"UP", START_LEVEL, 278},
                              Expected{"PIT", START_LEVEL - 1, 248}}) {
        SCOPED_TRACE(e.save);
        const auto saved = readSave(dir + "/" + e.save + ".RGM");
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->currentLevel, e.level);
        EXPECT_EQ(saved->partyCell, e.cell);
        EXPECT_EQ(saved->partyFacing, 2);
    }
    // The four pictures of the fall, in order, over the view.
    std::vector<int> seen;
    for (int k = 0; k < 40; ++k) {
        const ScreenImage image = readSnap(run, "fall" + std::to_string(k));
        ASSERT_EQ(image.width, 320);
        const int v = image.indices[60 * 320 + 120] - FALL_COLOUR;
        if (v >= 0 && v < 4 && (seen.empty() || seen.back() != v)) seen.push_back(v);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(WorldRun, LeverThroughItsFourStatesSwitchAndDoor) {
    World world;
    // The party stands on floor 8, on which the lever turns 214, 218, 222, 226 and round.
    world.set(START_LEVEL, START_CELL, cell::MARKED_FLOOR_A);
    world.set(START_LEVEL, 308, cell::LEVER + 2);                 // seen facing north
    world.set(START_LEVEL, 339, cell::SWITCH + 3);                // facing east
    world.set(START_LEVEL, 337, cell::DOOR1_CLOSED);              // facing west
    world.line(START_LEVEL, 336, WEST, 2);
    world.line(START_LEVEL, 367, EAST, 2);                        // the events' cells, behind
    world.event(START_LEVEL, 308, EVENT_TOGGLE_CELL, {368, 0, 8});
    world.event(START_LEVEL, 339, EVENT_TOGGLE_CELL, {367, 0, 9});
    const std::string dir = world.write("play-fixtures");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";

    constexpr Point LEVER{120, 45}, DOOR{165, 40};
    Script s;
    s.click(LEVER.x, LEVER.y).click(LEVER.x, LEVER.y).click(LEVER.x, LEVER.y).save("LEVER3");
    s.click(LEVER.x, LEVER.y).save("LEVER4");
    s.key("right").click(LEVER.x, LEVER.y).key("left").key("left");
    s.click(DOOR.x, DOOR.y, 1500).save("OPEN");
    s.click(DOOR.x, DOOR.y, 1500).save("SHUT").optionsQuit();
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const auto lever3 = readSave(dir + "/LEVER3.RGM"), lever4 = readSave(dir + "/LEVER4.RGM");
    const auto open = readSave(dir + "/OPEN.RGM"), shut = readSave(dir + "/SHUT.RGM");
    ASSERT_TRUE(lever3 && lever4 && open && shut);
    EXPECT_EQ(lever3->levelMap[308], cell::LEVER + 12 + 2) << "214, 218, 222, then 226";
    EXPECT_EQ(lever3->levelMap[368], 8) << "the lever ran its event at each use";
    EXPECT_EQ(lever4->levelMap[308], cell::LEVER + 2) << "and round to 214";
    EXPECT_EQ(lever4->levelMap[368], 0);
    EXPECT_EQ(open->levelMap[339], cell::SWITCH_ON + 3);
    EXPECT_EQ(open->levelMap[367], 9);
    EXPECT_EQ(open->fixtureFacing, 3);
    EXPECT_EQ(open->levelMap[337], cell::DOOR1_OPEN);
    EXPECT_EQ(shut->levelMap[337], cell::DOOR1_CLOSED);
    EXPECT_EQ(shut->partyCell, START_CELL);
    EXPECT_EQ(shut->partyFacing, 1);

}

TEST_F(WorldRun, ThirtyOneStepsCostFoodAndWater) {
    World world;
    world.line(START_LEVEL, START_CELL, NORTH, 2);
    const std::string dir = world.write("play-upkeep");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    Script s;
    s.save("BEFORE");
    for (int k = 0; k < 30; ++k) s.key(k % 2 ? "down" : "up", 150);
    s.save("STEP30").key("up", 300).save("STEP31").optionsQuit();
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const auto before = readSave(dir + "/BEFORE.RGM"), step30 = readSave(dir + "/STEP30.RGM"),
               step31 = readSave(dir + "/STEP31.RGM");
    ASSERT_TRUE(before && step30 && step31);
    EXPECT_EQ(step30->stepCounter, 30);
    EXPECT_EQ(step31->stepCounter, 0);
    EXPECT_EQ(step31->partyCell, 308);
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE("member " + std::to_string(m));
        EXPECT_EQ(step30->partyMembers[m].food, before->partyMembers[m].food);
        EXPECT_EQ(step31->partyMembers[m].food, before->partyMembers[m].food - 1);
        EXPECT_EQ(step31->partyMembers[m].water, before->partyMembers[m].water - 2);
    }
}

}  // namespace
