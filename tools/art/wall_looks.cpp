// The theme textures: coursed blocks, bricks, a temple's ashlar, rock, plated guard halls, basalt
// and the rest, the floors and ceilings of the decor kits, and the doors. Levels are
// about 0.5 for a plain lit surface; the light of the view scales them later.
#include "wall_looks.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace {

float frac(float v) { return v - std::floor(v); }

Surface on(const Ramp& r, float level, float glow = 0) { return Surface{r, level, glow}; }

// Coursed blocks: `courses` rows a cell high, `perCourse` blocks each, every other course
// shifted by half a block. Returns the block shade with lit top and shaded lower edges, or
// the mortar level in the joints; `id` names the block for its own grain.
struct Block {
    bool joint;
    float edge;     // +1 at the lit top edge, -1 at the shaded bottom edge, 0 inside
    int id;
    float bu, bv;   // place inside the block, 0..1
};
Block blockAt(float u, float v, int courses, int perCourse, float mortar, float shift = 0.5f) {
    const float row = v * float(courses);
    const int r = int(std::floor(row));
    const float along = frac(u) * float(perCourse) + ((r & 1) ? shift : 0);
    const int c = int(std::floor(along));
    Block b{};
    b.bu = frac(along);
    b.bv = frac(row);
    b.id = ((c % perCourse) + perCourse) % perCourse + r * 16;
    const float mu = mortar * float(perCourse), mv = mortar * float(courses);
    b.joint = b.bu < mu * 0.5f || b.bu > 1 - mu * 0.5f || b.bv < mv * 0.5f || b.bv > 1 - mv * 0.5f;
    if (b.bv < mv * 2.2f) b.edge = 1;
    else if (b.bv > 1 - mv * 2.2f || b.bu > 1 - mu * 2.0f) b.edge = -1;
    return b;
}

float blockShade(const Block& b, uint32_t seed, float base, float spread) {
    float level = base + (hashNoise(b.id, 7, seed) - 0.5f) * spread;
    level += b.edge * 0.12f;
    return level;
}

Surface stoneWall(const WallKitRamps& k, float u, float v) {
    const Block b = blockAt(u, v, 6, 3, 0.014f);
    if (b.joint) return on(k.stone, 0.12f);
    float level = blockShade(b, 11, 0.56f, 0.22f);
    level += (tiledNoise(u * 24, v * 24, 24, 5) - 0.5f) * 0.2f;
    if (tiledNoise(u * 60, v * 60, 60, 9) > 0.86f) level -= 0.12f;   // pits in the stone
    return on(k.stone, level);
}

Surface brickWall(const WallKitRamps& k, float u, float v) {
    const Block b = blockAt(u, v, 12, 5, 0.018f);
    if (b.joint) return on(k.stone, 0.16f + tiledNoise(u * 40, v * 40, 40, 3) * 0.08f);
    float level = blockShade(b, 21, 0.55f, 0.3f);
    level += (tiledNoise(u * 40, v * 30, 40, 8) - 0.5f) * 0.18f;
    return on(k.stone, level);
}

Surface rockWall(const WallKitRamps& k, float u, float v, uint32_t seed) {
    const float n = tiledNoise(u * 5, v * 5, 5, seed) * 0.5f + tiledNoise(u * 10, v * 10, 10, seed + 1) * 0.3f +
                    tiledNoise(u * 28, v * 28, 28, seed + 2) * 0.2f;
    // Light falls on faces whose height rises toward the upper left.
    const float n2 = tiledNoise((u - 0.02f) * 5, (v - 0.02f) * 5, 5, seed) * 0.5f +
                     tiledNoise((u - 0.02f) * 10, (v - 0.02f) * 10, 10, seed + 1) * 0.3f;
    const float slope = (n - (n2 + tiledNoise(u * 28, v * 28, 28, seed + 2) * 0.2f)) * 2.0f;
    float level = 0.5f + (n - 0.5f) * 0.35f + slope;
    const float crack = std::fabs(tiledNoise(u * 7, v * 4, 7, seed + 5) - 0.5f);
    if (crack < 0.025f) level -= 0.3f;
    level += (std::sin(v * 23 + n * 6) * 0.5f) * 0.06f;   // strata
    return on(k.stone, level);
}

