// What an item is for (`ItemRecord::itemClass`), and the meaning of its `value` by class.
#pragma once

#include <cstdint>

enum ItemClass : int16_t {
    ITEM_CLASS_NONE = 0,             // no use: the empty bottle and everything used up
    ITEM_CLASS_WATER = 1,            // water flask: drink
    ITEM_CLASS_FOOD = 2,             // value = nourishment
    ITEM_CLASS_ANTIDOTE = 3,
    ITEM_CLASS_MAGIC_POTION = 4,
    ITEM_CLASS_HEALING_POTION = 5,
    ITEM_CLASS_CURE_DISEASE = 6,
    ITEM_CLASS_WEAPON = 10,          // value added to attack in a hand
    ITEM_CLASS_WEAR_0 = 11,          // fits equipment slot 0; value = armour
    ITEM_CLASS_WEAR_1 = 12,
    ITEM_CLASS_WEAR_4 = 13,
    ITEM_CLASS_WEAR_5 = 14,
    ITEM_CLASS_SHIELD = 15,          // value added to defence in a hand
    ITEM_CLASS_SCROLL = 20,          // value = spell number
};

// Equipment slots of a member: 0, 1, 4, 5 worn, 2 and 3 the hands.
constexpr uint8_t WORN_SLOTS[] = {0, 1, 4, 5};
constexpr uint8_t HAND_SLOTS[] = {2, 3};
