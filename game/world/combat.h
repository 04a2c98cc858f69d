// The party's side of combat: attack and defence from level and equipment, the melee
// blow at the monster ahead, the harm done to a member, and the rise in level that
// experience buys.
#pragma once

#include <cstdint>

// A band of the level-up table: it applies while experience is above `experienceAbove`
// and level below `levelBelow`; each gain is its fixed part plus a roll below its span.
struct LevelUpBand {
    int32_t experienceAbove;
    uint8_t levelBelow;
    int16_t hitPoints, hitPointSpan;
    int16_t magic, magicSpan;
};
constexpr int LEVEL_UP_BANDS = 16;
constexpr uint8_t MAX_MEMBER_LEVEL = 17;
constexpr LevelUpBand LEVEL_UP_TABLE[LEVEL_UP_BANDS] = {
    {1000, 2, 10, 3, 20, 3},     {2000, 3, 10, 4, 25, 4},     {4000, 4, 15, 5, 30, 5},
    {8000, 5, 20, 6, 30, 6},     {16000, 6, 20, 7, 25, 7},    {28000, 7, 20, 7, 20, 7},
    {44000, 8, 20, 7, 20, 7},    {64000, 9, 20, 7, 20, 7},    {88000, 10, 20, 7, 20, 7},
    {116000, 11, 25, 7, 20, 7},  {146000, 12, 25, 7, 15, 8},  {180000, 13, 20, 6, 10, 8},
    {220000, 14, 15, 6, 10, 8},  {270000, 15, 10, 5, 8, 5},   {330000, 16, 7, 4, 6, 5},
    {400000, MAX_MEMBER_LEVEL, 3, 3, 5, 3},
};
static_assert(sizeof LEVEL_UP_TABLE / sizeof LEVEL_UP_TABLE[0] == LEVEL_UP_BANDS);

constexpr uint8_t MELEE_SAMPLE = 24;   // the blow, whether it kills or not

// Rewrites the member's attack (level + 6, plus a weapon's value or 1 for anything
// else in each hand) and defence (the worn items' values and a shield's in a hand).
void computeCombatValues(uint8_t member);

// The member's blow at the monster on the cell ahead (view slot 17): 1..attack damage,
// as much experience, and the monster off the map at 0 hit points. Nothing at all when
// no monster stands there; the caller sets the member's cooldown either way.
void attackMonsterAhead(uint8_t member);

// Harm to a member: passed on from dead members to the next living one, a scream, the
// hurt face and the number over the portrait; at 0 hit points the member dies.
void damagePartyMember(uint8_t member, int16_t amount);

// One level up by the first band that applies, alive or dead: 1, else 0. Hit points and
// magic energy themselves stay; only their maximums grow.
uint8_t checkLevelUp(uint8_t member);
