// The fixed rectangles the view is built from: each wall piece is cut from wall kit 1
// or 2 (buffer 1 or 2) and copied to its place in buffer 5. Entry numbers are what the
// renderer passes around; entries the table does not define are never drawn.
#pragma once

#include <cstdint>

constexpr int WALL_PIECE_COUNT = 252;

struct WallPiece {
    uint8_t sourceBuffer;   // 1 or 2; 0 for an entry that is never drawn
    int16_t sourceX, sourceY;
    int16_t targetX, targetY;
    int16_t width, height;
    bool opaque;            // false: colour 0 leaves the target unchanged
};

extern const WallPiece* const wallPieces;   // WALL_PIECE_COUNT entries

// Copies piece n into buffer 5: opaque pieces two pixels at a time (so an odd width
// leaves its last column), the others pixel by pixel without colour 0.
void drawWallPiece(uint8_t n);
