// Mouse driver, keyboard queue and video BIOS as the programs call them.
#include <gtest/gtest.h>

#include "dos.h"
#include "keyboard.h"
#include "machine_fixture.h"
#include "mouse_driver.h"
#include "vga.h"

namespace {

// Feeds the machine from the host side, through mouseHostMove, mouseHostButton and
// keyboardHostPress, and reads the result back with the calls a program makes, such as
// mouseInterrupt and dosGetch. The video tests write to screen or text memory and look at what a
// mode change leaves there. State builds up within a test, so the order of calls matters: asking
// for presses clears their count, and reading a key takes it from the queue.
class DevicesTest : public MachineTest {};

// Returns the registers as the driver left them, so ax and bx of the result are answers and no
// longer the request. For MOUSE_GET_PRESS bx picks the button.
MouseRegisters callMouse(uint16_t function, uint16_t bx = 0) {
    MouseRegisters r;
    r.ax = function;
    r.bx = bx;
    mouseInterrupt(r);
    return r;
}

TEST_F(DevicesTest, MouseResetReportsDriverAndHidesCursor) {
    MouseRegisters r = callMouse(MOUSE_RESET);
    EXPECT_EQ(r.ax, 0xFFFF);
    EXPECT_EQ(r.bx, 2);
    EXPECT_FALSE(mouseCursorVisible());
    callMouse(MOUSE_SHOW_CURSOR);
    EXPECT_TRUE(mouseCursorVisible());
    callMouse(MOUSE_HIDE_CURSOR);
    callMouse(MOUSE_HIDE_CURSOR);
    callMouse(MOUSE_SHOW_CURSOR);
    EXPECT_FALSE(mouseCursorVisible());   // the driver counts: two hides need two shows
}

TEST_F(DevicesTest, MousePositionInDriverUnitsAndClamped) {
    mouseHostMove(639, 199);
    MouseRegisters r = callMouse(MOUSE_GET_POSITION);
    EXPECT_EQ(r.cx, 639);
    EXPECT_EQ(r.dx, 199);
    mouseHostMove(900, -4);
    r = callMouse(MOUSE_GET_POSITION);
    EXPECT_EQ(r.cx, 639);
    EXPECT_EQ(r.dx, 0);
}

TEST_F(DevicesTest, PressCounterCountsSinceLastAskAndKeepsLastPosition) {
    mouseHostMove(100, 50);
    mouseHostButton(MOUSE_LEFT, true);
    mouseHostButton(MOUSE_LEFT, false);
    mouseHostMove(300, 120);
    mouseHostButton(MOUSE_LEFT, true);
    MouseRegisters r = callMouse(MOUSE_GET_PRESS, 0);
    EXPECT_EQ(r.ax, MOUSE_LEFT);   // held now
    EXPECT_EQ(r.bx, 2);
    EXPECT_EQ(r.cx, 300);
    EXPECT_EQ(r.dx, 120);
    // The first ask cleared the count, so the two presses are gone although the button is still
    // down.
    r = callMouse(MOUSE_GET_PRESS, 0);
    EXPECT_EQ(r.bx, 0);
    EXPECT_EQ(callMouse(MOUSE_GET_PRESS, 1).bx, 0);   // the right button has its own count
}

TEST_F(DevicesTest, ExtendedKeysComeAsZeroThenScanCode) {
    // A second of -1 marks a key that gives a single byte.
    struct Case {
        const char* name;
        int first, second;
    };
    for (Case c : {Case{"up", 0, 0x48}, Case{"pgdn", 0, 0x51}, Case{"del", 0, 0x53}, Case{"end", 0, 0x4F},
                   Case{"enter", 13, -1}, Case{"esc", 27, -1}, Case{"a", 'a', -1}, Case{"Z", 'Z', -1}}) {
        SCOPED_TRACE(c.name);
        PcKey key;
        ASSERT_TRUE(pcKeyByName(c.name, key));
        keyboardHostPress(key);
        EXPECT_TRUE(dosKbhit());
        EXPECT_EQ(dosGetch(), c.first);
        if (c.second >= 0) {
            EXPECT_TRUE(dosKbhit());
            EXPECT_EQ(dosGetch(), c.second);
        }
        EXPECT_FALSE(dosKbhit());
    }
}

TEST_F(DevicesTest, KeyQueueHoldsSixteenKeys) {
    for (int i = 0; i < 20; ++i) keyboardHostPress(pcKeyForCharacter('a'));
    int read = 0;
    while (dosKbhit()) {
        dosGetch();
        ++read;
    }
    EXPECT_EQ(read, KEY_QUEUE_SIZE);
}

TEST_F(DevicesTest, ModeSetClearsPictureAndDacTakesSixBits) {
    videoSetMode(VIDEO_MODE_13H);
    screenMemory()[5] = 9;
    // Setting the mode that is already active still clears the picture, unlike dosTextMode below.
    videoSetMode(VIDEO_MODE_13H);
    EXPECT_EQ(screenMemory()[5], 0);
    uint8_t rgb[6] = {63, 0, 255, 1, 2, 3};
    videoSetDacBlock(254, 2, rgb);
    EXPECT_EQ(dacRegisters()[254 * 3 + 0], 63);
    EXPECT_EQ(dacRegisters()[254 * 3 + 2], 63);   // only six bits reach the DAC
    EXPECT_EQ(dacRegisters()[255 * 3 + 2], 3);
}

TEST_F(DevicesTest, TextModeIsSetOnlyFromAnotherMode) {
    // Column and row count from 1, so row 5 is index 4 in text memory, where a cell takes two
    // bytes, character first.
    dosGotoXY(1, 5);
    dosPutText("BEHALTEN");
    dosTextMode();   // already in text mode: keeps the text
    EXPECT_EQ(textMemory()[(4 * TEXT_COLUMNS) * 2], 'B');
    videoSetMode(VIDEO_MODE_13H);
    dosTextMode();
    EXPECT_EQ(textMemory()[(4 * TEXT_COLUMNS) * 2], ' ');
}

}  // namespace
