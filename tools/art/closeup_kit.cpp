// Normal-based shading for the close-ups. The face is modelled by shade offsets laid
// over the lit head (dark sockets, lit cheekbones and nose ridge, the shadow under nose
// and lip), so its features belong to the skin rather than sitting on it.
#include "closeup_kit.h"

#include <algorithm>
#include <cmath>

#include "noise.h"

namespace {

// The key light, from the upper left and in front, and the half-way vector toward the
// viewer for highlights.
constexpr float LX = -0.5f, LY = -0.55f, LZ = 0.67f;
constexpr float HX = -0.273f, HY = -0.301f, HZ = 0.914f;

float bump(float u, float v) { return std::exp(-(u * u + v * v)); }

} // namespace

float surfaceLevel(float nx, float ny, float ambient, float diffuse, float specular, float shininess, float rim) {
    const float len2 = nx * nx + ny * ny;
    if (len2 > 0.98f) {
        const float s = std::sqrt(0.98f / len2);
        nx *= s;
        ny *= s;
    }
    const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
    const float d = std::max(0.0f, nx * LX + ny * LY + nz * LZ);
    float level = ambient + diffuse * d;
    if (specular > 0) level += specular * std::pow(std::max(0.0f, nx * HX + ny * HY + nz * HZ), shininess);
    if (rim > 0) level += rim * std::pow(1 - nz, 2.0f) * clamp01(nx * 0.8f + 0.4f);
    return level;
}

