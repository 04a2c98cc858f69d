// Light and small props of the figure scenes: light that brightens every surface it falls
// on along that surface's own ramp (a torch lights stone, wood and cloth alike), a hearth
// fire, and the wear and growth of a dirt road.
#pragma once

#include "canvas.h"

// Every pixel within the ellipse moves up its own ramp by amount (a fraction of the ramp)
// at the centre, fading to nothing at the rim; a negative amount darkens. Lit grey stone
// warms toward the earth ramp.
void warmLight(Canvas& canvas, float cx, float cy, float rx, float ry, const ArtPalette& p, float amount);
// A log fire filling the box (x0, y0)..(x1, y1), flames rising from embers.
void hearthFire(Canvas& canvas, int x0, int y0, int x1, int y1, const ArtPalette& p, uint32_t seed);
// Wheel ruts, stones and grass tufts along a road running from (nearL..nearR) at row
// nearY up to (farL..farR) at row farY.
void roadWear(Canvas& canvas, float nearL, float nearR, int nearY, float farL, float farR, int farY, const ArtPalette& p,
              uint32_t seed);
