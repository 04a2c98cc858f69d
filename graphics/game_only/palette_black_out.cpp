// `blackOutPalette`: the DAC set to black at once through the working copy. Only `game`
// has it, and nothing calls it.
#include <cstring>

#include "palette.h"
#include "vga.h"

void blackOutPalette() {
    std::memset(fadeBuffer, 0, PALETTE_BYTES);
    videoSetDacBlock(0, DAC_ENTRIES, fadeBuffer);
}
