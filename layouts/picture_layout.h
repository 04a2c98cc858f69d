// The picture files every program loads: raw ".PIC" (64000 pixels), ".PAL" (768 bytes of
// 6-bit components), run-length coded ".QXP" and ".QXB" (a 128-byte header, coded pixels,
// for a ".QXP" the 0Ch marker and 768 bytes of 8-bit components) and picture banks (a
// count byte, then records of a 6-bit palette and 64000 pixels). tools/ writes them, the
// graphics library's loaders read them.
#pragma once

#include <cstdint>

constexpr int PICTURE_WIDTH = 320;
constexpr int PICTURE_HEIGHT = 200;
constexpr int PICTURE_PIXELS = PICTURE_WIDTH * PICTURE_HEIGHT;

constexpr uint16_t PCX_HEADER_BYTES = 128;
constexpr uint16_t PCX_PALETTE_BYTES = 768;     // 8-bit components at the end of a ".QXP"
constexpr uint8_t PCX_PALETTE_MARKER = 0x0C;    // the byte before them
constexpr uint8_t PCX_RUN_LIMIT = 0xC0;         // bytes up to C0h are pixels; above, run lengths
constexpr uint8_t PCX_RUN_MASK = 0x3F;          // the run length in such a byte

constexpr uint16_t PALETTE_FILE_BYTES = 768;    // 256 entries of red, green, blue, 0..63
constexpr uint32_t PICTURE_BANK_RECORD_SIZE = PALETTE_FILE_BYTES + PICTURE_PIXELS;   // 64768
static_assert(PICTURE_BANK_RECORD_SIZE == 64768);
