// "RPARTY.DAT" as creator reads it, of any length, and encoded back.
#include "fuzz_support.h"
#include "party_file.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    writeFuzzFile("RPARTY.DAT", data, size);
    readParty();
    uint8_t bytes[PARTY_FILE_SIZE];
    encodeParty(bytes);
}
