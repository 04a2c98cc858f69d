// The save game's file: the changeable state of a running game as one headerless file
// of 19 blocks, always 46032 bytes. A file is decoded into a scratch copy of the saved
// globals, checked there, and only then taken.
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

// Everything the file holds, in the globals' own types.
struct SavedGame {
    uint8_t inventory[INVENTORY_SLOTS];
    int16_t stepCounter;
    int16_t partyCell;
    uint8_t partyFacing;
    uint8_t currentLevel;
    uint8_t fixtureFacing;
    int16_t heldItem;
    int16_t heldItemIcon;
    PartyMember partyMembers[PARTY_SIZE];
    uint8_t levelMap[MAP_CELLS];
    int16_t monsterMap[MAP_CELLS];
    uint8_t cellHasItems[MAP_CELLS];
    uint8_t automapFlags[MAP_CELLS];
    uint8_t automapStore[DUNGEON_FILE_SIZE];
    uint8_t dungeonMaps[DUNGEON_FILE_SIZE];
    Projectile projectiles[PROJECTILE_SLOTS];
    MonsterRecord monsters[MONSTER_RECORD_COUNT];
    ItemRecord items[ITEM_RECORD_COUNT];
    uint8_t sceneSlotPictures[SCENE_SLOT_PICTURES_SIZE];
};

// The globals as the file holds them: SAVE_GAME_SIZE bytes.
void encodeSaveGame(uint8_t* image);
// Why `bytes` of a file cannot be loaded (the first field out of range, or "size"), or
// nullptr when it can. Nothing is changed.
const char* saveGameFault(const uint8_t* image, std::size_t bytes);
void decodeSavedGame(const uint8_t* image, SavedGame& game);   // SAVE_GAME_SIZE bytes
const char* savedGameFault(const SavedGame& game);             // nullptr when every field is in range
void takeSavedGame(const SavedGame& game);                     // into the globals
