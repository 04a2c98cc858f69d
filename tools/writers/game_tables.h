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
#include "game_tables_layout.h"

// In a namespace of their own: the game has records of the same names.
namespace data_set {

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

}  // namespace data_set
