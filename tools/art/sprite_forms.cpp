// The view sprites' renderer: every pixel takes the nearest part covering it, with that
// part's surface normal and depth; the torch stands with the party, a little above and to
// the left, so fronts are bright and turned-away edges sink into the dark. Textures are
// laid in the form's own units and fade at small sizes, where they would only be noise.
#include "sprite_forms.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "palettes.h"

namespace {

// Turns a heap of overlapping solids into palette pixels. Form's methods only add parts or move
// them; nothing is drawn until renderForm picks a scale and a box and hands over to renderFormAt.
// That works in passes over a buffer with one Hit per pixel: partAt finds the foremost part,
// shading with grain and seams fills a separate buffer of palette indices, and then come the tiny
// glowing balls, the copy to the canvas and the contour. The order matters: seams compare finished
// hits of neighbouring pixels, and the contour reads finished indices, where 0 means nothing was
// drawn.
constexpr float LIGHT_X = -0.28f, LIGHT_Y = -0.42f, LIGHT_Z = 0.86f;
constexpr float SEAM_DEPTH = 0.05f;   // a part this far in front of its neighbour draws a seam

// The foremost surface found at one pixel. The very low starting z lets the first covering part
// win without a special case, and u, v are kept so that the grain is looked up at the same spot.
struct Hit {
    bool covered = false;
    float z = -1e9f, nx = 0, ny = 0, nz = 1;
    int material = -1;
    int part = -1;
    float u = 0, v = 0;
};

float fract(float v) { return v - std::floor(v); }

// Whether the part covers unit point (u, v), with its normal and depth there.
bool partAt(const FormPart& p, float u, float v, float& z, float& nx, float& ny, float& nz) {
    if (p.kind == FormPart::Ball) {
        const float dx = (u - p.x0) / p.r0, dy = (v - p.y0) / p.r1;
        const float d2 = dx * dx + dy * dy;
        if (d2 > 1) return false;
        nz = std::sqrt(1 - d2);
        nx = dx;
        ny = dy;
        // The smaller radius sets the height, so a long flat ball does not swell towards the
        // viewer: radii 0.3 and 0.1 rise by 0.1 at the centre.
        z = p.z + nz * std::min(p.r0, p.r1);
        return true;
    }
    if (p.kind == FormPart::Limb) {
        // The floor under the squared length keeps a limb whose ends coincide from dividing by
        // zero; t is then 0 and the limb is a disc of radius r0.
        const float ax = p.x1 - p.x0, ay = p.y1 - p.y0, len2 = std::max(1e-8f, ax * ax + ay * ay);
        const float px = u - p.x0, py = v - p.y0;
        // The nearest place on the axis, 0 at the first end and 1 at the second. Clamping it gives
        // round ends, and the radius follows it: from 0.10 to 0.04 it is 0.07 halfway.
        const float t = std::clamp((px * ax + py * ay) / len2, 0.0f, 1.0f);
        const float r = p.r0 + (p.r1 - p.r0) * t;
        const float ox = px - ax * t, oy = py - ay * t;
        const float d2 = (ox * ox + oy * oy) / std::max(1e-8f, r * r);
        if (d2 > 1) return false;
        nz = std::sqrt(1 - d2);
        nx = ox / r;
        ny = oy / r;
        z = p.z + nz * r;
        return true;
    }
    // Shape: inside by crossings; round across its width like a shallow cylinder.
    bool inside = false;
    float minX = 1e9f, maxX = -1e9f;
    for (size_t i = 0, j = p.points.size() - 1; i < p.points.size(); j = i++) {
        const Point& a = p.points[i];
        const Point& b = p.points[j];
        minX = std::min(minX, a.x);
        maxX = std::max(maxX, a.x);
        // Only an edge with its ends on opposite sides of v reaches the division, so b.y - a.y is
        // never zero there.
        if ((a.y > v) != (b.y > v) && u < (b.x - a.x) * (v - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    if (!inside) return false;
    const float half = std::max(1e-4f, (maxX - minX) * 0.5f);
    // Measured over the width of the whole outline, not of this row. With bulge 0.4 the outermost
    // points get nx 0.4 and nz about 0.92; bulge 0 leaves the shape flat.
    const float across = std::clamp((u - (minX + maxX) * 0.5f) / half, -1.0f, 1.0f) * p.bulge;
    nx = across;
    ny = 0;
    nz = std::sqrt(std::max(0.0f, 1 - across * across));
    z = p.z + nz * half * 0.3f;
    return true;
}

// A shade offset from the material's grain at unit point (u, v).
float grain(FormTexture t, float u, float v, float detail, uint32_t seed) {
    switch (t) {
    case FormTexture::Smooth: return 0;
    case FormTexture::Fur:
        return detail * 0.32f * (fractalNoise(u * 90, v * 30, 2, seed) - 0.5f);
    case FormTexture::Scales: {
        const float k = 34;
        const float row = std::floor(v * k);
        // Odd rows are shifted by half a scale, so the scales interlock.
        const float cx = fract(u * k + 0.5f * row) - 0.5f, cy = fract(v * k) - 0.5f;
        return detail * (0.12f - 0.5f * std::max(0.0f, cx * cx + cy * cy * 2 - 0.12f));
    }
    case FormTexture::Rock: {
        const float n = fractalNoise(u * 22, v * 22, 3, seed);
        const float crack = std::abs(valueNoise(u * 14, v * 14, seed + 7) - 0.5f) < 0.035f ? -0.35f : 0.0f;
        return detail * (0.4f * (n - 0.5f) + crack);
    }
    case FormTexture::Cloth:
        return detail * 0.16f * std::sin(u * 70 + 6 * valueNoise(u * 8, v * 8, seed));
    case FormTexture::Bone:
        return detail * 0.2f * (fractalNoise(u * 40, v * 40, 2, seed) - 0.5f);
    case FormTexture::Slime: {
        const float n = fractalNoise(u * 18, v * 18, 2, seed);
        return detail * (0.3f * (n - 0.5f));
    }
    case FormTexture::Metal:
        return detail * 0.08f * (valueNoise(u * 50, v * 6, seed) - 0.5f);
    }
    return 0;
}

}  // namespace

void Form::ball(float x, float y, float rx, float ry, float z, int mat) {
    parts.push_back({FormPart::Ball, x, y, x, y, rx, ry, {}, z, 0, mat});
}

void Form::limb(float x0, float y0, float x1, float y1, float r0, float r1, float z, int mat) {
    parts.push_back({FormPart::Limb, x0, y0, x1, y1, r0, r1, {}, z, 0, mat});
}

void Form::shape(std::vector<Point> points, float z, int mat, float bulge) {
    parts.push_back({FormPart::Shape, 0, 0, 0, 0, 0, 0, std::move(points), z, bulge, mat});
}

// Scales first and shifts afterwards: with s 0.5 about cy 1, y 0.2 becomes 0.6, and dy is added to
// that. With the default centre the feet stay on the floor line. The parts' own z is left alone,
// so a shrunken group keeps its base depth.
void Form::transform(size_t from, float dx, float dy, float s, float cx, float cy) {
    auto move = [&](float& x, float& y) {
        x = cx + (x - cx) * s + dx;
        y = cy + (y - cy) * s + dy;
    };
    for (size_t i = from; i < parts.size(); ++i) {
        FormPart& p = parts[i];
        move(p.x0, p.y0);
        move(p.x1, p.y1);
        p.r0 *= s;
        p.r1 *= s;
        for (Point& q : p.points) move(q.x, q.y);
    }
}

void renderFormAt(Canvas& canvas, float ox, float oy, float scale, int bx0, int by0, int bx1, int by1,
                  const Form& form) {
    const int w = bx1 - bx0 + 1, h = by1 - by0 + 1;
    if (w <= 0 || h <= 0) return;
    std::vector<Hit> hits(size_t(w) * size_t(h));
    // Full texture from 70 pixels per unit up, half at 35, and never less than 0.35 of it.
    const float detail = std::clamp(scale / 70.0f, 0.35f, 1.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float u = (float(bx0 + x) + 0.5f - ox) / scale;
            // Samples at the pixel's centre. Rows grow downwards and oy is the floor line, so at
            // scale 70 a point 35 pixels above oy has v 0.5.
            const float v = 1 + (float(by0 + y) + 0.5f - oy) / scale;
            Hit& hit = hits[size_t(y * w + x)];
            for (size_t k = 0; k < form.parts.size(); ++k) {
                float z, nx, ny, nz;
                // On equal depth the later part wins, so the order in which parts were added
                // decides ties.
                if (!partAt(form.parts[k], u, v, z, nx, ny, nz) || z < hit.z) continue;
                hit = {true, z, nx, ny, nz, form.parts[k].material, int(k), u, v};
            }
        }
    const auto at = [&](int x, int y) -> const Hit* {
        return x < 0 || y < 0 || x >= w || y >= h ? nullptr : &hits[size_t(y * w + x)];
    };
    // Shade, then draw the seams where a nearer part's edge lies over a farther one.
    std::vector<uint8_t> out(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Hit& hit = hits[size_t(y * w + x)];
            if (!hit.covered) continue;
            const FormMaterial& m = form.materials[size_t(hit.material)];
            const float g = grain(m.texture, hit.u, hit.v, detail, uint32_t(hit.material * 977 + 13));
            float level;
            if (m.glow) {
                level = m.base + m.contrast * (hit.nz - 0.5f) + g;
            } else {
                // The light vector is very nearly of unit length, so this stays within about 0 to
                // 1. A surface facing the viewer gets 0.86, and base is reached exactly at 0.75;
                // with base 0.5 and contrast 0.55 the level runs from about 0.56 there down to
                // 0.09 where no light falls.
                const float diffuse = std::max(0.0f, hit.nx * LIGHT_X + hit.ny * LIGHT_Y + hit.nz * LIGHT_Z);
                // The highlight peaks halfway between the light and the viewer, who looks along z;
                // hence the 1 added to LIGHT_Z and the division by the new length.
                const float halfZ = LIGHT_Z + 1, len = std::sqrt(LIGHT_X * LIGHT_X + LIGHT_Y * LIGHT_Y + halfZ * halfZ);
                const float spec =
                    std::pow(std::max(0.0f, (hit.nx * LIGHT_X + hit.ny * LIGHT_Y + hit.nz * halfZ) / len), 18.0f);
                level = m.base + m.contrast * (diffuse - 0.75f) + m.shine * spec + g;
                for (const auto& d : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const Hit* n = at(x + d.first, y + d.second);
                    // The farther pixel is the one darkened, so the nearer part keeps its clean
                    // edge. One such neighbour is enough, and the break keeps several from adding
                    // up.
                    if (n && n->covered && n->part != hit.part && n->z > hit.z + SEAM_DEPTH) {
                        level -= 0.3f;
                        break;
                    }
                }
            }
            out[size_t(y * w + x)] = ditheredShade(m.ramp, level, bx0 + x, by0 + y);
        }
    // Small lit points (eyes) keep at least their middle pixel at every size.
    for (const FormPart& p : form.parts) {
        const FormMaterial& m = form.materials[size_t(p.material)];
        // A ball this small can fall between the pixel centres and be missed by the sampling
        // above, so its middle pixel is set directly.
        if (!m.glow || p.kind != FormPart::Ball || p.r0 * scale > 0.8f) continue;
        const int x = int(std::floor(ox + p.x0 * scale)) - bx0, y = int(std::floor(oy + (p.y0 - 1) * scale)) - by0;
        if (!at(x, y)) continue;
        const Hit& hit = hits[size_t(y * w + x)];
        // A different material more than 0.02 in front of the ball's centre depth covers it, and
        // the point must not shine through.
        if (hit.covered && hit.z > p.z + 0.02f && hit.material != p.material) continue;   // hidden behind
        // About three quarters up the ramp: entry 5 of 8.
        out[size_t(y * w + x)] = m.ramp.at(int(m.ramp.count) - 1 - int(m.ramp.count) / 4);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (out[size_t(y * w + x)] != 0) canvas.set(bx0 + x, by0 + y, out[size_t(y * w + x)]);
    // The contour, one pixel around, also on the ring just outside the box.
    for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= w; ++x) {
            if (x >= 0 && y >= 0 && x < w && y < h && out[size_t(y * w + x)] != 0) continue;
            bool edge = false;
            for (const auto& d : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int nx = x + d.first, ny = y + d.second;
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && out[size_t(ny * w + nx)] != 0) edge = true;
            }
            if (edge) canvas.set(bx0 + x, by0 + y, GAME_CONTOUR);
        }
}

void renderForm(Canvas& canvas, int fx, int fy, int w, int h, const Form& form) {
    constexpr float REACH = 0.23f;
    // The tighter side decides: in a 38 x 79 frame the height allows 75 pixels per unit but the
    // width only about 73.9.
    const float scale = std::min(float(h - 4), float(w - 4) / (2 * REACH));
    renderFormAt(canvas, float(fx) + float(w) * 0.5f, float(fy + h - 2), scale, fx + 2, fy + 2, fx + w - 3, fy + h - 3,
                 form);
}
