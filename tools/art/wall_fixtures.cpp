// The wall fixtures and the item heaps: switches, tablets, grates, masks, the fountain,
// low switches and the four-position crank, each one design painted into the box its
// piece shows on a front or a side face, so the same fixture reads the same at every
// distance and from the side.
#include <algorithm>
#include <cmath>

#include "noise.h"
#include "view_geometry.h"
#include "wall_art.h"

namespace {

using namespace view_geometry;

float frac(float v) { return v - std::floor(v); }

// Distance from p to the segment a..b.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy + 1e-6f), 0.0f, 1.0f);
    const float ex = px - ax - dx * t, ey = py - ay - dy * t;
    return std::sqrt(ex * ex + ey * ey);
}

struct Design {
    WallTheme theme;
    WallKitRamps k;
    const ArtPalette& p;
    float x, y;   // the point in height units: x = u * aspect, y = v
    float aspect;
};

bool switchDesign(const Design& d, int state, Surface& out) {
    // An iron plate on the left, a lever from its pivot out to a brass knob, up or down.
    const float px = 0.24f * d.aspect, py = 0.5f;
    const float ex = 0.86f * d.aspect, ey = state == 0 ? 0.16f : 0.84f;
    const float knob = std::hypot(d.x - ex, d.y - ey);
    if (knob < 0.16f) {
        out = {d.p.gold, 0.75f - (d.y - ey) * 2 - (d.x - ex) * 1.5f};
        return true;
    }
    if (segmentDistance(d.x, d.y, px, py, ex, ey) < 0.09f) {
        out = {d.k.iron, 0.7f};
        return true;
    }
    if (d.x > 0.04f * d.aspect && d.x < 0.44f * d.aspect && d.y > 0.08f && d.y < 0.92f) {
        const bool rim = d.x < 0.09f * d.aspect || d.y < 0.16f;
        out = {d.k.iron, rim ? 0.6f : 0.36f};
        return true;
    }
    return false;
}

bool tabletDesign(const Design& d, Surface& out) {
    const float u = d.x / d.aspect, v = d.y;
    if (u < 0.06f || u > 0.94f || v < 0.07f || v > 0.93f) return false;
    const float cu = std::min(u - 0.06f, 0.94f - u), cv = std::min(v - 0.07f, 0.93f - v);
    if (cu + cv < 0.06f) return false;   // cut corners
    if (cu < 0.06f || cv < 0.06f) {
        out = {d.p.gold, (u < 0.5f && v < 0.5f) || cv == v - 0.07f ? 0.78f : 0.42f};
        return true;
    }
    // Three lines of runes: strokes chosen per glyph cell, engraved dark.
    const float gu = (u - 0.14f) / 0.72f * 5, gv = (v - 0.16f) / 0.68f * 3;
    float level = 0.55f + (0.5f - v) * 0.2f;
    if (gu >= 0 && gu < 5 && gv >= 0 && gv < 3) {
        const int cu5 = int(gu), cv3 = int(gv);
        const float fu = frac(gu), fv = frac(gv);
        if (fu > 0.15f && fu < 0.85f && fv > 0.12f && fv < 0.8f) {
            const uint32_t seed = uint32_t(cu5 * 7 + cv3 * 31);
            const bool stem = std::fabs(fu - 0.5f) < 0.1f;
            const bool bar = hashNoise(int(seed), 1, 7) > 0.5f ? std::fabs(fv - 0.3f) < 0.09f && fu > 0.5f
                                                                : std::fabs(fv - 0.6f) < 0.09f && fu < 0.5f;
            const bool slash = hashNoise(int(seed), 2, 7) > 0.4f && std::fabs((fu - 0.15f) - (fv - 0.12f)) < 0.1f;
            if (stem || bar || slash) level = 0.14f;
        }
    }
    out = {d.p.gold, level};
    return true;
}

