// A ".PAL" palette file of any length, loaded, applied to the DAC and faded out, whose
// steps its brightest component decides.
#include "fuzz_support.h"
#include "palette.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    writeFuzzFile("F.PAL", data, size);
    loadPaletteFile("F.PAL");
    applyPalette();
    fadeOutPalette();
}
