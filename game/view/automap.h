// The map of explored cells: every explored cell of one level at a time as a 6 x 6 tile
// by its value, with the level and, on the party's level, its cell and facing. Clicks at
// the right edge page through the levels; the right button leaves.
#pragma once

#include <cstdint>

void showAutomap();
// The tile's source x in row 194 of wall kit 2 for a cell value (the party's marker aside).
int16_t automapTileX(uint8_t value);
// Draws level L's explored cells and texts into buffer 5 (the background already there).
void drawAutomapLevel(uint8_t level);
