// The developer screen under typed input: the access code of the build refused when
// wrong and asked only once a run, every mode, the jump's clamps, the walk through a
// wall, and the numbers the frame loop's debug displays draw.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "bios_font.h"
#include "developer_mode.h"
#include "events_fixture.h"
#include "input_dispatch.h"
#include "mouse.h"
#include "test_font.h"
#include "vga.h"
#include "view_cells.h"

namespace {

// Gives each answer its own 600-unit slot: typing at 300, enter at 600, then 900 and 1200 for the
// next. An empty answer types nothing but still presses enter, so it submits a blank field. Tests
// that append their own events must place them after the last enter.
std::string typed(const std::vector<std::string>& answers) {
    std::string script;
    int at = 300;
    for (const std::string& a : answers) {
        if (!a.empty()) script += "at " + std::to_string(at) + " type " + a + "\n";
        script += "at " + std::to_string(at + 300) + " key enter\n";
        at += 600;
    }
    return script;
}

// Taken from the build's constant so the tests follow whatever code the build carries.
const std::string CODE = std::to_string(DEVELOPER_ACCESS_CODE);

class DeveloperTest : public EventTest {
protected:
    // Runs the screen to its end on the scripted answers; a failure here is recorded but lets the
    // calling test go on to its own checks.
    static void open(const std::vector<std::string>& answers) {
        EXPECT_TRUE(runScripted(typed(answers), [] { runDeveloperMode(); })) << "the screen did not end";
    }
};

TEST_F(DeveloperTest, AWrongCodeIsRefusedTheRightOneAcceptedOncePerRun) {
    debugMode = 0;
    // The refusals come before the right code because acceptance lasts for later openings. The
    // six-digit prefix is a wrong code only while the real one is longer than that.
    for (const std::string& wrong : {std::string("1234"), std::string(""), CODE.substr(0, 6), std::string("X")}) {
        // The "3" is bait: had the wrong code been let through, it would have been read as the
        // mode and shown up in debugMode.
        open({wrong, "3"});
        EXPECT_EQ(developerUnlocked, 0) << "code '" << wrong << "'";
        EXPECT_EQ(debugMode, 0) << "code '" << wrong << "': the mode was never asked";
    }
    open({CODE, "3"});
    EXPECT_EQ(developerUnlocked, 1);
    EXPECT_EQ(debugMode, 3);
    open({"5"});
    EXPECT_EQ(debugMode, 5) << "the next opening asks for the mode at once";
    open({""});
    EXPECT_EQ(debugMode, 5) << "an empty mode leaves";
}

TEST_F(DeveloperTest, EveryMode) {
    struct Case {
        std::string mode;
        uint8_t debugMode;
    };
    // The last two probe large numbers. The expected results fit a value cut to 16 bits: 65537 -
    // 65536 = 1 selects mode 1, while 99999 - 65536 = 34463 is no mode and gives 0.
    const Case cases[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 0}, {"5", 5}, {"6", 6},  {"8", 8},
                          {"10", 0}, {"12", 0}, {"99999", 0}, {"65537", 1}};
    developerUnlocked = 1;
    for (const Case& c : cases) {
        // No case expects 7, so a mode that left the variable untouched would fail.
        debugMode = 7;
        open({c.mode});
        EXPECT_EQ(debugMode, c.debugMode) << "mode " << c.mode;
        EXPECT_TRUE(filled(1, 0, 0, 320, 200, KIT1_COLOUR)) << "mode " << c.mode << ": wall kit 1 back";
    }
}

TEST_F(DeveloperTest, Mode7ClearsThePartysCellOnly) {
    developerUnlocked = 1;
    levelMap[PARTY_AT] = cell::STEP_EVENT_A;
    // Copied after the event is planted, so the party's cell is the one permitted difference over
    // the whole map.
    const std::vector<uint8_t> before(levelMap, levelMap + MAP_CELLS);
    open({"7"});
    for (int c = 0; c < int(MAP_CELLS); ++c) ASSERT_EQ(levelMap[c], c == PARTY_AT ? 0 : before[size_t(c)]) << c;
}

