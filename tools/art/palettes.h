// The two palettes of our art: one for every picture of `intro`, one for `creator`.
// Each program shows several pictures under one picture's palette, so all pictures of a
// program are painted with, and carry, the same palette.
#pragma once

#include "canvas.h"

const ArtPalette& introPalette();
const ArtPalette& creatorPalette();

// Colour indices the programs themselves draw with; the palettes give them fixed colours.
constexpr uint8_t INTRO_UNDERLINE_WHITE = 255;   // set-up screen, sound row
constexpr uint8_t INTRO_UNDERLINE_GOLD = 192;    // set-up screen, port and interrupt rows
constexpr uint8_t CREATOR_SELECTED_NAME = 13;
constexpr uint8_t CREATOR_OTHER_NAME = 26;
constexpr uint8_t CREATOR_PROMPT = 22;
constexpr uint8_t CREATOR_WHITE = 255;
