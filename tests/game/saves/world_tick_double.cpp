// A stand-in for the world's step: the sequences that run it are tested for when and how
// often they call it, not for what the world does.
#include "world_tick_double.h"

#include "world_tick.h"

int worldTicks = 0;
std::function<void()> onWorldTick;

void advanceWorldTick() {
    ++worldTicks;
    if (onWorldTick) onWorldTick();
}
