// The mouse driver (interrupt 33h) as the programs call it, by function number in AX
// with arguments and results in BX, CX, DX. In mode 13h its virtual screen is 640 x 200,
// so x runs 0..639. Its cursor is an overlay that the hosts draw over the picture; it
// is never written into picture memory.
#pragma once

#include <cstdint>

struct MouseRegisters {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
};

constexpr uint16_t MOUSE_RESET = 0x00;
constexpr uint16_t MOUSE_SHOW_CURSOR = 0x01;
constexpr uint16_t MOUSE_HIDE_CURSOR = 0x02;
constexpr uint16_t MOUSE_GET_POSITION = 0x03;
constexpr uint16_t MOUSE_GET_PRESS = 0x05;
constexpr uint16_t MOUSE_SET_DISPLAY_PAGE = 0x1D;

constexpr uint16_t MOUSE_LEFT = 1;
constexpr uint16_t MOUSE_RIGHT = 2;
constexpr int MOUSE_X_RANGE = 640;
constexpr int MOUSE_Y_RANGE = 200;

void mouseInterrupt(MouseRegisters& regs);

// What the hosts feed in: position in driver units, button changes.
void mouseHostMove(int x, int y);
void mouseHostButton(uint16_t button, bool down);

// For drawing the overlay: whether the cursor shows, and where (driver units).
bool mouseCursorVisible();
int mouseDriverX();
int mouseDriverY();
uint16_t mouseDisplayPage();

// The driver's default arrow, 16 x 16: `screen mask` AND the picture, then XOR with
// `cursor mask`, hot spot at the top left.
extern const uint16_t MOUSE_SCREEN_MASK[16];
extern const uint16_t MOUSE_CURSOR_MASK[16];

void resetMouseDriver();
