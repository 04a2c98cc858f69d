// Landscape and building pieces of the intro scenes: skies, stars, moon, clouds,
// mountain ranges, trees, houses, the dungeon gate, torches, and parchment scrolls with
// story text.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "surfaces.h"

void starField(Canvas& c, Rect r, int count, uint32_t seed, const ArtPalette& p);
void moon(Canvas& c, float cx, float cy, float radius, const Ramp& ramp);
// Clouds where the noise rises above 1 - coverage; lit from above.
void clouds(Canvas& c, Rect r, const Ramp& ramp, uint32_t seed, float coverage, float level);
// A mountain ridge between heights topY and bottomY (ridge rows) filled down to baseY.
void mountainRange(Canvas& c, int baseY, int topY, int bottomY, float frequency, const Ramp& ramp, uint32_t seed,
                   float level, float snowAbove = -1, const Ramp* snow = nullptr);
// One big peak centred at peakX, its top at peakY, flanks down to baseY.
void mountainPeak(Canvas& c, float peakX, float peakY, float halfWidth, int baseY, const Ramp& ramp, uint32_t seed,
                  float level);
void meadow(Canvas& c, Rect r, const Ramp& ramp, uint32_t seed, float top, float bottom);
void conifer(Canvas& c, float x, float baseY, float height, const Ramp& ramp, float level = 0.45f);
void broadTree(Canvas& c, float x, float baseY, float height, const Ramp& leaves, const Ramp& trunk, uint32_t seed);
void house(Canvas& c, int x, int baseY, int w, int h, const ArtPalette& p, bool litWindows, uint32_t seed);
// A stone arch with a dark opening (or, with open and glow, light streaming out).
void dungeonGate(Canvas& c, int cx, int baseY, int w, int h, const ArtPalette& p, bool open, float glow);
void torch(Canvas& c, int x, int y, int size, const ArtPalette& p, uint32_t seed);
// A parchment scroll over r (colour 0 stays around it) with lines of story text.
void storyScroll(Canvas& c, Rect r, const std::vector<std::string>& lines, const ArtPalette& p, uint32_t seed,
                 bool heading = false);
