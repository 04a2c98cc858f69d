// What the game loads into one EMS slot: sprite pages (".PEM": a table of 128 16-bit
// sprite offsets, then each sprite as a width byte 1..127, a height byte 1..255 and its
// packed rows, colour 0 transparent) and the floor page of slot 23 (a 176 x 60 picture
// from byte 102). tools/ writes them, the EMS store of the graphics library draws them.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t EMS_SLOT_BYTES = 16000;   // bytes of a slot that a load fills
constexpr std::size_t SPRITE_TABLE_ENTRIES = 128;
constexpr std::size_t SPRITE_TABLE_SIZE = SPRITE_TABLE_ENTRIES * 2;
constexpr std::size_t SPRITE_HEADER_SIZE = 2;   // width byte, height byte
constexpr int SPRITE_MAX_WIDTH = 127;           // the width byte is read as signed
constexpr int SPRITE_MAX_HEIGHT = 255;

constexpr uint8_t FLOOR_PAGE_SLOT = 23;
constexpr int FLOOR_PAGE_WIDTH = 176;
constexpr int FLOOR_PAGE_HEIGHT = 60;
constexpr std::size_t FLOOR_PAGE_PIXELS_OFFSET = 102;
static_assert(FLOOR_PAGE_PIXELS_OFFSET + FLOOR_PAGE_WIDTH * FLOOR_PAGE_HEIGHT <= EMS_SLOT_BYTES);
