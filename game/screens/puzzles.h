// The two puzzle screens that a puzzle event opens over the frozen world: the lock with
// three buttons to press in a set order and the board of five wires to move onto their
// terminals. Each returns 1 solved, 0 given up, with the game's buffers restored.
#pragma once

#include <cstdint>

constexpr uint8_t LOCK_BUTTONS = 3;
constexpr uint8_t WIRES = 5;

// The wanted order is in messageLines[0]: characters 0..2 hold, as bytes 1..3, the place
// at which buttons 1..3 must be pressed. Left with the right mouse button.
int16_t runCombinationLock();
// Targets are drawn at random as the board opens. Left through the exit button.
int16_t runWirePuzzle();
