// Loaders of the four picture layouts: raw ".PIC", run-length coded PCX pictures
// (".QXP" full screens with a palette, ".QXB" rectangles) and picture banks
// ("RPGS.000", "RPGS.001"). They fill buffers and palette buffers; none touches the DAC.
#pragma once

#include <cstdint>

#include "picture_layout.h"
#include "screen_buffers.h"

extern int16_t pcxWidth;         // of the last ".QXB" header read: Xmax - Xmin + 1
extern int16_t pcxHeight;        // Ymax - Ymin + 1
extern int32_t pcxPixelCount;    // pcxWidth x pcxHeight; 0 for an empty or inverted window

void loadRawPicture(ScreenBufferId buffer, const char* fileName);
// 1 when the file was read, 0 when it could not be opened (nothing changed).
uint8_t loadPcxData(ScreenBufferId buffer, const char* fileName);
void decodePcxRect(ScreenBufferId source, ScreenBufferId target, uint16_t count, uint16_t width, int16_t x,
                   int16_t y);
void loadPcxPicture(ScreenBufferId raw, ScreenBufferId target, const char* fileName, uint8_t withPalette);
// 1 when the bank could be opened, else 0.
uint8_t loadBankPicture(uint8_t index, ScreenBufferId buffer, const char* fileName, uint8_t paletteMode);
