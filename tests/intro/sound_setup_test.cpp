// The set-up screen: the underlines of the current values, the click areas and their
// bounds, and the whole screen run with clicks of any button until the exit box.
#include <gtest/gtest.h>

#include <cstring>

#include "dos.h"
#include "intro_test_support.h"
#include "keyboard.h"
#include "machine_fixture.h"
#include "mouse.h"
#include "sound_settings.h"
#include "sound_setup.h"

namespace {

class SoundSetupTest : public MachineTest {};

// Both ends belong to the line: 49 to 153 is 105 pixels.
struct Underline {
    int16_t x0, x1, y;
    uint8_t colour;
};

// The x spans on `row` of buffer 5 that are not 0, as (first, last) pairs.
std::vector<std::pair<int, int>> runsOnRow(ScreenBufferId buffer, int row) {
    // A pixel right after the last run widens it and a gap starts a new one: columns 1, 2 and 5
    // give (1, 2) and (5, 5). Colours are not told apart, so the tests check them separately.
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
        if (pixel(buffer, x, row) == 0) continue;
        if (!runs.empty() && runs.back().second == x - 1) runs.back().second = x;
        else runs.push_back({x, x});
    }
    return runs;
}

struct MarksCase {
    const char* name;
    SoundSettings settings;
    std::vector<Underline> lines;   // rows 99, 122, 143 carry nothing else
};

// Row 99 marks sound on or off, row 122 the port and row 143 the interrupt. Only a soundEnabled of
// 1 shows as on, so 5 gets the same line as 0. A port or interrupt outside the known sets gets no
// line at all.
const MarksCase MARKS[] = {
    {"defaults", {1, 7, 220}, {{49, 153, 99, 255}, {107, 128, 122, 192}, {220, 255, 143, 192}}},
    {"sound 5 shows off", {5, 2, 210}, {{168, 272, 99, 255}, {77, 97, 122, 192}, {66, 102, 143, 192}}},
    {"sound 0", {0, 3, 230}, {{168, 272, 99, 255}, {138, 159, 122, 192}, {117, 151, 143, 192}}},
    {"port 240 irq 5", {1, 5, 240}, {{49, 153, 99, 255}, {170, 189, 122, 192}, {167, 203, 143, 192}}},
    {"port 250", {1, 7, 250}, {{49, 153, 99, 255}, {199, 220, 122, 192}, {220, 255, 143, 192}}},
    {"port 260", {1, 7, 260}, {{49, 153, 99, 255}, {230, 251, 122, 192}, {220, 255, 143, 192}}},
    {"unknown port and irq", {1, 4, 300}, {{49, 153, 99, 255}}},
};

TEST_F(SoundSetupTest, EachValueIsUnderlinedWhereItsLabelIs) {
    for (const MarksCase& c : MARKS) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty buffer, so a mark of the case before cannot be counted.
        fillBuffer(0, 5);
        soundSettings = c.settings;
        drawSoundSetupMarks(5);
        for (int row : {99, 122, 143}) {
            std::vector<std::pair<int, int>> expected;
            for (const Underline& line : c.lines)
                if (line.y == row) expected.push_back({line.x0, line.x1});
            EXPECT_EQ(runsOnRow(5, row), expected) << "row " << row;
        }
        for (const Underline& line : c.lines) EXPECT_EQ(pixel(5, line.x0, line.y), line.colour);
        int marked = 0;
        // Counting the whole buffer also finds stray pixels outside the three rows. The defaults
        // come to 105 + 22 + 36 = 163.
        for (uint32_t i = 0; i < SCREEN_BYTES; ++i) marked += bufferPlane(5)[i] != 0;
        int expectedPixels = 0;
        for (const Underline& line : c.lines) expectedPixels += line.x1 - line.x0 + 1;
        EXPECT_EQ(marked, expectedPixels);
    }
}

struct ClickCase {
    int16_t x, y;
    SoundSettings after;   // from {1, 7, 220}
    uint8_t exits;
};

// Many cases sit in pairs on either side of a limit: x 100 is port 210 and x 101 port 220, x 106
// is interrupt 2 and x 107 interrupt 3. The exit box runs from (122, 152) to (193, 168), both
// corners included.
const ClickCase CLICKS[] = {
    // sound boxes, and the gap between them
    {50, 67, {1, 7, 220}, 0},   {152, 95, {1, 7, 220}, 0},  {169, 80, {0, 7, 220}, 0},
    {271, 95, {0, 7, 220}, 0},  {160, 80, {1, 7, 220}, 0},  {49, 80, {1, 7, 220}, 0},
    {272, 80, {1, 7, 220}, 0},  {100, 66, {1, 7, 220}, 0},  {100, 96, {1, 7, 220}, 0},
    // the port row and its x bounds
    {58, 115, {1, 7, 220}, 0},  {59, 115, {1, 7, 210}, 0},  {100, 107, {1, 7, 210}, 0},
    {101, 123, {1, 7, 220}, 0}, {132, 115, {1, 7, 220}, 0}, {133, 115, {1, 7, 230}, 0},
    {164, 115, {1, 7, 240}, 0}, {194, 115, {1, 7, 240}, 0}, {195, 115, {1, 7, 250}, 0},
    {225, 115, {1, 7, 260}, 0}, {265, 115, {1, 7, 260}, 0}, {266, 115, {1, 7, 220}, 0},
    {100, 106, {1, 7, 220}, 0}, {100, 124, {1, 7, 220}, 0},
    // the interrupt row
    {59, 128, {1, 2, 220}, 0},  {106, 144, {1, 2, 220}, 0}, {107, 130, {1, 3, 220}, 0},
    {155, 130, {1, 3, 220}, 0}, {156, 130, {1, 5, 220}, 0}, {208, 130, {1, 5, 220}, 0},
    {209, 130, {1, 7, 220}, 0}, {265, 144, {1, 7, 220}, 0}, {266, 130, {1, 7, 220}, 0},
    {58, 130, {1, 7, 220}, 0},  {100, 125, {1, 7, 220}, 0}, {100, 145, {1, 7, 220}, 0},
    // the exit box
    {122, 152, {1, 7, 220}, 1}, {193, 168, {1, 7, 220}, 1}, {121, 160, {1, 7, 220}, 0},
    {194, 160, {1, 7, 220}, 0}, {150, 151, {1, 7, 220}, 0}, {150, 169, {1, 7, 220}, 0},
    {0, 0, {1, 7, 220}, 0},     {319, 199, {1, 7, 220}, 0},
};

