// The library's mouse: reset, a show/hide pair guarded against double calls, the
// position in 320-pixel screen units, the buttons, the left-button press counter and the
// wait for a click. The programs' hit tests read the globals these leave behind.
#pragma once

#include <cstdint>

extern uint8_t mouseCursorShown;    // 1 after showMouse, 0 after resetMouse and hideMouse
extern uint8_t mouseCursorHidden;   // 1 after resetMouse and hideMouse, 0 after showMouse
extern int16_t mouseX;              // x of the last position read, screen pixels (driver x / 2)
extern int16_t mouseY;              // y of the last position read, 0..199
extern int16_t mouseButtons;        // button bits (1 left, 2 right) of waitForClick, readMousePress
extern int16_t mousePressCount;     // left presses between the last two readMousePress calls
extern int16_t mousePressX;         // x of the last left press, screen pixels
extern int16_t mousePressY;         // y of the last left press
extern uint8_t debugCoordinates;    // 0, never written: showMouseDebug prints when set

void resetMouse();
void showMouse();
void hideMouse();
int16_t readMousePosition();   // returns mouseX
int16_t readMouseButtons();    // the driver's button bits; stores nothing
void readMousePress();
// Waits until no button is held, then until one is; returns the button bits. In intro
// and creator the music is kept looping on every poll.
int16_t waitForClick();
void showMouseDebug();

// game only (graphics/game_only/)
void setMouseDisplayPage(int16_t page);
