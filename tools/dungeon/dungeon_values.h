// The numbers the dungeon's source speaks in: cell values of a level map, the facings
// of wall fixtures, item classes and event kinds. They are the game's own meanings; the
// data set keeps its copy here because tools/ may not include the game's headers.
#pragma once

#include <cstdint>

namespace dungeon {

// Facing of a party that looks at a fixture's face straight ahead; also a direction.
enum Facing : int16_t { WEST = 1, NORTH = 2, EAST = 3, SOUTH = 4 };
constexpr int FACING_STEP[] = {0, -1, -30, 1, 30};  // cell offset by facing 1..4

namespace cell {
constexpr uint8_t FLOOR = 0, OBJECT = 7, MARKED_FLOOR = 8, STEP_EVENT = 10, POISON_TRAP = 11;
constexpr uint8_t ARRIVAL_EVENT = 13, DISEASE_TRAP = 14, LEVER_FLOOR_SWING = 16, LEVER_FLOOR_JAM = 18;
constexpr uint8_t MONSTER_FREE_FLOOR = 99, MONSTER_FREE_STEP_EVENT = 100, TURNING = 102;
constexpr uint8_t STAIRS_UP_MARK = 103, STAIRS_DOWN_MARK = 104, HIDDEN_PIT = 105, FALSE_PIT = 109;
constexpr uint8_t PIT = 110, PLATE = 111, SCENE_OBJECT = 124, BARRIER = 125;
constexpr uint8_t DOOR = 130, DOOR_OPEN = 134, DOOR2 = 135, DOOR2_OPEN = 139;
constexpr uint8_t LOCKED_DOOR = 140, LOCKED_DOOR2 = 141;
constexpr uint8_t WALL = 150, ILLUSORY_WALL = 200, STAIRS_UP = 201, STAIRS_DOWN = 202;
// Fixtures: base + facing.
constexpr uint8_t SWITCH = 150, SWITCH_ON = 154, WALL_OBJECT = 160, FOUNTAIN = 164;
constexpr uint8_t LOW_SWITCH = 168, LOW_SWITCH_ON = 172, WALL_OBJECT_B = 180, WALL_OBJECT_C = 210;
constexpr uint8_t LEVER = 214;  // four states 214, 218, 222, 226
constexpr uint8_t PICTURE = 240, PICTURE_B = 244;
}  // namespace cell

namespace item_class {
constexpr int16_t NONE = 0, WATER = 1, FOOD = 2, ANTIDOTE = 3, MAGIC_POTION = 4, HEALING_POTION = 5;
constexpr int16_t CURE_DISEASE = 6, WEAPON = 10, WEAR_0 = 11, WEAR_1 = 12, WEAR_4 = 13, WEAR_5 = 14;
constexpr int16_t SHIELD = 15, SCROLL = 20;
// The worn slots by what our pictures put there.
constexpr int16_t HELMET = WEAR_0, ARMOUR = WEAR_1, BOOTS = WEAR_4, GLOVES = WEAR_5;
}  // namespace item_class

enum EventKind : uint8_t {
    EVENT_TOGGLE_CELL = 0,
    EVENT_ROTATE_CELLS = 1,
    EVENT_MATCH_CELLS = 2,
    EVENT_TELEPORT = 3,
    EVENT_MISSILE_TRAP = 4,
    EVENT_TAKE_OR_LEAVE = 5,
    EVENT_ICON_LOCK = 6,
    EVENT_MESSAGE = 7,
    EVENT_TOGGLE_THREE = 8,
    EVENT_ITEM_LOCK = 9,
    EVENT_RIDDLE = 10,
    EVENT_SCENE_PICTURE = 11,
    EVENT_TRANSFORM_ITEM = 12,
    EVENT_NONE = 13,
    EVENT_PUZZLE = 14,
    EVENT_PUSH = 15,
    EVENT_SPECIAL_EFFECT = 16,
    EVENT_DOORS = 17,
    EVENT_SOUND = 18,
    EVENT_TRADE = 19,
};
constexpr uint8_t EVENT_KIND_COUNT = 20;

constexpr int START_LEVEL = 5, START_CELL = 338;
constexpr Facing START_FACING = NORTH;
constexpr int16_t QUEST_ITEM = 215;
constexpr int PORTABLE_ITEM_LIMIT = 255;  // inventory and equipment hold item numbers in a byte
constexpr int ICON_COUNT = 96;

}  // namespace dungeon