bool grateDesign(const Design& d, Surface& out) {
    const float u = d.x / d.aspect, v = d.y;
    if (u < 0.08f || u > 0.92f || v < 0.06f || v > 0.94f) return false;
    const bool frame = u < 0.2f || u > 0.8f || v < 0.2f || v > 0.82f;
    if (frame) {   // dressed stone around the opening
        float level = 0.62f + (u < 0.2f || v < 0.2f ? 0.1f : -0.12f);
        if (std::fabs(u - 0.5f) < 0.02f && v < 0.2f) level = 0.2f;   // the keystone's joints
        out = {d.k.stone, level};
        return true;
    }
    const float bar = frac((u - 0.2f) / 0.6f * 4);
    if (std::fabs(bar - 0.5f) < 0.14f || std::fabs(v - 0.5f) < 0.04f) {
        out = {d.k.iron, 0.62f - (bar - 0.5f)};
        return true;
    }
    out = {d.k.stone, 0.0f};   // the dark behind the bars
    return true;
}

bool maskDesign(const Design& d, Surface& out) {
    const float u = d.x / d.aspect, v = d.y;
    const float ex = (u - 0.5f) / 0.36f, ey = (v - 0.5f) / 0.46f;
    const float r = ex * ex + ey * ey;
    if (r > 1) return false;
    const float eyeL = std::hypot((u - 0.36f) * 1.4f, v - 0.4f), eyeR = std::hypot((u - 0.64f) * 1.4f, v - 0.4f);
    if (std::min(eyeL, eyeR) < 0.075f) {
        out = {d.k.torch, 0.8f - std::min(eyeL, eyeR) * 4, 0.5f};
        return true;
    }
    if (std::min(eyeL, eyeR) < 0.11f) {
        out = {d.k.stone, 0.1f};
        return true;
    }
    const float mouth = std::hypot((u - 0.5f) * 0.9f, (v - 0.74f) * 1.6f);
    if (mouth < 0.1f) {
        out = {d.k.stone, 0.04f};
        return true;
    }
    float level = 0.66f - r * 0.25f - (u - 0.5f) * 0.3f;
    if (std::fabs(v - 0.3f) < 0.035f && std::fabs(u - 0.5f) < 0.3f) level += 0.16f;   // the brow
    if (std::fabs(u - 0.5f) < 0.05f && v > 0.42f && v < 0.62f) level += (u < 0.5f ? 0.16f : -0.12f);   // nose
    if (r > 0.82f) level -= 0.2f;
    out = {d.k.stone, level};
    return true;
}

bool fountainDesign(const Design& d, Surface& out) {
    const float u = d.x / d.aspect, v = d.y;
    // A lion's head high up, a jet falling into a round basin at the foot.
    const float head = std::hypot((u - 0.5f) / 0.3f, (v - 0.16f) / 0.15f);
    if (head < 1) {
        const bool mouth = std::hypot((u - 0.5f) / 0.1f, (v - 0.22f) / 0.05f) < 1;
        const bool eyes = std::hypot((std::fabs(u - 0.5f) - 0.12f) / 0.05f, (v - 0.12f) / 0.03f) < 1;
        out = {d.p.gold, mouth ? 0.1f : eyes ? 0.2f : 0.7f - head * 0.3f - (u - 0.5f) * 0.4f};
        return true;
    }
    const float basinTop = 0.68f;
    if (v > basinTop) {
        const float bx = (u - 0.5f) / 0.48f, by = (v - basinTop) / (1 - basinTop);
        if (bx * bx + by * by > 1) return false;
        if (v < basinTop + 0.06f) {
            out = {d.k.stone, 0.78f};   // the lip
            return true;
        }
        out = {d.k.stone, 0.56f - by * 0.3f - bx * 0.15f};
        return true;
    }
    if (v > 0.22f && std::fabs(u - 0.5f - std::sin(v * 20) * 0.01f) < 0.05f + (v - 0.22f) * 0.08f) {
        out = {d.k.accent, 0.72f + std::sin(v * 60) * 0.12f, 0.12f};
        return true;
    }
    if (v > 0.6f && std::fabs(u - 0.5f) < 0.34f) {   // spray over the water
        if (hashNoise(int(u * 40), int(v * 50), 3) > 0.55f) {
            out = {d.k.accent, 0.85f, 0.1f};
            return true;
        }
    }
    return false;
}

