// The party's side of combat: attack and defence from level and equipment, and the
// harm done to a member.
#pragma once

#include <cstdint>

// Rewrites the member's attack (level + 6, plus a weapon's value or 1 for anything
// else in each hand) and defence (the worn items' values and a shield's in a hand).
void computeCombatValues(uint8_t member);

// Harm to a member: passed on from dead members to the next living one, a scream, the
// hurt face and the number over the portrait; at 0 hit points the member dies.
void damagePartyMember(uint8_t member, int16_t amount);
