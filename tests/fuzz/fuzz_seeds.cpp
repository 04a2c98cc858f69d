// Writes the seeds of the harnesses that play: the play harness's input made of our data
// set's party and tables and a few moves, and saves of games on our data set (just
// started, after walking about, one level down). Run by the fuzz tests' set-up after the
// data set is built.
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
#include "levels.h"
#include "view_cells.h"

namespace {

// Forward twice, a turn right, forward, a click in the middle of the view, a turn left, back.
constexpr uint8_t SEED_MOVES[] = {0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 6, 88, 60, 2, 0, 0, 1, 0, 0};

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

bool writeSeeds(const std::string& dir) {
    std::vector<uint8_t> play;
    for (const FuzzTableFile& table : PLAY_TABLES) {
        std::vector<uint8_t> bytes = readFuzzFile(table.name);
        bytes.resize(table.bytes);
        play.insert(play.end(), bytes.begin(), bytes.end());
    }
    play.insert(play.end(), std::begin(SEED_MOVES), std::end(SEED_MOVES));
    writeFuzzFile("PLAY.SEED", play);
    if (!copyOut("PLAY.SEED", dir)) return fail("cannot write PLAY.SEED");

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
