// What every fuzz harness shares: a working directory of its own (the loaders open
// plain names in the current one), a machine at power-on for each input with the
// program's end turned into an exception, and the input written as the file a loader
// opens.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct FuzzProgramEnd {
    int code;
};

// Power-on for one input: memory, clock and devices, no host; dosExit throws
// FuzzProgramEnd. The first call also enters a fresh directory under the system's
// temporary one.
void freshFuzzMachine();

// The input as the file `name` in the working directory (replacing the last one).
void writeFuzzFile(const char* name, const uint8_t* data, size_t size);
void writeFuzzFile(const char* name, const std::vector<uint8_t>& bytes);

// Each harness's body: one input, on a fresh machine it sets up itself. The entry that
// libFuzzer calls (in fuzz_support.cpp) takes a program's end by dosExit as an ordinary
// end of the input.
void fuzzOne(const uint8_t* data, size_t size);
