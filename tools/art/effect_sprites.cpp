// The flying and flashing things over the view: the six missiles and the thrown dagger
// at five sizes, the bangs of a hit, the death burst, the resurrection light, the
// teleport burst and the falling strike. Light is painted from black, so glows fade into
// the transparent colour without a rim; only solid things get the contour.
#include <algorithm>
#include <cmath>

#include "noise.h"
#include "palettes.h"
#include "sprite_forms.h"
#include "view_sprites.h"

namespace {

const ArtPalette& P() { return gamePalette(); }
constexpr float PI = 3.14159265f;

// A light of radius r about (cx, cy): level(d, angle) gives the brightness at distance d
// (in radii); pixels outside the w x h box at (bx, by) less a one-pixel ring stay clear.
template <typename Level>
void paintLight(Canvas& c, int bx, int by, int w, int h, float cx, float cy, const Ramp& ramp, Level level) {
    // The loops stop one pixel short of the box on each side, so a light never touches the
    // neighbouring frame of a strip, however large its radius.
    for (int y = by + 1; y < by + h - 1; ++y)
        for (int x = bx + 1; x < bx + w - 1; ++x) {
            const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
            // The level function gets the distance in pixels from the pixel's centre, the angle
            // from -PI to PI with positive angles pointing down the screen, and the pixel itself
            // for noise. Callers that think in radii divide by r themselves.
            const float v = level(std::sqrt(dx * dx + dy * dy), std::atan2(dy, dx), x, y);
            // Level functions may go below zero outside their shape. Those pixels are skipped, not
            // blackened, so several lights can be laid over one another in one frame.
            if (v <= 0) continue;
            const uint8_t colour = ditheredShadeFromBlack(ramp, clamp01(v), x, y);
            // Dithering can still turn a weak light into colour 0. Writing that would punch holes
            // into whatever was painted here before, so it is dropped.
            if (colour) c.set(x, y, colour);
        }
}

// A star of `points` spikes between radii r0 and r1, turned by `turn`.
std::vector<Point> star(float cx, float cy, int points, float r0, float r1, float turn, uint32_t seed) {
    std::vector<Point> pts;
    ArtRandom rnd(seed);
    // Corners alternate between long and short, PI / points apart: 11 points give 22 corners, the
    // even ones near r1 and the odd ones near r0. Each corner takes one number from the generator,
    // so a seed always gives the same ragged star.
    for (int k = 0; k < 2 * points; ++k) {
        const float a = turn + PI * float(k) / float(points);
        const float r = (k % 2 ? r0 : r1) * (0.8f + 0.35f * rnd.unit());
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return pts;
}

// Missile sizes from the nearest: radius and middle row inside the 32 x 48 frame.
constexpr float MISSILE_RADIUS[5] = {12, 8.5f, 6, 4, 2.6f};
constexpr float MISSILE_ROW[5] = {28, 27, 26, 25, 24};

// Paints one frame of a missile strip, with size 0 the nearest and largest. All measures scale
// with r, and small parts have a lower limit so that they survive at r = 2.6. A type outside 1 to
// 6 leaves the frame empty.
void paintMissile(Canvas& c, int type, int size) {
    const int bx = size * MISSILE_STRIP.step;
    const float cx = float(bx) + 16, cy = MISSILE_ROW[size], r = MISSILE_RADIUS[size];
    // A seed of its own for each type and size, for example 3 * 31 + 2 = 95 for fire at size 2.
    // The noise differs between frames but is the same on each run.
    const uint32_t seed = uint32_t(type * 31 + size);
    const int W = MISSILE_STRIP.width, H = MISSILE_STRIP.height;
    switch (type) {
    case 1: {   // poison: a green glob with drips and a sick halo
        // The glob gets its own canvas because the contour must follow the solid body and its
        // drips only. On the shared canvas it would also run round the speckles of the halo and
        // the frames already painted.
        Canvas glob(PICTURE_WIDTH, H, 0);
        fillEllipse(glob, cx, cy, r * 0.8f, r * 0.75f, [&](int x, int y) {
            const float nx = (float(x) + 0.5f - cx) / (r * 0.8f), ny = (float(y) + 0.5f - cy) / (r * 0.75f);
            // Light comes from the upper left and falls off towards the rim. Leaving out the
            // noise, the centre gets 0.55, a point at nx = ny = 0.7 gets about 0.01 and its
            // opposite at -0.7 about 0.5.
            const float lit = 0.55f - 0.35f * (nx * 0.4f + ny * 0.6f) - 0.3f * (nx * nx + ny * ny) +
                              0.25f * (fractalNoise(float(x) * 0.5f, float(y) * 0.5f, 2, seed) - 0.5f);
            return int(ditheredShade(P().green, lit, x, y));
        });
        for (int k = 0; k < 3; ++k) {
            // The outer drips are 0.4 r long and the middle one 0.65 r. They start 0.6 r below the
            // centre, just inside the glob, whose lower edge at 0.45 r to the side lies at about
            // 0.62 r, so no gap opens.
            const float dx = (float(k) - 1) * r * 0.45f, len = r * (0.4f + 0.25f * float(k % 2));
            fillEllipse(glob, cx + dx, cy + r * 0.6f + len * 0.5f, std::max(0.7f, r * 0.12f), len * 0.5f,
                        [&](int x, int y) { return int(ditheredShade(P().green, 0.45f, x, y)); });
        }
        fillEllipse(glob, cx - r * 0.3f, cy - r * 0.3f, std::max(0.6f, r * 0.15f), std::max(0.6f, r * 0.12f),
                    solid(P().green.at(7)));
        // The halo begins at 0.8 r, where the glob ends sideways, and fades to nothing at 1.35 r.
        // The hash makes it a loose speckle instead of an even glow.
        paintLight(c, bx, 0, W, H, cx, cy, P().green, [&](float d, float, int x, int y) {
            return d > r * 0.8f && d < r * 1.35f ? 0.35f * hashNoise(x, y, seed) * (1.35f - d / r) * 2 : 0.0f;
        });
        outlineSprite(glob, uint8_t(2));
        blit(c, glob, 0, 0);
        break;
    }
    case 2: {   // frost: an icy core with shards
        paintLight(c, bx, 0, W, H, cx, cy, P().sky, [&](float d, float a, int, int) {
            // The cosine of three times the angle peaks in size six times a turn, which gives six
            // shards. The power of 18 makes them thin: where the cosine is 0.9, only 0.15 is left.
            const float shard = std::pow(std::abs(std::cos(a * 3 + 0.3f)), 18.0f) * (d < r * 1.3f ? 1.0f : 0.0f);
            const float core = 1.05f - d / (r * 0.75f);
            return std::max(core, shard * (1.1f - d / (r * 1.3f)));
        });
        break;
    }
    case 3: {   // fire: a ball of flame, ragged at the rim
        paintLight(c, bx, 0, W, H, cx, cy, P().red, [&](float d, float a, int x, int y) {
            // The rim is looked up by angle, so each direction has its own flame length, and the
            // light reaches zero at 1.05 times that length.
            const float rim = r * (0.85f + 0.35f * fractalNoise(a * 2.5f + 9, float(size), 2, seed));
            return 1.05f - d / rim + 0.15f * (hashNoise(x, y, seed) - 0.5f);
        });
        break;
    }
    case 4: {   // fire tail: a smaller head with its flame swirling behind it
        paintLight(c, bx, 0, W, H, cx, cy, P().red, [&](float d, float a, int x, int y) {
            const float head = 1.1f - d / (r * 0.55f);
            // Two arms, since the angle is doubled. Subtracting the distance bends them: from the
            // centre out to r the phase shifts by 4.5, which turns an arm by 2.25 radians. The
            // threshold of 0.6 then cuts them into clear bands.
            const float spiral = std::cos(a * 2 - d / r * 4.5f);
            const float tail = spiral > 0.6f && d < r * 1.3f ? 0.75f - d / (r * 1.9f) : 0.0f;
            const float v = std::max(head, tail);
            // Noise is added only where there is light already, otherwise it would sprinkle sparks
            // over the empty part of the frame.
            return v > 0 ? v + 0.1f * (hashNoise(x, y, seed) - 0.5f) : 0.0f;
        });
        break;
    }
    case 5: {   // light swarm: bright motes with cross flares
        ArtRandom rnd(seed + 5);
        for (int k = 0; k < 7; ++k) {
            // The first mote sits at the centre and is the largest; the other six scatter from
            // 0.35 r outwards. Later motes paint over earlier ones wherever their own light is not
            // black.
            const float a = rnd.unit() * 2 * PI, dist = r * (k == 0 ? 0 : 0.35f + 0.6f * rnd.unit());
            const float mx = cx + dist * std::cos(a), my = cy + dist * std::sin(a) * 0.8f;
            const float mr = std::max(1.2f, r * (k == 0 ? 0.4f : 0.25f));
            paintLight(c, bx, 0, W, H, mx, my, P().gold, [&](float d, float ang, int, int) {
                // Four flares along the axes. They reach 2.64 mr while the round body ends at 1.1
                // mr, so they stand out as a cross.
                const float flare = std::pow(std::abs(std::cos(ang * 2)), 30.0f) * (1.2f - d / (mr * 2.2f));
                return std::max(1.1f - d / mr, flare);
            });
        }
        break;
    }
    case 6: {   // hammer ball: a war hammer spinning in a ring of force
        paintLight(c, bx, 0, W, H, cx, cy, P().violet, [&](float d, float, int x, int y) {
            // The added 0.8 keeps the ring from vanishing at a distance: its half width is 3.8
            // pixels at r = 12 and still 1.45 at r = 2.6.
            const float ring = 1 - std::abs(d - r) / (r * 0.25f + 0.8f);
            return ring * (0.55f + 0.3f * hashNoise(x, y, seed));
        });
        Form hammer;
        const int steel = hammer.material({P().grey, 0.62f, 0.5f, FormTexture::Metal, 0.9f, false});
        const int haft = hammer.material({P().wood, 0.4f, 0.5f, FormTexture::Smooth, 0, false});
        const float t = 0.6f + float(size) * 0.9f;
        const float ux = std::cos(t), uy = std::sin(t);
        hammer.limb(-ux * 0.35f, 0.5f - uy * 0.35f, ux * 0.3f, 0.5f + uy * 0.3f, 0.05f, 0.05f, 0, haft);
        // The head lies across the haft: (-uy, ux) is at right angles to the haft's direction (ux,
        // uy), and the head extends 0.25 to either side of the haft's end.
        hammer.limb(ux * 0.3f - uy * 0.25f, 0.5f + uy * 0.3f + ux * 0.25f, ux * 0.3f + uy * 0.25f,
                    0.5f + uy * 0.3f - ux * 0.25f, 0.12f, 0.12f, 0.05f, steel);
        // The hammer is built round (0, 0.5), so half its height of 1.6 r is added to cy to bring
        // its middle onto the missile's row.
        renderFormAt(c, cx, cy + r * 1.6f * 0.5f, r * 1.6f, bx + 2, 2, bx + W - 3, H - 3, hammer);
        break;
    }
    default: break;
    }
}

Sprite spriteOf(const Canvas& c) {
    Sprite s;
    s.width = c.width;
    s.height = c.height;
    s.pixels = c.pixels;
    return s;
}

}  // namespace

Canvas paintMissilePicture(int type) {
    Canvas c;
    for (int size = 0; size < MISSILE_STRIP.frames; ++size) paintMissile(c, type, size);
    return c;
}

Canvas paintThrownItemPicture() {
    Canvas c;
    for (int size = 0; size < MISSILE_STRIP.frames; ++size) {
        const int bx = size * MISSILE_STRIP.step;
        const float r = MISSILE_RADIUS[size] * 1.1f, cy = MISSILE_ROW[size];
        Form dagger;
        const int blade = dagger.material({P().grey, 0.68f, 0.5f, FormTexture::Metal, 1.0f, false});
        const int guard = dagger.material({P().gold, 0.55f, 0.5f, FormTexture::Smooth, 0.6f, false});
        const int grip = dagger.material({P().leather, 0.4f, 0.5f, FormTexture::Cloth, 0, false});
        // Tumbling: each size shows the dagger turned a little further.
        const float t = 0.4f + float(size) * 1.3f, ux = std::cos(t), uy = std::sin(t);
        // Places a point on the dagger's axis, measured from its middle at (0, 0.5). Tip, hilt and
        // pommel share this line, so changing t turns the whole dagger about that middle.
        const auto at = [&](float k) { return Point{ux * k, 0.5f + uy * k}; };
        const Point tip = at(0.48f), hilt = at(-0.08f), pommel = at(-0.42f);
        dagger.limb(hilt.x, hilt.y, tip.x, tip.y, 0.07f, 0.015f, 0, blade);
        dagger.limb(hilt.x - uy * 0.17f, hilt.y + ux * 0.17f, hilt.x + uy * 0.17f, hilt.y - ux * 0.17f, 0.035f, 0.035f,
                    0.05f, guard);
        dagger.limb(hilt.x, hilt.y, pommel.x, pommel.y, 0.045f, 0.045f, 0.02f, grip);
        dagger.ball(pommel.x, pommel.y, 0.06f, 0.06f, 0.04f, guard);
        renderFormAt(c, float(bx) + 16, cy + r, 2 * r, bx + 2, 2, bx + MISSILE_STRIP.width - 3,
                     MISSILE_STRIP.height - 3, dagger);
    }
    return c;
}

Canvas paintDeathBurstPicture() {
    Canvas c;
    const SpriteStrip& s = DEATH_BURST_STRIP;
    for (int k = 0; k < s.frames; ++k) {
        const int bx = k * s.step;
        // t runs from 0 in the first frame to 1 in the last, which needs a strip of at least two
        // frames.
        const float t = float(k) / float(s.frames - 1), cx = float(bx) + 16, cy = 24;
        // The square root makes the smoke burst out fast and then slow down: a quarter of the way
        // through, the radius is already 9.5 of its final 15.
        const float smokeR = 4 + 11 * std::sqrt(t), fade = 1 - t * 0.75f;
        // Smoke: lumpy grey puffs, thinning out at the end.
        paintLight(c, bx, 0, s.width, s.height, cx, cy, P().grey, [&](float d, float a, int x, int y) {
            const float lump = smokeR * (0.8f + 0.4f * fractalNoise(a * 1.6f + 4, t * 3, 2, uint32_t(k)));
            const float body = (1 - d / lump) * 1.6f;
            // From frame 4 on the smoke tears open. The noise must exceed 0.25 + 0.3 t to show, so
            // the holes grow with each frame.
            const float holes = k >= 4 ? fractalNoise(float(x) * 0.35f, float(y) * 0.35f, 2, 40) - 0.3f * t : 1;
            return body > 0 && holes > 0.25f ? std::min(0.7f, body) * fade : 0.0f;
        });
        // The fire at its heart, bright first, then dying.
        const float fireR = k < 3 ? 4 + 3 * float(k) : 7 - float(k);
        if (fireR > 0)
            paintLight(c, bx, 0, s.width, s.height, cx, cy, P().red,
                       [&](float d, float, int, int) { return (1.15f - d / fireR) * (k < 3 ? 1.0f : 0.8f); });
        // Sparks flying out along rays.
        ArtRandom rnd(77);
        // The generator restarts with the same seed in each frame, so spark n keeps its angle and
        // speed and appears to fly. Both numbers are drawn before the test that may skip the
        // spark; skipping earlier would shift the numbers of all later sparks.
        for (int n = 0; n < 12; ++n) {
            const float a = rnd.unit() * 2 * PI, speed = 0.6f + 0.5f * rnd.unit();
            const float d = 3 + 13 * t * speed * 1.4f;
            // The 6 t * t term lets the sparks sink as they fly, as if by their weight.
            const int x = int(cx + d * std::cos(a)), y = int(cy + d * std::sin(a) * 1.2f + 6 * t * t);
            if (x <= bx || x >= bx + s.width - 1 || y <= 0 || y >= s.height - 1 || k == 0) continue;
            c.set(x, y, P().red.at(k < 4 ? 14 : 11));
            if (k < 4 && x + 1 < bx + s.width - 1) c.set(x + 1, y, P().red.at(12));
        }
    }
    return c;
}

Canvas paintResurrectionPicture() {
    Canvas c;
    const SpriteStrip& s = RESURRECTION_STRIP;
    for (int f = 0; f < s.frames; ++f) {
        const int bx = f * s.step;
        // The beam grows over the first four frames (0.25, 0.5, 0.75, 1), holds through frame 4
        // and then fades to 0.72, 0.44 and 0.16 in frames 5 to 7.
        const float rise = std::min(1.0f, float(f + 1) / 4), fade = f < 5 ? 1.0f : 1 - float(f - 4) * 0.28f;
        const float cx = float(bx) + 15.5f;
        // A beam of light falling on the face, widening as the life returns.
        paintLight(c, bx, 0, s.width, s.height, cx, 17, P().gold, [&](float, float, int x, int y) {
            // This light ignores distance and angle and works from the pixel alone. Its half width
            // is 5 pixels in the first frame and 11 when fully risen.
            const float across = std::abs(float(x) + 0.5f - cx) / (3 + 8 * rise);
            // The beam's lower end moves down with rise and has a soft edge a quarter of the frame
            // high. In the first frame it is gone at about 0.29 of the height.
            const float down = clamp01((rise * 1.15f - float(y) / float(s.height)) * 4);
            const float shimmer = 0.15f * (hashNoise(x, y + f, 9) - 0.5f);
            const float v = (0.7f - across * across * 0.7f) * down * fade;
            return v > 0 ? v + shimmer : 0.0f;
        });
        // A new seed per frame scatters the glints afresh, so they twinkle in place of travelling
        // like the sparks of the death burst.
        ArtRandom rnd(uint32_t(20 + f));
        for (int n = 0; n < 6 + f; ++n) {
            // The margin of two pixels leaves room for the arms of the cross drawn round a glint,
            // so they stay inside the frame.
            const int x = bx + 2 + rnd.range(0, s.width - 5), y = 2 + rnd.range(0, s.height - 5);
            c.set(x, y, f < 6 ? GAME_WHITE : P().gold.at(13));
            if (f >= 2 && f < 6) {
                c.set(x - 1, y, P().gold.at(12));
                c.set(x + 1, y, P().gold.at(12));
                c.set(x, y - 1, P().gold.at(12));
                c.set(x, y + 1, P().gold.at(12));
            }
        }
    }
    return c;
}

Canvas paintBurstPicture() {
    Canvas c;
    const SpriteStrip& s = BURST_STRIP;
    for (int f = 0; f < s.frames; ++f) {
        const int bx = f * s.step;
        const float t = float(f) / float(s.frames - 1), cx = float(bx) + 15.5f, cy = 24;
        // The ring widens from 2 to 15 pixels while the bright heart shrinks 5, 4, 3, 2 and is
        // gone from frame 4. A core of 0 also switches off the division by it further down.
        const float ringR = 2 + 13 * t, core = f < 4 ? 5 - float(f) : 0;
        paintLight(c, bx, 0, s.width, s.height, cx, cy, P().violet, [&](float d, float a, int x, int y) {
            const float ring = 1 - std::abs(d - ringR) / (1.5f + 2 * t);
            // Eight rays that turn slightly as t grows, reach 4 pixels past the ring and die out
            // by the last frame.
            const float rays = std::pow(std::abs(std::cos(a * 4 + t * 2)), 12.0f) * (1 - d / (ringR + 4)) * (1 - t);
            const float heart = core > 0 ? 1.2f - d / core : 0.0f;
            const float v = std::max({ring * (1 - t * 0.6f), rays, heart});
            return v > 0 ? v + 0.1f * (hashNoise(x, y, uint32_t(f)) - 0.5f) : 0.0f;
        });
        ArtRandom rnd(uint32_t(60 + f));
        for (int n = 0; n < 8; ++n) {
            const float a = rnd.unit() * 2 * PI, d = ringR * (0.6f + 0.6f * rnd.unit());
            const int x = int(cx + d * std::cos(a)), y = int(cy + d * std::sin(a) * 1.3f);
            if (x > bx && x < bx + s.width - 1 && y > 0 && y < s.height - 1) c.set(x, y, P().sky.at(15));
        }
    }
    return c;
}

std::vector<Sprite> bangSprites() {
    std::vector<Sprite> sprites;
    // 0 and 1: the hit on the party, a jagged star of red and fire with its contour.
    const int sizes[2][2] = {{96, 72}, {56, 40}};
    for (int k = 0; k < 2; ++k) {
        const int w = sizes[k][0], h = sizes[k][1];
        Canvas c(w, h, 0);
        const float cx = float(w) / 2, cy = float(h) / 2, r = float(h) / 2 - 2;
        std::vector<Point> pts = star(cx, cy, k == 0 ? 11 : 8, r * 0.5f, r, 0.2f, uint32_t(k + 3));
        // The star is made round and then stretched to the sprite's shape. For 96 x 72 the factor
        // is about 1.27, so a tip 34 pixels to the side moves out to 43 of the available 48.
        for (Point& p : pts) p.x = cx + (p.x - cx) * (float(w) / float(h)) * 0.95f;
        fillPolygon(c, pts, [&](int x, int y) {
            const float dx = (float(x) + 0.5f - cx) / (float(w) / 2), dy = (float(y) + 0.5f - cy) / (float(h) / 2);
            return int(ditheredShade(P().red, 1.0f - std::sqrt(dx * dx + dy * dy) * 0.9f, x, y));
        });
        std::vector<Point> inner = star(cx, cy, 7, r * 0.22f, r * 0.5f, 0.5f, uint32_t(k + 9));
        for (Point& p : inner) p.x = cx + (p.x - cx) * (float(w) / float(h));
        fillPolygon(c, inner, [&](int x, int y) { return int(ditheredShade(P().gold, 0.9f, x, y)); });
        // The contour comes last, so one line follows the finished silhouette and none is drawn
        // between the red star and the gold one inside it.
        outlineSprite(c, GAME_CONTOUR);
        sprites.push_back(spriteOf(c));
    }
    // 2 and 3: a hit ahead, a white flash and then its sparks spreading.
    for (int k = 0; k < 2; ++k) {
        Canvas c(40, 40, 0);
        paintLight(c, 0, 0, 40, 40, 20, 20, P().gold, [&](float d, float a, int x, int y) {
            // The flash has four rays and the sparks six.
            const float rays = std::pow(std::abs(std::cos(a * (k == 0 ? 2 : 3) + 0.4f)), 16.0f);
            const float reach = k == 0 ? 11.0f : 18.0f;
            // The flash is a filled disc that ends 8.4 pixels out; the sparks are a hollow ring at
            // 9 pixels, so the second sprite reads as the first one spreading.
            const float core = k == 0 ? 1.2f - d / 7 : 0.9f - std::abs(d - 9) / 3;
            const float v = std::max(core, rays * (1.1f - d / reach));
            return v > 0 ? v + 0.1f * (hashNoise(x, y, 5) - 0.5f) : 0.0f;
        });
        sprites.push_back(spriteOf(c));
    }
    return sprites;
}

std::vector<Sprite> strikeSprites() {
    constexpr int W = 28, H = 176;
    std::vector<Sprite> sprites;
    for (int k = 0; k < 3; ++k) {
        Canvas c(W, H, 0);
        // The first sprite stops at row 96, still falling; the other two run down to row 170.
        const int bottom = k == 0 ? 96 : H - 6;
        // The bolt: a jagged path from the top, a bright core in a blue glow.
        ArtRandom rnd(41);   // one path: the bolt grows, lands, then fades
        std::vector<Point> path;
        float x = 14;
        for (int y = 0; y <= bottom; y += 8) {
            path.push_back({x, float(y)});
            // The limits keep the bolt and its glow of 4.5 pixels inside the 28 columns. One
            // number is drawn per point, so the short path equals the upper part of the long one.
            x = std::clamp(x + float(rnd.range(-5, 5)), 7.0f, 21.0f);
        }
        const float glowWidth = k == 2 ? 2.0f : 4.5f;
        for (int y = 1; y < std::min(H - 1, bottom + 1); ++y) {
            // The index stops at the last full segment, because i + 1 is read too. Rows below the
            // last point carry that segment on: at row 170 i is 20 and f is 1.25.
            const size_t i = std::min(path.size() - 2, size_t(y / 8));
            const float f = float(y - int(path[i].y)) / 8;
            const float px = path[i].x + (path[i + 1].x - path[i].x) * f;
            for (int xx = 1; xx < W - 1; ++xx) {
                const float d = std::abs(float(xx) + 0.5f - px);
                // The first two sprites have a solid white core two pixels wide. The last has only
                // a narrow glow at reduced strength, the bolt dying away.
                const float v = d < 1.0f && k < 2 ? 1.0f : (1 - d / glowWidth) * (k == 2 ? 0.5f : 0.8f);
                if (v <= 0) continue;
                const uint8_t colour = d < 1.0f && k < 2 ? GAME_WHITE : ditheredShadeFromBlack(P().sky, v, xx, y);
                if (colour) c.set(xx, y, colour);
            }
        }
        if (k >= 1) {   // the blow landing on the member's column
            paintLight(c, 0, 0, W, H, path.back().x, float(bottom) - 4, P().sky, [&](float d, float a, int, int) {
                const float rays = std::pow(std::abs(std::cos(a * 3)), 10.0f);
                // On landing, a disc of light with six rays up to 13 pixels long; in the last
                // sprite the disc is gone and the weaker rays end before 10.
                return k == 1 ? std::max(1.1f - d / 8, rays * (1 - d / 13)) : rays * (0.7f - d / 14);
            });
        }
        sprites.push_back(spriteOf(c));
    }
    return sprites;
}
