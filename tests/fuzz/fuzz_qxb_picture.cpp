// A ".QXB" rectangle: its header's window and the run-length data, decoded at the
// places the game puts them.
#include "fuzz_support.h"
#include "pictures.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    writeFuzzFile("F.QXB", data, size);
    for (int16_t x : {0, 32, 244})
        if (loadPcxData(5, "F.QXB")) decodePcxRect(5, 0, uint16_t(pcxPixelCount), uint16_t(pcxWidth), x, 0);
}
