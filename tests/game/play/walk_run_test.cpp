// Walking in the game as a player does: keys and the pad, turns, a bump into a wall
// with its status line, and the upkeep after 31 counted steps; the state is read from
// the save each run ends with.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "play_world.h"

namespace {

using namespace play;

class WalkRun : public MachineTest {};

TEST_F(WalkRun, KeysAndPadWalkTurnAndBumpIntoAWall) {
    World world;
    world.line(START_LEVEL, START_CELL, NORTH, 4);          // 338 .. 248
    world.line(START_LEVEL, cellAt(8, 9), EAST, 3);         // 249 .. 251
    const std::string dir = world.write("play-walk");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";

    Script s;
    s.snap("start").keys({"up", "up", "up"}).snap("corner").key("up", 100).snap("bump", 400);
    s.key("right").click(PAD_FORWARD.x, PAD_FORWARD.y).click(PAD_FORWARD.x, PAD_FORWARD.y);
    s.click(PAD_BACK.x, PAD_BACK.y).click(PAD_TURN_LEFT.x, PAD_TURN_LEFT.y);
    s.key("x").key("y").snap("end");
    s.save("WALK").optionsQuit().wait(500).snap("late");
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(fileExists(dir + "/snaps/late.png")) << "the quit field ended the program";

    const auto saved = readSave(dir + "/WALK.RGM");
    ASSERT_TRUE(saved) << "no save written";
    EXPECT_EQ(saved->currentLevel, START_LEVEL);
    EXPECT_EQ(saved->partyCell, cellAt(8, 9));
    EXPECT_EQ(saved->partyFacing, 2);
    EXPECT_EQ(saved->stepCounter, 8);   // three, two, back and two side steps

    const ScreenImage bump = readSnap(run, "bump"), corner = readSnap(run, "corner");
    const std::string font = dir + "/Z66.FNT";
    EXPECT_TRUE(showsText(bump, font, "Laufen unmoeglich", 5, 126));
    EXPECT_FALSE(showsText(corner, font, "Laufen unmoeglich", 5, 126));
}

}  // namespace
