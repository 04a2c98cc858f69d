// What the wall-kit painters share: a piece is painted by asking, for each pixel of its
// target in the view, what the corridor shows there. A scene answers with a surface, the
// depth it lies at (for the torch light) and how squarely it faces the light.
#pragma once

#include <functional>

#include "wall_looks.h"
#include "wall_piece_layout.h"

struct SceneHit {
    Surface surface;
    float depth = 1;     // cells from the party, for the torch light
    float facing = 1;    // 1 for faces turned to the party, less for side faces and floors
};
// Answers for a screen point of the view; false where the piece shows nothing.
using Scene = std::function<bool(float sx, float sy, SceneHit& hit)>;

// Rectangles of a piece's target, as decal boxes: front faces map the box onto the
// target; side faces fit it to the target along the face.
struct DecalBox {
    bool side = false;
    float faceX = 0;          // side faces: where the face stands across
    float x0 = 0, y0 = 0, w = 1, h = 1;   // front: the target; side: z0, v0, z range, v range
};
DecalBox frontBox(const WallPiece& p);
DecalBox sideBox(const WallPiece& p, float faceX);
// The place inside a box of a screen point, 0..1 each way, with the depth it lies at;
// false outside.
bool insideBox(const DecalBox& box, float sx, float sy, float& u, float& v, float& depth);

// The fixtures on the wall faces: which design a piece shows, in which state (for a wall
// object, which of the three families).
enum class Fixture { Switch, Object, Fountain, LowSwitch, Crank };
// The design in its box (u, v 0..1); aspect is the box's width over height as seen head-on.
bool fixtureAt(Fixture f, int state, WallTheme theme, float u, float v, float aspect, Surface& out);
bool wallObjectAt(WallObject o, WallTheme theme, float u, float v, float aspect, Surface& out);
// A heap of things lying on the floor, drawn upright in its box.
bool itemHeapAt(WallTheme theme, float u, float v, Surface& out);

// The scene of every fixture piece of the table, or nothing for the other entries.
bool fixtureScene(int entry, WallTheme theme, const KitFittings& fittings, Scene& scene);
// The scene a piece of the table shows at its target; false for entries that are crops
// of another piece's source or never drawn.
bool wallPieceScene(int entry, WallTheme theme, Scene& scene, const KitFittings& fittings = {});
