// The mouse module over the driver's interrupt 33h. The two cursor flags keep the
// driver's show/hide counter from drifting: a repeated show or hide reaches it only once.
// intro and creator are built with QOR_CLICK_WAIT_KEEPS_MUSIC, so that a song keeps
// looping while they wait for a click; game keeps its music from the frame loop instead.
#include "mouse.h"

#include "dos.h"
#include "mouse_driver.h"
#if QOR_CLICK_WAIT_KEEPS_MUSIC
#include "music.h"
#endif

uint8_t mouseCursorShown = 0;
uint8_t mouseCursorHidden = 0;
int16_t mouseX = 0;
int16_t mouseY = 0;
int16_t mouseButtons = 0;
int16_t mousePressCount = 0;
int16_t mousePressX = 0;
int16_t mousePressY = 0;
uint8_t debugCoordinates = 0;

namespace {

MouseRegisters callMouseDriver(uint16_t function, uint16_t bx = 0) {
    MouseRegisters regs;
    regs.ax = function;
    regs.bx = bx;
    mouseInterrupt(regs);
    return regs;
}

// The driver's virtual screen in mode 13h is 640 wide; halving gives screen pixels.
int16_t halved(uint16_t driverX) { return int16_t(int16_t(driverX) / 2); }

}  // namespace

void resetMouse() {
    callMouseDriver(MOUSE_RESET);   // whether a driver answered is not looked at
    mouseCursorHidden = 1;
    mouseCursorShown = 0;
}

void showMouse() {
    if (mouseCursorHidden != 1) return;
    callMouseDriver(MOUSE_SHOW_CURSOR);
    mouseCursorShown = 1;
    mouseCursorHidden = 0;
}

void hideMouse() {
    if (mouseCursorShown != 1) return;
    callMouseDriver(MOUSE_HIDE_CURSOR);
    mouseCursorHidden = 1;
    mouseCursorShown = 0;
}

int16_t readMousePosition() {
    const MouseRegisters regs = callMouseDriver(MOUSE_GET_POSITION);
    mouseX = halved(regs.cx);
    mouseY = int16_t(regs.dx);
    return mouseX;
}

int16_t readMouseButtons() { return int16_t(callMouseDriver(MOUSE_GET_POSITION).bx); }

void readMousePress() {
    const MouseRegisters regs = callMouseDriver(MOUSE_GET_PRESS, 0);
    mouseButtons = int16_t(regs.ax);
    mousePressCount = int16_t(regs.bx);
    mousePressX = halved(regs.cx);
    mousePressY = int16_t(regs.dx);
}

int16_t waitForClick() {
    // A button still held from the click before is first let go.
    do mouseButtons = readMouseButtons();
    while (mouseButtons != 0);
    do {
#if QOR_CLICK_WAIT_KEEPS_MUSIC
        keepMusicPlaying();
#endif
        readMousePosition();
        showMouseDebug();
        mouseButtons = readMouseButtons();
    } while (mouseButtons == 0);
    return mouseButtons;
}

void showMouseDebug() {
    if (!debugCoordinates) return;
    dosGotoXY(1, 6);
    dosPrintf("%3d", mouseX);
    dosGotoXY(1, 7);
    dosPrintf("%3d", mouseY);
}
