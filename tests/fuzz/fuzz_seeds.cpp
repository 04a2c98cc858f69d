// Writes the seeds of the harnesses that play: the play harness's inputs made of our data
// set's party and tables and a few moves (a walk, and a scroll taken and read), and saves
// of games on our data set (just started, after walking about, one level down, with a
// scroll at the feet). Run by the fuzz tests' set-up after the data set is built.
//   fuzz_seeds DATA-DIR SEED-DIR
#include <limits.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_game_support.h"
#include "fuzz_play_input.h"
#include "game_state.h"
#include "item_classes.h"
#include "levels.h"
#include "view_cells.h"

namespace {

// Forward twice, a turn right, forward, a click in the middle of the view, a turn left, back.
constexpr uint8_t SEED_MOVES[] = {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 6, 88, 60, 2, 0, 0, 1, 0, 0};
// Take from the floor, then use the held item on the first member.
constexpr uint8_t SCROLL_MOVES[] = {10, 0, 0, 11, 0, 0};

bool copyOut(const char* name, const std::string& dir) {
    const std::vector<uint8_t> bytes = readFuzzFile(name);
    FILE* f = std::fopen((dir + "/" + name).c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok && !bytes.empty();
}

bool fail(const char* what) {
    std::fprintf(stderr, "fuzz_seeds: %s\n", what);
    return false;
}

// Our scroll of the lowest record laid at the party's feet at the start, so that the
// read-scroll moves find it; false when our items hold no scroll.
bool layScrollAtStart(std::vector<uint8_t>& tables) {
    const size_t itemsAt = PLAY_TABLES[0].bytes;
    for (size_t r = 1; r < ITEM_RECORD_COUNT; ++r) {
        uint8_t* record = tables.data() + itemsAt + r * ITEM_RECORD_SIZE;
        const int16_t itemClass = int16_t(record[item_offset::ITEM_CLASS] | record[item_offset::ITEM_CLASS + 1] << 8);
        if (itemClass != ITEM_CLASS_SCROLL) continue;
        const int16_t place[] = {START_LEVEL, START_CELL};
        for (size_t k = 0; k < 2; ++k) {
            record[item_offset::LEVEL + 2 * k] = uint8_t(place[k] & 0xFF);
            record[item_offset::LEVEL + 2 * k + 1] = uint8_t(place[k] >> 8);
        }
        return true;
    }
    return false;
}

bool writePlaySeed(const std::string& dir, const char* name, std::vector<uint8_t> seed, const uint8_t* moves,
                   size_t bytes) {
    seed.insert(seed.end(), moves, moves + bytes);
    writeFuzzFile(name, seed);
    return copyOut(name, dir);
}

bool writeSeeds(const std::string& dir) {
    std::vector<uint8_t> tables;
    for (const FuzzTableFile& table : PLAY_TABLES) {
        std::vector<uint8_t> bytes = readFuzzFile(table.name);
        bytes.resize(table.bytes);
        tables.insert(tables.end(), bytes.begin(), bytes.end());
    }
    static_assert(PLAY_TABLES[1].bytes == ITEM_FILE_SIZE);   // the items follow the party
    if (!writePlaySeed(dir, "PLAY.SEED", tables, SEED_MOVES, sizeof SEED_MOVES)) return fail("cannot write PLAY.SEED");
    if (!layScrollAtStart(tables)) return fail("our items hold no scroll");
    if (!writePlaySeed(dir, "SCROLL.SEED", tables, SCROLL_MOVES, sizeof SCROLL_MOVES))
        return fail("cannot write SCROLL.SEED");

    if (!startFuzzGame()) return fail("the game does not start");
    if (!saveFuzzGame("START.RGM") || !copyOut("START.RGM", dir)) return fail("cannot write START.RGM");
    for (const std::string& move : playMoves(SEED_MOVES, sizeof SEED_MOVES))
        if (!playFuzzFrames(move)) return fail("the game ended while walking");
    if (!saveFuzzGame("WALKED.RGM") || !copyOut("WALKED.RGM", dir)) return fail("cannot write WALKED.RGM");
    changeLevel(LEVEL_DOWN);
    computeViewCells();
    if (!playFuzzFrames("+50 key left\n") || !playFuzzFrames("+50 key up\n"))
        return fail("the game ended a level down");
    if (!saveFuzzGame("DEEPER.RGM") || !copyOut("DEEPER.RGM", dir)) return fail("cannot write DEEPER.RGM");
    // A new game with the scroll at the feet, saved before it is taken.
    writeFuzzFile(PLAY_TABLES[1].name, tables.data() + PLAY_TABLES[0].bytes, PLAY_TABLES[1].bytes);
    if (!startFuzzGame() || !playFuzzFrames("")) return fail("the game with the scroll does not start");
    if (!saveFuzzGame("SCROLL.RGM") || !copyOut("SCROLL.RGM", dir)) return fail("cannot write SCROLL.RGM");
    return true;
}

}   // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds DATA-DIR SEED-DIR\n");
        return 2;
    }
    // Both as full paths: the writer works in a directory of its own.
    char data[PATH_MAX], seeds[PATH_MAX];
    mkdir(argv[2], 0777);
    if (!realpath(argv[1], data) || !realpath(argv[2], seeds)) {
        std::perror("fuzz_seeds");
        return 1;
    }
    const std::string dir = seeds;
    setenv("QOR_FUZZ_DATA", data, 1);
    bool ok = false;
    try {
        useFuzzDataSet();
        ok = writeSeeds(dir);
    } catch (const FuzzProgramEnd&) {
        fail("the game ended its program");
    }
    return ok ? 0 : 1;
}
