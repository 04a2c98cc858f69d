// A new game on a party and tables of fuzzed bytes (each file at its whole size; an input
// too short for them keeps the rest of our data set's), a few moves played, then a save
// and a load of it: the load must take the save and give back the saved game.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz_game_support.h"
#include "fuzz_play_input.h"

void fuzzOne(const uint8_t* data, size_t size) {
    useFuzzDataSet();
    static std::vector<uint8_t> ours[std::size(PLAY_TABLES)];
    size_t at = 0;
    for (size_t t = 0; t < std::size(PLAY_TABLES); ++t) {
        const FuzzTableFile& table = PLAY_TABLES[t];
        if (ours[t].empty()) ours[t] = readFuzzFile(table.name);
        std::vector<uint8_t> bytes = ours[t];
        bytes.resize(table.bytes);
        for (size_t k = 0; k < table.bytes && at + k < size; ++k)
            bytes[k] = data[at + k];
        writeFuzzFile(table.name, bytes);
        at += table.bytes;
    }
    if (!startFuzzGame()) return;
    const size_t moves = size > at ? size - at : 0;
    for (const std::string& move : playMoves(data + (size > at ? at : 0), moves))
        if (!playFuzzFrames(move)) return;
    if (!playFuzzFrames("") || !playerCanSave()) return;
    const std::string fault = saveAndLoadFault("F.RGM");
    if (!fault.empty()) {
        std::fprintf(stderr, "qor fuzz: %s\n", fault.c_str());
        std::abort();
    }
}
