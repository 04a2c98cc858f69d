// The one-line text entry of `creator` and `intro`: the keys and character filter of the
// game's input line, but it may start with the text already in `messageLines[0]` and
// draws straight onto the screen over a copy of it kept in buffer 5.
#pragma once

#include <cstdint>

constexpr uint8_t PREFILLED_INPUT_MAX = 23;   // characters the line holds

// The result is left in messageLines[0]: the typed text, or empty after Esc.
void inputLinePrefilled(int16_t x, uint8_t y, uint8_t maxLength, int16_t promptX, uint8_t promptY);
