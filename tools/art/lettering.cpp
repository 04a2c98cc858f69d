// Lettering: each text is first set as a one-bit mask at its size (the large sizes
// smoothed by a 2x edge-directed scaling, so diagonals do not stair-step), then shadow,
// contour and fill are painted from the mask.
#include "lettering.h"

#include <vector>

#include "glyphs.h"

namespace {

struct Mask {
    int w = 0, h = 0;
    std::vector<uint8_t> bits;   // 1 set, 2 set and a square corner the smoothing keeps
    Mask(int width, int height) : w(width), h(height), bits(size_t(width) * size_t(height), 0) {}
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && bits[size_t(y * w + x)]; }
    bool hard(int x, int y) const { return at(x, y) && bits[size_t(y * w + x)] == 2; }
    void set(int x, int y, bool square = false) {
        if (x >= 0 && y >= 0 && x < w && y < h) bits[size_t(y * w + x)] = square ? 2 : 1;
    }
};

// Edge-directed doubling: it rounds a convex corner by one sub-pixel and fills a concave
// one. Square corners stay whole, and two strokes that met only at a corner pixel (the
// crossings of X, K, M, W) are joined, or the contour would run through the joint.
Mask scale2x(const Mask& m) {
    Mask out(m.w * 2, m.h * 2);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (m.hard(x, y)) {
                for (int k = 0; k < 4; ++k) out.set(2 * x + k % 2, 2 * y + k / 2, true);
                continue;
            }
            const bool p = m.at(x, y), a = m.at(x, y - 1), b = m.at(x + 1, y), c = m.at(x - 1, y), d = m.at(x, y + 1);
            const bool e0 = (c == a && c != d && a != b) ? a : p;
            const bool e1 = (a == b && a != c && b != d) ? b : p;
            const bool e2 = (d == c && d != b && c != a) ? c : p;
            const bool e3 = (b == d && b != a && d != c) ? d : p;
            if (e0) out.set(2 * x, 2 * y);
            if (e1) out.set(2 * x + 1, 2 * y);
            if (e2) out.set(2 * x, 2 * y + 1);
            if (e3) out.set(2 * x + 1, 2 * y + 1);
        }
    for (int y = 0; y + 1 < out.h; ++y)
        for (int x = 0; x + 1 < out.w; ++x) {
            const bool p = out.at(x, y), b = out.at(x + 1, y), d = out.at(x, y + 1), e = out.at(x + 1, y + 1);
            if (p && e && !b && !d) {
                out.set(x + 1, y);
                out.set(x, y + 1);
            } else if (b && d && !p && !e) {
                out.set(x, y);
                out.set(x + 1, y + 1);
            }
        }
    return out;
}

char32_t foldToCapital(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c == U'ä') return U'Ä';
    if (c == U'ö') return U'Ö';
    if (c == U'ü') return U'Ü';
    return c;
}

int scaleSteps(LetterSize size) {
    switch (size) {
    case LetterSize::Large: return 1;
    case LetterSize::Huge: return 2;
    case LetterSize::Giant: return 3;
    default: return 0;
    }
}
int unit(LetterSize size) { return 1 << scaleSteps(size); }
int advance(LetterSize size) { return size == LetterSize::Bold ? 7 : 6 * unit(size); }
int blankAdvance(LetterSize size) { return size == LetterSize::Bold ? 4 : size == LetterSize::Small ? 4 : 3 * unit(size); }