// The text the BIOS drew into a row of 8 x 8 cells (white on black), read back by its
// font; a cell that shows no character reads as '?'.
std::string biosTextOnRow(const Plane& plane, int row) {
    std::string text;
    // Rebuilds each cell as eight row bytes with the leftmost pixel in the high bit: x = 0 sets
    // 0x80, x = 7 sets 0x01. Colours other than 15 count as background.
    for (int column = 0; column < SCREEN_WIDTH / BIOS_GLYPH_SIZE; ++column) {
        uint8_t rows[BIOS_GLYPH_SIZE] = {};
        for (int y = 0; y < BIOS_GLYPH_SIZE; ++y)
            for (int x = 0; x < BIOS_GLYPH_SIZE; ++x)
                if (pixel(plane, column * BIOS_GLYPH_SIZE + x, row * BIOS_GLYPH_SIZE + y) == 15)
                    rows[y] = uint8_t(rows[y] | 0x80 >> x);
        char found = '?';
        // The lowest matching character wins, and an empty cell matches the space.
        for (int ch = 0x20; ch < 0x7F && found == '?'; ++ch)
            if (std::memcmp(biosGlyph(uint8_t(ch)), rows, sizeof rows) == 0) found = char(ch);
        text += found;
    }
    // On a blank row the search returns npos, and npos + 1 wraps to 0, so the whole string is
    // erased.
    return text.erase(text.find_last_not_of(' ') + 1);
}

TEST_F(DeveloperTest, Mode9ShowsFreeMemoryUntilAClick) {
    developerUnlocked = 1;
    setVideoMode(VIDEO_MODE_13H);   // as the game's start-up leaves it
    std::memset(bufferPlane(0), 9, SCREEN_BYTES);
    std::map<std::string, Plane> looks;
    // Enter falls at 600, so the picture at 1200 catches the memory line before the click at 1300
    // ends it.
    EXPECT_TRUE(runScripted(typed({"9"}) + "at 1200 snap memory\nat 1300 click 100 100\n", [] { runDeveloperMode(); },
                            &looks));
    EXPECT_EQ(pixel(looks.at("memory"), 300, 190), 0) << "the screen black";
    const std::string line = std::string("MEMORY: ").append(std::to_string(conventionalBytesFree())).append(" bytes");
    EXPECT_EQ(biosTextOnRow(looks.at("memory"), 0), line) << "the line is seen on the screen";
}

TEST_F(DeveloperTest, TheJumpClampsLevelAndCell) {
    struct Case {
        std::string level, cellNumber;
        uint8_t wantLevel;
        int16_t wantCell;
    };
    // Level 20 drops to 15, cell 5 rises to 31 and 999 drops to 869. A blank cell keeps the party
    // where it stands, and a level that is no number counts as 0.
    const Case cases[] = {
        {"20", "5", 15, 31}, {"7", "999", 7, 869}, {"0", "", 0, PARTY_AT}, {"15", "100", 15, 100},
        {"3", "450", 3, 450}, {"X", "869", 0, 869},
    };
    developerUnlocked = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("level '" + c.level + "', cell '" + c.cellNumber + "'");
        // Each jump moves the party, so both values are put back for the blank-cell case to have a
        // known start.
        currentLevel = EVENT_LEVEL;
        partyCell = PARTY_AT;
        open({"0", c.level, c.cellNumber});
        EXPECT_EQ(currentLevel, c.wantLevel);
        EXPECT_EQ(partyCell, c.wantCell);
    }
    currentLevel = EVENT_LEVEL;
    partyCell = PARTY_AT;
    levelMap[PARTY_AT] = 77;
    // No third answer is scripted: an empty level has to end the screen without waiting for a
    // cell.
    open({"0", ""});
    EXPECT_EQ(currentLevel, EVENT_LEVEL) << "an empty level changes nothing";
    EXPECT_EQ(partyCell, PARTY_AT);
    EXPECT_EQ(levelMap[PARTY_AT], 77) << "the level was not stored and read again";
}

