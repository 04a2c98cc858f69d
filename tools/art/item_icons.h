// The item icon pictures "GEG1.PIC".."GEG3.PIC": 32 icons each in two rows of 16 cells of
// 20 x 20, every icon the 18 x 18 block one pixel in from its cell's top left corner,
// colour 0 transparent. item_icon_table.h says what each number shows.
#pragma once

#include "canvas.h"

// Icon n (0..95) on its own 18 x 18 canvas; icon 0, the empty hand, stays empty.
Canvas paintItemIcon(int n);
// Page 0..2: icons 32 page .. 32 page + 31 laid into a raw 320 x 200 picture.
Canvas paintItemIconSheet(int page);
