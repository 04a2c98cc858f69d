// The wall fixtures and the item heaps: switches, the wall objects each kit chooses
// (keyholes, tablets, faces, books, locks ...), the fountain, low switches and the
// four-position crank, each one design painted into the box its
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

// A rounded rectangle u0..u1 x v0..v1 (in box units), its corners cut by r in height units.
bool inPlate(const Design& d, float u0, float v0, float u1, float v1, float r) {
    const float x0 = u0 * d.aspect, x1 = u1 * d.aspect;
    if (d.x < x0 || d.x > x1 || d.y < v0 || d.y > v1) return false;
    const float cx = std::clamp(d.x, x0 + r, x1 - r), cy = std::clamp(d.y, v0 + r, v1 - r);
    return std::hypot(d.x - cx, d.y - cy) <= r;
}

// Lit from the upper left: a bevel brightens the top and left edges of a plate.
float bevel(const Design& d, float u0, float v0, float u1, float v1, float width, float level) {
    const float l = d.x - u0 * d.aspect, t = d.y - v0, r = u1 * d.aspect - d.x, b = v1 - d.y;
    if (std::min(l, t) < width && std::min(l, t) <= std::min(r, b)) return level + 0.22f;
    if (std::min(r, b) < width) return level - 0.2f;
    return level;
}

// Glyph strokes on a grid of cells: a stem and one or two strokes chosen per cell, each
// line of writing its own. True on a stroke; `shadow` set just below one.
bool glyphStroke(float gu, float gv, int seed, float thick, bool* shadow = nullptr) {
    const int cu = int(std::floor(gu)), cv = int(std::floor(gv));
    const float fu = frac(gu), fv = frac(gv);
    auto stroke = [&](float u, float v) {
        if (u < 0.12f || u > 0.88f || v < 0.1f || v > 0.85f) return false;
        const float h1 = hashNoise(cu, cv, uint32_t(seed)), h2 = hashNoise(cu, cv, uint32_t(seed + 1));
        const bool stem = std::fabs(u - (0.3f + h1 * 0.4f)) < thick;
        const bool slant = h2 > 0.35f && std::fabs((u - 0.15f) * (h2 > 0.7f ? 1 : -1) - (v - 0.5f) + (h2 > 0.7f ? 0 : 0.7f)) < thick;
        const bool bar = h1 > 0.55f && std::fabs(v - (0.25f + h2 * 0.4f)) < thick * 0.9f;
        return stem || slant || bar;
    };
    const bool on = stroke(fu, fv);
    if (shadow) *shadow = !on && stroke(fu - 0.08f, fv - 0.1f);
    return on;
}

bool keyholeDesign(const Design& d, Surface& out) {
    // An iron plate with four rivets round a keyhole: a round head over a flaring slot.
    constexpr float U0 = 0.3f, U1 = 0.7f, V0 = 0.14f, V1 = 0.86f;
    if (!inPlate(d, U0, V0, U1, V1, 0.06f)) return false;
    const float u = d.x / d.aspect, v = d.y;
    const float head = std::hypot((u - 0.5f) * d.aspect, v - 0.42f);
    const float slotHalf = 0.03f + (v - 0.42f) * 0.12f;
    if (head < 0.085f || (v > 0.42f && v < 0.68f && std::fabs(u - 0.5f) * d.aspect < slotHalf)) {
        out = {d.k.iron, 0.0f};
        return true;
    }
    if (head < 0.12f || (v > 0.42f && v < 0.71f && std::fabs(u - 0.5f) * d.aspect < slotHalf + 0.03f)) {
        out = {d.k.iron, u < 0.5f || v < 0.42f ? 0.35f : 0.88f};   // the hole's rim catches the light below
        return true;
    }
    for (float ru : {0.37f, 0.63f})
        for (float rv : {0.22f, 0.78f})
            if (std::hypot((u - ru) * d.aspect, v - rv) < 0.035f) {
                out = {d.k.iron, 0.9f};
                return true;
            }
    out = {d.k.iron, bevel(d, U0, V0, U1, V1, 0.04f, 0.5f - (v - 0.5f) * 0.2f)};
    return true;
}

