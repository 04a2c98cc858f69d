// Light and props of the figure scenes. The light passes look a pixel's ramp up among
// the palette's ramps, so they can run over a finished scene without knowing what was
// painted where.
#include "scene_light.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "shapes.h"

namespace {

const Ramp* rampOfPixel(const ArtPalette& p, uint8_t v) {
    for (const Ramp* r : {&p.grey, &p.stone, &p.wood, &p.skin, &p.green, &p.sky, &p.red, &p.gold, &p.violet, &p.fire,
                          &p.parchment, &p.earth, &p.steel, &p.rose, &p.water, &p.leather})
        if (v >= r->first && v < r->first + r->count) return r;
    return nullptr;
}

} // namespace

void warmLight(Canvas& c, float cx, float cy, float rx, float ry, const ArtPalette& p, float amount) {
    for (int y = int(cy - ry); y <= int(cy + ry); ++y)
        for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
            if (!c.inside(x, y)) continue;
            const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry, d = dx * dx + dy * dy;
            if (d >= 1) continue;
            const uint8_t v = c.get(x, y);
            const Ramp* r = rampOfPixel(p, v);
            if (!r || r == &p.fire) continue;
            const float fall = (1 - d) * (1 - d);
            const int steps = int(std::floor(amount * float(r->count) * fall + bayer4(x, y)));
            // Grey stone in firelight takes on the warm hue of the earth ramp.
            const Ramp* to = r;
            if (amount > 0 && (r == &p.stone || r == &p.grey) && bayer4(x + 1, y + 2) < fall * amount * 2.5f) to = &p.earth;
            if (steps == 0 && to == r) continue;
            const float rel = float(v - r->first) / float(std::max(1, r->count - 1));
            c.set(x, y, to->at(int(rel * float(to->count - 1) + 0.5f) + steps));
        }
}

void hearthFire(Canvas& c, int x0, int y0, int x1, int y1, const ArtPalette& p, uint32_t seed) {
    const float w = float(x1 - x0), h = float(y1 - y0);
    // Flames: noise stretched upward, thinning with height into tongues.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float u = (float(x - x0) / w - 0.5f) * 2.0f, t = float(y1 - y) / h;   // t: 0 at the embers
            const float n = fractalNoise(float(x) * 0.18f, float(y) * 0.07f, 3, seed);
            const float body = 1.0f - std::fabs(u) * (0.6f + 0.6f * t) - t * 1.05f + (n - 0.5f) * 1.2f;
            if (body <= 0) continue;
            c.set(x, y, ditheredShadeFromBlack(p.fire, 0.25f + body * 1.1f, x, y));
        }
    // Logs across the embers, their ends lit by the fire.
    const float ly = float(y1) - 2.5f;
    litCapsule(c, float(x0) + w * 0.08f, ly, float(x1) - w * 0.3f, ly - 2.0f, 2.6f, 2.4f, p.wood, 0.2f, 0.3f);
    litCapsule(c, float(x0) + w * 0.35f, ly - 1.0f, float(x1) - w * 0.05f, ly + 0.5f, 2.6f, 2.6f, p.wood, 0.25f, 0.3f);
    for (int x = x0; x <= x1; ++x) {   // glowing embers under the logs
        const float e = hashNoise(x, y1, seed + 3);
        c.set(x, y1, p.fire.at(int(e * 9.0f) + 2));
        if (e > 0.6f) c.set(x, y1 - 1, p.fire.at(int(e * 12.0f)));
    }
}

void roadWear(Canvas& c, float nearL, float nearR, int nearY, float farL, float farR, int farY, const ArtPalette& p,
              uint32_t seed) {
    for (int y = farY; y <= nearY; ++y) {
        const float t = float(y - farY) / float(nearY - farY);
        const float l = farL + (nearL - farL) * t, r = farR + (nearR - farR) * t, wdt = r - l;
        // Two ruts a third in from each side, darker and smoother than the crown.
        for (int k = 1; k <= 2; ++k) {
            const float rx = l + wdt * (k == 1 ? 0.3f : 0.7f), half = 0.04f * wdt + 0.5f;
            for (int x = int(rx - half); x <= int(rx + half); ++x) {
                const uint8_t v = c.get(x, y);
                if (v >= p.earth.first && v < p.earth.first + p.earth.count)
                    c.set(x, y, p.earth.at(int((v - p.earth.first) * 0.7f) - (std::fabs(float(x) - rx) < half * 0.5f ? 1 : 0)));
            }
        }
        // Stones scattered over the crown, each a light top and a dark foot.
        for (int x = int(l); x <= int(r); ++x) {
            if (hashNoise(x, y, seed) < 0.996f - 0.004f * (1 - t)) continue;
            const float s = 0.6f + 1.6f * t;
            litEllipse(c, float(x), float(y), s * 1.4f, s, p.stone, 0.55f, 0.4f);
        }
        // Grass reaching over both edges.
        for (int side = 0; side < 2; ++side) {
            const float ex = side == 0 ? l : r;
            const int reach = int(1 + 4 * t * hashNoise(y, side, seed + 1));
            for (int i = -reach; i <= reach / 2; ++i) {
                const int x = int(ex) + (side == 0 ? i : -i);
                if (hashNoise(x, y, seed + 2) < 0.45f) continue;
                c.set(x, y, p.green.at(int(3 + 7 * hashNoise(x, y, seed + 4) * (0.6f + 0.4f * t))));
            }
        }
    }
}