Surface templeWall(const WallKitRamps& k, float u, float v) {
    // A cult's hall: fluted pilasters at the cell's edges, a frieze of signs glowing in
    // their grooves under the ceiling, tall dark ashlar between.
    const float fu = frac(u);
    const float edge = std::min(fu, 1 - fu);
    if (edge < 0.08f) {
        float level = 0.62f - (fu < 0.5f ? 0 : 0.14f);
        if (frac(edge / 0.08f * 3) < 0.25f) level -= 0.3f;   // the flutes
        if (edge < 0.008f) level = 0.1f;
        return on(k.stone, level + (tiledNoise(u * 30, v * 8, 30, 38) - 0.5f) * 0.1f);
    }
    if (std::fabs(v - 0.1f) < 0.012f || std::fabs(v - 0.22f) < 0.012f) return on(k.stone, v < 0.16f ? 0.78f : 0.7f);
    if (v > 0.1f && v < 0.22f) {
        // Signs: a downward triangle round an eye, three to a cell.
        const float su = frac((fu - 0.08f) / 0.84f * 3), sv = (v - 0.1f) / 0.12f;
        const float half = (1 - sv) * 0.38f;
        const bool tri = std::fabs(std::fabs(su - 0.5f) - half) < 0.06f || (sv < 0.16f && sv > 0.04f && std::fabs(su - 0.5f) < 0.4f);
        const bool eye = std::hypot((su - 0.5f) / 0.1f, (sv - 0.38f) / 0.12f) < 1;
        if ((tri && sv < 0.9f) || eye) return on(k.accent, 0.7f, 0.3f);
        return on(k.stone, 0.22f);
    }
    const Block b = blockAt(u, (v - 0.22f) / 0.78f, 3, 2, 0.012f, 0.5f);
    if (b.joint) return on(k.stone, 0.08f);
    float level = blockShade(b, 36, 0.44f, 0.14f);
    level += (tiledNoise(u * 24, v * 24, 24, 37) - 0.5f) * 0.14f;
    return on(k.stone, level);
}

Surface mossWall(const WallKitRamps& k, float u, float v) {
    const Block b = blockAt(u, v, 5, 2, 0.02f, 0.35f);
    const float m = tiledNoise(u * 4, v * 4, 4, 41) * 0.6f + tiledNoise(u * 16, v * 16, 16, 42) * 0.4f;
    // Moss gathers in the joints and creeps up from the floor.
    const float moss = m + (v - 0.5f) * 0.5f + (b.joint ? 0.16f : 0);
    if (moss > 0.72f) return on(k.moss, 0.35f + (m - 0.5f) * 0.8f + tiledNoise(u * 40, v * 40, 40, 43) * 0.2f);
    if (b.joint) return on(k.stone, 0.1f);
    float level = blockShade(b, 44, 0.52f, 0.26f);
    level += (tiledNoise(u * 20, v * 20, 20, 45) - 0.5f) * 0.3f;
    if (std::fabs(tiledNoise(u * 9, v * 9, 9, 46) - 0.5f) < 0.02f) level -= 0.25f;   // cracks
    return on(k.stone, level);
}

Surface sandstoneWall(const WallKitRamps& k, float u, float v) {
    const Block b = blockAt(u, v, 4, 2, 0.012f);
    if (b.joint) return on(k.stone, 0.2f);
    float level = blockShade(b, 51, 0.58f, 0.16f);
    level += std::sin((v * 4 + tiledNoise(u * 6, v * 6, 6, 52) * 0.4f) * 40) * 0.04f;   // bedding lines
    level += (tiledNoise(u * 30, v * 30, 30, 53) - 0.5f) * 0.14f;
    return on(k.stone, level);
}

