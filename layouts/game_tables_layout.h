// The game's table files, none with a header: items "RGEG.DAT" (300 records of 12
// bytes, then 100 names of 21 bytes), monsters "RMON.DAT" (500 records of 16 bytes),
// level maps "RDUN.DAT" (16 maps of 30 x 30 cells and 100 spare bytes) and level events
// "RACT" n ".DUN" (200 records of 20 bytes). tools/ writes them, `game` reads them.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr std::size_t ITEM_RECORD_SIZE = 12, ITEM_RECORD_COUNT = 300;
constexpr std::size_t ITEM_NAME_SIZE = 21, ITEM_NAME_COUNT = 100;
constexpr std::size_t ITEM_RECORDS_BYTES = ITEM_RECORD_SIZE * ITEM_RECORD_COUNT;   // 3600
constexpr std::size_t ITEM_NAMES_BYTES = ITEM_NAME_SIZE * ITEM_NAME_COUNT;         // 2100
constexpr std::size_t ITEM_FILE_SIZE = ITEM_RECORDS_BYTES + ITEM_NAMES_BYTES;
namespace item_offset {
constexpr std::size_t LEVEL = 0, CELL = 2, ICON = 4, NAME_INDEX = 6, ITEM_CLASS = 8, VALUE = 10;
}

constexpr std::size_t MONSTER_RECORD_SIZE = 16, MONSTER_RECORD_COUNT = 500;
constexpr std::size_t MONSTER_FILE_SIZE = MONSTER_RECORD_SIZE * MONSTER_RECORD_COUNT;
namespace monster_offset {
// Bytes 4..5 are not used.
constexpr std::size_t LEVEL = 0, CELL = 2, HIT_POINTS = 6, MISSILE_TYPE = 8, SPRITE_SET = 10, RANGED = 12,
                      FRAME = 14;
}  // namespace monster_offset

constexpr std::size_t MAP_WIDTH = 30, MAP_CELLS = MAP_WIDTH * MAP_WIDTH, LEVEL_COUNT = 16;
constexpr std::size_t DUNGEON_SPARE_BYTES = 100;
constexpr std::size_t DUNGEON_FILE_SIZE = MAP_CELLS * LEVEL_COUNT + DUNGEON_SPARE_BYTES;   // 14500

constexpr std::size_t EVENT_RECORD_SIZE = 20, EVENT_RECORD_COUNT = 200, EVENT_PARAMETERS = 7;
constexpr std::size_t EVENT_FILE_SIZE = EVENT_RECORD_SIZE * EVENT_RECORD_COUNT;   // 4000
namespace event_offset {
// Byte 5 is not used; p1 .. p7 are 16-bit words from byte 6.
constexpr std::size_t LEVEL = 0, CELL = 2, KIND = 4, PARAMETERS = 6;
}
static_assert(event_offset::PARAMETERS + 2 * EVENT_PARAMETERS == EVENT_RECORD_SIZE);

constexpr int16_t CARRIED_CELL = 2000;   // an item's cell while the party has it
