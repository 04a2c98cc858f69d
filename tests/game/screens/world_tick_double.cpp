// The world tick as the screens' tests see it: counted through its observer, and leaving
// buffer 5 in one colour so a test can tell what a screen drew over it.
#include <cstring>

#include "screen_fixture.h"
#include "world_tick.h"

int worldTicks = 0;

void watchWorldTicks() {
    setWorldTickObserver([] {
        ++worldTicks;
        std::memset(bufferPlane(5), TICK_COLOUR, SCREEN_BYTES);
    });
}