bool lowSwitchDesign(const Design& d, int state, Surface& out) {
    const float u = d.x / d.aspect, v = d.y;
    const float kv = state == 0 ? 0.14f : 0.86f;
    if (std::fabs(u - 0.5f) < 0.5f && std::fabs(v - kv) < 0.14f) {
        out = {d.p.gold, 0.8f};
        return true;
    }
    if (std::fabs(u - 0.5f) < 0.26f && ((v > std::min(kv, 0.5f) && v < std::max(kv, 0.5f)) || std::fabs(v - 0.5f) < 0.1f)) {
        out = {d.k.iron, 0.6f};
        return true;
    }
    if (v > 0.4f && v < 0.6f) {
        out = {d.k.iron, 0.3f};
        return true;
    }
    return false;
}

bool crankDesign(const Design& d, int state, Surface& out) {
    // A round iron boss with an arm that turns a quarter round per use: right, up, left, down.
    const float cx = d.aspect * 0.5f, cy = 0.5f;
    static constexpr float DX[4] = {1, 0, -1, 0}, DY[4] = {0, -1, 0, 1};
    const float ex = cx + DX[state] * (d.aspect * 0.5f - 0.12f), ey = cy + DY[state] * 0.38f;
    if (std::hypot(d.x - ex, d.y - ey) < 0.12f) {
        out = {d.p.gold, 0.8f - (d.y - ey) * 2};
        return true;
    }
    if (segmentDistance(d.x, d.y, cx, cy, ex, ey) < 0.07f) {
        out = {d.k.iron, 0.72f};
        return true;
    }
    const float r = std::hypot(d.x - cx, d.y - cy);
    if (r < 0.3f) {
        out = {d.k.iron, r < 0.08f ? 0.75f : 0.48f - (d.y - cy) * 0.8f - (d.x - cx) * 0.5f};
        return true;
    }
    return false;
}

// The view's pieces that show fixtures: entry, design, state, and the face: a front face
// at depth `plane`, or (plane 0) the side face standing at faceX beside the corridor.
struct FixturePiece {
    uint8_t entry;
    Fixture fixture;
    int8_t state;
    float faceX;
    int8_t plane;
};
constexpr FixturePiece FIXTURE_PIECES[] = {
    {86, Fixture::Switch, 0, 0, 1}, {87, Fixture::Switch, 1, 0, 1}, {88, Fixture::Switch, 0, 0, 2},
    {89, Fixture::Switch, 1, 0, 2}, {94, Fixture::Switch, 0, 0, 3}, {97, Fixture::Switch, 0, -0.5f, 0},
    {98, Fixture::Switch, 0, 0.5f, 0}, {61, Fixture::Tablet, 0, 0, 1}, {63, Fixture::Tablet, 0, 0, 2},
    {65, Fixture::Tablet, 0, 0, 3}, {76, Fixture::Tablet, 0, -0.5f, 0}, {77, Fixture::Tablet, 0, 0.5f, 0},
    {80, Fixture::Tablet, 0, -0.5f, 0}, {81, Fixture::Tablet, 0, 0.5f, 0}, {84, Fixture::Tablet, 0, -0.5f, 0},
    {85, Fixture::Tablet, 0, 0.5f, 0}, {60, Fixture::Grate, 0, 0, 1}, {62, Fixture::Grate, 0, 0, 2},
    {64, Fixture::Grate, 0, 0, 3}, {74, Fixture::Grate, 0, -0.5f, 0}, {75, Fixture::Grate, 0, 0.5f, 0},
    {78, Fixture::Grate, 0, -0.5f, 0}, {79, Fixture::Grate, 0, 0.5f, 0}, {82, Fixture::Grate, 0, -0.5f, 0},
    {83, Fixture::Grate, 0, 0.5f, 0}, {162, Fixture::Mask, 0, 0, 1}, {163, Fixture::Mask, 0, 0, 2},
    {164, Fixture::Mask, 0, 0, 3}, {169, Fixture::Mask, 0, -0.5f, 0}, {170, Fixture::Mask, 0, 0.5f, 0},
    {207, Fixture::Fountain, 0, 0, 1}, {208, Fixture::Fountain, 0, 0, 2}, {139, Fixture::LowSwitch, 0, 0, 1},
    {140, Fixture::LowSwitch, 1, 0, 1}, {171, Fixture::Crank, 0, 0, 1}, {172, Fixture::Crank, 1, 0, 1},
    {173, Fixture::Crank, 2, 0, 1}, {174, Fixture::Crank, 3, 0, 1}, {175, Fixture::Crank, 0, 0, 2},
    {176, Fixture::Crank, 1, 0, 2}, {177, Fixture::Crank, 2, 0, 2}, {178, Fixture::Crank, 3, 0, 2},
    {179, Fixture::Crank, 0, 0, 3}, {180, Fixture::Crank, 1, 0, 3}, {181, Fixture::Crank, 2, 0, 3},
    {182, Fixture::Crank, 3, 0, 3}, {199, Fixture::Crank, 3, -0.5f, 0}, {201, Fixture::Crank, 0, -0.5f, 0},
    {203, Fixture::Crank, 1, -0.5f, 0}, {200, Fixture::Crank, 3, 0.5f, 0}, {202, Fixture::Crank, 0, 0.5f, 0},
    {204, Fixture::Crank, 1, 0.5f, 0}, {205, Fixture::Crank, 0, -0.5f, 0}, {206, Fixture::Crank, 0, 0.5f, 0},
};

