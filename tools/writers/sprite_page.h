// EMS sprite pages (".PEM" files loaded into one 16000-byte EMS slot): a table of 128
// 16-bit sprite offsets, then each sprite as a width byte (1..127), a height byte
// (1..255) and its packed rows; colour 0 is transparent. The floor page of slot 23 is
// the one other form: a 176 x 60 picture from byte 102.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "byte_writer.h"

constexpr size_t EMS_SLOT_BYTES = 16000;          // bytes of a slot that a load fills
constexpr size_t SPRITE_TABLE_ENTRIES = 128;
constexpr size_t SPRITE_TABLE_SIZE = SPRITE_TABLE_ENTRIES * 2;
constexpr size_t SPRITE_HEADER_SIZE = 2;          // width byte, height byte
constexpr int SPRITE_MAX_WIDTH = 127;             // the width byte is read as signed
constexpr int SPRITE_MAX_HEIGHT = 255;
constexpr int FLOOR_PAGE_WIDTH = 176;
constexpr int FLOOR_PAGE_HEIGHT = 60;
constexpr size_t FLOOR_PAGE_PIXELS_OFFSET = 102;

struct Sprite {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;   // width x height, row after row
};

// Table entries past the last sprite point at sprite 0, so a stray sprite number still
// draws something that lies inside the page. Throws when a sprite is malformed or the
// page would not fit its slot.
Bytes encodeSpritePage(const std::vector<Sprite>& sprites);
Bytes encodeFloorPage(const std::vector<uint8_t>& pixels);   // 176 x 60 pixels
bool writeSpritePage(const std::string& path, const std::vector<Sprite>& sprites);
bool writeFloorPage(const std::string& path, const std::vector<uint8_t>& pixels);
