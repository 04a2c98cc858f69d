// The entry libFuzzer calls, linked into every harness (and only there: the seed
// writer shares the support library but has a main of its own).
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        fuzzOne(data, size);
    } catch (const FuzzProgramEnd&) {
    }
    return 0;
}
