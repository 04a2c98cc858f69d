// The sound set-up screen at the start of `intro`: the player marks sound effects on or
// off, the card's port and its interrupt line on the set-up picture, and leaves by the
// exit box, which stores the choices in "RPGSOU.INF".
#pragma once

#include <cstdint>

#include "screen_buffers.h"

// Expects buffer 1 to hold "RPGSOU.QXP" with its palette applied, `soundSettings` read
// and the mouse cursor hidden; returns, cursor hidden, once the exit box was clicked.
void runSoundSetupScreen();

// The pieces of one pass: the underlines of the current values drawn into `buffer`,
// and a click applied to `soundSettings` (1 when it hit the exit box).
void drawSoundSetupMarks(ScreenBufferId buffer);
uint8_t applySoundSetupClick(int16_t x, int16_t y);
