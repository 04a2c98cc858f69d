// What every fuzz harness shares: a working directory of its own (the loaders open
// plain names in the current one), a machine at power-on for each input with the
// program's end turned into an exception, the input written as the file a loader
// opens, and a host that feeds the machine a scripted input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct FuzzProgramEnd {
    int code;
};

// Power-on for one input: memory, clock and devices, the fuzz host with no input;
// dosExit throws FuzzProgramEnd. It enters the harness's own directory first.
void freshFuzzMachine();

// The harness's own directory under the system's temporary one, entered once.
void enterFuzzDirectory();

// The input as the file `name` in the working directory (replacing the last one).
void writeFuzzFile(const char* name, const uint8_t* data, size_t size);
void writeFuzzFile(const char* name, const std::vector<uint8_t>& bytes);
// A file of the working directory, empty when it cannot be read.
std::vector<uint8_t> readFuzzFile(const char* name);

// Input from now on: a script as the headless host reads it (QOR_SCRIPT), its times
// counted from this moment. Under it, and for `graceMs` after its last event, a click
// comes every ANSWER_CLICK_MS where it touches nothing of the game screen but answers
// yes to a question (so the pages of a message screen end), and in the grace a key
// that ends a typed answer too; then the program is asked to end, so a screen that
// waits for what the input never gives ends the input by the program's exit path
// (FuzzProgramEnd) instead of waiting for ever.
constexpr uint64_t ANSWER_CLICK_MS = 400, ANSWER_KEY_MS = 2000;
constexpr int ANSWER_CLICK_X = 230, ANSWER_CLICK_Y = 140;
void giveFuzzInput(const std::string& script, uint64_t graceMs = 20000);
// The machine millisecond at which the last event of the input is due.
uint64_t fuzzInputEndMs();
uint64_t machineMs();

// Each harness's body: one input, on a fresh machine it sets up itself. The entry that
// libFuzzer calls (in fuzz_entry.cpp) takes a program's end by dosExit as an ordinary
// end of the input.
void fuzzOne(const uint8_t* data, size_t size);
