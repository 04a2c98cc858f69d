// The two edits of the selected member that are more than a button: the roll of its
// maximum hit points and magic energy, and the entry of a new name.
#pragma once

#include <cstdint>

#include "random.h"

constexpr int16_t ROLL_BASE = 30;
constexpr int16_t HIT_POINTS_ROLL_SPAN = 20;
constexpr int16_t MAGIC_ENERGY_ROLL_SPAN = 60;
constexpr uint8_t NAME_INPUT_LENGTH = 12;
constexpr uint8_t NAME_MIN_LENGTH = 2;

// Where the roll takes its two draws (randomBelow unless a test puts its own values here).
using RollDraw = int16_t (*)(int32_t range);
extern RollDraw rollDraw;

// Maximum hit points 20..64 and magic energy 30..99; the current values stay.
void rollMember(uint8_t member);
// Asks for a name on the screen; two characters or more replace the member's name.
void enterMemberName(uint8_t member);
