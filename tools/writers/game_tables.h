// The game's table files: items "RGEG.DAT" (300 records of 12 bytes, then 100 names of
// 21 bytes), monsters "RMON.DAT" (500 records of 16 bytes), level maps "RDUN.DAT" (16
// maps of 30 x 30 cells and 100 spare bytes) and level events "RACT" n ".DUN" (200
// records of 20 bytes). None has a header; records are written field by field.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "byte_writer.h"

constexpr size_t ITEM_RECORD_SIZE = 12, ITEM_RECORD_COUNT = 300;
constexpr size_t ITEM_NAME_SIZE = 21, ITEM_NAME_COUNT = 100;
constexpr size_t ITEM_FILE_SIZE = ITEM_RECORD_SIZE * ITEM_RECORD_COUNT + ITEM_NAME_SIZE * ITEM_NAME_COUNT;
constexpr size_t MONSTER_RECORD_SIZE = 16, MONSTER_RECORD_COUNT = 500;
constexpr size_t MONSTER_FILE_SIZE = MONSTER_RECORD_SIZE * MONSTER_RECORD_COUNT;
constexpr size_t MAP_WIDTH = 30, MAP_CELLS = MAP_WIDTH * MAP_WIDTH, LEVEL_COUNT = 16;
constexpr size_t DUNGEON_SPARE_BYTES = 100;
constexpr size_t DUNGEON_FILE_SIZE = MAP_CELLS * LEVEL_COUNT + DUNGEON_SPARE_BYTES;
constexpr size_t EVENT_RECORD_SIZE = 20, EVENT_RECORD_COUNT = 200, EVENT_PARAMETERS = 7;
constexpr size_t EVENT_FILE_SIZE = EVENT_RECORD_SIZE * EVENT_RECORD_COUNT;
constexpr int16_t CARRIED_CELL = 2000;

struct ItemRecord {
    int16_t level = 0, cell = 0, icon = 0, nameIndex = 0, itemClass = 0, value = 0;
};
struct MonsterRecord {
    int16_t level = 0, cell = 0, hitPoints = 0, missileType = 0, spriteSet = 0, ranged = 0, frame = 0;
};
struct EventRecord {
    int16_t level = 0, cell = 0;
    uint8_t kind = 0;
    std::array<int16_t, EVENT_PARAMETERS> parameters = {};   // p1 .. p7
};
using LevelMap = std::array<uint8_t, MAP_CELLS>;   // cell = 30 row + column

// Each table is given as its records from index 0 (record 0 of items and monsters is
// the "none" entry); missing records are written as zeros, more than fit throw.
Bytes encodeItemFile(const std::vector<ItemRecord>& items, const std::vector<std::string>& names);
Bytes encodeMonsterFile(const std::vector<MonsterRecord>& monsters);
Bytes encodeDungeonFile(const std::vector<LevelMap>& levels);
// Unused records carry level -1, so they never match a cell of any level, even when a
// later level's shorter file leaves them in the game's table.
Bytes encodeLevelEventFile(const std::vector<EventRecord>& events);
std::string levelEventFileName(int level);   // "RACT" + level in decimal + ".DUN"

bool writeItemFile(const std::string& path, const std::vector<ItemRecord>& items,
                   const std::vector<std::string>& names);
bool writeMonsterFile(const std::string& path, const std::vector<MonsterRecord>& monsters);
bool writeDungeonFile(const std::string& path, const std::vector<LevelMap>& levels);
bool writeLevelEventFile(const std::string& path, const std::vector<EventRecord>& events);
