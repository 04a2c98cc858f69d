// The game harnesses' machine, data set, start, frames and saves.
#include "fuzz_game_support.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dos.h"
#include "ems_store.h"
#include "frame_loop.h"
#include "game_main.h"
#include "game_power_on.h"
#include "game_state.h"
#include "machine.h"
#include "music.h"
#include "sample_driver.h"
#include "save_game.h"
#include "sound_effects.h"
#include "view_cells.h"
#include "view_renderer.h"

namespace {

// The game at power-on.
void resetGameGlobals() {
    resetGameToPowerOn();
    playSong(0);   // with music off, nothing plays; it also links the game's song rule
}

bool copyFile(const std::string& from, const char* to) {
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) return false;
    FILE* out = std::fopen(to, "wb");
    bool ok = out != nullptr;
    char buffer[1 << 16];
    size_t got = 0;
    // A failed write clears ok and ends the loop, so the rest of the input is not read.
    while (ok && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        ok = std::fwrite(buffer, 1, got, out) == got;
    std::fclose(in);
    // The close stands first in the expression so that it also happens after a failed write. Its
    // result counts because buffered data may only be written then.
    if (out) ok = std::fclose(out) == 0 && ok;
    return ok;
}

}   // namespace

void freshFuzzGame() {
    freshFuzzMachine();
    resetGameGlobals();
    // Comes after the reset of the globals, which would otherwise undo what initEms sets.
    // Harnesses that need the store test emsReady and end early.
    emsReady = initEms() == 1 ? 1 : 0;
}

void useFuzzDataSet() {
    static bool copied = false;
    // Only the first call copies. Harnesses therefore call this before they write their own input
    // file, or the first copy would replace it.
    if (copied) return;
    enterFuzzDirectory();
    const char* dir = std::getenv("QOR_FUZZ_DATA");
    // An unset variable, an empty one and a directory that cannot be opened all end as a null
    // listing.
    DIR* listing = dir && *dir ? opendir(dir) : nullptr;
    if (!listing) {
        std::fprintf(stderr, "qor fuzz: QOR_FUZZ_DATA must name our built data set\n");
        std::abort();
    }
    while (const dirent* entry = readdir(listing)) {
        const std::string path = std::string(dir).append("/").append(entry->d_name);
        struct stat info;
        // Leaves out subdirectories, including the entries "." and "..".
        if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (!copyFile(path, entry->d_name)) {
            std::fprintf(stderr, "qor fuzz: cannot copy %s\n", path.c_str());
            std::abort();
        }
    }
    closedir(listing);
    copied = true;
}

bool startFuzzGame() {
    freshFuzzMachine();
    resetGameGlobals();
    tuneForProcessor();
    // A fixed seed makes the same input play the same way each time, so a finding can be repeated.
    dosSrand(1);
    // Set before the set-up, so an exit during it already takes the game's own path.
    setProgramExitPath(exitGame);
    if (!setUpMachine()) return false;
    startNewGame();
    return true;
}

bool playFuzzFrames(const std::string& script, uint64_t settleMs) {
    giveFuzzInput(script);
    // The end can be asked for only after the script is given. A script ending at 500 ms with the
    // default settling runs frames until 800 ms.
    const uint64_t endMs = fuzzInputEndMs() + settleMs;
    while (machineMs() < endMs)
        if (!runFramePass()) return false;
    return true;
}

void drawFuzzView(int16_t cell, uint8_t facing) {
    // Both are globals that computeViewCells reads, and drawing needs the cells it has computed,
    // so the order is fixed.
    partyCell = cell;
    partyFacing = facing;
    computeViewCells();
    drawDungeonView();
}

bool playerCanSave() {
    for (const PartyMember& m : partyMembers)
        if (m.hitPoints > 0) return true;
    return false;
}

std::string saveAndLoadFault(const char* fileName) {
    static uint8_t before[SAVE_GAME_SIZE], after[SAVE_GAME_SIZE];
    // Encoded before saving, so the file is compared with the state as it was and not with what
    // saving may have changed.
    encodeSaveGame(before);
    if (!saveGame(fileName)) return "the game could not be saved";
    const std::vector<uint8_t> written = readFuzzFile(fileName);
    // The size is compared first, so memcmp never reads past a shorter file.
    if (written.size() != SAVE_GAME_SIZE || std::memcmp(written.data(), before, SAVE_GAME_SIZE) != 0)
        return "the save file does not hold the game";
    if (!loadGame(fileName))
        return std::string("the game refused its own save: ")
            .append(saveGameFault(written.data(), SAVE_GAME_SIZE));
    encodeSaveGame(after);
    // Compared block by block, so that the message can name the part of the game that did not
    // survive.
    for (int block = 0; block < SAVE_BLOCK_COUNT; ++block) {
        const size_t at = saveBlockOffset(block);
        if (std::memcmp(after + at, before + at, SAVE_BLOCKS[block].bytes) != 0)
            return std::string("the loaded game differs from the saved one in ")
                .append(SAVE_BLOCKS[block].name);
    }
    return "";
}

bool saveFuzzGame(const char* fileName) { return saveGame(fileName); }
bool loadFuzzSave(const char* fileName) { return loadGame(fileName); }
