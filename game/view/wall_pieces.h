// The fixed rectangles the view is built from: each wall piece is cut from wall kit 1
// or 2 (buffer 1 or 2) and copied to its place in buffer 5. Entry numbers are what the
// renderer passes around; entries the table does not define are never drawn.
#pragma once

#include <cstdint>

#include "wall_piece_layout.h"

extern const WallPiece* const wallPieces;   // WALL_PIECE_COUNT entries

// Copies piece n into buffer 5: opaque pieces two pixels at a time (so an odd width
// leaves its last column), the others pixel by pixel without colour 0.
void drawWallPiece(uint8_t n);