TEST_F(SoundSetupTest, AClickActsOnlyInsideItsArea) {
    for (const ClickCase& c : CLICKS) {
        SCOPED_TRACE(testing::Message() << "click at (" << c.x << ", " << c.y << ")");
        // A click changes the global settings, so each case has to start from the same values.
        soundSettings = {1, 7, 220};
        EXPECT_EQ(applySoundSetupClick(c.x, c.y), c.exits);
        EXPECT_EQ(soundSettings.soundEnabled, c.after.soundEnabled);
        EXPECT_EQ(soundSettings.irq, c.after.irq);
        EXPECT_EQ(soundSettings.portCode, c.after.portCode);
    }
}

TEST_F(SoundSetupTest, ValuesOutsideTheKnownSetsAreKeptByClicksElsewhere) {
    soundSettings = {5, 4, 300};
    // A click sets only the field of its own row. It does not pull the other two back into the
    // known sets, so 5 and 300 survive.
    applySoundSetupClick(100, 130);   // interrupt row only
    EXPECT_EQ(soundSettings.soundEnabled, 5);
    EXPECT_EQ(soundSettings.portCode, 300);
    EXPECT_EQ(soundSettings.irq, 2);
}

TEST_F(SoundSetupTest, TheScreenTakesClicksOfAnyButtonUntilTheExitBoxAndThenWritesTheFile) {
    WorkDir dir("intro-setup-screen");
    // With buffer 1 empty, the underlines are the only pixels expected on the rows checked after
    // the run.
    fillBuffer(0, 1);
    readSoundSettings();
    resetMouse();
    keyboardHostPress(PcKey{0x01, 27});   // Esc: the keyboard is not read
    std::vector<uint8_t> screenBeforeExit;
    Timeline timeline;
    // The clicks are queued first because the screen returns only after the exit click. Together
    // they turn the defaults 1, 7, 220 into 0, 3, 230.
    timeline.click(50 * NS_PER_MS, 200, 80, MOUSE_RIGHT);   // sound off
    timeline.click(150 * NS_PER_MS, 140, 115);              // port 230
    timeline.click(250 * NS_PER_MS, 120, 135, MOUSE_RIGHT | MOUSE_LEFT);   // interrupt 3
    timeline.click(350 * NS_PER_MS, 160, 80);               // nothing
    timeline.at(400 * NS_PER_MS, [&] { screenBeforeExit = planeCopy(0); });
    timeline.click(450 * NS_PER_MS, 150, 160);              // exit
    runSoundSetupScreen();

    // The count fits three events a click: four whole clicks make 12, the look at 400 ms makes 13,
    // and the exit click adds two, as its release is not reached.
    EXPECT_EQ(timeline.done(), 15u) << "every click was taken and the screen ended at the exit press";
    EXPECT_EQ(readBytes("RPGSOU.INF"), (std::vector<uint8_t>{0, 0, 3, 0, 0xE6, 0}));
    EXPECT_EQ(runsOnRow(0, 99), (std::vector<std::pair<int, int>>{{168, 272}}));
    EXPECT_EQ(runsOnRow(0, 122), (std::vector<std::pair<int, int>>{{138, 159}}));
    EXPECT_EQ(runsOnRow(0, 143), (std::vector<std::pair<int, int>>{{117, 151}}));
    EXPECT_EQ(screenBeforeExit, planeCopy(0)) << "the click between the boxes changed the screen";
    EXPECT_EQ(mouseCursorShown, 0);
    // The key pressed before the run is still waiting, so the screen took nothing from the
    // keyboard queue.
    EXPECT_TRUE(biosKeyAvailable());
}

TEST_F(SoundSetupTest, LeavingAtOnceWritesWhatWasRead) {
    WorkDir dir("intro-setup-leave");
    // The words are 5, 9 and 300, none of them a value that a click can set. The screen shows the
    // 5 as off and draws no line for the other two, yet all three must go back to the file
    // unchanged.
    writeBytes("RPGSOU.INF", {5, 0, 9, 0, 0x2C, 0x01});
    fillBuffer(0, 1);
    readSoundSettings();
    resetMouse();
    Timeline timeline;
    // The top left corner of the exit box, which still counts as inside.
    timeline.click(30 * NS_PER_MS, 122, 152);
    runSoundSetupScreen();
    EXPECT_EQ(readBytes("RPGSOU.INF"), (std::vector<uint8_t>{5, 0, 9, 0, 0x2C, 0x01}));
    EXPECT_EQ(runsOnRow(0, 99), (std::vector<std::pair<int, int>>{{168, 272}}));
    EXPECT_TRUE(runsOnRow(0, 122).empty());
    EXPECT_TRUE(runsOnRow(0, 143).empty());
}

}  // namespace
