// A raw ".PIC" picture, of any length.
#include "fuzz_support.h"
#include "pictures.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    writeFuzzFile("F.PIC", data, size);
    loadRawPicture(1, "F.PIC");
}
