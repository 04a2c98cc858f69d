// A save game: a file of the input as it is (the size check), and a whole image of a
// fresh game with the input laid over it at the offset its first two bytes give (the
// field checks and what the load then does with the values).
#include <algorithm>
#include <vector>

#include "fuzz_game_support.h"
#include "save_game.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzGame();
    writeFuzzFile("F.SAV", data, size);
    loadGame("F.SAV");
    if (size < 2) return;
    freshFuzzGame();
    std::vector<uint8_t> image(SAVE_GAME_SIZE);
    encodeSaveGame(image.data());
    const size_t at = size_t(data[0] | data[1] << 8) % SAVE_GAME_SIZE;
    std::copy_n(data + 2, std::min(size - 2, SAVE_GAME_SIZE - at), image.begin() + std::ptrdiff_t(at));
    writeFuzzFile("F.SAV", image);
    loadGame("F.SAV");
}