Surface guardHallWall(const WallKitRamps& k, float u, float v) {
    // Guard halls: rough blocks above an iron band, riveted iron plates below, rust running
    // down from the band and eating into the plates.
    const float rustNoise = tiledNoise(u * 24, v * 3, 24, 71);
    if (v > 0.56f) {
        const float pu = frac(u * 3), pv = (v - 0.56f) / 0.44f;
        if (pu < 0.025f || pu > 0.975f || pv < 0.04f) return on(k.iron, 0.15f);   // the seams
        const bool rivet = (std::fabs(pu - 0.08f) < 0.025f || std::fabs(pu - 0.92f) < 0.025f) &&
                           (std::fabs(pv - 0.14f) < 0.04f || std::fabs(pv - 0.86f) < 0.04f);
        if (rivet) return on(k.iron, 0.85f);
        if (tiledNoise(u * 14, v * 14, 14, 72) > 0.62f || (rustNoise > 0.7f && pv > 0.15f))
            return on(k.moss, 0.45f + (tiledNoise(u * 40, v * 40, 40, 73) - 0.5f) * 0.3f);
        return on(k.iron, 0.5f + (pv < 0.5f ? 0.08f : -0.06f) + (tiledNoise(u * 30, v * 30, 30, 74) - 0.5f) * 0.12f);
    }
    if (std::fabs(v - 0.32f) < 0.03f) {   // an iron band with rivets
        const bool rivet = std::fabs(frac(u * 6) - 0.5f) < 0.08f && std::fabs(v - 0.32f) < 0.014f;
        return on(k.iron, rivet ? 0.9f : 0.5f + (0.32f - v) * 6);
    }
    if (v > 0.35f && rustNoise > 0.74f && tiledNoise(u * 24, v * 8, 24, 75) > 0.35f)
        return on(k.moss, 0.5f - (v - 0.35f) * 1.2f);   // rust run down from the band
    const Block b = blockAt(u, v, 5, 3, 0.018f);
    if (b.joint) return on(k.stone, 0.1f);
    float level = blockShade(b, 76, 0.5f, 0.24f);
    level += (tiledNoise(u * 20, v * 20, 20, 77) - 0.5f) * 0.26f;
    return on(k.stone, level);
}

Surface graniteWall(const WallKitRamps& k, float u, float v) {
    if (std::fabs(v - 0.3f) < 0.025f) {   // an iron band with rivets
        const float fu = frac(u * 6);
        const bool rivet = std::fabs(fu - 0.5f) < 0.08f && std::fabs(v - 0.3f) < 0.012f;
        return on(k.iron, rivet ? 0.85f : 0.42f + (0.3f - v) * 6);
    }
    const Block b = blockAt(u, v, 5, 3, 0.014f);
    if (b.joint) return on(k.stone, 0.1f);
    float level = blockShade(b, 71, 0.5f, 0.2f);
    const float speck = tiledNoise(u * 90, v * 90, 90, 72);
    level += speck > 0.8f ? 0.22f : speck < 0.2f ? -0.18f : 0;
    return on(k.stone, level);
}

Surface marbleWall(const WallKitRamps& k, float u, float v) {
    const Block b = blockAt(u, v, 2, 2, 0.008f, 0.5f);
    if (b.joint) return on(k.stone, 0.3f);
    float level = blockShade(b, 81, 0.66f, 0.1f);
    const float n = tiledNoise(u * 4, v * 4, 4, 82) * 0.7f + tiledNoise(u * 12, v * 12, 12, 83) * 0.3f;
    const float vein = std::fabs(std::sin((u + v * 0.6f + n * 0.9f) * 6.2832f * 2));
    if (vein < 0.04f) level -= 0.24f;
    else if (vein < 0.1f) level -= 0.08f;
    return on(k.stone, level);
}

Surface crystalWall(const WallKitRamps& k, float u, float v) {
    const float c = tiledNoise(u * 7, v * 7, 7, 91) * 0.7f + tiledNoise(u * 21, v * 21, 21, 92) * 0.3f;
    if (c > 0.8f && v > 0.4f) {   // clusters of crystals growing from the lower wall, lit from within
        const float facet = frac((u * 7 + v * 3) * 2) > 0.5f ? 0.18f : -0.08f;
        return on(k.accent, 0.4f + (c - 0.74f) * 3 + facet, 0.2f);
    }
    return rockWall(k, u, v, 97);
}