bool chainHoleDesign(const Design& d, Surface& out) {
    // A black hole high in the wall, its stone lip lit; from an iron ring at the lip a
    // rusty chain hangs down the wall.
    const float u = d.x / d.aspect, v = d.y;
    const float hx = (u - 0.5f) * d.aspect, hy = v - 0.17f;
    const float hole = std::hypot(hx / 0.24f, hy / 0.14f);
    if (hole < 1) {
        out = {d.k.stone, 0.0f};
        return true;
    }
    if (hole < 1.35f) {
        out = {d.k.stone, hy > 0 ? 0.9f : 0.25f};
        return true;
    }
    const float ring = std::hypot(hx / 0.09f, (v - 0.37f) / 0.08f);
    if (std::fabs(ring - 1) < 0.38f) {
        out = {d.k.iron, 0.8f - (v - 0.37f) * 3 - hx * 2};
        return true;
    }
    // Links from the ring down: seen face on (an open oval) and edge on (a bar) in turn.
    if (v > 0.44f && v < 0.99f) {
        const float along = (v - 0.44f) / 0.11f;
        const int link = int(along);
        const float fv = frac(along);
        const float lx = hx - std::sin(float(link) * 0.6f) * 0.015f;
        bool on = false;
        if (link % 2 == 0) on = std::fabs(std::hypot(lx / 0.075f, (fv - 0.5f) / 0.6f) - 1) < 0.42f;
        else on = std::fabs(lx) < 0.03f;
        if (on) {
            out = {d.p.wood, 0.6f - lx * 5 + hashNoise(link, int(fv * 4), 61) * 0.25f};   // rust
            return true;
        }
    }
    return false;
}

bool inscriptionDesign(const Design& d, Surface& out) {
    // A dressed slab set into the wall, paler than the wall: a carved border and three
    // lines of letters with gaps between the words.
    constexpr float U0 = 0.1f, U1 = 0.9f, V0 = 0.06f, V1 = 0.94f;
    if (!inPlate(d, U0, V0, U1, V1, 0.02f)) return false;
    const float u = d.x / d.aspect, v = d.y;
    float level = bevel(d, U0, V0, U1, V1, 0.05f, 0.82f - (v - 0.5f) * 0.15f);
    const float inset = std::min({u - 0.17f, 0.83f - u, v - 0.14f, 0.86f - v});
    if (inset > -0.015f && inset < 0.015f) level = 0.35f;   // the border's groove
    const float gu = (u - 0.22f) / 0.56f * 5, gv = (v - 0.22f) / 0.56f * 3;
    if (gu >= 0 && gu < 5 && gv >= 0 && gv < 3 && frac(gv) > 0.15f && frac(gv) < 0.75f &&
        hashNoise(int(gu), int(gv), 73) > 0.2f) {
        bool shadow = false;
        const float line = (frac(gv) - 0.15f) / 0.6f;
        if (glyphStroke(gu, float(int(gv)) + line, 71, 0.14f, &shadow)) level = 0.12f;
    }
    out = {d.k.stone, level};
    return true;
}