void paintArea(Canvas& canvas, int x0, int y0, int x1, int y1, const PixelPainter& paint) {
    for (int y = std::max(0, y0); y <= std::min(canvas.height - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(canvas.width - 1, x1); ++x) {
            const int v = paint(x, y);
            if (v >= 0) canvas.set(x, y, uint8_t(v));
        }
}

float strands(float x, float y, float dx, float dy, uint32_t seed) {
    const float len = std::max(1e-3f, std::hypot(dx, dy));
    const float along = (x * dx + y * dy) / len, across = (x * dy - y * dx) / len;
    // Fine across the strands, long along them; a second, coarser layer makes locks.
    const float fine = valueNoise(across * 0.9f, along * 0.08f, seed);
    const float locks = valueNoise(across * 0.22f, along * 0.03f, seed + 7);
    return (fine - 0.5f) * 0.6f + (locks - 0.5f) * 0.5f;
}

bool Head::covers(float px, float py, float& nx, float& ny) const {
    const float u = (px - x) / rx, v = (py - y) / ry;
    const float w = v > 0 ? 1 - jaw * v * v : 1;
    const float uu = u / w;
    if (uu * uu + v * v > 1) return false;
    nx = uu * 0.92f;
    ny = v * 0.8f;
    return true;
}

void paintFace(Canvas& c, const Head& h, const FaceLook& look) {
    if (look.ears)
        for (int side = -1; side <= 1; side += 2) {
            const float ex = h.x + float(side) * h.rx * 0.97f, ey = h.y + 0.12f * h.ry;
            const float erx = 0.17f * h.rx, ery = 0.28f * h.ry;
            fillEllipse(c, ex, ey, erx, ery, [&](int x, int y) {
                const float u = (float(x) + 0.5f - ex) / erx, v = (float(y) + 0.5f - ey) / ery;
                float level = surfaceLevel(u * 0.8f, v * 0.8f, 0.2f, 0.5f, 0, 10, look.rimLight);
                level -= 0.25f * bump((u - 0.1f * float(-side)) / 0.45f, v / 0.55f);   // the hollow inside
                if (float(y) < look.shadowFrom) level -= look.shadowDepth;
                return int(ditheredShade(look.skin, level, x, y));
            });
        }
    paintArea(c, int(h.x - h.rx) - 1, int(h.y - h.ry) - 1, int(h.x + h.rx) + 1, int(h.y + h.ry) + 1, [&](int x, int y) {
        float nx, ny;
        const float px = float(x) + 0.5f, py = float(y) + 0.5f;
        if (!h.covers(px, py, nx, ny)) return -1;
        const float u = (px - h.x) / h.rx, v = (py - h.y) / h.ry;
        float level = surfaceLevel(nx, ny, 0.2f, 0.62f, 0.06f, 14, look.rimLight);
        for (int side = -1; side <= 1; side += 2) {
            const float s = float(side);
            level -= 0.2f * bump((u - s * 0.4f) / 0.27f, (v - 0.0f) / 0.15f);            // eye sockets
            level += 0.07f * bump((u - s * 0.38f) / 0.3f, (v + 0.2f) / 0.07f);           // brow ridge
            level += 0.08f * bump((u - s * 0.5f) / 0.2f, (v - 0.3f) / 0.12f);            // cheekbones
            level -= 0.07f * bump((u - s * 0.55f) / 0.2f, (v - 0.58f) / 0.14f);          // hollow cheeks
        }
        // The nose: its lit side and ridge toward the light, the far side and the
        // underside in shade.
        const float noseFade = smoothstep(0.0f, 0.12f, v) * (1 - smoothstep(0.44f, 0.5f, v));
        const float noseHalf = 0.05f + 0.09f * smoothstep(0.1f, 0.48f, v);
        if (u > 0.0f && u < noseHalf + 0.06f) level -= 0.2f * noseFade * (1 - u / (noseHalf + 0.06f));
        if (u > -0.07f && u < -0.015f) level += 0.13f * noseFade;
        level += 0.1f * bump(u / 0.1f, (v - 0.44f) / 0.05f);                              // the tip
        if (v > 0.49f && v < 0.56f && std::fabs(u) < 0.15f) level -= 0.22f;
        if (std::fabs(v - 0.5f) < 0.035f && std::fabs(std::fabs(u) - 0.1f) < 0.04f) level -= 0.25f;   // nostrils
        // Lips: the line between them darkest, the lower lip catching the light.
        const float mouthHalf = 0.27f;
        const float mu = std::fabs(u) / mouthHalf;
        if (mu < 1) {
            const float mouthV = 0.7f + 0.02f * mu * mu;
            if (v > mouthV - 0.065f && v < mouthV) level -= 0.1f * (1 - mu * mu);
            if (v > mouthV + 0.02f && v < mouthV + 0.09f) level += 0.06f * (1 - mu * mu);
            if (v > mouthV + 0.1f && v < mouthV + 0.15f) level -= 0.08f * (1 - mu);
        }
        level += 0.05f * bump(u / 0.25f, (v - 0.9f) / 0.06f);                             // chin
        if (py < look.shadowFrom) level -= look.shadowDepth * smoothstep(look.shadowFrom - 1, look.shadowFrom - 6, py);
        return int(ditheredShade(look.skin, level, x, y));
    });
    // The mouth line, a little longer than the lips' dark part.
    const int mouthY = int(h.y + 0.7f * h.ry);
    for (int x = int(h.x - 0.25f * h.rx); x <= int(h.x + 0.25f * h.rx); ++x)
        c.set(x, mouthY, ditheredShade(look.lips, 0.25f + 0.15f * std::fabs(float(x) - h.x) / (0.25f * h.rx), x, mouthY));
    // Eyes: white, iris with pupil and catch-light, the upper lid drawn darker.
    for (int side = -1; side <= 1; side += 2) {
        const float s = float(side);
        const float ex = h.x + s * 0.4f * h.rx, ey = h.y + 0.02f * h.ry;
        const float ew = 0.17f * h.rx, eh = 0.07f * h.ry;
        const float shade = ey < look.shadowFrom ? look.shadowDepth : 0.0f;
        for (int y = int(ey - eh) - 1; y <= int(ey + eh) + 1; ++y)
            for (int x = int(ex - ew) - 1; x <= int(ex + ew) + 1; ++x) {
                const float dx = (float(x) + 0.5f - ex) / ew;
                const float open = eh * (1 - 0.45f * dx * dx);
                const float dy = float(y) + 0.5f - ey;
                if (std::fabs(dx) > 1 || std::fabs(dy) > open) continue;
                const float ix = (float(x) + 0.5f - ex) / (eh * 1.15f), iy = (float(y) + 0.5f - ey - 0.3f) / (eh * 1.15f);
                const float ir = std::hypot(ix, iy);
                if (ir < 0.45f) c.set(x, y, look.iris.at(0));
                else if (ir < 1.0f) c.set(x, y, ditheredShade(look.iris, 0.35f + 0.3f * iy - shade, x, y));
                else c.set(x, y, ditheredShade(look.skin, 0.88f - 0.2f * std::fabs(dx) - shade, x, y));
            }
        c.set(int(ex - eh * 0.5f), int(ey - eh * 0.3f), look.skin.at(look.skin.count - 1));   // catch-light
        for (int x = int(ex - ew) - 1; x <= int(ex + ew) + 1; ++x) {
            const float dx = (float(x) + 0.5f - ex) / ew;
            if (std::fabs(dx) > 1.15f) continue;
            const int y = int(std::floor(ey - eh * (1 - 0.45f * dx * dx)));
            c.set(x, y, look.brow.at(0));
            if (dx * s > 0.5f) c.set(x, y - 1, look.brow.at(1));   // lashes at the outer corner
        }
        // The brow: thick at the inner end, tapering outward, tilted by the mood.
        for (int k = -14; k <= 14; ++k) {
            const float t = float(k) / 14.0f;   // -1 inner .. 1 outer, on either side
            const float bx = ex + s * t * ew * 1.3f;
            const float inner = t < 0 ? -t : 0;
            const float by = ey - 0.21f * h.ry - 0.05f * h.ry * (1 - t * t) + look.browTilt * inner * 0.08f * h.ry;
            const float thick = 1.0f + 1.4f * (1 - std::max(0.0f, t)) * h.ry / 28.0f;
            for (int y = int(by - thick * 0.5f); y <= int(by + thick * 0.5f); ++y)
                c.set(int(bx), y, ditheredShade(look.brow, 0.3f - 0.1f * inner + 0.1f * float(y - int(by)), int(bx), y));
        }
    }
}

float Bust::halfWidth(float y) const {
    if (y < neckY) return -1;
    const float neckBase = neckY + 0.4f * (shoulderY - neckY);
    if (y < neckBase) return neckHalf;
    if (y < shoulderY) {
        const float t = (shoulderY - y) / (shoulderY - neckBase);
        return neckHalf + (shoulderHalf - neckHalf) * std::sqrt(std::max(0.0f, 1 - t * t));
    }
    return shoulderHalf + (y - shoulderY) * taper;
}

float Bust::armShade(float px, float py) const {
    if (arm <= 0 || py < shoulderY) return 0;
    const float fromEdge = halfWidth(py) - std::fabs(px - x);
    const float crease = fromEdge - arm;
    const float grow = smoothstep(shoulderY, shoulderY + 14, py);
    if (crease > -1.5f && crease < 0.5f) return -0.3f * grow;
    if (crease >= 0.5f && crease < 4) return -0.12f * grow * (1 - crease / 4);   // the body's side, in the arm's shade
    if (crease < -1.5f && crease > -4) return 0.08f * grow;
    return 0;
}

bool Bust::covers(float px, float py, float& nx, float& ny) const {
    const float half = halfWidth(py);
    const float dx = px - x;
    if (half < 0 || std::fabs(dx) > half) return false;
    // The top outline at this column, to turn the shoulders' upper faces toward the sky.
    const float neckBase = neckY + 0.4f * (shoulderY - neckY);
    float topY = neckY;
    if (std::fabs(dx) > neckHalf) {
        const float d = std::min(1.0f, (std::fabs(dx) - neckHalf) / (shoulderHalf - neckHalf));
        topY = shoulderY - (shoulderY - neckBase) * std::sqrt(std::max(0.0f, 1 - d * d));
    }
    nx = dx / half * 0.85f;
    ny = std::fabs(dx) > neckHalf ? -0.7f * clamp01(1 - (py - topY) / 16.0f) : 0.0f;
    return true;
}