Surface basaltWall(const WallKitRamps& k, float u, float v) {
    // Columns five to a cell, their edges dark, cut by irregular joints across.
    const float across = u * 5;
    const int col = int(std::floor(across));
    const float fc = frac(across);
    const float cut = frac(v * 3 + hashNoise(((col % 5) + 5) % 5, 1, 101) * 0.9f);
    float level = 0.44f + (hashNoise(((col % 5) + 5) % 5, 0, 102) - 0.5f) * 0.16f;
    level += (fc < 0.5f ? fc : 1 - fc) * 0.3f - 0.06f;   // rounded faces of the columns
    if (fc < 0.06f || fc > 0.95f || cut < 0.03f) level = 0.06f;
    level += (tiledNoise(u * 30, v * 30, 30, 103) - 0.5f) * 0.12f;
    // The lava below lights the lower wall.
    const float glow = std::pow(std::max(0.0f, v - 0.35f) / 0.65f, 2.0f) * 0.42f;
    return on(k.stone, level, fc < 0.06f || fc > 0.95f || cut < 0.03f ? 0 : glow);
}

}  // namespace

float tiledNoise(float x, float y, int period, uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = ((int(fx) % period) + period) % period, iy = int(fy);
    const int ix1 = (ix + 1) % period;
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = hashNoise(ix, iy, seed), b = hashNoise(ix1, iy, seed);
    const float c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix1, iy + 1, seed);
    const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

Surface wallFace(WallTheme theme, float u, float v) {
    const WallKitRamps k = wallKitRamps(theme);
    switch (theme) {
    case WallTheme::Stone: return stoneWall(k, u, v);
    case WallTheme::Brick: return brickWall(k, u, v);
    case WallTheme::CaveRock: return rockWall(k, u, v, 17);
    case WallTheme::Temple: return templeWall(k, u, v);
    case WallTheme::MossyRuins: return mossWall(k, u, v);
    case WallTheme::Sandstone: return sandstoneWall(k, u, v);
    case WallTheme::GuardHall: return guardHallWall(k, u, v);
    case WallTheme::Granite: return graniteWall(k, u, v);
    case WallTheme::Marble: return marbleWall(k, u, v);
    case WallTheme::Crystal: return crystalWall(k, u, v);
    case WallTheme::Basalt: return basaltWall(k, u, v);
    }
    return stoneWall(k, u, v);
}

Surface doorPost(WallTheme theme, float u, float v) {
    const WallKitRamps k = wallKitRamps(theme);
    // Dressed stone: tall blocks, the front lit, the inner edge turned away.
    const float course = frac(v * 4);
    if (course < 0.04f) return on(k.stone, 0.2f);
    float level = 0.68f - std::fabs(u - 0.4f) * 0.5f + (tiledNoise(u * 4, v * 30, 4, 111) - 0.5f) * 0.14f;
    if (course < 0.12f) level += 0.1f;
    if (theme == WallTheme::CaveRock) {
        level = 0.5f - std::fabs(u - 0.4f) * 0.5f + (tiledNoise(u * 3, v * 50, 3, 112) - 0.5f) * 0.3f;
        return on(k.timber, level);
    }
    return on(k.stone, level);
}