// A face in relief: brow, deep eyes, a broad nose and a mouth gaping open; or (lock)
// a mouth that is a keyhole in an iron rim.
bool stoneFaceDesign(const Design& d, bool lock, Surface& out) {
    const float u = d.x / d.aspect, v = d.y;
    const float ex = (u - 0.5f) / 0.36f, ey = (v - 0.5f) / 0.47f;
    const float r = ex * ex + ey * ey;
    if (r > 1) return false;
    const float eyeL = std::hypot((u - 0.36f) * 1.4f, v - 0.38f), eyeR = std::hypot((u - 0.64f) * 1.4f, v - 0.38f);
    const float eye = std::min(eyeL, eyeR);
    if (eye < 0.06f) {
        out = {d.k.stone, 0.02f};
        return true;
    }
    const float mouth = lock ? std::hypot((u - 0.5f) / 0.16f, (v - 0.77f) / 0.14f)
                             : std::hypot((u - 0.5f) / 0.17f, (v - 0.73f) / 0.08f);
    if (lock && mouth < 1.1f) {
        const float head = std::hypot((u - 0.5f) * d.aspect, v - 0.71f);
        const bool hole = head < 0.06f || (v > 0.71f && v < 0.86f && std::fabs(u - 0.5f) * d.aspect < 0.025f + (v - 0.71f) * 0.25f);
        out = {d.k.iron, hole ? 0.0f : mouth > 0.85f ? 0.3f : 0.7f - (v - 0.76f) * 2};
        return true;
    }
    if (mouth < 1) {
        out = {d.k.stone, 0.0f};
        return true;
    }
    float level = 0.64f - r * 0.25f - (u - 0.5f) * 0.35f;
    if (mouth < 1.45f) level = v < (lock ? 0.77f : 0.73f) ? 0.82f : 0.35f;   // the lips, the upper one lit
    if (eye < 0.09f) level = v < 0.38f ? 0.22f : 0.75f;
    if (std::fabs(v - 0.29f) < 0.035f && std::fabs(u - 0.5f) < 0.3f) level = 0.86f;   // the brow
    if (std::fabs(u - 0.5f) < 0.06f && v > 0.4f && v < 0.6f) level = u < 0.5f ? 0.85f : 0.3f;   // the nose
    if (r > 0.85f) level = 0.3f;
    out = {d.k.stone, level};
    return true;
}

bool bookDesign(const Design& d, Surface& out) {
    // An open book lying on a stone ledge: two pages of writing, the leather cover below.
    const float u = d.x / d.aspect, v = d.y;
    if (u > 0.06f && u < 0.94f && v > 0.7f && v < 0.84f) {
        out = {d.k.stone, v < 0.74f ? 0.85f : 0.4f};   // the ledge, its top lit
        return true;
    }
    if (u > 0.14f && u < 0.86f && v > 0.62f && v <= 0.7f) {
        out = {d.p.leather, 0.45f};
        return true;
    }
    // The pages rise from the spine toward their outer edges.
    const float side = std::fabs(u - 0.5f);
    const float top = 0.3f - side * 0.12f;
    if (side < 0.34f && v > top && v < 0.64f) {
        if (side < 0.02f) {
            out = {d.p.parchment, 0.2f};
            return true;
        }
        const float line = (v - top - 0.06f) / 0.07f;
        const bool text = line > 0 && line < 4 && frac(line) < 0.4f && side > 0.06f && side < 0.29f &&
                          hashNoise(int(u * 30), int(line), 81) > 0.25f;
        out = {d.p.parchment, text ? 0.15f : 0.8f - side * 0.5f + (u < 0.5f ? 0.05f : -0.05f)};
        return true;
    }
    return false;
}

bool scratchesDesign(const Design& d, Surface& out) {
    // Letters scratched into the bare wall: pale strokes, each with the shadow of its groove.
    const float u = d.x / d.aspect, v = d.y;
    const float gu = (u - 0.04f) / 0.92f * 6, gv = (v - 0.1f) / 0.8f * 4;
    if (gu < 0 || gu >= 6 || gv < 0 || gv >= 4) return false;
    // Each line a little askew, as a hurried hand leaves them.
    bool shadow = false;
    const float tilt = (hashNoise(int(gv), 0, 91) - 0.5f) * 0.3f * (gu / 6);
    if (glyphStroke(gu, gv + tilt, 93, 0.1f, &shadow)) {
        out = {d.k.stone, 0.9f};
        return true;
    }
    if (shadow) {
        out = {d.k.stone, 0.08f};
        return true;
    }
    return false;
}

bool runesDesign(const Design& d, Surface& out) {
    // Runes cut deep into the stone, a light burning in their grooves.
    const float u = d.x / d.aspect, v = d.y;
    const float gu = (u - 0.02f) / 0.96f * 4, gv = (v - 0.04f) / 0.92f * 2;
    if (gu < 0 || gu >= 4 || gv < 0 || gv >= 2) return false;
    bool shadow = false;
    if (glyphStroke(gu, gv, 101, 0.09f, &shadow)) {
        out = {d.k.accent, 0.78f, 0.35f};
        return true;
    }
    if (shadow) {
        out = {d.k.stone, 0.05f};
        return true;
    }
    return false;
}

