// Scanline fills with per-pixel painters; the lit shapes derive a surface normal from
// the pixel's place in the shape and light it from the upper left, as painted sprites of
// the period were shaded.
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace {

// Light from the upper left and somewhat toward the viewer.
constexpr float LIGHT_X = -0.55f, LIGHT_Y = -0.6f, LIGHT_Z = 0.58f;

// Takes the x and y of a unit normal and rebuilds z as the side facing the viewer. The light
// vector's length is almost 1, so the result is close to a cosine: a normal of (0, 0) gives 0.58.
// The max keeps the square root from a negative when nx and ny together are longer than 1.
float lambert(float nx, float ny) {
    const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
    return nx * LIGHT_X + ny * LIGHT_Y + nz * LIGHT_Z;   // -1 .. 1
}

} // namespace

// The colour is captured by value, so the painter can outlive this call. It never returns a
// negative, so it leaves no pixel out.
PixelPainter solid(uint8_t colour) {
    return [colour](int, int) { return int(colour); };
}

void fillEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, const PixelPainter& paint) {
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            // Tests the pixel's centre: with cx 5 and rx 2, column 3 gives -0.75 and can be
            // inside, column 7 gives 1.25 and is not.
            const float dx = (float(x) + 0.5f - cx) / rx, dy = (float(y) + 0.5f - cy) / ry;
            // The canvas test comes before paint, so painters only see coordinates on the canvas.
            if (dx * dx + dy * dy > 1 || !canvas.inside(x, y)) continue;
            const int v = paint(x, y);
            if (v >= 0) canvas.set(x, y, uint8_t(v));
        }
}

void fillPolygon(Canvas& canvas, const std::vector<Point>& points, const PixelPainter& paint) {
    if (points.size() < 3) return;
    float minY = points[0].y, maxY = points[0].y;
    for (const Point& p : points) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    std::vector<float> crossings;
    for (int y = std::max(0, int(std::floor(minY))); y <= std::min(canvas.height - 1, int(std::ceil(maxY))); ++y) {
        const float sy = float(y) + 0.5f;
        crossings.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            // Half-open test: a vertex lying exactly on sy counts once where the outline passes
            // through it, which keeps the crossings paired. Horizontal edges never match, so the
            // division below cannot be by zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(crossings.begin(), crossings.end());
        // Even-odd filling: the spans between crossings 0 and 1, 2 and 3 and so on are inside.
        // Crossings at 2.0 and 5.0 fill columns 2 to 4, those whose centres lie between them.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            for (int x = int(std::ceil(crossings[i] - 0.5f)); x <= int(std::floor(crossings[i + 1] - 0.5f)); ++x) {
                if (!canvas.inside(x, y)) continue;
                const int v = paint(x, y);
                if (v >= 0) canvas.set(x, y, uint8_t(v));
            }
    }
}

void drawLine(Canvas& canvas, int x0, int y0, int x1, int y1, uint8_t colour) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        canvas.set(x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        // Taken once, before either step, so both tests judge the same error and one pass can move
        // diagonally. From (0, 0) to (3, 1) the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void litEllipse(Canvas& canvas, float cx, float cy, float rx, float ry, const Ramp& ramp, float base,
                float contrast) {
    fillEllipse(canvas, cx, cy, rx, ry, [&](int x, int y) {
        const float nx = (float(x) + 0.5f - cx) / rx, ny = (float(y) + 0.5f - cy) / ry;
        // The 0.95 keeps the normal from lying quite flat at the rim, where z is still about 0.31.
        return int(ditheredShade(ramp, base + contrast * lambert(nx * 0.95f, ny * 0.95f), x, y));
    });
}

void litCapsule(Canvas& canvas, float x0, float y0, float x1, float y1, float r0, float r1, const Ramp& ramp,
                float base, float contrast) {
    const float minX = std::min(x0 - r0, x1 - r1), maxX = std::max(x0 + r0, x1 + r1);
    const float minY = std::min(y0 - r0, y1 - r1), maxY = std::max(y0 + r0, y1 + r1);
    // The floor avoids dividing by zero when both ends coincide; t is then 0 and the shape is a
    // disc of radius r0.
    const float ax = x1 - x0, ay = y1 - y0, len2 = std::max(1e-4f, ax * ax + ay * ay);
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y)
        for (int x = int(std::floor(minX)); x <= int(std::ceil(maxX)); ++x) {
            const float px = float(x) + 0.5f - x0, py = float(y) + 0.5f - y0;
            // Nearest place on the axis, 0 at the first end and 1 at the second; the clamp is what
            // rounds the ends.
            const float t = std::clamp((px * ax + py * ay) / len2, 0.0f, 1.0f);
            const float r = r0 + (r1 - r0) * t;
            const float ox = px - ax * t, oy = py - ay * t;
            const float d2 = ox * ox + oy * oy;
            if (d2 > r * r || !canvas.inside(x, y)) continue;
            const float nx = ox / std::max(r, 0.5f), ny = oy / std::max(r, 0.5f);
            canvas.set(x, y, ditheredShade(ramp, base + contrast * lambert(nx * 0.95f, ny * 0.95f), x, y));
        }
}

void litPolygon(Canvas& canvas, const std::vector<Point>& points, const Ramp& ramp, float top, float bottom) {
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Point& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const float w = std::max(1.0f, maxX - minX), h = std::max(1.0f, maxY - minY);
    fillPolygon(canvas, points, [&](int x, int y) {
        const float ty = (float(y) - minY) / h, tx = (float(x) - minX) / w;
        // Adds 0.12 at the left edge, nothing in the middle and takes off 0.12 at the right.
        const float side = 0.12f * std::cos(tx * 3.14159f);   // lit left, shaded right
        return int(ditheredShade(ramp, top + (bottom - top) * ty + side, x, y));
    });
}

void outlineSprite(Canvas& canvas, uint8_t colour) {
    // Neighbours are read from this copy; otherwise freshly set contour pixels would count as
    // sprite and the outline would spread right and down.
    Canvas source = canvas;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            if (source.get(x, y) != 0) continue;
            const bool edge = (x > 0 && source.get(x - 1, y)) || (x + 1 < canvas.width && source.get(x + 1, y)) ||
                              (y > 0 && source.get(x, y - 1)) || (y + 1 < canvas.height && source.get(x, y + 1));
            if (edge) canvas.set(x, y, colour);
        }
}
