// The sixteen spell icons of the portrait sheets, 20 x 16 each: every icon is the member's
// spell button, so each sits on a dark plate with a raised edge, the sign of its spell
// bright in the middle (missiles as balls of their element, heals as hearts, the cures
// as flasks, the others as the thing they act on). Icon 0, no spell, is the bare plate.
#include "game_pictures.h"

#include <cmath>

#include "palettes.h"
#include "shapes.h"
#include "surfaces.h"

namespace {

struct Icon {
    Canvas& c;
    int ox, oy;
    const ArtPalette& p;

    void put(int x, int y, uint8_t v) {
        if (x >= 0 && x < SPELL_ICON_W && y >= 0 && y < SPELL_ICON_H) c.set(ox + x, oy + y, v);
    }
    void shade(int x, int y, const Ramp& r, float level) { put(x, y, ditheredShade(r, level, ox + x, oy + y)); }
    // A lit ball of radius r at (cx, cy) in icon pixels.
    void ball(float cx, float cy, float r, const Ramp& ramp, float base = 0.55f) {
        litEllipse(c, float(ox) + cx, float(oy) + cy, r, r, ramp, base, 0.5f);
    }
    void glow(float cx, float cy, float r, const Ramp& ramp, float strength) {
        for (int y = 1; y < SPELL_ICON_H - 1; ++y)
            for (int x = 1; x < SPELL_ICON_W - 1; ++x) {
                const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) / r;
                if (d >= 1) continue;
                const float level = strength * (1 - d);
                if (level > bayer4(ox + x, oy + y) * 0.6f + 0.1f) shade(x, y, ramp, level * 0.6f);
            }
    }
    void poly(std::vector<Point> pts, const PixelPainter& paint) {
        for (Point& q : pts) {
            q.x += float(ox);
            q.y += float(oy);
        }
        fillPolygon(c, pts, paint);
    }
    PixelPainter gradient(const Ramp& r, float top, float bottom) {
        return [this, &r, top, bottom](int x, int y) {
            const float t = float(y - oy) / float(SPELL_ICON_H);
            return int(ditheredShade(r, top + (bottom - top) * t, x, y));
        };
    }
};

void plate(Icon& k) {
    const ArtPalette& p = k.p;
    for (int y = 0; y < SPELL_ICON_H; ++y)
        for (int x = 0; x < SPELL_ICON_W; ++x) k.shade(x, y, p.grey, 0.12f + 0.05f * (1 - float(y) / SPELL_ICON_H));
    for (int x = 0; x < SPELL_ICON_W; ++x) {
        k.put(x, 0, p.grey.at(6));
        k.put(x, SPELL_ICON_H - 1, p.grey.at(0));
    }
    for (int y = 0; y < SPELL_ICON_H; ++y) {
        k.put(0, y, p.grey.at(y == SPELL_ICON_H - 1 ? 0 : 6));
        k.put(SPELL_ICON_W - 1, y, p.grey.at(y == 0 ? 6 : 0));
    }
}

// A ball of an element with a tail of sparks behind it, flying to the right.
void missile(Icon& k, const Ramp& ramp, float size, int tail) {
    for (int i = 0; i < tail; ++i) {
        const float t = float(i) / float(tail);
        k.shade(3 + i, 8 + ((i * 7) % 3) - 1, ramp, 0.35f + 0.4f * t);
    }
    k.glow(12, 8, size + 3, ramp, 0.8f);
    k.ball(12, 8, size, ramp, 0.6f);
    k.put(11, 6, k.p.grey.at(15));
}

void heart(Icon& k, float cx, float cy, float s, float base) {
    const ArtPalette& p = k.p;
    const float x0 = float(k.ox) + cx, y0 = float(k.oy) + cy;
    litEllipse(k.c, x0 - 2.1f * s, y0 - 1.4f * s, 2.4f * s, 2.3f * s, p.red, base, 0.5f);
    litEllipse(k.c, x0 + 2.1f * s, y0 - 1.4f * s, 2.4f * s, 2.3f * s, p.red, base, 0.5f);
    fillPolygon(k.c, {{x0 - 4.4f * s, y0 - 1.0f * s}, {x0 + 4.4f * s, y0 - 1.0f * s}, {x0, y0 + 4.2f * s}},
                [&](int x, int y) { return int(ditheredShade(p.red, base - 0.15f * (float(y) - y0) / s * 0.3f, x, y)); });
    k.put(int(cx - 2.6f * s), int(cy - 2.2f * s), p.red.at(13));
}

