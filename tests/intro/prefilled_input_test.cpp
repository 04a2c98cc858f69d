// The prefilled input line: the text it starts with, the keys and the character filter,
// and what it leaves on the screen and in buffer 5.
#include <gtest/gtest.h>

#include <cstring>

#include "font.h"
#include "intro_test_support.h"
#include "keyboard.h"
#include "machine_fixture.h"
#include "messages.h"
#include "prefilled_input.h"

namespace {

class PrefilledInputTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        // Every glyph a solid block of 5 x 8, so what is drawn can be found.
        for (uint16_t i = 0; i < FONT_BYTES; ++i) fontBitmap[i] = 0x1F;
        inputPrompt[0] = '\0';
    }
};

struct EntryCase {
    const char* name;
    const char* prefill;
    uint8_t maxLength;
    std::vector<std::string> keys;
    const char* result;
};

const EntryCase ENTRIES[] = {
    {"prefilled, Enter at once", "ABC", 12, {"enter"}, "ABC"},
    {"prefill as long as allowed", "ABCDEFGH", 8, {"x", "enter"}, "ABCDEFGH"},
    {"prefill too long", "TOOLONGNAME", 8, {"enter"}, ""},
    {"prefill too long, typing", "TOOLONGNAME", 8, {"a", "enter"}, "A"},
    {"empty", "", 8, {"a", "b", "space", "c", "enter"}, "AB_C"},
    {"Esc after prefill", "XYZ", 8, {"esc"}, ""},
    {"Esc after typing", "XYZ", 8, {"q", "esc"}, ""},
    {"Del empties the prefill", "XYZ", 8, {"del", "q", "enter"}, "Q"},
    {"Backspace", "XYZ", 8, {"backspace", "enter"}, "XY"},
    {"Backspace on empty", "", 8, {"backspace", "a", "enter"}, "A"},
    {"filter", "", 8, {":", "[", "@", "^", "_", "`", "1", "z", "~", "enter"}, "`1Z"},
    {"ninth character refused", "", 8, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "enter"}, "12345678"},
    {"cursor keys ignored", "", 8, {"up", "left", "b", "enter"}, "B"},
    {"Enter on empty", "", 8, {"enter"}, ""},
};

TEST_F(PrefilledInputTest, KeysAndPrefillGiveTheResultLine) {
    for (const EntryCase& c : ENTRIES) {
        SCOPED_TRACE(c.name);
        resetKeyboard();
        std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "%s", c.prefill);
        pressKeys(c.keys);
        inputLinePrefilled(220, 164, c.maxLength, 0, 0);
        EXPECT_STREQ(messageLines[0], c.result);
        EXPECT_FALSE(biosKeyAvailable()) << "every key was read";
    }
}

TEST_F(PrefilledInputTest, TheLineIsDrawnOnTheScreenOverTheCopyInBufferFive) {
    fillPattern(0, 1);
    const std::vector<uint8_t> before = planeCopy(0);
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "AB");
    std::snprintf(inputPrompt, MESSAGE_LINE_SIZE, "NAME");
    pressKeys({"c", "enter"});
    inputLinePrefilled(220, 100, 8, 40, 150);

    EXPECT_EQ(planeCopy(5), before) << "buffer 5 holds the screen as it was";
    // "ABC" ends at x 220: cells at 202, 208, 214, five pixels wide, colour 255.
    for (int x : {202, 206, 208, 214, 218})
        for (int y : {100, 107}) EXPECT_EQ(pixel(0, x, y), 255) << x << ", " << y;
    EXPECT_EQ(pixel(0, 201, 100), before[100 * 320 + 201]);
    EXPECT_EQ(pixel(0, 207, 100), before[100 * 320 + 207]);
    EXPECT_EQ(pixel(0, 220, 100), before[100 * 320 + 220]);
    // The prompt in colour 0 at (40, 150).
    EXPECT_EQ(pixel(0, 40, 150), 0);
    EXPECT_EQ(pixel(0, 62, 157), 0);
    // The marker "<" at x 222, in the colour of the last idle poll.
    EXPECT_NE(pixel(0, 222, 100), before[100 * 320 + 222]);
    EXPECT_STREQ(messageLines[0], "ABC");
}

TEST_F(PrefilledInputTest, WithPromptRowZeroNoPromptIsDrawn) {
    fillBuffer(0xEE, 0);
    std::snprintf(inputPrompt, MESSAGE_LINE_SIZE, "NAME");
    messageLines[0][0] = '\0';
    pressKeys({"enter"});
    inputLinePrefilled(220, 100, 8, 40, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 40; x < 64; ++x) EXPECT_EQ(pixel(0, x, y), 0xEE);
}

TEST_F(PrefilledInputTest, TheMarkerRunsThroughItsColoursWhileNoKeyComes) {
    fillBuffer(0xEE, 0);
    messageLines[0][0] = '\0';
    std::vector<uint8_t> colours;
    Timeline timeline;
    for (int i = 1; i <= 4; ++i)
        timeline.at(MachineNs(i) * 250 * NS_PER_MS + 2 * NS_PER_MS, [&] { colours.push_back(pixel(0, 222, 100)); });
    timeline.at(1100 * NS_PER_MS, [] { pressKeys({"enter"}); });
    inputLinePrefilled(220, 100, 8, 0, 0);
    ASSERT_EQ(colours.size(), 4u);
    // About 5 ms a poll: after 1 s the counter has gone round 200 once.
    for (size_t i = 1; i < colours.size(); ++i) EXPECT_NE(colours[i], colours[i - 1]);
    for (uint8_t c : colours) EXPECT_LE(c, 200);
}

}  // namespace
