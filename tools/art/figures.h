// Adventurer figures for the intro scenes and the creator's portraits: a figure is put
// together from lit limbs, torso, cloak and head, dressed and armed by its look, so the
// same three heroes can be drawn in every scene, and their faces as portraits.
#pragma once

#include "canvas.h"

enum class Weapon { None, Sword, Staff, Bow, Axe };
enum class Pose { Stand, Walk, Raise, Point };

struct FigureLook {
    Ramp tunic, cloak, hair, skin, boots, metal, trim;
    Ramp hose;           // the legs, under a tunic; unseen under a robe
    uint8_t outline = 0; // the contour colour; 0 for none
    Weapon weapon = Weapon::None;
    bool robe = false, helmet = false, hood = false, beard = false, longHair = false, shield = false, cape = true;
    float build = 1.0f;   // shoulder width factor
};

// Draws the figure with its feet at (footX, footY), height pixels tall. facing -1 turns it
// to the left (the weapon hand on the left). The figure uses no colour 0, so it can be
// copied transparently.
void drawFigure(Canvas& canvas, float footX, float footY, float height, const FigureLook& look, Pose pose,
                int facing = 1);

// The shadow a figure casts on the ground: the pixels in the ellipse move depth (a
// fraction of their ramp) darker along their own ramps.
void groundShadow(Canvas& canvas, float cx, float cy, float rx, float ry, const ArtPalette& p, float depth = 0.3f);

// A head-and-shoulders portrait filling w x h at (x, y), background included.
void drawPortrait(Canvas& canvas, int x, int y, int w, int h, const FigureLook& look, const Ramp& background,
                  uint32_t seed);

// The three heroes of our intro: the warrior, the mage and the scout.
FigureLook warriorLook(const ArtPalette& p);
FigureLook mageLook(const ArtPalette& p);
FigureLook scoutLook(const ArtPalette& p);
