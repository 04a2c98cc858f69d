// The hidden screen for testing the dungeon: after the access code was typed once in a
// run it jumps to any level and cell, clears the party's cell, shows free memory or
// switches on a debug display of the frame loop.
#pragma once

#include <cstdint>

extern const int32_t DEVELOPER_ACCESS_CODE;   // the build's setting

constexpr uint8_t DEBUG_WALK_THROUGH_WALLS = 6;

void runDeveloperMode();
// The frame loop's part while debugMode is on: full health and energy, and the numbers.
void drawDeveloperDisplay();
