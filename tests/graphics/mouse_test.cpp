// The library's mouse over the driver model: the show/hide guard, the halving of x, the
// button and press readings, the wait for a click, the debug print and the display page.
#include <gtest/gtest.h>

#include <cstring>

#include "clock.h"
#include "dos.h"
#include "machine_fixture.h"
#include "mouse.h"
#include "mouse_driver.h"
#include "timeline.h"
#include "vga.h"

namespace {

class MouseTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        // As at program start: the library's globals all 0.
        mouseCursorShown = mouseCursorHidden = 0;
        mouseX = mouseY = mouseButtons = mousePressCount = mousePressX = mousePressY = 0;
        debugCoordinates = 0;
    }
};

TEST_F(MouseTest, ShowAndHideReachTheDriverOncePerChange) {
    showMouse();   // before the reset: nothing
    EXPECT_EQ(mouseCursorShown, 0);
    EXPECT_EQ(mouseCursorHidden, 0);
    EXPECT_FALSE(mouseCursorVisible());

    resetMouse();
    EXPECT_EQ(mouseCursorHidden, 1);
    EXPECT_EQ(mouseCursorShown, 0);
    hideMouse();   // already hidden: the driver's counter must not go down
    showMouse();
    EXPECT_TRUE(mouseCursorVisible());
    EXPECT_EQ(mouseCursorShown, 1);
    EXPECT_EQ(mouseCursorHidden, 0);
    showMouse();

    hideMouse();
    hideMouse();
    EXPECT_FALSE(mouseCursorVisible());
    EXPECT_EQ(mouseCursorHidden, 1);
    showMouse();   // one show undoes the one hide that reached the driver
    EXPECT_TRUE(mouseCursorVisible());
}

TEST_F(MouseTest, PositionIsHalvedToScreenPixels) {
    struct Case {
        int driverX, driverY;
        int16_t x, y;
    };
    for (Case c : {Case{639, 199, 319, 199}, Case{1, 0, 0, 0}, Case{0, 57, 0, 57}, Case{321, 100, 160, 100}}) {
        SCOPED_TRACE(c.driverX);
        mouseHostMove(c.driverX, c.driverY);
        EXPECT_EQ(readMousePosition(), c.x);
        EXPECT_EQ(mouseX, c.x);
        EXPECT_EQ(mouseY, c.y);
    }
}

TEST_F(MouseTest, ButtonsAreReadWithoutStoringAnything) {
    mouseHostMove(100, 50);
    mouseHostButton(MOUSE_RIGHT, true);
    EXPECT_EQ(readMouseButtons(), MOUSE_RIGHT);
    mouseHostButton(MOUSE_LEFT, true);
    EXPECT_EQ(readMouseButtons(), MOUSE_LEFT | MOUSE_RIGHT);
    EXPECT_EQ(mouseButtons, 0);
    EXPECT_EQ(mouseX, 0);
    EXPECT_EQ(mouseY, 0);
}

TEST_F(MouseTest, PressReadingCountsLeftPressesSinceTheLastReading) {
    mouseHostMove(40, 10);
    mouseHostButton(MOUSE_LEFT, true);
    mouseHostButton(MOUSE_LEFT, false);
    mouseHostButton(MOUSE_RIGHT, true);   // the right button is not counted
    mouseHostButton(MOUSE_RIGHT, false);
    mouseHostMove(611, 180);
    mouseHostButton(MOUSE_LEFT, true);
    readMousePress();
    EXPECT_EQ(mousePressCount, 2);
    EXPECT_EQ(mousePressX, 305);
    EXPECT_EQ(mousePressY, 180);
    EXPECT_EQ(mouseButtons, MOUSE_LEFT);

    mouseHostButton(MOUSE_LEFT, false);
    readMousePress();
    EXPECT_EQ(mousePressCount, 0);
    EXPECT_EQ(mouseButtons, 0);
    EXPECT_EQ(mousePressX, 305);   // the last press is still reported where it was
}

// ---- the wait for a click ----

constexpr MachineNs RELEASE_NS = 20 * NS_PER_MS;
constexpr MachineNs MOVE_NS = 30 * NS_PER_MS;
constexpr MachineNs PRESS_NS = 40 * NS_PER_MS;

TEST_F(MouseTest, ClickWaitFirstWaitsForAHeldButtonToBeLetGo) {
    mouseHostMove(10, 10);
    mouseHostButton(MOUSE_LEFT, true);   // still held from the click before
    Timeline timeline;
    timeline.at(RELEASE_NS, [] { mouseHostButton(MOUSE_LEFT, false); });
    timeline.at(MOVE_NS, [] { mouseHostMove(500, 150); });
    timeline.at(PRESS_NS, [] { mouseHostButton(MOUSE_RIGHT, true); });
    EXPECT_EQ(waitForClick(), MOUSE_RIGHT);
    EXPECT_GE(machineTimeNs(), PRESS_NS);
    EXPECT_LE(machineTimeNs(), PRESS_NS + 10 * IO_ACCESS_COST_NS);
    EXPECT_EQ(mouseButtons, MOUSE_RIGHT);
    EXPECT_EQ(mouseX, 250);   // the position of the pass that saw the press
    EXPECT_EQ(mouseY, 150);
}

TEST_F(MouseTest, ClickWaitReturnsAtTheFirstPassWithAButton) {
    mouseHostMove(200, 20);
    Timeline timeline;
    timeline.at(5 * NS_PER_MS, [] { mouseHostButton(MOUSE_LEFT, true); });
    EXPECT_EQ(waitForClick(), MOUSE_LEFT);
    EXPECT_EQ(mouseX, 100);
    EXPECT_EQ(mouseY, 20);
}

TEST_F(MouseTest, DebugPrintOnlyWhenSwitchedOn) {
    mouseHostMove(84, 7);
    readMousePosition();
    showMouseDebug();
    EXPECT_FALSE(dosConsoleWasWritten());

    debugCoordinates = 1;
    showMouseDebug();
    const uint8_t* text = textMemory();
    auto cells = [&](int row) {
        std::string s;
        for (int column = 0; column < 3; ++column) s += char(text[((row - 1) * TEXT_COLUMNS + column) * 2]);
        return s;
    };
    EXPECT_EQ(cells(6), " 42");
    EXPECT_EQ(cells(7), "  7");
}

TEST_F(MouseTest, DisplayPageGoesToTheDriver) {
    setMouseDisplayPage(3);
    EXPECT_EQ(mouseDisplayPage(), 3);
}

}  // namespace