TEST_F(DeveloperTest, Mode6WalksThroughAWallAheadButNotSideways) {
    levelMap[AHEAD] = cell::WALL;
    levelMap[PARTY_AT - 30] = cell::WALL;
    for (uint8_t mode : {uint8_t(0), uint8_t(DEBUG_WALK_THROUGH_WALLS)}) {
        debugMode = mode;
        partyCell = PARTY_AT;
        partyFacing = PARTY_FACING;
        // The step is given a view slot, not a map cell, so the view must be recomputed after
        // every change of cell or facing.
        computeViewCells();
        EXPECT_EQ(stepOnto(SLOT_AHEAD, true), mode != 0) << "mode " << int(mode);
        EXPECT_EQ(partyCell, mode != 0 ? AHEAD : PARTY_AT);
        // In the walking mode the party now stands in the wall ahead; without this return the left
        // slot would no longer be the wall planted at PARTY_AT - 30.
        partyCell = PARTY_AT;
        computeViewCells();
        EXPECT_FALSE(stepOnto(SLOT_LEFT, false)) << "mode " << int(mode) << ": a side step into a wall";
    }
}

TEST_F(DeveloperTest, TheDisplaysOfModes1238) {
    partyCell = 417;
    currentLevel = 9;
    heldItem = 123;
    heldItemIcon = 45;
    levelMap[417] = 13;
    levelMap[418] = 111;
    // With this facing the cell ahead of 417 is 418, where the wall value 111 and monster 37 are
    // placed.
    partyFacing = 3;
    monsters[37].hitPoints = 250;
    monsterMap[418] = 37;
    computeViewCells();
    mouseX = 160;
    mouseY = 77;
    const auto row = [](int x, uint8_t colour) { return readText(5, x, 134, colour); };
    // Texts in colour 31 begin at their x, but mode 1's two in colour 15 end at theirs, at 6
    // pixels a digit: "45" begins at 82 - 12 = 70 and "123" at 122 - 18 = 104.
    const struct {
        uint8_t mode;
        std::vector<std::tuple<int, uint8_t, std::string>> texts;   // x, colour, text
    } cases[] = {
        {1, {{2, 31, "417"}, {42, 31, "9"}, {82 - 6 * 2, 15, "45"}, {122 - 6 * 3, 15, "123"}}},
        {2, {{2, 31, "13"}, {42, 31, "111"}, {82, 31, "418"}, {122, 31, "417"}}},
        {3, {{2, 31, "160"}, {42, 31, "77"}}},
        {8, {{2, 31, "37"}, {82, 31, "250"}, {122, 31, "37"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        std::memset(bufferPlane(5), 0, SCREEN_BYTES);
        // Wounds and drains everyone before each mode, so the full values checked afterwards must
        // come from the display call itself.
        for (PartyMember& m : partyMembers) m.hitPoints = 3, m.magicEnergy = 0, m.maxMagicEnergy = 40;
        debugMode = c.mode;
        drawDeveloperDisplay();
        for (const auto& [x, colour, text] : c.texts) EXPECT_EQ(row(x, colour), text) << "at x " << x;
        for (const PartyMember& m : partyMembers) {
            EXPECT_EQ(m.hitPoints, m.maxHitPoints) << "the party kept whole";
            EXPECT_EQ(m.magicEnergy, 40);
        }
    }
    monsterMap[418] = 0;
    // Refreshes the view now that the monster is gone from the cell ahead.
    computeViewCells();
    std::memset(bufferPlane(5), 0, SCREEN_BYTES);
    debugMode = 8;
    drawDeveloperDisplay();
    EXPECT_EQ(row(122, 31), "0") << "no monster ahead: only its number";
    EXPECT_EQ(row(2, 31), "");
    debugMode = 5;
    std::memset(bufferPlane(5), 0, SCREEN_BYTES);
    drawDeveloperDisplay();
    EXPECT_TRUE(filled(5, 0, 0, 320, 200, 0)) << "mode 5 draws nothing";
    debugMode = 0;
    // Low hit points again, this time to show that the refill stops when no mode is on.
    for (PartyMember& m : partyMembers) m.hitPoints = 3;
    drawDeveloperDisplay();
    EXPECT_EQ(partyMembers[0].hitPoints, 3) << "mode 0 does nothing";
}

}  // namespace
