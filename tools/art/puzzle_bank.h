// The wire puzzle's reward, the bank "RPGS.000": seven frames of a sealed door sliding
// open once the last wire is on its terminal. The puzzle shows only their upper 320 x 120
// over the game screen, under the level's palette, so they paint with the entries every
// level shares (0..127) and keep the view's place.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

constexpr int PUZZLE_BANK_FRAMES = 7;
constexpr int PUZZLE_SHOWN_ROWS = 120;

Canvas paintDoorOpening(int frame);   // 0 shut .. 6 wide open
bool writePuzzleBank(const std::string& dataDir);
