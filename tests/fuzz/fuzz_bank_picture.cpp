// A picture bank: its count as the intro reads it, and its records loaded at every index
// around that count in both palette modes.
#include "fuzz_support.h"
#include "pictures.h"
#include "screen_effects.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    writeFuzzFile("RPGS.000", data, size);
    const uint8_t count = uint8_t(readBankCount("RPGS.000"));   // then one past it
    for (uint8_t k : {uint8_t(0), uint8_t(count - 1), count, uint8_t(255)}) {
        loadBankPicture(k, 1, "RPGS.000", 1);
        loadBankPicture(k, 2, "RPGS.000", 0);
    }
}
