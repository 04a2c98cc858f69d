// The first-person view: 176 x 120 pixels at (32, 0), drawn far to near into buffer 5
// from the wall kits (buffers 1, 2), the monster pictures (buffer 3), the screen
// background with the party panel (buffer 4) and sprites in EMS. The screen itself is
// never touched; the frame loop shows buffer 5.
#pragma once

#include <cstdint>

constexpr int16_t VIEW_X = 32, VIEW_Y = 0, VIEW_WIDTH = 176, VIEW_HEIGHT = 120;

// Expects computeViewCells to have run for the party's place.
void drawDungeonView();
