// The toolkit of the heroes' close-ups, where a figure fills the screen and flat lit
// shapes would read as cut-outs: surfaces shaded from their normals (key light from the
// upper left, a coloured back light on the far rim, highlights on metal), a face with
// modelled eyes, nose and mouth, and strand and fold textures for hair and cloth.
#pragma once

#include "canvas.h"
#include "shapes.h"

// The shade level of a surface whose normal faces (nx, ny) in the picture plane, its
// depth part following from them. rim lightens the edge turned away from the key light.
float surfaceLevel(float nx, float ny, float ambient, float diffuse, float specular = 0, float shininess = 10,
                   float rim = 0);

// Runs paint over every pixel of the inclusive box; a negative result leaves the pixel.
void paintArea(Canvas& canvas, int x0, int y0, int x1, int y1, const PixelPainter& paint);

// Hair, fur and beards: a shade offset in [-0.5, 0.5] that runs in strands falling
// along the direction (dx, dy) from their root.
float strands(float x, float y, float dx, float dy, uint32_t seed);

// A head seen from the front: centre, half-width and half-height, and how much the jaw
// narrows toward the chin.
struct Head {
    float x, y, rx, ry, jaw = 0.35f;
    // Whether (px, py) is on the head, with the surface's normal there.
    bool covers(float px, float py, float& nx, float& ny) const;
};

struct FaceLook {
    Ramp skin, iris, brow, lips;
    float browTilt = 0;        // > 0 lowers the inner ends: a stern look
    float shadowFrom = -1e9f;  // rows above this lie in the shade of a hood or helmet
    float shadowDepth = 0;
    float rimLight = 0.15f;
    bool ears = true;
};

// The skin of the head with its modelling (eye sockets, cheekbones, nose, lips, chin)
// and the features on it. Hair, beards and helmets are painted over it afterwards.
void paintFace(Canvas& canvas, const Head& head, const FaceLook& look);

// A bust below the head: half-width at each row from the neck to the shoulders'
// full width, with the normal of a broad rounded body.
struct Bust {
    float x, neckY, neckHalf, shoulderY, shoulderHalf;
    float taper = 0.06f;   // change of the half-width per row below the shoulders
    float arm = 0;         // width of the arms hanging at the sides, 0 for none
    float halfWidth(float y) const;
    bool covers(float px, float py, float& nx, float& ny) const;
    // The shade offset of the creases between the arms and the body.
    float armShade(float px, float py) const;
};
