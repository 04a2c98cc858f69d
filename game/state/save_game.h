// The save game: the changeable state of a running game as one headerless file of 19
// blocks, always 46032 bytes. A save is written whole or not at all; a load is taken
// only when the whole file is there and every value in it names something that exists,
// so a damaged file can neither mix two games nor index a table past its end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game_state.h"

// The blocks in file order; each is the byte image of the global of the same name.
enum SaveBlock : uint8_t {
    SAVE_INVENTORY,
    SAVE_STEP_COUNTER,
    SAVE_PARTY_CELL,
    SAVE_PARTY_FACING,
    SAVE_CURRENT_LEVEL,
    SAVE_FIXTURE_FACING,
    SAVE_HELD_ITEM,
    SAVE_HELD_ITEM_ICON,
    SAVE_PARTY_MEMBERS,
    SAVE_LEVEL_MAP,
    SAVE_MONSTER_MAP,
    SAVE_CELL_HAS_ITEMS,
    SAVE_AUTOMAP_FLAGS,
    SAVE_AUTOMAP_STORE,
    SAVE_DUNGEON_MAPS,
    SAVE_PROJECTILES,
    SAVE_MONSTERS,
    SAVE_ITEMS,
    SAVE_SCENE_SLOT_PICTURES,
    SAVE_BLOCK_COUNT
};

struct SaveBlockLayout {
    const char* name;
    std::size_t bytes;
};
constexpr SaveBlockLayout SAVE_BLOCKS[SAVE_BLOCK_COUNT] = {
    {"inventory", INVENTORY_SLOTS},
    {"stepCounter", 2},
    {"partyCell", 2},
    {"partyFacing", 1},
    {"currentLevel", 1},
    {"fixtureFacing", 1},
    {"heldItem", 2},
    {"heldItemIcon", 2},
    {"partyMembers", PARTY_FILE_SIZE},
    {"levelMap", MAP_CELLS},
    {"monsterMap", 2 * MAP_CELLS},
    {"cellHasItems", MAP_CELLS},
    {"automapFlags", MAP_CELLS},
    {"automapStore", DUNGEON_FILE_SIZE},
    {"dungeonMaps", DUNGEON_FILE_SIZE},
    {"projectiles", PROJECTILE_SLOTS * PROJECTILE_SIZE},
    {"monsters", MONSTER_FILE_SIZE},
    {"items", ITEM_RECORDS_BYTES},
    {"sceneSlotPictures", SCENE_SLOT_PICTURES_SIZE},
};

constexpr std::size_t saveBlockOffset(int block) {
    std::size_t offset = 0;
    for (int k = 0; k < block; ++k) offset += SAVE_BLOCKS[k].bytes;
    return offset;
}
constexpr std::size_t SAVE_GAME_SIZE = 46032;
static_assert(saveBlockOffset(SAVE_BLOCK_COUNT) == SAVE_GAME_SIZE);

// Status lines of a save or load that did not happen.
constexpr const char SAVE_FAILED_TEXT[] = "SPEICHERN FEHLGESCHLAGEN";
constexpr const char LOAD_REFUSED_TEXT[] = "SPIELSTAND BESCHAEDIGT";
constexpr uint8_t SAVE_STATUS_FRAMES = 60;

// The globals as the file holds them: SAVE_GAME_SIZE bytes.
void encodeSaveGame(uint8_t* image);
// Why `bytes` of a file cannot be loaded (the first field out of range, or "size"), or
// nullptr when it can. Nothing is changed.
const char* saveGameFault(const uint8_t* image, std::size_t bytes);

// DOS opens a device, not a file, for these names whatever the extension.
bool isDosDeviceName(const char* fileName);

// True when the file now holds the game. Otherwise a file of that name keeps what it
// held and the status line says the save failed.
bool saveGame(const char* fileName);
// True when the game was taken from the file, its level's pictures and events reloaded,
// the party panel redrawn and the view cells recomputed; partyMoved is 1 so that the
// next frame treats the loaded place as a step just taken. Otherwise nothing changes
// but the status line.
bool loadGame(const char* fileName);
