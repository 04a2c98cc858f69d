// The lock and the wire board under scripted mouse input: solving, giving up, the held
// press of the opening click, the lamps and wires drawn, and the buffers given back to
// the level's pictures on every way out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dos.h"
#include "messages.h"
#include "mouse_driver.h"
#include "puzzles.h"
#include "random.h"
#include "screen_fixture.h"

namespace {

// The lock picture: its face, three animation frames, the pressed button and the lamps.
constexpr uint8_t FACE = 20, FRAME0 = 21, PRESSED = 30, LAMP_RIGHT = 31, LAMP_WRONG = 32;
constexpr int BUTTON_X[3] = {60, 118, 170};   // inside each button's area, on row 88
// The checks read each button 20 pixels further right on row 90, that is at columns 57, 113 and
// 168.
constexpr int BUTTON_PART_X[3] = {37, 93, 148};

// Builds a lock picture from flat colours and drives the lock with clicks. The code to solve lives
// in messageLines[0], so each run needs setCode() before it.
class LockTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        writeLevelPictures();
        Picture lock;
        lock.fill(0, 0, 177, 120, FACE);
        // The three animation frames sit to the right of the face, one under another at rows 2, 46
        // and 90.
        for (int f = 0; f < 3; ++f) lock.fill(181, 44 * f + 2, 109, 40, uint8_t(FRAME0 + f));
        // The bottom strip holds three button parts of 52 x 43 side by side: pressed, right lamp
        // and wrong lamp.
        lock.fill(0, 157, 52, 43, PRESSED).fill(52, 157, 52, 43, LAMP_RIGHT).fill(104, 157, 52, 43, LAMP_WRONG);
        writeRawPicture("REXT1.PIC", lock);
    }
    static void setCode(uint8_t a, uint8_t b, uint8_t c) {
        // The filler gives the line a fixed length and its terminator. The code itself is stored
        // as the raw bytes 1 to 3, not as the digits '1' to '3'.
        std::strcpy(messageLines[0], "--------");
        messageLines[0][0] = char(a);
        messageLines[0][1] = char(b);
        messageLines[0][2] = char(c);
    }
    // Clicks on buttons (1..3; 0 = the right mouse button) every `gapMs` from 200 ms on.
    static std::string presses(const std::vector<int>& buttons, int gapMs = 700) {
        std::string script;
        int at = 200;
        for (int b : buttons) {
            // Button numbers count from 1 and the table from 0. For {1, 0} this writes a click at
            // (60, 88) at 200 ms and a right click at 900 ms.
            script += "at " + std::to_string(at) + (b == 0 ? " rclick 250 150\n" : " click " +
                      std::to_string(BUTTON_X[b - 1]) + " 88\n");
            at += gapMs;
        }
        return script;
    }
    int16_t run(const std::string& script, std::map<std::string, Plane>* looks = nullptr) {
        int16_t result = -1;
        EXPECT_TRUE(runScripted(script, [&] { result = runCombinationLock(); }, looks)) << "the lock did not return";
        return result;
    }
};

TEST_F(LockTest, SolvedByTheWantedOrderLeftWithTheRightButton) {
    struct Case {
        const char* name;
        uint8_t code[3];
        std::vector<int> buttons;   // 0 = right button
        int16_t result;
    };
    // The code lists, button by button, the place of that button in the order. With 2 3 1, button
    // 1 comes second, button 2 third and button 3 first, so the presses are 3, 1, 2. In the row
    // with a second press, the repeated 2 only clears the attempt; if it also began a new one, the
    // presses 2, 1, 2 would clear again and the lock would stay shut. The code 1 1 2 asks for two
    // buttons in first place, which no order can give.
    const Case cases[] = {
        {"in order", {1, 2, 3}, {1, 2, 3}, 1},
        {"code 2 3 1: button 3, then 1, then 2", {2, 3, 1}, {3, 1, 2}, 1},
        {"a wrong attempt starts over", {2, 3, 1}, {1, 2, 3, 3, 1, 2}, 1},
        {"a second press clears the attempt", {1, 2, 3}, {2, 2, 1, 2, 3}, 1},
        {"given up at once", {1, 2, 3}, {0}, 0},
        {"given up midway", {1, 2, 3}, {1, 2, 0}, 0},
        {"a code that is no permutation is never matched", {1, 1, 2}, {1, 2, 3, 2, 1, 3, 0}, 0},
    };
    for (const Case& c : cases) {
        // Set again for each case, since a run does not leave the code in place.
        setCode(c.code[0], c.code[1], c.code[2]);
        EXPECT_EQ(run(presses(c.buttons)), c.result) << c.name;
    }
}