void plus(Icon& k, int cx, int cy, int arm, uint8_t light, uint8_t dark) {
    for (int d = -arm; d <= arm; ++d) {
        k.put(cx + d, cy + 1, dark);
        k.put(cx + 1, cy + d, dark);
    }
    for (int d = -arm; d <= arm; ++d) {
        k.put(cx + d, cy, light);
        k.put(cx, cy + d, light);
    }
}

// A round flask with a neck and cork, its liquid in ramp.
void flask(Icon& k, const Ramp& liquid) {
    const ArtPalette& p = k.p;
    k.ball(10, 10, 4.6f, p.grey, 0.75f);
    k.ball(10, 10.5f, 3.6f, liquid, 0.6f);
    for (int y = 3; y <= 5; ++y) {
        k.put(9, y, p.grey.at(12));
        k.put(10, y, p.grey.at(9));
    }
    k.put(9, 2, p.wood.at(10));
    k.put(10, 2, p.wood.at(6));
    k.put(8, 8, p.grey.at(15));
}

void paintIcon(Icon& k, int spell) {
    const ArtPalette& p = k.p;
    plate(k);
    switch (spell) {
    case 1:   // poison ball: green, dripping
        missile(k, p.green, 3.6f, 6);
        k.put(11, 12, p.green.at(5));
        k.put(11, 13, p.green.at(3));
        k.put(14, 12, p.green.at(4));
        break;
    case 2:   // frost ball: pale blue with an ice star
        missile(k, p.sky, 3.8f, 6);
        for (int d = -2; d <= 2; ++d) {
            k.put(12 + d, 8, p.grey.at(15));
            k.put(12, 8 + d, p.grey.at(15));
        }
        k.put(10, 6, p.sky.at(14));
        k.put(14, 10, p.sky.at(14));
        k.put(14, 6, p.sky.at(14));
        k.put(10, 10, p.sky.at(14));
        break;
    case 3:   // fire ball
        missile(k, p.red, 4.2f, 7);
        k.ball(12.5f, 8, 2.0f, p.red, 0.95f);
        break;
    case 4:   // fire tail: a long comet of flame
        for (int x = 2; x < 14; ++x) {
            const float t = float(x - 2) / 12;
            const int half = int(0.5f + t * 3);
            for (int dy = -half; dy <= half; ++dy)
                k.shade(x, 8 + dy + (x < 8 ? (x & 1) : 0), p.red, 0.45f + 0.4f * t - 0.08f * float(std::abs(dy)));
        }
        k.ball(14.5f, 8, 3.0f, p.red, 0.85f);
        k.put(15, 7, p.red.at(15));
        break;
    case 5:   // light swarm: sparks of gold
        for (const auto& s : {Point{5, 5}, Point{10, 4}, Point{15, 6}, Point{7, 10}, Point{13, 11}, Point{10, 8}}) {
            const int x = int(s.x), y = int(s.y);
            k.put(x, y, p.gold.at(15));
            k.put(x - 1, y, p.gold.at(10));
            k.put(x + 1, y, p.gold.at(10));
            k.put(x, y - 1, p.gold.at(10));
            k.put(x, y + 1, p.gold.at(10));
        }
        break;
    case 6:   // hammer ball: an iron ball on a chain
        for (int i = 0; i < 5; ++i) k.put(3 + i, 3 + i / 2 + i % 2, p.grey.at(i & 1 ? 8 : 11));
        k.ball(12, 9, 4.8f, p.grey, 0.55f);
        for (const auto& s : {Point{12, 3}, Point{17, 9}, Point{12, 14}, Point{6, 9}}) k.put(int(s.x), int(s.y), p.grey.at(13));
        k.put(10, 7, p.grey.at(15));
        break;
    case 7:   // heal wounds: a heart
        heart(k, 10, 8, 1.0f, 0.6f);
        break;
    case 8:   // heal injuries: a heart with a cross of light
        heart(k, 9, 8, 1.1f, 0.6f);
        plus(k, 15, 4, 2, p.grey.at(15), p.red.at(2));
        break;
    case 9:   // revive: a golden ankh
        for (int y = 6; y <= 14; ++y) {
            k.put(9, y, p.gold.at(13));
            k.put(10, y, p.gold.at(8));
        }
        for (int x = 5; x <= 14; ++x) {
            k.put(x, 6, p.gold.at(13));
            k.put(x, 7, p.gold.at(7));
        }
        for (int a = 0; a < 16; ++a) {
            const float t = float(a) / 16 * 6.2832f;
            k.put(int(9.6f + 2.4f * std::cos(t)), int(3.2f + 2.6f * std::sin(t)), p.gold.at(std::sin(t) < 0 ? 14 : 9));
        }
        break;
    case 10:   // teleport: a violet swirl
        for (int a = 0; a < 60; ++a) {
            const float t = float(a) / 60 * 3 * 6.2832f, r = 0.5f + float(a) / 60 * 6.5f;
            k.put(int(10 + r * std::cos(t)), int(8 + r * 0.8f * std::sin(t)), p.violet.at(3 + a * 6 / 60 + 0));
        }
        k.put(10, 8, p.grey.at(15));
        break;
    case 11:   // cure disease: a flask of green with a white cross
        flask(k, p.green);
        plus(k, 16, 4, 2, p.grey.at(15), p.green.at(1));
        break;
    case 12:   // move door: a door with a bar and a double arrow
        for (int y = 3; y <= 13; ++y)
            for (int x = 6; x <= 13; ++x) {
                const bool arch = y < 5 && (x == 6 || x == 13);
                if (arch) continue;
                k.shade(x, y, p.wood, (x == 9 || x == 10 ? 0.3f : 0.6f) - 0.04f * float(x - 6));
            }
        for (int x = 6; x <= 13; ++x) k.put(x, 7, p.grey.at(9));
        k.put(12, 9, p.gold.at(14));
        for (int d = 0; d < 3; ++d) {
            k.put(2 + d, 8 - d, p.gold.at(14));
            k.put(2 + d, 8 + d, p.gold.at(14));
            k.put(17 - d, 8 - d, p.gold.at(14));
            k.put(17 - d, 8 + d, p.gold.at(14));
        }
        break;
    case 13:   // magic sight: an eye
        for (int x = 3; x <= 16; ++x) {
            const float t = (float(x) - 9.5f) / 7;
            const int half = int(3.5f * (1 - t * t) + 0.5f);
            for (int dy = -half; dy <= half; ++dy) k.put(x, 8 + dy, p.grey.at(std::abs(dy) == half ? 2 : 14));
        }
        k.ball(9.8f, 8.2f, 2.8f, p.sky, 0.6f);
        k.put(9, 8, p.grey.at(0));
        k.put(10, 8, p.grey.at(0));
        k.put(9, 7, p.grey.at(15));
        for (int d = 0; d < 3; ++d) {   // rays of sight
            k.put(5 + 4 * d, 2, p.violet.at(7));
            k.put(5 + 4 * d, 14, p.violet.at(7));
        }
        break;
    case 14:   // detoxify: a blue flask with a green drop struck through
        flask(k, p.sky);
        k.put(16, 3, p.green.at(6));
        k.put(15, 4, p.green.at(6));
        k.put(16, 4, p.green.at(7));
        k.put(17, 4, p.green.at(5));
        k.put(16, 5, p.green.at(4));
        for (int d = 0; d < 5; ++d) k.put(14 + d, 2 + d, p.red.at(10));
        break;
    case 15:   // food: a loaf of bread and an apple
        litEllipse(k.c, float(k.ox) + 8, float(k.oy) + 9, 6, 3.5f, p.gold, 0.5f, 0.5f);
        for (int i = 0; i < 3; ++i) k.put(6 + 3 * i, 7, p.gold.at(4));
        k.ball(15, 10, 2.8f, p.red, 0.6f);
        k.put(15, 6, p.wood.at(5));
        k.put(16, 6, p.green.at(5));
        break;
    default:   // no spell: the bare plate with a faint dent
        for (int x = 6; x <= 13; ++x) k.put(x, 8, p.grey.at(1));
        for (int x = 7; x <= 12; ++x) k.put(x, 9, p.grey.at(4));
        break;
    }
}

} // namespace

void paintSpellIcons(Canvas& sheet) {
    const ArtPalette& p = gamePalette();
    for (int s = 0; s < SPELL_ICON_COUNT; ++s) {
        Icon k{sheet, SPELL_ICON_W * s, SPELL_ICON_ROW, p};
        paintIcon(k, s);
    }
}

Canvas paintPortraitSheet(int person) {
    Canvas c;
    paintPortraitFaces(c, person);
    paintSpellIcons(c);
    return c;
}
