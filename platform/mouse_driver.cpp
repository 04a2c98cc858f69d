// Mouse driver model.
#include "mouse_driver.h"

#include <algorithm>

#include "clock.h"
#include "machine.h"

namespace {

// Holds one pointer state that hosts update through the move and button functions and programs
// query through mouseInterrupt, which picks its action by AX and answers in the same registers.
// Presses gather on the host side until function 5 collects them. The overlay getters read the
// same state directly, without spending machine time.
struct ButtonPresses {
    uint16_t count = 0;   // presses since function 5 last asked for this button
    uint16_t x = 0, y = 0;   // where the last press happened
};

struct MouseState {
    int x = MOUSE_X_RANGE / 2, y = MOUSE_Y_RANGE / 2;
    uint16_t buttons = 0;
    int cursorLevel = -1;   // the driver's show counter: the cursor shows at 0
    uint16_t displayPage = 0;
    ButtonPresses presses[2];
};
MouseState mouse;

}  // namespace

const uint16_t MOUSE_SCREEN_MASK[16] = {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF,
                                        0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF, 0x10FF,
                                        0x30FF, 0xF87F, 0xF87F, 0xFC3F};
const uint16_t MOUSE_CURSOR_MASK[16] = {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
                                        0x7E00, 0x7F00, 0x7F80, 0x7C00, 0x6C00, 0x4600,
                                        0x0600, 0x0300, 0x0300, 0x0000};

void mouseInterrupt(MouseRegisters& regs) {
    spendTime(IO_ACCESS_COST_NS);
    switch (regs.ax) {
    case MOUSE_RESET:
        mouse.x = MOUSE_X_RANGE / 2;
        mouse.y = MOUSE_Y_RANGE / 2;
        mouse.cursorLevel = -1;
        // Held buttons and the display page survive this reset; resetMouseDriver clears them too.
        mouse.presses[0] = mouse.presses[1] = {};
        regs.ax = 0xFFFF;   // driver present
        regs.bx = 2;        // two buttons
        break;
    case MOUSE_SHOW_CURSOR:
        // Shows stop at 0 but hides nest: two hides from 0 give -2, and two shows are then needed.
        if (mouse.cursorLevel < 0) ++mouse.cursorLevel;
        break;
    case MOUSE_HIDE_CURSOR:
        --mouse.cursorLevel;
        break;
    case MOUSE_GET_POSITION:
        regs.bx = mouse.buttons;
        regs.cx = uint16_t(mouse.x);
        regs.dx = uint16_t(mouse.y);
        break;
    case MOUSE_GET_PRESS: {
        // Any BX above 1 is answered as the second button, which keeps the index inside the array.
        ButtonPresses& p = mouse.presses[regs.bx > 1 ? 1 : regs.bx];
        regs.ax = mouse.buttons;
        regs.bx = p.count;
        regs.cx = p.x;
        regs.dx = p.y;
        // Asking clears the count but keeps the position of the last press.
        p.count = 0;
        break;
    }
    case MOUSE_SET_DISPLAY_PAGE:
        mouse.displayPage = regs.bx;
        break;
    default:
        break;
    }
    // The results are already in regs when pending interrupts are taken here.
    machineSyncPoint();
}

void mouseHostMove(int x, int y) {
    mouse.x = std::clamp(x, 0, MOUSE_X_RANGE - 1);
    mouse.y = std::clamp(y, 0, MOUSE_Y_RANGE - 1);
}

void mouseHostButton(uint16_t button, bool down) {
    bool wasDown = mouse.buttons & button;
    // Only a change from up to down counts, so a repeated down report adds no press.
    if (down && !wasDown) {
        ButtonPresses& p = mouse.presses[button == MOUSE_LEFT ? 0 : 1];
        ++p.count;
        p.x = uint16_t(mouse.x);
        p.y = uint16_t(mouse.y);
    }
    mouse.buttons = down ? uint16_t(mouse.buttons | button) : uint16_t(mouse.buttons & ~button);
}

bool mouseCursorVisible() { return mouse.cursorLevel == 0; }
int mouseDriverX() { return mouse.x; }
int mouseDriverY() { return mouse.y; }
uint16_t mouseDisplayPage() { return mouse.displayPage; }

void resetMouseDriver() { mouse = {}; }
