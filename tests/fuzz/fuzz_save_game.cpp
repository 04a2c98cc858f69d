// A save game loaded into a game of our data set: the input as the file (the size check;
// whole saves of our data set are the seeds), and a whole image of the running game with
// the input laid over it at the offset its first two bytes give (the field checks and
// what the load then does with the values). A game that loads is played for a few frames,
// then saved and loaded again, which must give it back.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_game_support.h"
#include "save_game.h"

namespace {

// The hand first, what lies at the feet taken and used on the first member; then a step,
// a turn, a click in the middle of the view and a step back.
constexpr const char* PLAY_AFTER_LOAD[] = {
    "+50 move 123 105\n+40 click 123 105\n+100 move 123 105\n",
    "+50 move 24 160\n+40 rclick 24 160\n+100 move 24 160\n",
    "+50 key up\n",
    "+50 key right\n",
    "+50 move 120 60\n+40 click 120 60\n+100 move 120 60\n",
    "+50 key down\n",
};

// A game that loaded and played on must still save and load itself.
void loadAndPlay() {
    if (!loadFuzzSave("F.SAV")) return;
    for (const char* move : PLAY_AFTER_LOAD)
        if (!playFuzzFrames(move)) return;
    if (!playFuzzFrames("") || !playerCanSave()) return;
    const std::string fault = saveAndLoadFault("F.RGM");
    if (!fault.empty()) {
        std::fprintf(stderr, "qor fuzz: after a load, %s\n", fault.c_str());
        std::abort();
    }
}

}   // namespace

void fuzzOne(const uint8_t* data, size_t size) {
    useFuzzDataSet();
    if (!startFuzzGame()) return;
    writeFuzzFile("F.SAV", data, size);
    if (size == SAVE_GAME_SIZE) {
        loadAndPlay();
        return;
    }
    if (size < 2) return;
    std::vector<uint8_t> image(SAVE_GAME_SIZE);
    encodeSaveGame(image.data());
    const size_t at = size_t(data[0] | data[1] << 8) % SAVE_GAME_SIZE;
    std::copy_n(data + 2, std::min(size - 2, SAVE_GAME_SIZE - at), image.begin() + std::ptrdiff_t(at));
    writeFuzzFile("F.SAV", image);
    loadAndPlay();
}
