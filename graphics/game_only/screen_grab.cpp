// `grabScreen`: the screen as it stands, taken into a buffer (the game's input line
// keeps it as the background it redraws on). Only `game` has it.
#include <cstring>

#include "screen_buffers.h"

void grabScreen(ScreenBufferId buffer) {
    if (buffer < 1 || buffer > 5) return;   // here the screen is no target: nothing happens
    std::memmove(bufferPlane(buffer), memoryAt(screenPointer), SCREEN_BYTES);
}
