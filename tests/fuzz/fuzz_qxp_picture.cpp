// A ".QXP" full-screen picture with its palette, decoded as every program loads one.
#include "fuzz_support.h"
#include "pictures.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    writeFuzzFile("F.QXP", data, size);
    loadPcxPicture(5, 1, "F.QXP", 1);
    loadPcxPicture(5, 2, "F.QXP", 0);
}
