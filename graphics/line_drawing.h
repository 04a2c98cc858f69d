// One-colour straight lines into any 320-byte-wide picture plane: the game's wires and
// closing bars, the intro's underlines.
#pragma once

#include <cstdint>

#include "address_space.h"

// Both end points included; no clipping: the caller keeps both inside 320 x 200.
void drawLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour, FarPtr plane);
