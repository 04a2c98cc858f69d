// The kit of the game's boxes and modal screens: oak panels in a brass frame, brass
// buttons with engraved labels, parchment fields for the black numbers the game writes,
// dark wells for its bright texts, stone behind it all. Every box painter builds on these.
#pragma once

#include <string>

#include "canvas.h"
#include "lettering.h"
#include "surfaces.h"

namespace box_kit {

// Oak planks inside a brass frame of the given width.
void oakPanel(Canvas& c, Rect r, uint32_t seed, int frame = 3);
// Mortared grey blocks, darker toward the edges, for the stone behind screens.
void stoneWall(Canvas& c, Rect r, uint32_t seed, float base = 0.3f);
// A raised brass button with its label engraved (dark letters, lit lower edge).
void brassButton(Canvas& c, Rect r, const std::string& label, LetterSize size = LetterSize::Bold);
// A smaller stone-grey button, for arrows and signs drawn by the caller.
void ironButton(Canvas& c, Rect r);
// Light parchment sunk into its panel: black text reads on it.
void parchmentField(Canvas& c, Rect r, uint32_t seed);
// A dark sunk well: white, green and gold text reads on it.
void darkWell(Canvas& c, Rect r);
// A word cut into wood or stone: dark letters with a lit edge below.
void engrave(Canvas& c, int x0, int x1, int y, const std::string& text, LetterSize size = LetterSize::Bold);
// A title in gilt letters with a black contour, centred between x0 and x1.
void giltTitle(Canvas& c, int x0, int x1, int y, const std::string& text, LetterSize size = LetterSize::Large);
// A small label in the colour given, left-aligned.
void label(Canvas& c, int x, int y, const std::string& text, uint8_t colour, int shadow = -1);
// A brass arrow pointing up (dir 0), right (1), down (2) or left (3), centred at (cx, cy).
void arrow(Canvas& c, float cx, float cy, int dir, float size = 5.0f);
// Rivets in the four corners of r, inset by the given amount.
void rivets(Canvas& c, Rect r, int inset);

}  // namespace box_kit
