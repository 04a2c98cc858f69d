// The copy of a wall piece into the view; the table is layouts/wall_piece_layout.h. Every
// source and target lies inside its 320 x 200 buffer (a test checks each entry), so the
// copy needs no clipping of its own.
#include "wall_pieces.h"

#include <cstddef>
#include <cstring>

#include "screen_buffers.h"

namespace {

constexpr ScreenBufferId VIEW_BUFFER = 5;

}  // namespace

const WallPiece* const wallPieces = WALL_PIECES.data();

void drawWallPiece(uint8_t n) {
    const WallPiece& p = WALL_PIECES[n];
    if (p.sourceBuffer == 0) return;
    selectSourceBuffer(p.sourceBuffer);
    selectTargetBuffer(VIEW_BUFFER);
    const uint8_t* source = bufferPlane(p.sourceBuffer) + SCREEN_WIDTH * p.sourceY + p.sourceX;
    uint8_t* target = bufferPlane(VIEW_BUFFER) + SCREEN_WIDTH * p.targetY + p.targetX;
    const int16_t rows = p.height > 0 ? p.height : 1;
    if (p.opaque) {
        const size_t copied = size_t(p.width / 2 * 2);
        for (int16_t y = 0; y < rows; ++y, source += SCREEN_WIDTH, target += SCREEN_WIDTH)
            std::memcpy(target, source, copied);
        return;
    }
    for (int16_t y = 0; y < rows; ++y, source += SCREEN_WIDTH, target += SCREEN_WIDTH)
        for (int16_t x = 0; x < p.width; ++x) {
            const uint8_t v = source[x];
            target[x] = v ? v : target[x];   // a select, not a branch: the loop vectorises
        }
}