TEST_F(LockTest, EveryWayOutGivesBackBothKitsAndTheMonsterPicture) {
    for (int16_t wanted : {0, 1}) {
        // Buffers 1 and 3 are wiped, so the colours found afterwards must have been loaded by the
        // lock on its way out.
        std::memset(bufferPlane(1), 0, SCREEN_BYTES);
        std::memset(bufferPlane(3), 0, SCREEN_BYTES);
        drawArrowIntoKit();
        setCode(1, 2, 3);
        // The same checks follow a solved lock and one left after a single press, as both ways out
        // have to restore the buffers.
        EXPECT_EQ(run(presses(wanted == 1 ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 0})), wanted);
        EXPECT_TRUE(filled(1, 0, 0, 320, 200, KIT1_COLOUR)) << "wall kit 1 after result " << wanted;
        EXPECT_TRUE(filled(2, 0, 0, 320, 200, KIT2_COLOUR)) << "wall kit 2 after result " << wanted;
        EXPECT_TRUE(filled(3, 0, 0, 320, 200, MONSTER_COLOUR)) << "monster picture after result " << wanted;
    }
}

// The press that opened the lock may still be held over a button, or be the right button.
TEST_F(LockTest, TheOpeningPressDoesNotAct) {
    setCode(1, 2, 3);
    // The left button is already down over button 1 when the lock opens, and is let go at 100 ms,
    // before the first scripted press at 200 ms.
    holdButtonBefore(BUTTON_X[0], 88, MOUSE_LEFT);
    // Counted, the held press would make 1, 2, 3 and open the lock.
    EXPECT_EQ(run("at 100 release left\n" + presses({2, 3, 0})), 0);


    setCode(1, 2, 3);   // the way out rewrote messageLines[0] with a kit's name
    // If this held right button counted, the lock would be left at once with 0. Reaching 1 shows
    // that it waited for a new press.
    holdButtonBefore(250, 150, MOUSE_RIGHT);
    EXPECT_EQ(run("at 100 release right\n" + presses({1, 2, 3})), 1);
}

TEST_F(LockTest, BothButtonsAtOnceAreALeftPress) {
    setCode(1, 2, 3);
    // Both buttons go down at 110 ms and up at 190 ms over button 1. Taken as a right press they
    // would leave the lock with 0; taken as a left press they are the first of 1, 2, 3.
    const std::string both = "at 100 move 60 88\n+10 press left\n+0 press right\n+80 release left\n+0 release right\n";
    EXPECT_EQ(run(both + presses({2, 3})), 1);
}

TEST_F(LockTest, PressedButtonsAndTheLampsAreShown) {
    setCode(1, 2, 3);
    std::map<std::string, Plane> looks;
    // The first attempt presses 1, 3, 2 against the code 1 2 3 and brings up the wrong lamps. The
    // second presses 1, 2, 3, and its snapshot 300 ms after the last click must catch the right
    // lamps before the lock returns.
    const std::string script =
        "at 100 snap start\nat 200 click 60 88\nat 400 snap pressed\nat 900 click 170 88\n"
        "at 1600 click 118 88\nat 1900 snap wrong\n"
        "at 2500 click 60 88\n+700 click 118 88\n+700 click 170 88\n+300 snap right\n";
    EXPECT_EQ(run(script, &looks), 1);
    const Plane& start = looks["start"];
    EXPECT_EQ(pixel(start, 31 + 100, 20), FACE);
    EXPECT_EQ(pixel(start, 250, 20), FRAME0);
    EXPECT_NE(pixel(start, BUTTON_PART_X[0] + 20, 90), PRESSED);
    const Plane& pressed = looks["pressed"];
    EXPECT_EQ(pixel(pressed, BUTTON_PART_X[0] + 20, 90), PRESSED);
    EXPECT_NE(pixel(pressed, BUTTON_PART_X[1] + 20, 90), PRESSED);
    // The lamps replace all three buttons, whichever press was out of order.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(pixel(looks["wrong"], BUTTON_PART_X[k] + 20, 90), LAMP_WRONG) << k;
        EXPECT_EQ(pixel(looks["right"], BUTTON_PART_X[k] + 20, 90), LAMP_RIGHT) << k;
    }
}

// ---- The wire board.

constexpr uint8_t BOARD = 50, SOLVED_PICTURE0 = 100;
constexpr uint8_t WIRE_COLOURS[WIRES] = {10, 42, 74, 90, 112};

// Foretells a board by making the same draws after the same seed. This holds only while the puzzle
// draws its targets first, wire 0 to wire 4, with randomBelow(WIRES); a draw added ahead of them
// would make these tests click the wrong terminals. Targets may repeat, as each is drawn on its
// own.
std::vector<int> targetsForSeed(uint32_t seed) {
    dosSrand(seed);
    std::vector<int> targets;
    for (int k = 0; k < WIRES; ++k) targets.push_back(randomBelow(WIRES));
    return targets;
}

