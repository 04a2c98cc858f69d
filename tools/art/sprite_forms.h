// A small renderer for the view's sprites: a creature or object is a heap of lit solids
// (balls, limbs, flat shapes) in units of its own height, drawn at any size into a
// frame, lit from the front as by the party's torch, with a dark contour around it and
// darker seams where one part passes in front of another.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "shapes.h"

enum class FormTexture : uint8_t { Smooth, Fur, Scales, Rock, Cloth, Bone, Slime, Metal };

struct FormMaterial {
    Ramp ramp;
    float base = 0.5f;       // shade level facing the torch head-on
    float contrast = 0.55f;  // how far the turned-away parts darken
    FormTexture texture = FormTexture::Smooth;
    float shine = 0;         // a highlight where the torch reflects (metal, wet skin, eyes)
    bool glow = false;       // lit from within: eyes, fire, runes; ignores the torch
};

struct FormPart {
    enum Kind : uint8_t { Ball, Limb, Shape } kind;
    float x0, y0, x1, y1, r0, r1;   // Ball: centre and radii; Limb: two ends and radii
    std::vector<Point> points;      // Shape
    float z;                        // towards the viewer, in height units
    float bulge;                    // Shape: how round it is across
    int material;
};

class Form {
public:
    int material(const FormMaterial& m) {
        materials.push_back(m);
        return int(materials.size()) - 1;
    }
    void ball(float x, float y, float rx, float ry, float z, int mat);
    void limb(float x0, float y0, float x1, float y1, float r0, float r1, float z, int mat);
    void shape(std::vector<Point> points, float z, int mat, float bulge = 0.4f);
    // Moves and scales everything added from part `from` on about (cx, cy).
    void transform(size_t from, float dx, float dy, float s = 1, float cx = 0, float cy = 1);
    size_t size() const { return parts.size(); }

    std::vector<FormMaterial> materials;
    std::vector<FormPart> parts;
};

// Draws the form into the w x h frame at (fx, fy) of canvas: unit x 0 is the frame's
// middle, unit y 1 its floor line; a unit is the frame's height less its margins, or less
// when the frame is narrow (a form may reach x = +-0.23). Nothing lands on the frame's
// two outer rings except the contour on the inner one, so the game's cut never slices it.
void renderForm(Canvas& canvas, int fx, int fy, int w, int h, const Form& form);

// The same at a chosen scale (pixels per unit) with unit (0, 1) at pixel (ox, oy),
// clipped to the box (bx0, by0)..(bx1, by1) inclusive; the contour may go one pixel out.
void renderFormAt(Canvas& canvas, float ox, float oy, float scale, int bx0, int by0, int bx1, int by1,
                  const Form& form);
