// saveGame and loadGame. A save is checked as its load will check it, then goes to a
// temporary file that replaces the old one only once every byte is on the disk, so a
// full disk, a crash or a game the load would refuse never costs the last good save. A
// load reads the whole file into a scratch copy and takes it only when the size and
// every value check out; afterwards the loaded level's pictures, events and panel are
// put back and nothing left running from the previous game acts on it.
#include "save_game.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "data_files.h"
#include "dos.h"
#include "levels.h"
#include "messages.h"
#include "party_panel.h"
#include "save_game_file.h"
#include "view_cells.h"
#include "whole_file.h"

namespace {

constexpr std::size_t NAME_SIZE = 16;   // an 8.3 name, its terminator and room to spare
constexpr const char TEMPORARY_EXTENSION[] = ".$$$";

constexpr const char* DEVICE_NAMES[] = {"CON",  "NUL",  "PRN",  "AUX",  "COM1", "COM2",
                                        "COM3", "COM4", "LPT1", "LPT2", "LPT3"};

// DOS names match whatever their case.
bool sameName(const char* a, const char* b, std::size_t length) {
    for (std::size_t k = 0; k < length; ++k)
        if (std::toupper(static_cast<unsigned char>(a[k])) != std::toupper(static_cast<unsigned char>(b[k])))
            return false;
    return true;
}

void showStatus(const char* text) {
    std::snprintf(statusText, STATUS_TEXT_SIZE, "%s", text);
    statusTextTimer = SAVE_STATUS_FRAMES;
}

// The callers pass names built in messageLines[0], which the reloads overwrite.
bool copyName(const char* fileName, char (&name)[NAME_SIZE]) {
    if (!fileName || std::strlen(fileName) >= NAME_SIZE) return false;
    std::strcpy(name, fileName);
    return true;
}

// The save goes through a temporary name beside it ("NAME.$$$"), so a failed write keeps
// the old save; a name that already ends so has no temporary name of its own.
bool writeFileWhole(const char* fileName, const uint8_t* image) {
    char temporary[NAME_SIZE];
    const std::size_t base = std::strcspn(fileName, ".");
    std::snprintf(temporary, sizeof temporary, "%.*s%s", int(base), fileName, TEMPORARY_EXTENSION);
    if (std::strlen(temporary) == std::strlen(fileName) && sameName(temporary, fileName, std::strlen(fileName)))
        return false;
    return writeWholeFile(fileName, temporary, image, SAVE_GAME_SIZE);
}

// A door half open, a hit number or a burst still showing belong to the game that was
// left: a running door animation would write its values into the loaded map.
void endWhatWasRunning() {
    std::memset(doorAnimations, 0, sizeof doorAnimations);
    partyHitTimer = 0;
    monsterHitTimer = 0;
    partyBangTimer = 0;
    impactBangTimer = 0;
    monsterKilled = 0;
}

// What belongs to the loaded state but lives outside the file.
void reloadAfterLoad() {
    loadPortraitPictures();
    reloadScenePictures();
    loadLevelEventTable();
    partyMoved = 1;
    loadLevelMonsterPictures();
    loadLevelWallKits(3);
    drawPortraitFace(ALL_MEMBERS, FACE_NORMAL, 1);
    drawSelectedSpellIcons();
    drawPartyBars();
    // The frame's after-step checks look at the cells around the party.
    computeViewCells();
}

}  // namespace

bool isDosDeviceName(const char* fileName) {
    const std::size_t base = std::strcspn(fileName, ".");
    for (const char* device : DEVICE_NAMES)
        if (std::strlen(device) == base && sameName(device, fileName, base)) return true;
    return false;
}

bool saveGame(const char* fileName) {
    char name[NAME_SIZE];
    static uint8_t image[SAVE_GAME_SIZE];
    bool saved = copyName(fileName, name) && !isDosDeviceName(name);
    if (saved) {
        encodeSaveGame(image);
        // What the load would refuse is not written: the old save is worth more.
        saved = !saveGameFault(image, SAVE_GAME_SIZE) && writeFileWhole(name, image);
    }
    if (!saved) showStatus(SAVE_FAILED_TEXT);
    return saved;
}

bool loadGame(const char* fileName) {
    char name[NAME_SIZE];
    static uint8_t image[SAVE_GAME_SIZE];
    static SavedGame scratch;
    DosFile* file = copyName(fileName, name) ? dosOpen(name, DosOpenMode::Read) : nullptr;
    if (!file) {
        showStatus(LOAD_UNREADABLE_TEXT);
        return false;
    }
    // A file of another length is one the load refuses; one of the right length that
    // cannot be read whole is unreadable.
    const bool whole = dosFileLength(file) == long(SAVE_GAME_SIZE);
    const bool read = !whole || dosRead(file, image, SAVE_GAME_SIZE) == SAVE_GAME_SIZE;
    dosClose(file);
    if (!read) {
        showStatus(LOAD_UNREADABLE_TEXT);
        return false;
    }
    if (whole) decodeSavedGame(image, scratch);
    if (!whole || savedGameFault(scratch)) {
        showStatus(LOAD_REFUSED_TEXT);
        return false;
    }
    takeSavedGame(scratch);
    endWhatWasRunning();
    reloadAfterLoad();
    return true;
}