// The first seed whose board fits.
uint32_t seedWhere(const std::function<bool(const std::vector<int>&)>& fits) {
    // Searches for a board instead of fixing a seed number. With five draws from five there are
    // 3125 equally likely boards if the draws are even, so the limit leaves room for rare ones
    // such as the board already solved.
    for (uint32_t seed = 1; seed < 200000; ++seed)
        if (fits(targetsForSeed(seed))) return seed;
    // Records the failure but still returns a usable seed, so the caller can run on.
    ADD_FAILURE() << "no seed found";
    return 1;
}

// Wire k starts on right terminal k, so it is off target when its target is another number.
// Targets 0 1 3 3 4 give 1, for wire 2.
int offTarget(const std::vector<int>& t) {
    int n = 0;
    for (int k = 0; k < WIRES; ++k) n += t[size_t(k)] != k;
    return n;
}

// Terminals lie 9 rows apart, from row 76 for terminal 0 to row 112 for terminal 4, the same on
// both sides.
int row(int terminal) { return 76 + 9 * terminal; }
std::string leftTerminal(int k) { return "43 " + std::to_string(row(k)); }
std::string rightTerminal(int j) { return "110 " + std::to_string(row(j)); }

// Runs the wire board on a seed whose targets the test already knows, so that solving() can write
// the matching clicks beforehand.
class WireTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        writeLevelPictures();
        writeRawPicture("RK001.PIC", Picture(BOARD));
        std::vector<Picture> solved;
        // The seven closing pictures get colours 100 to 106, so the colour left on the screen
        // tells which one came last.
        for (int k = 0; k < 7; ++k) solved.emplace_back(uint8_t(SOLVED_PICTURE0 + k));
        writePictureBank("RPGS.000", solved);
    }
    // The moves that put every wire on its target, one click each 300 ms from 200 ms on.
    static std::string solving(const std::vector<int>& targets) {
        std::string script;
        int at = 200;
        for (int k = 0; k < WIRES; ++k) {
            // Wires already on target are left alone. For targets 0 3 2 3 4 only wire 1 moves: a
            // click at (43, 85) at 200 ms, then one at (110, 103) at 500 ms. A solved board gives
            // an empty script.
            if (targets[size_t(k)] == k) continue;
            script += "at " + std::to_string(at) + " click " + leftTerminal(k) + "\n";
            script += "at " + std::to_string(at + 300) + " click " + rightTerminal(targets[size_t(k)]) + "\n";
            at += 600;
        }
        return script;
    }
    int16_t run(uint32_t seed, const std::string& script, std::map<std::string, Plane>* looks = nullptr) {
        // Seeded again right before the run, because working out the targets has used up the draws
        // the board is meant to make.
        dosSrand(seed);
        int16_t result = -1;
        EXPECT_TRUE(runScripted(script, [&] { result = runWirePuzzle(); }, looks)) << "the board did not return";
        return result;
    }
};

TEST_F(WireTest, SolvedWhenEveryWireIsOnItsTargetThenTheClosingPictures) {
    struct Case {
        const char* name;
        std::function<bool(const std::vector<int>&)> fits;
    };
    // The second row sends wires 0 and 1 to the same terminal, so a terminal must accept more than
    // one wire. The third runs with no clicks, so the board has to notice by itself that it is
    // solved.
    const Case cases[] = {
        {"all five off target", [](const std::vector<int>& t) { return offTarget(t) == 5; }},
        {"two wires on one terminal",
         [](const std::vector<int>& t) { return t[0] == t[1] && t[0] != 0 && t[1] != 1; }},
        {"already solved when drawn", [](const std::vector<int>& t) { return offTarget(t) == 0; }},
    };
    for (const Case& c : cases) {
        const uint32_t seed = seedWhere(c.fits);
        std::memset(bufferPlane(1), 0, SCREEN_BYTES);
        EXPECT_EQ(run(seed, solving(targetsForSeed(seed))), 1) << c.name;
        EXPECT_TRUE(filled(0, 0, 0, 320, 120, SOLVED_PICTURE0 + 6)) << c.name << ": the last closing picture";
        EXPECT_TRUE(filled(1, 0, 0, 320, 200, KIT1_COLOUR)) << c.name << ": wall kit 1 back";
    }
}

