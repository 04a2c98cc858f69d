// Short animations of the view area, written straight to the screen from the finished
// view in buffer 5: the coarse view of a teleport and the bump of a refused step. The
// next frame's screen copy replaces them.
#pragma once

#include <cstdint>

constexpr uint8_t VIEW_EFFECT_COARSE = 1;
constexpr uint8_t VIEW_EFFECT_BUMP = 2;

void playViewEffect(uint8_t kind);   // any other kind draws nothing
