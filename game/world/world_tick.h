// The world's tick for modal screens that run loops of their own (rest, the death burst,
// spell animations, the trade boxes, the teleport, the game over): one call moves the
// world on by one frame's worth without reading input, drawn into buffer 5.
#pragma once

#include <cstdint>

constexpr uint8_t WORLD_TICK_PROJECTILE_DIVIDER = 2;   // projectiles every third tick, whatever the speed

// Projectiles and doors every third call, the view, the cooldown covers, the status line
// and one monster schedule step. The caller shows buffer 5.
void advanceWorldTick();

// What a tick draws over its view: the cooldown covers (counting the cooldowns down),
// the status line while its timer runs and the inventory bar. A screen that draws the
// view without a tick draws these too.
void drawTickOverlays();

// Each member's cooldown counts down by one, its cover drawn over the member's spell and
// attack buttons in buffer 5 while it was still running. The frame loop does the same.
void countDownCooldowns();
// statusText on the status line of buffer 5. The world tick draws it while the timer
// runs without counting it; the frame loop counts the timer down first.
void drawStatusText();

// Called at the end of every tick when set: lets a test watch the screens that keep the
// world going without replacing the world.
using WorldTickObserver = void (*)();
void setWorldTickObserver(WorldTickObserver observer);