TEST_F(WireTest, LeftThroughTheExitWithEitherButton) {
    // At least one wire is off target, or the board would end as solved before the exit is
    // clicked.
    const uint32_t seed = seedWhere([](const std::vector<int>& t) { return offTarget(t) >= 1; });
    // The exit at (300, 100) must work with either button, and each pass wipes buffer 1 first so
    // that the kit has to be loaded anew.
    for (const char* click : {"click", "rclick"}) {
        std::memset(bufferPlane(1), 0, SCREEN_BYTES);
        EXPECT_EQ(run(seed, std::string("at 200 ") + click + " 300 100\n"), 0) << click;
        EXPECT_TRUE(filled(1, 0, 0, 320, 200, KIT1_COLOUR)) << click;
    }
}

// Boards with one wire w off its target t.
class OneWireOff : public WireTest {
protected:
    void SetUp() override {
        WireTest::SetUp();
        // With a single wire off, one move decides between solved and unsolved, which makes the
        // result a direct sign of whether that move happened.
        seed = seedWhere([](const std::vector<int>& targets) { return offTarget(targets) == 1; });
        const std::vector<int> targets = targetsForSeed(seed);
        for (int k = 0; k < WIRES; ++k)
            if (targets[size_t(k)] != k) {
                w = k;
                t = targets[size_t(k)];
            }
        // The next wire round, with wire 4 followed by wire 0. As only w is off, this one is sure
        // to be on its target.
        other = (w + 1) % WIRES;
    }
    uint32_t seed = 1;
    int w = 0, t = 0, other = 0;
};

TEST_F(OneWireOff, TheOpeningPressDoesNotTakeAWire) {
    holdButtonBefore(43, row(w), MOUSE_LEFT);
    // Taken, the wire would go onto its target with the next click and solve the board.
    const std::string script = "at 100 release left\nat 300 click " + rightTerminal(t) + "\nat 600 click 300 100\n";
    EXPECT_EQ(run(seed, script), 0);
}

TEST_F(OneWireOff, AHeldWireGoesOnlyOntoARightTerminal) {
    // With w in hand, a left terminal and an empty spot are clicked before its target. The result
    // is 1 only if w is still held at the last click. The script has no exit click, so a dropped
    // or swapped wire shows as a board that does not return.
    const std::string script = "at 200 click " + leftTerminal(w) + "\nat 500 click " + leftTerminal(other) +
                               "\nat 800 click 200 60\nat 1100 click " + rightTerminal(t) + "\n";
    EXPECT_EQ(run(seed, script), 1);
}

TEST_F(OneWireOff, WiresShadowsHeldWireAndProgressBarAreDrawn) {
    std::map<std::string, Plane> looks;
    // Takes a wire that was on target, so the second snapshot shows both the loose wire and the
    // shorter bar.
    const std::string script = "at 100 snap board\nat 200 click " + leftTerminal(other) +
                               "\nat 400 move 200 150\nat 500 snap held\nat 600 click 300 100\n";
    EXPECT_EQ(run(seed, script, &looks), 0);
    const Plane& board = looks["board"];
    for (int k = 0; k < WIRES; ++k) {
        EXPECT_EQ(pixel(board, 48, row(k)), WIRE_COLOURS[k]) << "wire " << k << " at its left terminal";
        EXPECT_EQ(pixel(board, 107, row(k)), WIRE_COLOURS[k]) << "wire " << k << " at right terminal " << k;
        // The shadow is colour 0, looked for one column right of the wire's checked pixel and two
        // rows below it.
        EXPECT_EQ(pixel(board, 49, row(k) + 2), 0) << "shadow of wire " << k;
    }
    // Four wires on target: columns 227..268 always, up to 270 with the flicker.
    for (int x = 227; x <= 268; ++x) EXPECT_EQ(pixel(board, x, 105), 8) << x;
    // Just past the furthest column the flicker can reach. The two checks after it find bare board
    // above and below the bar.
    EXPECT_NE(pixel(board, 271, 105), 8);
    EXPECT_EQ(pixel(board, 227, 102), BOARD);
    EXPECT_EQ(pixel(board, 227, 109), BOARD);

    // A wire that was on target taken: three left on target.
    const Plane& held = looks["held"];
    EXPECT_NE(pixel(held, 107, row(other)), WIRE_COLOURS[other]) << "the held wire has left its terminal";
    EXPECT_EQ(pixel(held, 48, row(other)), WIRE_COLOURS[other]);
    // One pixel short of the pointer at (200, 150) in both directions.
    EXPECT_EQ(pixel(held, 199, 149), WIRE_COLOURS[other]) << "the held wire runs to the pointer";
    // One wire fewer on target shortens the bar by ten columns: its steady end moves from 268 to
    // 258, and the first column that must stay clear from 271 to 261.
    for (int x = 227; x <= 258; ++x) EXPECT_EQ(pixel(held, x, 105), 8) << x;
    EXPECT_NE(pixel(held, 261, 105), 8);
}

}  // namespace