namespace {

bool boneGate(WallTheme theme, float u, float v, Surface& out) {
    // Long bones for uprights and rails, knobbed where they are lashed together, a skull
    // on each upright along the top, the uprights' ends sharpened at the foot.
    const Ramp bone = gamePalette(theme).parchment;
    const float bu = frac(u * 5 + 0.5f) - 0.5f, bv = frac(v * 4 + 0.1f) - 0.5f;
    const float skull = std::hypot(bu / 0.3f, (v - 0.1f) / 0.085f);
    if (skull < 1) {
        const bool socket = std::hypot((std::fabs(bu) - 0.12f) / 0.08f, (v - 0.1f) / 0.025f) < 1;
        const bool teeth = v > 0.145f && std::fabs(bu) < 0.12f && frac(bu * 20) < 0.5f;
        out = on(bone, socket || teeth ? 0.05f : 0.85f - skull * 0.3f - bu * 0.6f);
        return true;
    }
    const bool knob = std::hypot(bu / 0.2f, bv / 0.09f) < 1 && v > 0.2f;
    const bool upright = std::fabs(bu) < 0.09f && v > 0.15f && v < 0.93f;
    const bool rail = std::fabs(bv) < 0.045f && v > 0.2f && v < 0.93f;
    const bool point = v >= 0.93f && std::fabs(bu) < 0.09f * (1 - (v - 0.93f) / 0.07f);
    if (!(knob || upright || rail || point)) return false;
    float level = 0.6f;
    if (knob) level = 0.78f - bv * 2 - bu;
    else if (upright || point) level = 0.66f - bu * 3;
    else level = 0.62f - bv * 4;
    out = on(bone, level);
    return true;
}

}  // namespace

bool doorLeaf(WallTheme theme, int kind, Gate gate, float u, float v, Surface& out) {
    const WallKitRamps k = wallKitRamps(theme);
    if (kind == 2 && gate == Gate::Bone) return boneGate(theme, u, v, out);
    if (kind == 2) {
        // A grating of square iron bars, riveted at the crossings, spiked at the foot.
        const float bu = frac(u * 6 + 0.5f), bv = frac(v * 7 + 0.3f);
        const bool upright = std::fabs(bu - 0.5f) < 0.13f;
        const bool cross = std::fabs(bv - 0.5f) < 0.07f && v < 0.93f;
        const bool spike = v > 0.93f && std::fabs(bu - 0.5f) < 0.13f * (1 - (v - 0.93f) / 0.07f);
        const bool rim = u < 0.03f || u > 0.97f || v < 0.04f;
        if (!(upright || cross || spike || rim)) return false;
        float level = 0.55f;
        if (upright) level += (0.5f - bu) * 2.0f;
        if (cross) level += (0.5f - bv) * 3.0f + (upright ? 0.2f : 0);
        out = on(k.iron, level);
        return true;
    }
    // Planks bound with iron: four strakes, two straps, nail heads. Nothing on the leaf
    // looks like a handle: the door opens by the button on its post.
    const float plank = u * 5;
    const float fp = frac(plank);
    const bool strap = std::fabs(v - 0.22f) < 0.035f || std::fabs(v - 0.78f) < 0.035f;
    if (strap) {
        const bool nail = std::fabs(fp - 0.5f) < 0.09f && (std::fabs(v - 0.22f) < 0.014f || std::fabs(v - 0.78f) < 0.014f);
        out = on(k.iron, nail ? 0.85f : 0.4f + ((v < 0.5f ? 0.22f : 0.78f) - v) * 5);
        return true;
    }
    float level = 0.5f + (hashNoise(int(std::floor(plank)), 3, 121) - 0.5f) * 0.16f;
    level += (tiledNoise(u * 5, v * 70, 5, 122) - 0.5f) * 0.25f;   // grain along the plank
    if (fp < 0.06f) level = 0.12f;
    else if (fp < 0.14f) level += 0.1f;
    if (u < 0.02f || u > 0.98f || v < 0.015f || v > 0.985f) level = 0.16f;
    out = on(k.timber, level);
    return true;
}

