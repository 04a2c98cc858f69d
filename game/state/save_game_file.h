// The save file's codec and checks, between save_game.cpp and its tests: a file is
// decoded into a scratch copy of the saved globals, checked there, and only then taken.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game_state.h"
#include "save_game.h"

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

void decodeSavedGame(const uint8_t* image, SavedGame& game);   // SAVE_GAME_SIZE bytes
const char* savedGameFault(const SavedGame& game);             // nullptr when every field is in range
void takeSavedGame(const SavedGame& game);                     // into the globals
