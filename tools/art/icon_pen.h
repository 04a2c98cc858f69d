// The brush of the item icons: an 18 x 18 picture painted with lit shapes, thin lines
// and single pixels, then given a dark contour so it reads on the dark inventory wells.
// Shapes stay within pixels 1..16; the contour takes the ring around them.
#pragma once

#include <vector>

#include "canvas.h"
#include "palettes.h"
#include "shapes.h"

struct IconPen {
    Canvas c{18, 18, 0};
    const ArtPalette& p = gamePalette();

    void px(int x, int y, uint8_t v) { c.set(x, y, v); }
    void line(int x0, int y0, int x1, int y1, uint8_t v) { drawLine(c, x0, y0, x1, y1, v); }
    void rect(int x0, int y0, int x1, int y1, uint8_t v) { fillRect(c, x0, y0, x1, y1, v); }
    void ball(float cx, float cy, float rx, float ry, const Ramp& r, float base, float contrast = 0.45f) {
        litEllipse(c, cx, cy, rx, ry, r, base, contrast);
    }
    void rod(float x0, float y0, float x1, float y1, float r0, float r1, const Ramp& r, float base,
             float contrast = 0.45f) {
        litCapsule(c, x0, y0, x1, y1, r0, r1, r, base, contrast);
    }
    void shape(const std::vector<Point>& pts, const Ramp& r, float top, float bottom) { litPolygon(c, pts, r, top, bottom); }
    void flat(const std::vector<Point>& pts, uint8_t v) { fillPolygon(c, pts, solid(v)); }
    void ellipse(float cx, float cy, float rx, float ry, uint8_t v) { fillEllipse(c, cx, cy, rx, ry, solid(v)); }
    // Clears pixels (back to transparent) inside an ellipse: holes of rings and handles.
    void hole(float cx, float cy, float rx, float ry) { fillEllipse(c, cx, cy, rx, ry, solid(0)); }
    // Recolours the pixels already painted inside a polygon, keeping transparency.
    void tint(const std::vector<Point>& pts, const Ramp& r, float level) {
        fillPolygon(c, pts, [&](int x, int y) { return c.get(x, y) ? int(ditheredShade(r, level, x, y)) : -1; });
    }
    void contour() { outlineSprite(c, GAME_CONTOUR); }
};

// Paints icon n (1..95) into the pen; false when the number is not one of the group's.
bool paintFoodAndDrinkIcon(int n, IconPen& k);
bool paintArmsIcon(int n, IconPen& k);
bool paintTrinketIcon(int n, IconPen& k);
