// The numbers the dungeon's source speaks in: cell values of a level map, the facings
// of wall fixtures, item classes and event kinds, from their homes in layouts/, and the
// start of a new game.
#pragma once

#include <cstdint>

#include "cell_values.h"
#include "event_kinds.h"
#include "item_classes.h"

namespace dungeon {

// Facing of a party that looks at a fixture's face straight ahead; also a direction.
enum Facing : int16_t { WEST = 1, NORTH = 2, EAST = 3, SOUTH = 4 };
constexpr int FACING_STEP[] = {0, -1, -30, 1, 30};  // cell offset by facing 1..4

namespace cell = ::cell;

namespace item_class {
constexpr int16_t NONE = ITEM_CLASS_NONE, WATER = ITEM_CLASS_WATER, FOOD = ITEM_CLASS_FOOD;
constexpr int16_t ANTIDOTE = ITEM_CLASS_ANTIDOTE, MAGIC_POTION = ITEM_CLASS_MAGIC_POTION;
constexpr int16_t HEALING_POTION = ITEM_CLASS_HEALING_POTION, CURE_DISEASE = ITEM_CLASS_CURE_DISEASE;
constexpr int16_t WEAPON = ITEM_CLASS_WEAPON, WEAR_0 = ITEM_CLASS_WEAR_0, WEAR_1 = ITEM_CLASS_WEAR_1;
constexpr int16_t WEAR_4 = ITEM_CLASS_WEAR_4, WEAR_5 = ITEM_CLASS_WEAR_5, SHIELD = ITEM_CLASS_SHIELD;
constexpr int16_t SCROLL = ITEM_CLASS_SCROLL;
// The worn slots by what our pictures put there.
constexpr int16_t HELMET = WEAR_0, ARMOUR = WEAR_1, BOOTS = WEAR_4, GLOVES = WEAR_5;
}  // namespace item_class

constexpr int START_LEVEL = 5, START_CELL = 338;
constexpr Facing START_FACING = NORTH;
constexpr int16_t QUEST_ITEM = 215;
constexpr int PORTABLE_ITEM_LIMIT = 255;  // inventory and equipment hold item numbers in a byte
constexpr int ICON_COUNT = 96;
// An item that lies nowhere until an event hands it out: on no level the game shows.
constexpr int16_t NOWHERE_LEVEL = -1;
constexpr int MAX_MISSILE_TYPE = 6;  // the six missile pictures

}  // namespace dungeon
