// The party's side of combat: attack and defence from level and equipment.
#pragma once

#include <cstdint>

// Rewrites the member's attack (level + 6, plus a weapon's value or 1 for anything
// else in each hand) and defence (the worn items' values and a shield's in a hand).
void computeCombatValues(uint8_t member);
