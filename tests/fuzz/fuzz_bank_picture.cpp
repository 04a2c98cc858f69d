// A picture bank: its count byte and records, every index and both palette modes.
#include "fuzz_support.h"
#include "pictures.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    writeFuzzFile("RPGS.000", data, size);
    const uint8_t index = size ? data[0] : 0;   // the count byte, then one past it
    for (uint8_t k : {uint8_t(0), uint8_t(index - 1), index, uint8_t(255)}) {
        loadBankPicture(k, 1, "RPGS.000", 1);
        loadBankPicture(k, 2, "RPGS.000", 0);
    }
}
