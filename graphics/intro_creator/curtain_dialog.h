// The second load/save dialog, whose background opens like a curtain and which closes
// with a box wipe to black, with the wipes, palette save and segment copies beside it.
// `intro` and `creator` compile it; neither calls it.
#pragma once

#include <cstdint>

#include "address_space.h"

constexpr uint8_t LAST_FILE_NAME_SIZE = 16;
// The name (with extension) last chosen in the dialog; empty at program start.
extern char lastFileName[LAST_FILE_NAME_SIZE];

constexpr int16_t CURTAIN_CANCELLED = -1;
constexpr int16_t CURTAIN_CHOSEN = 1;       // load: a listed name; save: a typed name
constexpr int16_t CURTAIN_OVERWRITE = 2;    // save over the selected listed file

// mode 0 load, 1 save, other values only select, scroll and cancel; pattern "*.EXT".
// The name is left in messageLines[0].
int16_t fileDialogCurtain(uint8_t mode, const char* pattern);

void boxWipeInwardColour(uint8_t colour, uint8_t delayMs);
void boxWipeInwardToScreen(uint8_t delayMs);
void boxWipeOutwardToScreen(uint8_t delayMs);

void savePalette();      // paletteBuffer into fadeBuffer
void restorePalette();   // fadeBuffer back into paletteBuffer; the DAC is not loaded

// copyRect between two 320-byte-wide planes named by segment; 16-bit offsets, no clipping.
void copyRectBetweenSegments(uint16_t fromSegment, int16_t sx, int16_t sy, int16_t w, int16_t h,
                             uint16_t toSegment, int16_t dx, int16_t dy);
void copyRectBetweenSegmentsTransparent(uint16_t fromSegment, int16_t sx, int16_t sy, int16_t w, int16_t h,
                                        uint16_t toSegment, int16_t dx, int16_t dy);
