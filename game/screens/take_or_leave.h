// The box an event opens to offer the party a thing found in the dungeon: a find that
// comes into the hand, or a trapped chest that hurts every member. 1 accepted, 0 refused
// (the event then stays armed).
#pragma once

#include <cstdint>

enum BoxKind : int16_t {
    BOX_FIND = 1,   // the item comes into the hand, the hand's item into the inventory
    BOX_TRAP = 2,   // every member takes 25..44 points of damage
};

int16_t askTakeOrLeave(int16_t kind, int16_t item);
