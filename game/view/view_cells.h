// The snapshot of the map around the party that the view, the input, the monster moves
// and the spells look at: 50 view slots relative to the party's facing, each with its
// cell, the cell's value and the monster on it.
#pragma once

#include <cstdint>

constexpr int VIEW_SLOTS = 50;
// Slots with a role of their own.
constexpr int SLOT_FOUR_AHEAD = 2, SLOT_THREE_AHEAD = 7, SLOT_TWO_AHEAD = 12, SLOT_AHEAD = 17;
constexpr int SLOT_LEFT = 21, SLOT_PARTY = 22, SLOT_RIGHT = 23, SLOT_BEHIND = 27;

extern int16_t viewCells[VIEW_SLOTS];      // map cell 0..899 (off the map: 0)
extern int16_t viewValues[VIEW_SLOTS];     // levelMap at that cell
extern int16_t viewMonsters[VIEW_SLOTS];   // monsterMap at that cell

// The cell-number offset of a slot for facing 1..4: cells ahead times the facing's step
// plus cells to the right times the step of the facing to its right.
int16_t viewDelta(uint8_t facing, int slot);

// Fills the three arrays for partyCell and partyFacing and marks the party's cell and
// its four neighbours explored. Rows are not checked: a slot past the map's left or
// right edge lands in the neighbouring row, which the walled borders make harmless.
void computeViewCells();
