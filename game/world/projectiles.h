// Things that move one cell per world step by themselves: spell missiles, thrown items,
// monster shots and trap missiles (projectile slots 0..11), and doors opening or
// closing leaf by leaf (four door animation slots).
#pragma once

#include <cstdint>

#include "game_state.h"   // DOOR_OPENING, DOOR_CLOSING

constexpr int16_t THROWN_ITEM = 10;   // projectile type of a thrown item

// Fills the first free slot and plays the launch sample for types below 7; returns false
// (and does nothing, not even the sound) when all twelve slots are busy.
bool spawnProjectile(int16_t cell, uint8_t direction, uint8_t spare, uint8_t range, int16_t type, int16_t item);
// Fills the first free door slot and plays the door sample; nothing when all are busy.
void startDoorAnimation(int16_t cell, uint8_t mode, uint8_t doorKind);

// One world step of projectile slots 0..11, then of the four door slots. A call made
// while a step is running (a plate's event that advances the world) returns at once.
void updateProjectilesAndDoors();

// A thrown item comes down on `cell` of the current level: over a pit it falls to the
// level below, elsewhere it lies there; on a plate the plate's event runs unless `plate`
// is Skip (a level being left triggers nothing).
enum class PlateEvent : uint8_t { Run, Skip };
void landThrownItem(int16_t item, int16_t cell, PlateEvent plate);

// Damage a projectile of `type` deals: base + a random number below span.
struct ProjectileDamage {
    int16_t base, span;
};
ProjectileDamage monsterHitDamage(int16_t type);
ProjectileDamage partyHitDamage(int16_t type);