// Width over height of each design head-on, from its piece one cell ahead.
float aspectOf(Fixture f) {
    switch (f) {
    case Fixture::Switch: return 15.0f / 8;
    case Fixture::Tablet:
    case Fixture::Grate:
    case Fixture::Mask: return 32.0f / 28;
    case Fixture::Fountain: return 25.0f / 32;
    case Fixture::LowSwitch: return 4.0f / 8;
    case Fixture::Crank: return 28.0f / 18;
    }
    return 1;
}

}  // namespace

DecalBox frontBox(const WallPiece& p) {
    return {false, 0, float(p.targetX), float(p.targetY), float(p.width), float(p.height)};
}

DecalBox sideBox(const WallPiece& p, float faceX) {
    const float za = sideDepthAtColumn(float(p.targetX), faceX);
    const float zb = sideDepthAtColumn(float(p.targetX + p.width), faceX);
    const float z0 = std::min(za, zb), z1 = std::max(za, zb);
    // The widest band of heights that stays inside the target all along the face.
    auto vAt = [](float sy, float z) { return (sy - ceilingAt(z)) / (floorAt(z) - ceilingAt(z)); };
    const float v0 = std::max(vAt(float(p.targetY), z0), vAt(float(p.targetY), z1));
    const float v1 = std::min(vAt(float(p.targetY + p.height), z0), vAt(float(p.targetY + p.height), z1));
    return {true, faceX, z0, v0, z1 - z0, v1 - v0};
}

bool insideBox(const DecalBox& box, float sx, float sy, float& u, float& v, float& depth) {
    if (!box.side) {
        u = (sx - box.x0) / box.w;
        v = (sy - box.y0) / box.h;
        depth = 0;   // the caller knows the plane a front box lies on
        return u >= 0 && u < 1 && v >= 0 && v < 1;
    }
    const float z = sideDepthAtColumn(sx, box.faceX);
    if (z < 0) return false;
    const float along = (z - box.x0) / box.w;
    // Seen head-on from the corridor, the near end of a left face is its left end and the
    // near end of a right face its right end.
    u = box.faceX < 0 ? along : 1 - along;
    v = ((sy - ceilingAt(z)) / (floorAt(z) - ceilingAt(z)) - box.y0) / box.h;
    depth = z;
    return along >= 0 && along < 1 && v >= 0 && v < 1;
}

