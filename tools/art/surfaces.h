// Painted surfaces: dithered gradients, stone blocks and rough rock, wood planks,
// parchment, and the bevelled and recessed edges of buttons, frames and panels.
#pragma once

#include <cstdint>

#include "canvas.h"

struct Rect {
    int x0, y0, x1, y1;   // inclusive
};

void verticalGradient(Canvas& canvas, Rect r, const Ramp& ramp, float top, float bottom);
// Mortared blocks, each with its own shade and grain, lit on the top and left edges.
void stoneBlocks(Canvas& canvas, Rect r, const Ramp& ramp, int blockW, int blockH, uint32_t seed, float base = 0.45f);
// Rough natural rock: fractal grain with cracks.
void roughRock(Canvas& canvas, Rect r, const Ramp& ramp, uint32_t seed, float base = 0.4f, float scale = 1.0f);
// Planks running across (horizontal) or down, with grain lines and knots.
void woodPlanks(Canvas& canvas, Rect r, const Ramp& ramp, int plankSize, bool horizontal, uint32_t seed,
                float base = 0.45f);
// A parchment sheet with darkened, slightly ragged borders; outside the rag stays as it was.
void parchment(Canvas& canvas, Rect r, const Ramp& ramp, uint32_t seed);

// A raised (or, with raised false, sunk) edge of the given width around r.
void bevel(Canvas& canvas, Rect r, int width, const Ramp& ramp, bool raised);
// A bevelled button face: a gradient face and a raised edge.
void buttonFace(Canvas& canvas, Rect r, const Ramp& ramp, float level = 0.55f);
// A dark sunk well (for numbers and names drawn by the programs).
void recess(Canvas& canvas, Rect r, const Ramp& ramp, float level = 0.12f);
// Lightens (amount > 0) or darkens pixels toward the ramp's ends inside an ellipse,
// for pools of light: each pixel's place in the ramp must be known, so only pixels of
// ramp are affected.
void lightPool(Canvas& canvas, float cx, float cy, float rx, float ry, const Ramp& ramp, float amount);
