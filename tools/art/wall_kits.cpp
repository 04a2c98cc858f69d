// The wall kits "RKIT1?.QXP" and "RKIT2?.QXP" of every theme, painted by projecting the
// corridor: each piece's source rectangle receives what the view shows at the piece's
// target, from the cell geometry of its slot (walls, side walls, door posts and leaves,
// pits, plates, heaps, stairs, fixtures), under the torch light of its depth. Pieces that
// share a source are painted once, by the first piece that holds it.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

#include "game_pictures.h"
#include "game_screen_places.h"
#include "interface_kit.h"
#include "noise.h"
#include "view_geometry.h"
#include "wall_art.h"

namespace {

using namespace view_geometry;

// Turns the samples of one target pixel into a palette entry: the ramp most samples show,
// the mean of their lit levels, dithered at the pixel's place in the view. Fewer than
// half the samples hit: the pixel stays transparent.
uint8_t resolvePixel(const Scene& scene, int tx, int ty, bool opaque) {
    static constexpr float OFFSETS[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    SceneHit hits[4];
    bool hit[4] = {};
    int count = 0;
    for (int s = 0; s < 4; ++s) {
        hit[s] = scene(float(tx) + OFFSETS[s][0], float(ty) + OFFSETS[s][1], hits[s]);
        count += hit[s];
    }
    if (count == 0 || (count < 2 && !opaque)) return 0;
    int best = -1, bestVotes = 0;
    for (int s = 0; s < 4; ++s) {
        if (!hit[s]) continue;
        int votes = 0;
        for (int t = 0; t < 4; ++t) votes += hit[t] && hits[t].surface.ramp.first == hits[s].surface.ramp.first;
        if (votes > bestVotes) best = s, bestVotes = votes;
    }
    float level = 0;
    for (int s = 0; s < 4; ++s) {
        if (!hit[s] || hits[s].surface.ramp.first != hits[best].surface.ramp.first) continue;
        const SceneHit& h = hits[s];
        level += h.surface.level * torchLight(h.depth) * h.facing + h.surface.glow;
    }
    return clearOfCurtain(ditheredShade(hits[best].surface.ramp, level / float(bestVotes), tx, ty), tx, ty);
}

// ---- The corridor's parts -------------------------------------------------------------

// A wall's front face on the plane at depth z, any cell across.
Scene frontWall(WallTheme theme, float z) {
    return [theme, z](float sx, float sy, SceneHit& hit) {
        const float x = (sx - CENTRE_X) / scaleAt(z);
        const float v = (sy - ceilingAt(z)) / (floorAt(z) - ceilingAt(z));
        hit.surface = wallFace(theme, x + 0.5f, v);
        hit.depth = z;
        hit.facing = 1;
        return v >= -0.02f && v <= 1.02f;
    };
}

// A side face standing at faceX from depth z0 to z0 + 1.
Scene sideWall(WallTheme theme, float faceX, float z0) {
    return [theme, faceX, z0](float sx, float sy, SceneHit& hit) {
        const float z = sideDepthAtColumn(sx, faceX);
        if (z < z0 - 0.001f || z > z0 + 1.001f) return false;
        const float v = (sy - ceilingAt(z)) / (floorAt(z) - ceilingAt(z));
        if (v < 0 || v > 1) return false;
        // Raw rock would repeat its grain cell by cell down a long corridor; walls of
        // blocks and frames keep their joints on the cells. The right side starts apart
        // from the left so the corridor is no mirror image.
        const bool raw = theme == WallTheme::CaveRock || theme == WallTheme::Crystal;
        hit.surface = wallFace(theme, (raw ? z * 0.73f : z) + (faceX > 0 ? 0.5f : 0), v);
        hit.depth = z;
        hit.facing = 0.74f;
        return true;
    };
}

// Where the push-button sits on a right post, in the post's own u (from the opening
// outward) and v: the door's click area on the post of the door one cell ahead (piece 25),
// so the farther posts show it at the same place.
struct PostButton {
    float u0, u1, v0, v1;
};
PostButton postButton() {
    using namespace game_screen;
    const WallPiece& p = WALL_PIECES[25];
    const float z = 1.5f;
    auto v = [z](float sy) { return (sy - ceilingAt(z)) / (floorAt(z) - ceilingAt(z)); };
    return {1 - float(DOOR_BUTTON_X1 + 1 - p.targetX) / float(p.width), 1 - float(DOOR_BUTTON_X0 - p.targetX) / float(p.width),
            v(float(DOOR_BUTTON_Y0)), v(float(DOOR_BUTTON_Y1 + 1))};
}

// The button: a round brass knob in a dark iron rose, lit from the upper left.
bool postButtonAt(WallTheme theme, const PostButton& b, float u, float v, Surface& out) {
    if (u < b.u0 || u >= b.u1 || v < b.v0 || v >= b.v1) return false;
    const float x = (u - b.u0) / (b.u1 - b.u0) * 2 - 1, y = (v - b.v0) / (b.v1 - b.v0) * 2 - 1;
    const float r = std::hypot(x, y);
    if (r < 0.8f) out = {gamePalette(theme).gold, 0.95f - (y - x) * 0.3f - r * 0.3f};
    else out = {wallKitRamps(theme).iron, r < 1.0f ? 0.12f : 0.4f};
    return true;
}

// A door post filling its target across, standing from ceiling to floor at depth z; the
// inner side of the post (toward the opening) turns away from the light. The right post
// carries the door's push-button.
Scene doorPostScene(WallTheme theme, const WallPiece& p, float z, bool leftPost) {
    const float x0 = p.targetX, w = p.width;
    const PostButton button = postButton();
    return [=](float sx, float sy, SceneHit& hit) {
        const float v = (sy - ceilingAt(z)) / (floorAt(z) - ceilingAt(z));
        if (v < -0.05f || v > 1.05f) return false;
        float u = (sx - x0) / w;
        if (!leftPost) u = 1 - u;
        hit.depth = z;
        if (!leftPost && postButtonAt(theme, button, u, v, hit.surface)) {
            hit.facing = 1;
            return true;
        }
        hit.surface = doorPost(theme, u, v);
        hit.facing = u > 0.72f ? 0.7f : 1;
        return true;
    };
}

// A door leaf filling its target at depth z; the stage pieces show its lower part as it
// rises into the ceiling.
Scene doorLeafScene(WallTheme theme, const WallPiece& p, float z, int kind, Gate gate) {
    const float x0 = p.targetX, y0 = p.targetY, w = p.width, h = p.height;
    return [=](float sx, float sy, SceneHit& hit) {
        const float u = (sx - x0) / w, v = (sy - y0) / h;
        if (!doorLeaf(theme, kind, gate, u, v, hit.surface)) return false;
        hit.depth = z;
        hit.facing = 1;
        return true;
    };
}

// Where on the floor a piece lies: its far edge at the target's top row, its near edge at
// the bottom row (or, for the party's own cell, beyond the view), centred across.
struct FloorPatch {
    float zNear, zFar, halfWidth;
};
FloorPatch floorPatchOf(const WallPiece& p, float nearDepthIfCut) {
    FloorPatch f{};
    const float top = float(p.targetY), bottom = float(p.targetY + p.height);
    f.zFar = floorDepthAtRow(top + 0.25f);
    f.zNear = bottom >= 119.5f ? nearDepthIfCut : floorDepthAtRow(bottom - 0.25f);
    // As wide as the target where the patch comes nearest inside it.
    f.halfWidth = float(p.width) / 2 / scaleAt(floorDepthAtRow(std::min(bottom, 120.0f))) - 0.002f;
    return f;
}

Scene pitScene(WallTheme theme, const WallPiece& p) {
    const FloorPatch f = floorPatchOf(p, 0);
    const WallKitRamps k = wallKitRamps(theme);
    return [=](float sx, float sy, SceneHit& hit) {
        const float z = floorDepthAtRow(sy);
        if (z < 0) return false;
        const float x = (sx - CENTRE_X) / scaleAt(z);
        const float ragged = -hashNoise(int(x * 30), int(z * 30), 8) * 0.03f;   // broken in, never out
        if (z < f.zNear || z > f.zFar || std::fabs(x) > f.halfWidth + ragged) return false;
        const float rim = std::min({z - f.zNear, f.zFar - z, f.halfWidth - std::fabs(x)});
        hit.depth = z;
        hit.facing = 1;
        if (rim < 0.05f) {   // broken edge stones round the hole, the near lip lit by the torch
            const float lip = z - f.zNear < 0.05f ? 0.95f : std::fabs(x) > f.halfWidth - 0.05f ? 0.7f : 0.55f;
            hit.surface = {k.floor, lip + (hashNoise(int(x * 20), int(z * 20), 9) - 0.5f) * 0.2f};
            return true;
        }
        // Inside: a band of the shaft's far wall under the far rim, a quarter of the hole's
        // height wherever it lies, falling into the dark at once; the rest is black, so
        // it reads as depth.
        const float farRow = floorAt(f.zFar), nearRow = std::min(floorAt(std::max(f.zNear, 0.3f)), 120.0f);
        const float down = (sy - farRow) / std::max(1.0f, (nearRow - farRow) * 0.25f);
        hit.depth = f.zFar;
        if (down < 1) {
            const Surface s = wallFace(theme, x * 2, down * 0.3f);
            hit.surface = {k.stone, s.level * 0.8f * (1 - down) * (1 - down)};
        } else {
            hit.surface = {k.stone, 0};
        }
        return true;
    };
}

// A pressure plate: a square slab a little above the floor with a lit front lip.
Scene plateScene(WallTheme theme, const WallPiece& p) {
    FloorPatch f = floorPatchOf(p, 0.2f);
    const WallKitRamps k = wallKitRamps(theme);
    return [=](float sx, float sy, SceneHit& hit) {
        const float z = floorDepthAtRow(sy);
        if (z < 0) return false;
        const float x = (sx - CENTRE_X) / scaleAt(z);
        if (z < f.zNear || z > f.zFar || std::fabs(x) > f.halfWidth) return false;
        const float edge = std::min({z - f.zNear, f.zFar - z, f.halfWidth - std::fabs(x)});
        hit.depth = z;
        hit.facing = 1;
        float level = 0.55f + (tiledNoise(x * 12, z * 12, 12, 211) - 0.5f) * 0.12f;
        if (edge < 0.03f) level = z - f.zNear < 0.03f ? 0.8f : 0.18f;
        else if (std::fabs(std::fabs(x) - f.halfWidth * 0.55f) < 0.012f || std::fabs(z - (f.zNear + f.zFar) / 2) < 0.012f)
            level = 0.3f;   // the plate's cross-cut
        hit.surface = {k.iron, level};
        return true;
    };
}

Scene heapScene(WallTheme theme, const WallPiece& p) {
    const float x0 = p.targetX, y0 = p.targetY, w = p.width, h = p.height;
    const float z = std::max(0.5f, floorDepthAtRow(std::min(y0 + h, 119.0f)) - 0.1f);
    return [=](float sx, float sy, SceneHit& hit) {
        if (!itemHeapAt(theme, (sx - x0) / w, (sy - y0) / h, hit.surface)) return false;
        hit.depth = z;
        hit.facing = 1;
        return true;
    };
}

// Stairs in a wall cell: an arched opening in the face at depth z0, the flight rising or
// falling behind it into the dark. The face around the arch is the plain wall, painted
// only where the piece is opaque.
Scene stairsScene(WallTheme theme, const WallPiece& p, float z0, bool up) {
    const float outer = (float(p.width) / 2 - 1) / scaleAt(z0);
    const float half = outer * 0.78f;
    const bool withFace = p.opaque;
    const WallKitRamps k = wallKitRamps(theme);
    const Scene face = frontWall(theme, z0);
    constexpr float STEP_DEPTH = 0.22f, STEP_RISE = 0.11f;
    return [=](float sx, float sy, SceneHit& hit) {
        const float x = (sx - CENTRE_X) / scaleAt(z0);
        const float v = (sy - ceilingAt(z0)) / (floorAt(z0) - ceilingAt(z0));
        // The arch: straight jambs and a round head (wall height is 0.75 of the width).
        const float headV = 0.34f;
        const float ry = half / 0.75f;
        const bool inArch = std::fabs(x) < half && (v > headV || (x / half) * (x / half) + ((headV - v) / ry) * ((headV - v) / ry) < 1);
        const bool inFrame = std::fabs(x) < outer && (v > headV - 0.02f || (x / outer) * (x / outer) + ((headV - v) / (outer / 0.75f)) * ((headV - v) / (outer / 0.75f)) < 1);
        if (!inArch) {
            if (inFrame) {
                const float u = (std::fabs(x) - half) / (outer - half);
                hit.surface = doorPost(theme, u, v);
                hit.depth = z0;
                hit.facing = 1;
                return true;
            }
            return withFace && face(sx, sy, hit);
        }
        // March into the passage until a step, the passage side or its ceiling is met,
        // in coarse steps and then by halving onto the surface.
        auto solidAt = [&](float z) {
            const float px = (sx - CENTRE_X) / scaleAt(z);
            const float py = (sy - ceilingAt(z)) / (floorAt(z) - ceilingAt(z));
            const float into = z - z0;
            const int step = int(into / STEP_DEPTH);
            const float tread = up ? 1 - float(step + 1) * STEP_RISE : 1 + float(step) * STEP_RISE;
            const float roof = up ? 0.02f - into * 0.35f : 0.02f + into * 0.45f;
            return py >= tread || py <= roof || std::fabs(px) >= half;
        };
        constexpr float COARSE = 0.04f;
        for (float z = z0 + COARSE; z < z0 + 2.6f; z += COARSE) {
            if (!solidAt(z)) continue;
            float lo = z - COARSE, hi = z;
            for (int i = 0; i < 6; ++i) (solidAt((lo + hi) / 2) ? hi : lo) = (lo + hi) / 2;
            const float at = hi;
            const float px = (sx - CENTRE_X) / scaleAt(at);
            const float py = (sy - ceilingAt(at)) / (floorAt(at) - ceilingAt(at));
            const float into = at - z0;
            const int step = int(into / STEP_DEPTH);
            const float tread = up ? 1 - float(step + 1) * STEP_RISE : 1 + float(step) * STEP_RISE;
            const float roof = up ? 0.02f - into * 0.35f : 0.02f + into * 0.45f;
            const float fade = std::max(0.0f, 1 - into * 0.42f);
            hit.depth = at;
            hit.facing = 1;
            if (py >= tread) {
                const float inStep = into - float(step) * STEP_DEPTH;
                const bool riser = up && inStep < 0.012f;
                const bool nose = !up && inStep > STEP_DEPTH - 0.035f;
                float level = riser ? 0.62f : up ? 0.42f : 0.5f;
                if (nose) level = 0.85f;   // the worn front edge of each tread going down
                level += (tiledNoise(px * 9, into * 9, 9, 221) - 0.5f) * 0.12f;
                hit.surface = {k.stone, level * fade};
            } else if (py <= roof) {
                hit.surface = {k.stone, 0.22f * fade};
                hit.facing = 0.6f;
            } else {
                const Surface s = wallFace(theme, at, py);
                hit.surface = {s.ramp, s.level * 0.7f * fade, 0};
                hit.facing = 0.7f;
            }
            return true;
        }
        hit.surface = {k.stone, 0};
        hit.depth = z0 + 2.6f;
        return true;
    };
}

// The party stands in an open doorway facing a wall: the door's frame seen edge-on, its
// post against the wall ahead, the leaf's slot overhead and the sill underfoot.
Scene doorwayScene(WallTheme theme, const WallPiece& p) {
    const float postHalf = float(p.width) / 2 / scaleAt(1);
    return [=](float sx, float sy, SceneHit& hit) {
        const float x = (sx - CENTRE_X) / scaleAt(1);
        hit.facing = 1;
        if (sy >= ceilingAt(1) && sy <= floorAt(1)) {
            if (std::fabs(x) > postHalf) return false;
            hit.surface = doorPost(theme, std::fabs(x) / postHalf * 0.7f, (sy - ceilingAt(1)) / (floorAt(1) - ceilingAt(1)));
            hit.depth = 1;
            return true;
        }
        const bool above = sy < ceilingAt(1);
        const float z = above ? ceilingDepthAtRow(sy) : floorDepthAtRow(sy);
        if (z < 0) return false;
        const float xz = (sx - CENTRE_X) / scaleAt(z);
        const float half = above ? 0.07f : 0.09f;
        if (std::fabs(xz) > half) return false;
        hit.surface = doorPost(theme, std::fabs(xz) / half * 0.7f, z * 3);
        hit.surface.level *= above ? 0.6f : 0.9f;
        hit.depth = z;
        return true;
    };
}

// ---- Which piece shows what ------------------------------------------------------------

}  // namespace

bool wallPieceScene(int entry, WallTheme theme, Scene& scene, const KitFittings& fittings) {
    const WallPiece& p = WALL_PIECES[size_t(entry)];
    struct Side {
        int entry;
        float faceX, z0;
    };
    static constexpr Side SIDES[] = {{4, -0.5f, 0}, {5, 0.5f, 0},   {9, -0.5f, 1},  {10, 0.5f, 1},
                                     {16, -0.5f, 2}, {17, 0.5f, 2}, {18, -0.5f, 3}, {19, 0.5f, 3},
                                     {20, -1.5f, 2}, {21, 1.5f, 2}, {22, -1.5f, 3}, {23, 1.5f, 3}};
    for (const Side& s : SIDES)
        if (s.entry == entry) return scene = sideWall(theme, s.faceX, s.z0), true;
    switch (entry) {
    case 1: return scene = frontWall(theme, 1), true;
    case 6: return scene = frontWall(theme, 2), true;
    case 11: return scene = frontWall(theme, 3), true;
    case 24: case 25: return scene = doorPostScene(theme, p, 1.5f, entry == 24), true;
    case 26: case 27: return scene = doorPostScene(theme, p, 2.5f, entry == 26), true;
    case 28: case 29: return scene = doorPostScene(theme, p, 3.5f, entry == 28), true;
    case 30: return scene = doorLeafScene(theme, p, 1.5f, 1, fittings.gate), true;
    case 34: return scene = doorLeafScene(theme, p, 2.5f, 1, fittings.gate), true;
    case 38: return scene = doorLeafScene(theme, p, 3.5f, 1, fittings.gate), true;
    case 209: return scene = doorLeafScene(theme, p, 1.5f, 2, fittings.gate), true;
    case 213: return scene = doorLeafScene(theme, p, 2.5f, 2, fittings.gate), true;
    case 217: return scene = doorLeafScene(theme, p, 3.5f, 2, fittings.gate), true;
    case 101: case 103: case 105: return scene = pitScene(theme, p), true;
    case 141: case 142: case 145: case 148: return scene = plateScene(theme, p), true;
    case 152: case 153: case 156: case 159: return scene = heapScene(theme, p), true;
    case 131: return scene = stairsScene(theme, p, 1, true), true;
    case 132: return scene = stairsScene(theme, p, 1, false), true;
    case 133: return scene = stairsScene(theme, p, 2, true), true;
    case 134: return scene = stairsScene(theme, p, 2, false), true;
    case 151: return scene = doorwayScene(theme, p), true;
    default: break;
    }
    return fixtureScene(entry, theme, fittings, scene);
}

namespace {

// A piece whose source lies wholly inside an earlier piece's is a crop of it.
bool isCrop(int entry) {
    const WallPiece& p = WALL_PIECES[size_t(entry)];
    for (int e = 0; e < entry; ++e) {
        const WallPiece& q = WALL_PIECES[size_t(e)];
        if (q.sourceBuffer != p.sourceBuffer || q.sourceBuffer == 0) continue;
        if (p.sourceX >= q.sourceX && p.sourceY >= q.sourceY && p.sourceX + p.width <= q.sourceX + q.width &&
            p.sourceY + p.height <= q.sourceY + q.height)
            return true;
    }
    return false;
}

}  // namespace

void paintWallPieces(Canvas& kit, int kitNumber, WallTheme theme, const KitFittings& fittings) {
    std::vector<bool> owned(size_t(kit.width) * size_t(kit.height), false);
    for (int entry = 0; entry < WALL_PIECE_COUNT; ++entry) {
        const WallPiece& p = WALL_PIECES[size_t(entry)];
        if (p.sourceBuffer != kitNumber || isCrop(entry)) continue;
        Scene scene;
        if (!wallPieceScene(entry, theme, scene, fittings)) continue;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                const size_t at = size_t(p.sourceY + y) * size_t(kit.width) + size_t(p.sourceX + x);
                if (owned[at]) continue;   // a neighbour's column that this piece shares
                owned[at] = true;
                kit.pixels[at] = resolvePixel(scene, p.targetX + x, p.targetY + y, p.opaque);
            }
    }
}

Canvas paintWallKit(int kitNumber, WallTheme theme, const KitFittings& fittings) {
    // The tests ask for kits again: paint each once. Kits are painted side by side, so
    // only the look-up holds the lock.
    static std::map<std::array<int, 6>, Canvas> painted;
    static std::mutex guard;
    const std::array<int, 6> key = {kitNumber,           int(theme),           int(fittings.at160),
                                    int(fittings.at180), int(fittings.at210), int(fittings.gate)};
    {
        const std::lock_guard<std::mutex> lock(guard);
        const auto found = painted.find(key);
        if (found != painted.end()) return found->second;
    }
    Canvas c;
    paintWallPieces(c, kitNumber, theme, fittings);
    if (kitNumber == 2) paintInterfacePieces(c);
    const std::lock_guard<std::mutex> lock(guard);
    painted.emplace(key, c);
    return c;
}
