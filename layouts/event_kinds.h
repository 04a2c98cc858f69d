// The kinds of the level event records ("RACT" n ".DUN"): what each record makes happen
// when the game runs its trigger cell. The dungeon's sources write them, the game runs them.
#pragma once

#include <cstdint>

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

// What a trade (EVENT_TRADE, parameter p5) gives for the wanted item.
enum RewardKind : int16_t {
    REWARD_ITEM = 1,   // item A comes into the hand, shown with icon B
    REWARD_CELL = 2,   // cell A of the current level takes the value B
};
