// Watches the world's step: the sequences that run it are tested for when and how often
// they call it; the world itself runs as it does in the game.
#include "world_tick_double.h"

#include "world_tick.h"

int worldTicks = 0;
std::function<void()> onWorldTick;

void watchWorldTicks() {
    setWorldTickObserver([] {
        ++worldTicks;
        if (onWorldTick) onWorldTick();
    });
}