Surface floorAt(FloorPattern pattern, WallTheme theme, float x, float z) {
    const WallKitRamps k = wallKitRamps(theme);
    switch (pattern) {
    case FloorPattern::Flagstones: {
        // Rows half a cell deep, every other row shifted by a quarter cell: the pattern
        // repeats with the cell, so a half step shows different joints.
        const float row = z * 2;
        const int r = int(std::floor(row));
        const float across = x * 2 + ((r & 1) ? 0.5f : 0);
        const int c = int(std::floor(across));
        const float fr = frac(row), fc = frac(across);
        if (fr < 0.05f || fc < 0.035f) return on(k.floor, 0.08f);
        float level = 0.5f + (hashNoise(c, r & 1, 131) - 0.5f) * 0.24f;
        level += (tiledNoise(x * 16, z * 16, 16, 132) - 0.5f) * 0.2f;
        if (fr < 0.14f) level -= 0.1f;   // the far edge of each stone in shade
        return on(k.floor, level);
    }
    case FloorPattern::CaveGround: {
        const float n = tiledNoise(x * 3, z * 3, 3, 141) * 0.5f + tiledNoise(x * 9, z * 9, 9, 142) * 0.3f +
                        tiledNoise(x * 27, z * 27, 27, 143) * 0.2f;
        float level = 0.46f + (n - 0.5f) * 0.8f;
        const float pebble = tiledNoise(x * 14, z * 14, 14, 144);
        if (pebble > 0.8f) level += 0.22f;
        if (std::fabs(tiledNoise(x * 5, z * 5, 5, 145) - 0.5f) < 0.02f) level -= 0.3f;
        return on(k.floor, level);
    }
    case FloorPattern::LavaBasalt: {
        const float n = tiledNoise(x * 4, z * 4, 4, 151);
        const float crack = std::fabs(tiledNoise(x * 3, z * 3, 3, 152) - 0.5f);
        if (crack < 0.018f) return on(k.torch, 0.25f + (0.018f - crack) * 14, 0.32f);
        float level = 0.32f + (n - 0.5f) * 0.3f + (tiledNoise(x * 20, z * 20, 20, 153) - 0.5f) * 0.15f;
        return on(k.floor, level, crack < 0.06f ? (0.06f - crack) * 3 : 0);
    }
    }
    return on(k.floor, 0.4f);
}

Surface ceilingAt(CeilingStyle style, WallTheme theme, float x, float z) {
    const WallKitRamps k = wallKitRamps(theme);
    switch (style) {
    case CeilingStyle::Beams: {
        const float fz = frac(z);
        if (fz < 0.12f) return on(k.stone, 0.38f + (fz < 0.05f ? 0.12f : 0));   // a beam across each cell
        const float slab = frac(x * 2 + 0.5f);
        float level = 0.26f + (tiledNoise(x * 10, z * 10, 10, 161) - 0.5f) * 0.14f;
        if (slab < 0.04f) level = 0.1f;
        return on(k.stone, level);
    }
    case CeilingStyle::Rock: {
        const float n = tiledNoise(x * 3, z * 3, 3, 171) * 0.6f + tiledNoise(x * 11, z * 11, 11, 172) * 0.4f;
        return on(k.stone, 0.3f + (n - 0.5f) * 0.5f);
    }
    case CeilingStyle::Vault: {
        // Ribs across each cell and along the crown; the webbing between recedes.
        const float fz = frac(z);
        const float rib = std::min(fz, 1 - fz);
        if (rib < 0.06f) return on(k.stone, 0.56f);
        return on(k.stone, 0.22f + std::min(rib, 0.3f) * 0.3f + (tiledNoise(x * 8, z * 8, 8, 181) - 0.5f) * 0.1f);
    }
    case CeilingStyle::CrystalCave: {
        const float n = tiledNoise(x * 3, z * 3, 3, 191) * 0.6f + tiledNoise(x * 11, z * 11, 11, 192) * 0.4f;
        if (tiledNoise(x * 13, z * 13, 13, 193) > 0.86f) return on(k.accent, 0.6f, 0.2f);
        return on(k.stone, 0.28f + (n - 0.5f) * 0.5f);
    }
    case CeilingStyle::Basalt: {
        const float n = tiledNoise(x * 5, z * 5, 5, 201);
        return on(k.stone, 0.2f + (n - 0.5f) * 0.2f, 0.1f + n * 0.08f);   // red smoke lit from the lava
    }
    }
    return on(k.stone, 0.3f);
}
