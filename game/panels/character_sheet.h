// A member's character sheet: portrait, name, values, food and water, afflictions and
// six equipment slots, and on a second page the choice of the ready spell. The world
// stands still while it is open.
#pragma once

#include <cstdint>

void showCharacterSheet(uint8_t member);

struct EquipmentSlotPlace {
    int16_t iconX, iconY;   // the click box runs from 3 left and above to 18 right and below
    int16_t accepts;        // item class a worn slot takes; -1 for a hand, which takes any
};
constexpr EquipmentSlotPlace equipmentSlotPlaces[6] = {
    {22, 13, 11}, {11, 38, 12}, {14, 64, -1}, {71, 53, -1}, {14, 90, 13}, {67, 79, 14},
};

// Moves items between the hand and equipment slot s of the member, as a click does;
// false when both are empty (the click then goes on to the inventory bar).
bool clickEquipmentSlot(uint8_t member, int slot);
