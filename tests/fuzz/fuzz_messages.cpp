// A ".MES" message file: any record of it parsed into the message lines.
#include "fuzz_support.h"
#include "messages.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    writeFuzzFile("F.MES", data, size);
    for (uint8_t record : {0, 1, 2, 7, 255}) loadMessageText(record, "F.MES");
}
