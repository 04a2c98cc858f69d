// The 8 x 8 character set with which the video BIOS draws text in mode 13h: code page
// 437's printable ASCII and the German letters, drawn for this machine. Other bytes have
// blank glyphs.
#pragma once

#include <cstdint>

constexpr int BIOS_GLYPH_SIZE = 8;   // pixels wide and high

// The glyph of a code page 437 byte: eight rows from the top, the leftmost pixel in bit 7.
const uint8_t* biosGlyph(uint8_t ch);
