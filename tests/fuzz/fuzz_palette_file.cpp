// A ".PAL" palette file of any length, loaded and applied to the DAC.
#include "fuzz_support.h"
#include "palette.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    writeFuzzFile("F.PAL", data, size);
    loadPaletteFile("F.PAL");
    applyPalette();
}