// One glyph's mask at the given size, its cell starting GLYPH_ACCENT_ROWS rows down (at
// that size's scale), where umlauts have their dots.
Mask glyphMask(char32_t code, LetterSize size) {
    uint8_t rows[GLYPH_ROWS];
    Mask m(GLYPH_COLUMNS + 1, GLYPH_ACCENT_ROWS + GLYPH_ROWS);
    if (!glyphRows(code, rows, size == LetterSize::Bold)) return m;
    const int columns = size == LetterSize::Bold ? GLYPH_COLUMNS + 1 : GLYPH_COLUMNS;
    const auto on = [&](int r, int c) { return r >= 0 && r < GLYPH_ROWS && c >= 0 && c < columns && (rows[r] & (1 << c)); };
    for (int r = 0; r < GLYPH_ROWS; ++r)
        for (int c = 0; c < columns; ++c)
            if (on(r, c)) {
                // A corner the drawing makes square (a stroke turning, with nothing beyond
                // it either way) is drawn square: rounded, a D's left side reads as an O's.
                // A 2 x 2 dot stays round.
                const bool across = on(r, c - 1) != on(r, c + 1), along = on(r - 1, c) != on(r + 1, c);
                const int dc = on(r, c + 1) ? 1 : -1, dr = on(r + 1, c) ? 1 : -1;
                m.set(c, GLYPH_ACCENT_ROWS + r, across && along && !on(r + dr, c + dc));
            }
    if (umlautBase(code)) {
        // Bold's two-column dots sit at the outer columns of its six, clear of each other.
        const int left = size == LetterSize::Bold ? 0 : 1, right = size == LetterSize::Bold ? 4 : 3;
        const int width = size == LetterSize::Bold ? 2 : 1;
        for (int k = 0; k < width; ++k) {
            m.set(left + k, 0);
            m.set(right + k, 0);
        }
    }
    for (int i = 0; i < scaleSteps(size); ++i) m = scale2x(m);
    return m;
}

int accentHeight(LetterSize size) { return GLYPH_ACCENT_ROWS * unit(size); }

} // namespace

int textHeight(LetterSize size) { return GLYPH_ROWS * unit(size); }

int textWidth(const std::string& text, LetterSize size) {
    int w = 0;
    for (char32_t c : decodeUtf8(text)) w += c == U' ' ? blankAdvance(size) : advance(size);
    return w > 0 ? w - (advance(size) - (size == LetterSize::Bold ? 6 : GLYPH_COLUMNS * unit(size))) : 0;
}

namespace {
LetteringObserver letteringObserver = nullptr;
}  // namespace

void observeLettering(LetteringObserver observer) { letteringObserver = observer; }

void drawLettering(Canvas& canvas, int x, int y, const std::string& text, const LetterStyle& style) {
    if (letteringObserver) letteringObserver(text);
    const int pad = 2 + style.shadowOffset;
    const int top = pad + accentHeight(style.size);   // the cell's first row in the mask
    Mask mask(textWidth(text, style.size) + 2 * pad, textHeight(style.size) + pad + top);
    int penX = pad;
    for (char32_t c : decodeUtf8(text)) {
        c = foldToCapital(c);
        if (c == U' ') {
            penX += blankAdvance(style.size);
            continue;
        }
        const Mask g = glyphMask(c, style.size);
        for (int gy = 0; gy < g.h; ++gy)
            for (int gx = 0; gx < g.w; ++gx)
                if (g.at(gx, gy)) mask.set(penX + gx, pad + gy);
        penX += advance(style.size);
    }
    const int ox = x - pad, oy = y - top;
    const float height = float(textHeight(style.size) - 1);
    for (int my = 0; my < mask.h; ++my)
        for (int mx = 0; mx < mask.w; ++mx) {
            const int px = ox + mx, py = oy + my;
            if (mask.at(mx, my)) {
                const float t = float(my - top) / (height > 0 ? height : 1);
                canvas.set(px, py, style.fill ? ditheredShade(*style.fill, style.fillTop + (style.fillBottom - style.fillTop) * t, px, py)
                                              : style.colour);
                continue;
            }
            const bool near = mask.at(mx - 1, my) || mask.at(mx + 1, my) || mask.at(mx, my - 1) || mask.at(mx, my + 1);
            if (style.outline >= 0 && near) {
                canvas.set(px, py, uint8_t(style.outline));
            } else if (style.shadow >= 0) {
                const int s = style.shadowOffset;
                const bool shadowed = mask.at(mx - s, my - s) ||
                                      (style.outline >= 0 && (mask.at(mx - s - 1, my - s) || mask.at(mx - s, my - s - 1)));
                if (shadowed) canvas.set(px, py, uint8_t(style.shadow));
            }
        }
}

void drawLetteringCentred(Canvas& canvas, int x0, int x1, int y, const std::string& text, const LetterStyle& style) {
    drawLettering(canvas, x0 + (x1 - x0 + 1 - textWidth(text, style.size)) / 2, y, text, style);
}
