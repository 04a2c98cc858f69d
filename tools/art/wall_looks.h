// What the corridor is made of, theme by theme: the wall faces, the floors, the ceilings
// and the doors, as shade levels on the theme's ramps before the torch light falls on
// them. Every texture repeats once per cell, so pieces that the view puts side by side,
// or that one source serves at several places, join without a seam.
#pragma once

#include <cstdint>

#include "canvas.h"
#include "palettes.h"

// A painted sample before the light: a ramp, a level on it, and light of its own (lava,
// crystal) that the distance does not dim.
struct Surface {
    Ramp ramp;
    float level = 0;
    float glow = 0;
};

// The floors of the floor pictures "RPGB0.PEM" .. "RPGB2.PEM" and of the decor kits that
// go with them: flagstones, cave ground, basalt cracked by lava.
enum class FloorPattern { Flagstones, CaveGround, LavaBasalt };
// The ceilings of the decor kits: slabs on beams, raw rock, a ribbed vault, a crystal
// cave, smoky basalt.
enum class CeilingStyle { Beams, Rock, Vault, CrystalCave, Basalt };

// What a kit's wall objects show (cell values 160, 180 and 210 + facing: one picture for
// each of the three families, chosen per kit letter for what its levels' texts call them).
enum class WallObject {
    Tablet,        // a bronze tablet with lines of runes
    Keyhole,       // an iron plate with a keyhole
    ChainHole,     // a black hole in the wall, a rusty chain hanging from an iron ring at its lip
    Inscription,   // a dressed slab with lines of carved letters
    StoneFace,     // a face carved in the stone, its mouth open
    FaceKeyhole,   // a stone face whose mouth is a keyhole: a face and a lock in one
    Book,          // an open book on a stone ledge
    Scratches,     // letters scratched into the bare wall
    Runes,         // runes cut into the wall, glowing
    Lock,          // an iron case with three brass buttons
    WireBoard,     // a board with brass terminals and coloured wires between them
    Map,           // a sheet of parchment pinned to the wall, ways drawn on it
    Throne,        // a gilded throne against the wall
};
// The second door kind's leaf: a grating of iron bars, or of bones lashed together under
// a row of skulls.
enum class Gate { Iron, Bone };
// What a kit's fittings show beyond its theme's materials.
struct KitFittings {
    WallObject at160 = WallObject::Keyhole, at180 = WallObject::ChainHole, at210 = WallObject::Inscription;
    Gate gate = Gate::Iron;
};

// Value noise that repeats every `period` lattice steps across, for cell-periodic grain.
float tiledNoise(float x, float y, int period, uint32_t seed);

// A wall face: u runs along it in cells (repeating each cell), v from ceiling 0 to floor 1.
Surface wallFace(WallTheme theme, float u, float v);
// A door post (the frame's pillars): u across the post 0..1, v down.
Surface doorPost(WallTheme theme, float u, float v);
// A door leaf of kind 1 (solid) or 2 (a grating of `gate`): u across 0..1, v down 0..1.
// Returns false where a grating is open.
bool doorLeaf(WallTheme theme, int kind, Gate gate, float u, float v, Surface& out);

Surface floorAt(FloorPattern pattern, WallTheme theme, float x, float z);
Surface ceilingAt(CeilingStyle style, WallTheme theme, float x, float z);