bool fixtureAt(Fixture f, int state, WallTheme theme, float u, float v, float aspect, Surface& out) {
    const Design d{theme, wallKitRamps(theme), gamePalette(theme), u * aspect, v, aspect};
    switch (f) {
    case Fixture::Switch: return switchDesign(d, state, out);
    case Fixture::Tablet: return tabletDesign(d, out);
    case Fixture::Grate: return grateDesign(d, out);
    case Fixture::Mask: return maskDesign(d, out);
    case Fixture::Fountain: return fountainDesign(d, out);
    case Fixture::LowSwitch: return lowSwitchDesign(d, state, out);
    case Fixture::Crank: return crankDesign(d, state, out);
    }
    return false;
}

bool itemHeapAt(WallTheme theme, float u, float v, Surface& out) {
    const ArtPalette& p = gamePalette(theme);
    const WallKitRamps k = wallKitRamps(theme);
    // What the party left lying: coins and a sword in front, a flask, a round shield
    // propped up behind, their shadow on the floor.
    const float coins = std::hypot((u - 0.4f) / 0.3f, (v - 0.88f) / 0.08f);
    if (coins < 1 && hashNoise(int(u * 11), int(v * 16), 4) > 0.3f) {
        out = {p.gold, 0.9f - coins * 0.3f + hashNoise(int(u * 11), int(v * 16), 5) * 0.15f};
        return true;
    }
    if (segmentDistance(u, v, 0.05f, 0.86f, 0.8f, 0.7f) < 0.04f) {   // the blade
        out = {p.grey, 0.9f - (v - 0.7f)};
        return true;
    }
    if (segmentDistance(u, v, 0.8f, 0.64f, 0.84f, 0.78f) < 0.045f || segmentDistance(u, v, 0.82f, 0.71f, 0.98f, 0.67f) < 0.04f) {
        out = {p.gold, 0.6f};   // cross-guard and grip
        return true;
    }
    const float flask = std::hypot((u - 0.78f) / 0.14f, (v - 0.78f) / 0.12f);
    if (flask < 1 || (std::fabs(u - 0.78f) < 0.04f && v > 0.56f && v < 0.7f)) {
        out = {p.green, 0.75f - flask * 0.4f - (u - 0.74f) * 1.5f};
        return true;
    }
    const float shield = std::hypot((u - 0.42f) / 0.3f, (v - 0.56f) / 0.3f);
    if (shield < 1) {
        if (shield < 0.22f) out = {p.gold, 0.85f - shield};
        else if (shield > 0.84f) out = {p.grey, 0.7f - (v - 0.5f)};
        else out = {p.red, 0.55f - (u - 0.35f) * 0.6f - (v - 0.5f) * 0.5f};
        return true;
    }
    const float shadow = std::hypot((u - 0.5f) / 0.5f, (v - 0.95f) / 0.06f);
    if (shadow < 1) {
        out = {k.floor, 0.04f};
        return true;
    }
    return false;
}

bool fixtureScene(int entry, WallTheme theme, Scene& scene) {
    for (const FixturePiece& f : FIXTURE_PIECES) {
        if (f.entry != entry) continue;
        const WallPiece& p = WALL_PIECES[size_t(entry)];
        const DecalBox box = f.plane != 0 ? frontBox(p) : sideBox(p, f.faceX);
        const Fixture design = f.fixture;
        const int state = f.state;
        const float aspect = aspectOf(design), plane = float(f.plane);
        scene = [box, design, state, theme, aspect, plane](float sx, float sy, SceneHit& hit) {
            float u, v, depth;
            if (!insideBox(box, sx, sy, u, v, depth)) return false;
            if (!box.side) depth = plane;
            if (!fixtureAt(design, state, theme, u, v, aspect, hit.surface)) return false;
            hit.depth = depth;
            hit.facing = box.side ? 0.78f : 1;
            return true;
        };
        return true;
    }
    return false;
}
