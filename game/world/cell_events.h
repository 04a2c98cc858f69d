// The level data's way of changing the world: each level's 200 event records name a
// trigger cell, an event kind and seven parameters, and the game runs the first record
// of a cell whenever a cell value asks for its event.
#pragma once

#include <cstdint>

#include "event_kinds.h"

constexpr const char LOCK_FITS[] = "SUPER - PASST";
constexpr const char LOCK_REFUSES[] = "PASST NICHT";
constexpr const char RIDDLE_RIGHT[] = "DAS WAR RICHTIG !";
constexpr const char RIDDLE_WRONG[] = "DAS WAR FALSCH  !";

void runCellEvent(uint8_t level, int16_t cell);
void applyFixedWorldChange(uint8_t n);
void runSpecialEffect(uint8_t n);
