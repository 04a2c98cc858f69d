// The two puzzles in runs: the wire board given up and, in a second run that reaches it
// the same way, solved; the lock solved and given up after a wrong order. The board's
// wires are drawn to random terminals: the first run tries each wire on each terminal
// and reads the board's bar, which grows by ten pixels for every wire on its own.
#include <gtest/gtest.h>

#include "cell_values.h"
#include "event_kinds.h"
#include "machine_fixture.h"
#include "play_world.h"

namespace {

using namespace play;

class PuzzlesRun : public MachineTest {};

constexpr int WIRES = 5;
constexpr int LEFT_TERMINAL_X = 43, RIGHT_TERMINAL_X = 111;
constexpr int terminalY(int k) { return 76 + 9 * k; }
constexpr Point BOARD_EXIT{305, 105};
constexpr int BAR_X = 227, BAR_ROW = 105;
constexpr uint8_t BAR_COLOUR = 8;
constexpr int LOCK_Y = 88;
constexpr int LOCK_BUTTON_X[3] = {62, 118, 173};
constexpr int CLICK_MS = 160;
// Walls the puzzles open when solved.
constexpr int16_t BOARD_CELL = 100, LOCK_CELL = 101, STUCK_LOCK_CELL = 102;

World puzzleWorld() {
    World world;
    world.line(START_LEVEL, START_CELL, NORTH, 4, cell::ARRIVAL_EVENT);   // 338 .. 248
    world.set(START_LEVEL, START_CELL, 0);
    world.event(START_LEVEL, 308, EVENT_PUZZLE, {2, BOARD_CELL, 0, 0, 0, 0, 0});
    world.event(START_LEVEL, 278, EVENT_PUZZLE, {1, LOCK_CELL, 3, 1, 2, 0, 0});
    world.event(START_LEVEL, 248, EVENT_PUZZLE, {1, STUCK_LOCK_CELL, 1, 2, 3, 0, 0});
    return world;
}

// Wires on their own terminals, from the bar's length: 2 + 10 per wire + a flicker of 0..2.
int wiresOnTarget(const ScreenImage& image) {
    int length = 0;
    while (BAR_X + length < 320 && image.indices[size_t(BAR_ROW * 320 + BAR_X + length)] == BAR_COLOUR) ++length;
    return length < 2 ? -1 : (length - 2) / 10;
}

std::string tryName(int wire, int terminal) { return std::string("w") + char('0' + wire) + char('0' + terminal); }

TEST_F(PuzzlesRun, WireBoardGivenUpThenSolvedLockSolvedAndGivenUp) {
    const std::string dir = puzzleWorld().write("play-puzzles");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";

    Script s(700);
    s.key("up", 800).snap("board");
    for (int k = 0; k < WIRES; ++k) {
        s.click(LEFT_TERMINAL_X, terminalY(k), CLICK_MS);
        for (int t = 0; t < WIRES; ++t) {
            s.click(RIGHT_TERMINAL_X, terminalY(t), CLICK_MS).snap(tryName(k, t));
            if (t < WIRES - 1) s.click(LEFT_TERMINAL_X, terminalY(k), CLICK_MS);
        }
    }
    s.click(BOARD_EXIT.x, BOARD_EXIT.y, 600);
    s.key("up", 800).snap("lock");
    for (int b : {1, 2, 0}) s.click(LOCK_BUTTON_X[b], LOCK_Y, CLICK_MS);
    s.snap("lockRight", 1200);
    s.key("up", 800);
    for (int b : {0, 2, 1}) s.click(LOCK_BUTTON_X[b], LOCK_Y, CLICK_MS);
    s.snap("lockWrong", 1200).rclick(120, 60, 800);
    s.save("PUZZLES").optionsQuit();
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const auto saved = readSave(dir + "/PUZZLES.RGM");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->partyCell, 248);
    EXPECT_EQ(saved->levelMap[BOARD_CELL], cell::WALL) << "the board given up";
    EXPECT_EQ(saved->levelMap[LOCK_CELL], 0) << "the lock solved";
    EXPECT_EQ(saved->levelMap[STUCK_LOCK_CELL], cell::WALL) << "the lock given up";
    const ScreenImage lock = readSnap(run, "lock");
    EXPECT_GT(differingPixels(lock, readSnap(run, "lockRight"), 37, 68, 200, 110), 1000) << "the right order's lamps";
    EXPECT_GT(differingPixels(readSnap(run, "lockRight"), readSnap(run, "lockWrong"), 37, 68, 200, 110), 1000)
        << "the wrong order's lamps";

    // Each wire's own terminal: the one that raised the bar.
    int target[WIRES];
    for (int k = 0; k < WIRES; ++k) {
        int best = -1, bestCount = -1;
        for (int t = 0; t < WIRES; ++t) {
            const int n = wiresOnTarget(readSnap(run, tryName(k, t)));
            ASSERT_GE(n, 0) << tryName(k, t);
            if (n > bestCount) best = t, bestCount = n;
        }
        target[k] = best;
    }

    // The same way to the board, then each wire to its terminal.
    std::remove((dir + "/PUZZLES.RGM").c_str());
    Script again(700);
    again.key("up", 800);
    for (int k = 0; k < WIRES; ++k)
        if (target[k] != k) {
            again.click(LEFT_TERMINAL_X, terminalY(k), CLICK_MS);
            again.click(RIGHT_TERMINAL_X, terminalY(target[k]), CLICK_MS);
        }
    again.snaps("solved", 8, 500).save("SOLVED").optionsQuit();
    const ProgramRun solving = runGame(dir, again);
    EXPECT_EQ(solving.exitCode, 0) << solving.errors;
    const auto solved = readSave(dir + "/SOLVED.RGM");
    ASSERT_TRUE(solved);
    EXPECT_EQ(solved->levelMap[BOARD_CELL], 0) << "the board solved";
}

}  // namespace
