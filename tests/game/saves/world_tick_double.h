// The world's step as the tests see it: counted, and with a hook to look at the screen
// while the game-over sequence lets the world go on.
#pragma once

#include <functional>

extern int worldTicks;
extern std::function<void()> onWorldTick;

// Installs the counter as the world tick's observer (the fixture calls it).
void watchWorldTicks();
