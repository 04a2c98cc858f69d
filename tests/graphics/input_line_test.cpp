// inputLine: which keys get into the text and how, the editing keys, and what it draws
// where (the text ending at x, the "<" mark, the prompt) over the grabbed screen.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "input_line.h"
#include "messages.h"
#include "mouse.h"
#include "screen_buffers.h"
#include "scripted_input.h"
#include "test_font.h"

namespace {

constexpr uint8_t SCREEN_COLOUR = 100;

class InputLineTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        installReadableFont();
        std::memset(bufferPlane(0), SCREEN_COLOUR, SCREEN_BYTES);
        std::memset(inputPrompt, 0, sizeof inputPrompt);
        std::strcpy(messageLines[0], "ALT");
        resetMouse();
    }
    // Types the script's keys into an input line ending at (100, 50).
    std::string typed(const std::string& script, uint8_t maxLength = 8) {
        bool returned = runWithInput(script, [&] { inputLine(100, 50, maxLength, 0, 0); });
        EXPECT_TRUE(returned) << "the input line did not return";
        return messageLines[0];
    }
};

TEST_F(InputLineTest, KeysAreFilteredFoldedAndEdited) {
    struct Case {
        const char* name;
        std::string script;
        std::string text;
        uint8_t maxLength;
    };
    const Case cases[] = {
        {"letters fold, a blank becomes _", "at 10 type ab c\n+200 key enter\n", "AB_C", 8},
        {"colon and bracket refused", "at 10 type :[a\n+200 key enter\n", "A", 8},
        {"refused ranges and outside 48..122", "at 10 type ;@\\]^/{}~!\n+600 key enter\n", "", 8},
        {"underscore refused, grave accepted", "at 10 type _`9Z\n+200 key enter\n", "`9Z", 8},
        {"ninth character refused", "at 10 type abcdefghi\n+500 key enter\n", "ABCDEFGH", 8},
        {"max length 2", "at 10 type xyz\n+200 key enter\n", "XY", 2},
        {"backspace on empty, then a letter", "at 10 key backspace\n+50 type x\n+100 key enter\n", "X", 8},
        {"backspace removes the last", "at 10 type ab\n+100 key backspace\n+50 type c\n+100 key enter\n",
         "AC", 8},
        {"del clears the text", "at 10 type abc\n+150 key del\n+50 type d\n+100 key enter\n", "D", 8},
        {"other extended keys ignored",
         "at 10 type a\n+50 key left\n+50 key up\n+50 type b\n+100 key enter\n", "AB", 8},
        {"esc gives an empty text", "at 10 type abc\n+150 key esc\n", "", 8},
        {"enter on nothing", "at 10 key enter\n", "", 8},
    };
    for (const Case& c : cases) EXPECT_EQ(typed(c.script, c.maxLength), c.text) << c.name;
}

TEST_F(InputLineTest, TextEndsAtXWithTheMarkBesideItOverTheGrabbedScreen) {
    std::strcpy(inputPrompt, "NAME?");
    ASSERT_TRUE(runWithInput("at 10 type ab\n+200 key enter\n", [] { inputLine(100, 50, 8, 20, 70); }));
    EXPECT_EQ(readText(5, 88, 50, 15), "AB");
    EXPECT_EQ(readText(5, 102, 50, 0), "<");
    EXPECT_EQ(readText(5, 20, 70, 0), "NAME?");
    EXPECT_EQ(readText(0, 88, 50, 15), "AB");   // the last redraw is shown
    EXPECT_EQ(bufferPlane(1)[0], SCREEN_COLOUR);                                // the grabbed background
    EXPECT_EQ(bufferPlane(1)[88 + 50 * 320], SCREEN_COLOUR);
}

TEST_F(InputLineTest, NoPromptWithPromptRowZeroOrAnEmptyPrompt) {
    std::strcpy(inputPrompt, "NAME?");
    auto promptRowIsClear = [] {
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (bufferPlane(5)[72 * 320 + x] != SCREEN_COLOUR) return false;
        return true;
    };
    ASSERT_TRUE(runWithInput("at 10 key enter\n", [] { inputLine(100, 50, 8, 20, 0); }));
    EXPECT_TRUE(promptRowIsClear());
    inputPrompt[0] = '\0';
    ASSERT_TRUE(runWithInput("at 10 key enter\n", [] { inputLine(100, 50, 8, 20, 70); }));
    EXPECT_TRUE(promptRowIsClear());
}

TEST_F(InputLineTest, CursorCyclesOnTheScreenWhileWaiting) {
    // About 5 ms a pass: after 300 ms the mark has been drawn in many colours; what stays
    // on the screen is the colour of the last pass, never the mark colour of buffer 5.
    ASSERT_TRUE(runWithInput("at 300 key enter\n", [] { inputLine(100, 50, 8, 0, 0); }));
    uint8_t mark = bufferPlane(0)[52 * 320 + 102];
    EXPECT_GT(mark, 30);
    EXPECT_LE(mark, 200);
}

TEST_F(InputLineTest, LeavesTheMouseHidden) {
    showMouse();
    ASSERT_EQ(mouseCursorShown, 1);
    typed("at 10 key enter\n");
    EXPECT_EQ(mouseCursorShown, 0);
    EXPECT_EQ(mouseCursorHidden, 1);
}

}  // namespace
