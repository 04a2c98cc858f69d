// `setMouseDisplayPage`: the driver's display page (function 1Dh). Only `game` has it,
// and nothing calls it.
#include "mouse.h"
#include "mouse_driver.h"

void setMouseDisplayPage(int16_t page) {
    MouseRegisters regs;
    regs.ax = MOUSE_SET_DISPLAY_PAGE;
    regs.bx = uint16_t(page);
    mouseInterrupt(regs);
}