bool lockDesign(const Design& d, Surface& out) {
    // An iron case riveted to the wall, three brass buttons in a row, a number over each.
    constexpr float U0 = 0.12f, U1 = 0.88f, V0 = 0.12f, V1 = 0.88f;
    if (!inPlate(d, U0, V0, U1, V1, 0.05f)) return false;
    const float u = d.x / d.aspect, v = d.y;
    for (int b = 0; b < 3; ++b) {
        const float bu = 0.3f + 0.2f * float(b);
        const float r = std::hypot((u - bu) * d.aspect, v - 0.6f);
        if (r < 0.085f) {
            out = {d.p.gold, 0.85f - (v - 0.6f) * 3 - (u - bu) * 2};
            return true;
        }
        if (r < 0.11f) {
            out = {d.k.iron, 0.1f};
            return true;
        }
        if (std::fabs(u - bu) * d.aspect < 0.03f && v > 0.26f && v < 0.42f) {
            out = {d.p.gold, 0.6f};   // the number's stroke
            return true;
        }
    }
    out = {d.k.iron, bevel(d, U0, V0, U1, V1, 0.05f, 0.45f)};
    return true;
}

bool wireBoardDesign(const Design& d, Surface& out) {
    // A board in an iron frame, brass terminals down both sides, red, blue and green
    // wires crossing between them.
    constexpr float U0 = 0.08f, U1 = 0.92f, V0 = 0.08f, V1 = 0.92f;
    if (!inPlate(d, U0, V0, U1, V1, 0.02f)) return false;
    const float u = d.x / d.aspect, v = d.y;
    constexpr float ROWS[3] = {0.3f, 0.5f, 0.7f};
    for (float row : ROWS)
        for (float col : {0.2f, 0.8f})
            if (std::hypot((u - col) * d.aspect, v - row) < 0.06f) {
                out = {d.p.gold, 0.9f};
                return true;
            }
    static constexpr int TO[3] = {2, 0, 1};
    const Ramp wires[3] = {d.p.red, d.p.sky, d.p.green};
    for (int w = 0; w < 3; ++w) {
        const float ax = 0.2f * d.aspect, ay = ROWS[w], bx = 0.8f * d.aspect, by = ROWS[TO[w]];
        if (segmentDistance(d.x, d.y, ax, ay, bx, by) < 0.035f) {
            out = {wires[w], 0.7f};
            return true;
        }
    }
    const bool frame = u < 0.13f || u > 0.87f || v < 0.14f || v > 0.86f;
    out = frame ? Surface{d.k.iron, bevel(d, U0, V0, U1, V1, 0.04f, 0.5f)}
                : Surface{d.p.wood, 0.35f + (tiledNoise(u * 3, v * 20, 3, 111) - 0.5f) * 0.2f};
    return true;
}

bool mapDesign(const Design& d, Surface& out) {
    // A sheet of parchment nailed up by its corners, ways drawn in ink, a red cross on it.
    const float u = d.x / d.aspect, v = d.y;
    const float sag = std::sin(u * 3.14159f) * 0.03f;
    if (u < 0.08f || u > 0.92f || v < 0.1f + sag || v > 0.9f) return false;
    for (float nu : {0.12f, 0.88f})
        if (std::hypot((u - nu) * d.aspect, v - 0.14f) < 0.04f) {
            out = {d.k.iron, 0.85f};
            return true;
        }
    const float x = (u - 0.08f) / 0.84f, y = (v - 0.1f) / 0.8f;
    const bool ink = (std::fabs(y - 0.3f) < 0.03f && x > 0.15f && x < 0.7f) ||
                     (std::fabs(x - 0.7f) < 0.03f && y > 0.3f && y < 0.75f) ||
                     (std::fabs(y - 0.75f) < 0.03f && x > 0.3f && x < 0.7f) ||
                     (std::fabs(x - 0.3f) < 0.03f && y > 0.45f && y < 0.75f) ||
                     (std::fabs(x - 0.15f) < 0.03f && y > 0.15f && y < 0.3f);
    if (ink) {
        out = {d.p.wood, 0.12f};
        return true;
    }
    if (std::fabs(std::fabs(x - 0.3f) - std::fabs(y - 0.45f)) < 0.035f && std::fabs(x - 0.3f) < 0.09f) {
        out = {d.p.red, 0.5f};
        return true;
    }
    out = {d.p.parchment, 0.72f - (y - 0.5f) * 0.2f + (tiledNoise(x * 6, y * 6, 6, 131) - 0.5f) * 0.25f};
    return true;
}

