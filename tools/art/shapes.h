// Simple shapes for painting scenes and figures: filled and lit ellipses, tapered limbs,
// polygons, lines, and an outline pass that gives sprites their dark contour.
#pragma once

#include <functional>
#include <vector>

#include "canvas.h"

struct Point {
    float x, y;
};

// A colour for each pixel of a shape; returning a negative value leaves the pixel.
using PixelPainter = std::function<int(int x, int y)>;

void fillEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, const PixelPainter& paint);
void fillPolygon(Canvas& canvas, const std::vector<Point>& points, const PixelPainter& paint);
void drawLine(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour);

// An ellipsoid lit from the upper left: base is the mid level, contrast how far the lit
// and shaded sides move from it.
void litEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, const Ramp& ramp, float base,
                float contrast = 0.45f);
// A limb or pole from (x0, y0) radius r0 to (x1, y1) radius r1, lit like a cylinder.
void litCapsule(Canvas& canvas, float x0, float y0, float x1, float y1, float r0, float r1, const Ramp& ramp,
                float base, float contrast = 0.45f);
// A polygon shaded by a vertical gradient from top to bottom level, lit at its left side.
void litPolygon(Canvas& canvas, const std::vector<Point>& points, const Ramp& ramp, float top, float bottom);

// Sets every colour-0 pixel beside a non-zero one (4 neighbours) to colour: a contour.
void outlineSprite(Canvas& canvas, uint8_t colour);

PixelPainter solid(uint8_t colour);
