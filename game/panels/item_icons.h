// The item icons: 96 pictures of 18 x 18 in the three icon pages of EMS (slots 10..12),
// found by number and drawn with colour 0 transparent.
#pragma once

#include <cstdint>

#include "ems_slots.h"
#include "screen_buffers.h"

constexpr int16_t ITEM_ICON_SIZE = 18;

extern int16_t itemIconSourceX;   // the selected icon's block in physical page 0
extern int16_t itemIconSourceY;

// Maps the icon's page to physical page 0 and sets the source; false (nothing mapped)
// for a number past the three pages.
bool selectItemIcon(int16_t icon);
// The icon at (x, y), cut at the buffer's right and bottom edges; nothing for a number
// past the three pages.
void drawItemIcon(int16_t icon, ScreenBufferId buffer, int16_t x, int16_t y);