bool throneDesign(const Design& d, Surface& out) {
    // A gilded throne: a high back crowned with three points over a red cushion, the arms,
    // the seat and its legs, and its shadow on the wall.
    const float u = d.x / d.aspect, v = d.y;
    const float side = std::fabs(u - 0.5f);
    const float crown = 0.06f + std::fabs(frac((u - 0.3f) / 0.2f + 0.5f) - 0.5f) * 0.16f;
    const bool back = side < 0.2f && v > crown && v < 0.62f;
    const bool arm = side > 0.2f && side < 0.3f && v > 0.42f && v < 0.62f;
    const bool seat = side < 0.3f && v >= 0.62f && v < 0.72f;
    const bool leg = side > 0.22f && side < 0.29f && v >= 0.72f && v < 0.96f;
    if (back && side < 0.13f && v > 0.2f && v < 0.58f) {
        out = {d.p.red, 0.55f - side * 1.5f - (v - 0.4f) * 0.5f};
        return true;
    }
    if (back || arm || seat || leg) {
        float level = 0.7f - (u - 0.5f) * 0.6f;
        if (seat) level = v < 0.66f ? 0.95f : 0.45f;
        if (arm && v < 0.46f) level = 0.95f;
        out = {d.p.gold, level};
        return true;
    }
    if (side < 0.34f && v > 0.1f && v < 0.98f && u > 0.5f) {
        out = {d.k.stone, 0.08f};   // its shadow, thrown to the right by the torch
        return true;
    }
    return false;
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
    // A lever on a round iron boss set in a dark socket: a long bright arm that turns a
    // quarter round per use (right, up, left, down) to a big brass knob, outlined dark so
    // it stands out from any wall.
    const float cx = d.aspect * 0.5f, cy = 0.5f;
    static constexpr float DX[4] = {1, 0, -1, 0}, DY[4] = {0, -1, 0, 1};
    const float ex = cx + DX[state] * (d.aspect * 0.5f - 0.17f), ey = cy + DY[state] * 0.33f;
    const float knob = std::hypot(d.x - ex, d.y - ey);
    if (knob < 0.15f) {
        out = {d.p.gold, 0.95f - (d.y - ey) * 2.5f - (d.x - ex) * 1.5f};
        return true;
    }
    const float arm = segmentDistance(d.x, d.y, cx, cy, ex, ey);
    if (arm < 0.075f) {
        out = {d.p.grey, 0.85f - arm * 4};
        return true;
    }
    const float r = std::hypot(d.x - cx, d.y - cy);
    if (r < 0.24f) {
        out = {d.k.iron, r < 0.08f ? 0.9f : 0.62f - (d.y - cy) * 1.2f - (d.x - cx) * 0.8f};
        return true;
    }
    if (knob < 0.2f || arm < 0.12f || r < 0.31f) {
        out = {d.k.iron, 0.02f};   // the outline and the socket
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
// A wall object's state is its family: 0 for 160, 1 for 180, 2 for 210 (whose side faces
// at slots 6, 8, 11 and 13 borrow the pieces of 160).
constexpr FixturePiece FIXTURE_PIECES[] = {
    {86, Fixture::Switch, 0, 0, 1}, {87, Fixture::Switch, 1, 0, 1}, {88, Fixture::Switch, 0, 0, 2},
    {89, Fixture::Switch, 1, 0, 2}, {94, Fixture::Switch, 0, 0, 3}, {97, Fixture::Switch, 0, -0.5f, 0},
    {98, Fixture::Switch, 0, 0.5f, 0}, {61, Fixture::Object, 0, 0, 1}, {63, Fixture::Object, 0, 0, 2},
    {65, Fixture::Object, 0, 0, 3}, {76, Fixture::Object, 0, -0.5f, 0}, {77, Fixture::Object, 0, 0.5f, 0},
    {80, Fixture::Object, 0, -0.5f, 0}, {81, Fixture::Object, 0, 0.5f, 0}, {84, Fixture::Object, 0, -0.5f, 0},
    {85, Fixture::Object, 0, 0.5f, 0}, {60, Fixture::Object, 1, 0, 1}, {62, Fixture::Object, 1, 0, 2},
    {64, Fixture::Object, 1, 0, 3}, {74, Fixture::Object, 1, -0.5f, 0}, {75, Fixture::Object, 1, 0.5f, 0},
    {78, Fixture::Object, 1, -0.5f, 0}, {79, Fixture::Object, 1, 0.5f, 0}, {82, Fixture::Object, 1, -0.5f, 0},
    {83, Fixture::Object, 1, 0.5f, 0}, {162, Fixture::Object, 2, 0, 1}, {163, Fixture::Object, 2, 0, 2},
    {164, Fixture::Object, 2, 0, 3}, {169, Fixture::Object, 2, -0.5f, 0}, {170, Fixture::Object, 2, 0.5f, 0},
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
    case Fixture::Object: return 32.0f / 28;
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
    case Fixture::Object: break;   // painted by wallObjectAt
    case Fixture::Fountain: return fountainDesign(d, out);
    case Fixture::LowSwitch: return lowSwitchDesign(d, state, out);
    case Fixture::Crank: return crankDesign(d, state, out);
    }
    return false;
}

bool wallObjectAt(WallObject o, WallTheme theme, float u, float v, float aspect, Surface& out) {
    const Design d{theme, wallKitRamps(theme), gamePalette(theme), u * aspect, v, aspect};
    switch (o) {
    case WallObject::Tablet: return tabletDesign(d, out);
    case WallObject::Keyhole: return keyholeDesign(d, out);
    case WallObject::ChainHole: return chainHoleDesign(d, out);
    case WallObject::Inscription: return inscriptionDesign(d, out);
    case WallObject::StoneFace: return stoneFaceDesign(d, false, out);
    case WallObject::FaceKeyhole: return stoneFaceDesign(d, true, out);
    case WallObject::Book: return bookDesign(d, out);
    case WallObject::Scratches: return scratchesDesign(d, out);
    case WallObject::Runes: return runesDesign(d, out);
    case WallObject::Lock: return lockDesign(d, out);
    case WallObject::WireBoard: return wireBoardDesign(d, out);
    case WallObject::Map: return mapDesign(d, out);
    case WallObject::Throne: return throneDesign(d, out);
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

bool fixtureScene(int entry, WallTheme theme, const KitFittings& fittings, Scene& scene) {
    for (const FixturePiece& f : FIXTURE_PIECES) {
        if (f.entry != entry) continue;
        const WallPiece& p = WALL_PIECES[size_t(entry)];
        const DecalBox box = f.plane != 0 ? frontBox(p) : sideBox(p, f.faceX);
        const Fixture design = f.fixture;
        const int state = f.state;
        const float aspect = aspectOf(design), plane = float(f.plane);
        const WallObject object = state == 0 ? fittings.at160 : state == 1 ? fittings.at180 : fittings.at210;
        scene = [box, design, state, object, theme, aspect, plane](float sx, float sy, SceneHit& hit) {
            float u, v, depth;
            if (!insideBox(box, sx, sy, u, v, depth)) return false;
            if (!box.side) depth = plane;
            const bool painted = design == Fixture::Object ? wallObjectAt(object, theme, u, v, aspect, hit.surface)
                                                           : fixtureAt(design, state, theme, u, v, aspect, hit.surface);
            if (!painted) return false;
            hit.depth = depth;
            hit.facing = box.side ? 0.78f : 1;
            return true;
        };
        return true;
    }
    return false;
}
