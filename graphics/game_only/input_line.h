// The game's one-line text entry: typed over the screen as it stands, with a cursor that
// cycles through the colours while it waits; the text ends up in messageLines[0].
#pragma once

#include <cstdint>

constexpr uint8_t INPUT_LINE_MAX_CHARS = 23;   // what its 24-byte text holds

// The text ends at x; `inputPrompt` is drawn at (promptX, promptY) unless promptY is 0.
// Leaves the typed text in messageLines[0] (empty after Esc) and the mouse hidden;
// overwrites buffers 1 and 5.
void inputLine(int16_t x, uint8_t y, uint8_t maxLength, int16_t promptX, uint8_t promptY);
