// The game's portrait faces: the six people of the creator's portrait strip, each painted
// 31 x 32 in nine expressions. Every frame of a person is the same painting (background,
// bust, head, hair) with only the features, the skin's tint and a flash changed, so a new
// expression reads as the same face changing and never as the picture jumping.
#include "game_pictures.h"

#include <cmath>

#include "noise.h"
#include "palettes.h"

namespace {

constexpr float CX = 15.5f;   // the head's axis: columns 0..30 mirror about it
constexpr float HEAD_Y = 13.5f, HEAD_RX = 8.3f, HEAD_RY = 10.6f;

enum class Headwear { None, Helmet, Hood };
enum class Beard { None, Full, Long };

struct Person {
    Ramp background, skin, hair, clothes, trim, iris;
    Headwear headwear = Headwear::None;
    Beard beard = Beard::None;
    bool longHair = false, female = false, old = false;
    uint32_t seed = 1;
};

Person person(int index, const ArtPalette& p) {
    Person s;
    switch (index) {
    case 0:   // Grimbart, the warrior: helmet, brown beard, red tunic under mail
        s = {p.red, p.skin, p.wood, p.red, p.grey, p.sky, Headwear::Helmet, Beard::Full, false, false, false, 3};
        break;
    case 1:   // Alwine, the mage: long golden hair, violet robe
        s = {p.violet, p.skin, p.gold, p.violet, p.sky, p.sky, Headwear::None, Beard::None, true, true, false, 10};
        break;
    case 2:   // Finno, the scout: green hood, brown fringe
        s = {p.wood, p.skin, p.wood, p.green, p.wood, p.wood, Headwear::Hood, Beard::None, false, false, false, 17};
        break;
    case 3:   // a red-haired fighter in steel
        s = {p.green, p.skin, p.red, p.grey, p.gold, p.green, Headwear::None, Beard::None, true, true, false, 24};
        break;
    case 4:   // an old wizard: violet hood, white beard
        s = {p.sky, p.skin, p.grey, p.violet, p.gold, p.sky, Headwear::Hood, Beard::Long, false, false, true, 31};
        break;
    default:  // a dark-haired priestess in white and gold; her hair the darkest greys of any palette
        s = {p.gold, p.skin, {p.grey.first, uint8_t(p.grey.count * 7 / 16)}, p.parchment, p.gold, p.wood, Headwear::None, Beard::None, true, true, false, 38};
        break;
    }
    return s;
}

// Where the head covers (x, y), with its normal; the jaw narrows toward the chin.
bool onHead(float x, float y, float& nx, float& ny) {
    ny = (y - HEAD_Y) / HEAD_RY;
    const float narrow = ny > 0 ? 1.0f - 0.32f * ny * ny : 1.0f;
    nx = (x - CX) / (HEAD_RX * narrow);
    return nx * nx + ny * ny <= 1.0f;
}

float light(float nx, float ny) {
    const float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
    return clamp01(0.25f + 0.55f * (-0.45f * nx - 0.35f * ny + 0.8f * nz));
}

// The half-width of the bust at row y: the neck, then the shoulders sloping out.
float bustHalf(float y) {
    if (y < 21) return 0;
    if (y < 25) return 3.6f;
    return std::min(15.5f, 6.0f + (y - 25) * 2.2f);
}

// How a frame differs from the resting face.
struct Expression {
    int eyes = 0;         // 0 open, 1 closed, 2 wide, 3 squinting, 4 half-shut, 5 squeezed
    int brows = 0;        // 0 level, 1 stern, 2 raised, 3 sad, 4 knotted
    int mouth = 0;        // 0 rest, 1 firm, 2 smile, 3 open, 4 frown, 5 grimace, 6 slack
    int tint = 0;         // 0 none, 1 unwell, 2 dead
    bool flash = false;   // the red of a blow
    bool asleep = false;
};

Expression expressionOf(int frame) {
    switch (frame) {
    case 0: return {1, 0, 0, 0, false, true};
    case 2: return {0, 1, 1, 0, false, false};
    case 3: return {3, 0, 2, 0, false, false};
    case 4: return {2, 2, 3, 0, false, false};
    case 5: return {4, 3, 4, 1, false, false};
    case 7: return {1, 0, 6, 2, false, false};
    case 8: return {5, 4, 5, 0, true, false};
    default: return {};
    }
}

class FacePainter {
public:
    FacePainter(Canvas& c, int ox, const Person& s, const Expression& e, const ArtPalette& p)
        : c_(c), ox_(ox), s_(s), e_(e), p_(p) {}

    void paint() {
        background();
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 31; ++x) backdrop_[y][x] = c_.get(ox_ + x, y);
        if (s_.longHair) hairBehind();
        bust();
        head();
        features();
        hairOnTop();
        if (s_.beard != Beard::None) beard();
        mouth();
        if (s_.headwear == Headwear::Helmet) helmet();
        if (s_.headwear == Headwear::Hood) hood();
        if (e_.tint == 2) deathPallor();
        if (e_.flash) redFlash();
        if (e_.asleep) sleepMark();
    }

private:
    Canvas& c_;
    int ox_;
    const Person& s_;
    const Expression& e_;
    const ArtPalette& p_;
    uint8_t backdrop_[32][31] = {};   // the background as painted, to find where it still shows

    void put(int x, int y, uint8_t v) {
        if (x >= 0 && x < 31 && y >= 0 && y < 32) c_.set(ox_ + x, y, v);
    }
    void shade(int x, int y, const Ramp& r, float level) { put(x, y, ditheredShade(r, level, ox_ + x, y)); }

    // The skin at a level, pale green when unwell.
    void skin(int x, int y, float level) {
        if (e_.tint == 1) {
            // A pale skin with a sparse green among it, lighter than the skin so it
            // reads as a tinge and not as a pattern.
            const bool green = bayer4(x, y) < 0.22f;
            if (green) shade(x, y, p_.green, level * 0.8f + 0.3f);
            else shade(x, y, s_.skin, level * 0.7f + 0.27f);
            return;
        }
        shade(x, y, s_.skin, level);
    }
    float skinLevel(int x, int y) const {
        float nx, ny;
        onHead(float(x) + 0.5f, float(y) + 0.5f, nx, ny);
        return light(nx, ny);
    }

    void background() {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 31; ++x) {
                const float dx = (float(x) - 11) / 24, dy = (float(y) - 9) / 26;
                const float n = fractalNoise(float(x) * 0.25f, float(y) * 0.25f, 2, s_.seed);
                shade(x, y, s_.background, 0.42f - std::sqrt(dx * dx + dy * dy) * 0.55f + (n - 0.5f) * 0.12f);
            }
    }

    void hairBehind() {
        for (int y = 4; y < 32; ++y)
            for (int x = 0; x < 31; ++x) {
                const float dx = std::fabs(float(x) + 0.5f - CX);
                const float half = y < 14 ? 9.5f : 10.5f - float(y - 14) * 0.12f;
                if (dx > half || (y > 24 && dx < 6)) continue;
                const float strand = 0.5f + 0.5f * std::sin(float(x) * 2.1f + valueNoise(float(x), float(y) * 0.3f, s_.seed) * 3);
                shade(x, y, s_.hair, 0.28f + 0.25f * strand - float(y) * 0.006f - (float(x) > CX ? 0.1f : 0));
            }
    }

    void bust() {
        for (int y = 20; y < 32; ++y) {
            const float half = bustHalf(float(y));
            for (int x = 0; x < 31; ++x) {
                const float dx = float(x) + 0.5f - CX;
                if (std::fabs(dx) > half) continue;
                if (y < 25) {   // the neck, in the head's shadow
                    skin(x, y, 0.32f - dx * 0.03f);
                    continue;
                }
                const float nx = dx / 15.5f;
                float level = 0.5f - 0.35f * nx - float(y - 25) * 0.02f;
                const bool collar = std::fabs(std::fabs(dx) - (4.0f + float(y - 25) * 0.8f)) < 0.9f;
                if (s_.headwear == Headwear::Helmet && std::fabs(dx) > 6.5f) {   // mail on the shoulders
                    const bool ring = ((x + (y & 1)) & 1) == 0;
                    shade(x, y, p_.grey, level * 0.8f + (ring ? 0.12f : -0.05f));
                } else if (collar) {
                    shade(x, y, s_.trim, level + 0.15f);
                } else {
                    shade(x, y, s_.clothes, level);
                }
            }
        }
    }

    void head() {
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 31; ++x) {
                float nx, ny;
                if (!onHead(float(x) + 0.5f, float(y) + 0.5f, nx, ny)) continue;
                float level = light(nx, ny);
                // Sockets under the brows, cheekbones, and the chin's shadow on the neck.
                if (y == 12 && (std::fabs(float(x) + 0.5f - 11.5f) < 2.2f || std::fabs(float(x) + 0.5f - 19.5f) < 2.2f))
                    level -= 0.12f;
                if (y >= 15 && y <= 16 && (x == 9 || x == 21)) level += 0.06f;
                if (s_.old && (y == 15 || y == 18) && (x == 10 || x == 20)) level -= 0.12f;
                skin(x, y, level);
            }
        // Ears at the sides, level with the eyes.
        for (int y = 12; y <= 16; ++y) {
            skin(6, y, 0.45f);
            skin(24, y, 0.22f);
        }
    }

    uint8_t dark() const { return e_.tint == 2 ? p_.grey.at(1) : s_.skin.at(1); }
    uint8_t lid() const { return e_.tint == 2 ? p_.grey.at(3) : s_.skin.at(3); }
    uint8_t browColour() const { return e_.tint == 2 ? p_.grey.at(4) : s_.hair.at(s_.old ? 11 : 3); }

    void eye(int cx, int side) {
        // cx: the middle column of a three-pixel eye; side -1 left, 1 right (seen by us)
        const uint8_t white = p_.grey.at(e_.tint == 1 ? 11 : 13);
        const uint8_t iris = s_.iris.at(e_.tint == 2 ? 3 : 6);
        switch (e_.eyes) {
        case 1:   // closed: a lash line curving down
            put(cx - 1, 13, lid());
            put(cx, 14, dark());
            put(cx + 1, 13, lid());
            if (e_.tint == 2) {   // sunken sockets
                put(cx - 1, 12, p_.grey.at(2));
                put(cx, 12, p_.grey.at(2));
                put(cx + 1, 12, p_.grey.at(2));
                put(cx, 13, p_.grey.at(3));
                put(cx - 1, 14, p_.grey.at(4));
                put(cx + 1, 14, p_.grey.at(4));
            }
            break;
        case 2:   // wide: white all round the iris
            put(cx - 1, 12, white);
            put(cx, 12, white);
            put(cx + 1, 12, white);
            put(cx - 1, 13, white);
            put(cx, 13, p_.grey.at(0));
            put(cx + 1, 13, white);
            put(cx - 1, 14, white);
            put(cx, 14, white);
            put(cx + 1, 14, white);
            put(cx - 1, 11, dark());
            put(cx, 11, dark());
            put(cx + 1, 11, dark());
            break;
        case 3:   // squinting with laughter: lower lids push up
            put(cx - 1, 13, dark());
            put(cx, 12, dark());
            put(cx + 1, 13, dark());
            put(cx, 13, iris);
            put(cx - 1, 14, s_.skin.at(12));
            put(cx + 1, 14, s_.skin.at(12));
            break;
        case 4:   // half-shut and ringed
            put(cx - 1, 12, lid());
            put(cx, 12, lid());
            put(cx + 1, 12, lid());
            put(cx - 1, 13, dark());
            put(cx, 13, iris);
            put(cx + 1, 13, dark());
            put(cx - 1, 14, p_.violet.at(2));
            put(cx, 14, p_.violet.at(3));
            put(cx + 1, 14, p_.violet.at(2));
            break;
        case 5: {   // squeezed shut in pain: a ">" and a "<" pointing at the nose
            const int outer = cx + side, apex = cx - side;
            put(outer, 12, dark());
            put(outer, 14, dark());
            put(cx, 13, dark());
            put(apex, 13, dark());
            break;
        }
        default:  // open
            put(cx - 1, 12, dark());
            put(cx, 12, dark());
            put(cx + 1, 12, dark());
            put(cx - side, 13, white);
            put(cx, 13, iris);
            put(cx + side, 13, p_.grey.at(0));
            break;
        }
    }

    void brow(int cx, int side) {
        const uint8_t b = browColour();
        // inner end toward the nose is cx - side
        int outer = 10, middle = 10, inner = 10;
        switch (e_.brows) {
        case 1: inner = 11; break;
        case 2: outer = 9; middle = 8; inner = 9; break;
        case 3: inner = 9; outer = 11; break;
        case 4: inner = 11; middle = 10; outer = 9; break;
        default: break;
        }
        if (e_.eyes == 2 && e_.brows == 0) outer = middle = inner = 9;
        put(cx + side, outer, b);
        put(cx, middle, b);
        put(cx - side, inner, b);
        if (e_.brows == 4) put(cx - 2 * side, 11, s_.skin.at(4));   // the knot between the brows
    }

    void features() {
        eye(11, -1);
        eye(19, 1);
        brow(11, -1);
        brow(19, 1);
        // The nose: lit ridge, shaded side, nostrils.
        const bool dead = e_.tint == 2;
        for (int y = 13; y <= 16; ++y) {
            skin(15, y, skinLevel(15, y) + 0.1f);
            skin(16, y, skinLevel(16, y) - 0.18f);
        }
        put(14, 17, dead ? p_.grey.at(3) : s_.skin.at(4));
        put(16, 17, dead ? p_.grey.at(2) : s_.skin.at(3));
        skin(15, 17, 0.55f);
    }

    void mouth() {
        const bool dead = e_.tint == 2;
        const uint8_t line = dead ? p_.grey.at(2) : s_.female ? p_.red.at(3) : s_.skin.at(2);
        const uint8_t lip = dead ? p_.grey.at(5) : s_.female ? p_.red.at(6) : s_.skin.at(7);
        const uint8_t teeth = p_.grey.at(13), inside = p_.grey.at(0);
        switch (e_.mouth) {
        case 1:   // firm: a straight, pressed line
            for (int x = 13; x <= 18; ++x) put(x, 20, line);
            break;
        case 2:   // smile with the teeth showing
            put(12, 19, line);
            put(19, 19, line);
            for (int x = 13; x <= 18; ++x) put(x, 20, x == 13 || x == 18 ? line : teeth);
            for (int x = 14; x <= 17; ++x) put(x, 21, line);
            put(15, 22, lip);
            put(16, 22, lip);
            break;
        case 3:   // open in surprise
            put(15, 19, line);
            put(16, 19, line);
            put(14, 20, line);
            put(15, 20, inside);
            put(16, 20, inside);
            put(17, 20, line);
            put(14, 21, line);
            put(15, 21, inside);
            put(16, 21, inside);
            put(17, 21, line);
            put(15, 22, line);
            put(16, 22, line);
            break;
        case 4:   // turned down, queasy
            put(13, 21, line);
            for (int x = 14; x <= 17; ++x) put(x, 20, line);
            put(18, 21, line);
            break;
        case 5:   // grimace: clenched teeth
            for (int x = 12; x <= 19; ++x) put(x, 19, line);
            for (int x = 12; x <= 19; ++x) put(x, 20, x == 12 || x == 19 ? line : (x & 1) ? teeth : p_.grey.at(10));
            for (int x = 12; x <= 19; ++x) put(x, 21, line);
            break;
        case 6:   // slack: a dark gap
            for (int x = 14; x <= 17; ++x) put(x, 20, line);
            put(15, 21, dead ? p_.grey.at(1) : line);
            put(16, 21, dead ? p_.grey.at(1) : line);
            break;
        default:  // at rest, the lower lip catching the light
            for (int x = 13; x <= 18; ++x) put(x, 20, line);
            for (int x = 14; x <= 17; ++x) put(x, 21, lip);
            break;
        }
    }

    void hairOnTop() {
        if (s_.headwear != Headwear::None) {
            if (s_.headwear == Headwear::Hood && !s_.old) {   // a fringe under the hood
                for (int x = 10; x <= 21; ++x) shade(x, 8 + ((x * 5) % 3 == 0), s_.hair, 0.45f - float(x - 10) * 0.02f);
            }
            return;
        }
        for (int y = 1; y < 16; ++y)
            for (int x = 0; x < 31; ++x) {
                float nx, ny;
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const bool head = onHead(px, py, nx, ny);
                // The hair is a cap over the head, a little larger, down to a fringe.
                const float hx = (px - CX) / (HEAD_RX + 1.2f), hy = (py - HEAD_Y + 0.5f) / (HEAD_RY + 1.2f);
                if (hx * hx + hy * hy > 1) continue;
                const float fringe = 7.0f + 1.6f * std::sin(px * 1.3f + float(s_.seed)) + (std::fabs(px - CX) > 6 ? 6 : 0);
                if (head && py > fringe) continue;
                if (!head && py > 15) continue;
                const float strand = 0.5f + 0.5f * std::sin(px * 1.9f + py * 0.4f + valueNoise(px, py * 0.5f, s_.seed + 9) * 3);
                shade(x, y, s_.hair, light(hx, hy) * 0.75f + 0.18f * strand + (s_.old ? 0.2f : 0));
            }
    }

    void beard() {
        const bool dead = e_.tint == 2;
        const Ramp& r = dead ? p_.grey : s_.hair;
        const float bottom = s_.beard == Beard::Long ? 30.0f : 26.0f;
        for (int y = 16; y < 32; ++y)
            for (int x = 0; x < 31; ++x) {
                float nx, ny;
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const bool head = onHead(px, py, nx, ny);
                const float dx = std::fabs(px - CX);
                const bool below = !head && py < bottom - dx * 0.5f && dx < 8.5f && py > 20;
                const bool jaw = head && (py > 18.5f || dx > 6.0f) && py > 16;
                if (!below && !jaw) continue;
                const float strand = 0.5f + 0.5f * std::sin(px * 2.3f + valueNoise(px, py * 0.3f, s_.seed + 3) * 4);
                shade(x, y, r, 0.3f + 0.3f * strand - (px - CX) * 0.02f + (s_.old ? 0.25f : 0));
            }
        // The moustache over the mouth; the mouth is painted over it afterwards.
        for (int x = 12; x <= 19; ++x) shade(x, 18, r, (s_.old ? 0.7f : 0.4f) - float(x - 12) * 0.03f);
        for (int x = 13; x <= 18; ++x) put(x, 19, r.at(s_.old ? 9 : 4));
    }

    void helmet() {
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 31; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const float hx = (px - CX) / 10.0f, hy = (py - 10.0f) / 10.0f;
                if (hx * hx + hy * hy > 1 || py > 10) continue;
                float level = light(hx * 0.9f, hy * 0.9f) + 0.1f;
                if (y >= 8) level = 0.55f - (px - CX) * 0.03f;   // the rim
                if (std::fabs(px - CX) < 1.0f && y < 8) level += 0.15f;   // the crest
                shade(x, y, p_.grey, level);
            }
        for (int y = 0; y < 11; ++y) put(15, y, p_.grey.at(y < 8 ? 14 : 11));
        // A nose guard.
        for (int y = 10; y <= 14; ++y) {
            shade(15, y, p_.grey, 0.75f);
            shade(16, y, p_.grey, 0.45f);
        }
        // Rivets along the rim.
        for (int x = 8; x <= 23; x += 3) put(x, 9, p_.grey.at(14));
    }

    void hood() {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 31; ++x) {
                const float px = float(x) + 0.5f, py = float(y) + 0.5f;
                const float hx = (px - CX) / 11.5f, hy = (py - 13.0f) / 13.5f;
                const bool inHood = hx * hx + hy * hy <= 1 || (py > 20 && std::fabs(px - CX) < 12.5f - (py - 20) * 0.1f);
                if (!inHood || py > 27.5f) continue;
                // The face opening: the head below the hood's brim, narrower than the head.
                const float fx = (px - CX) / 7.2f, fy = (py - 15.5f) / 9.0f;
                if (fx * fx + fy * fy < 1 && py > 7.5f) continue;
                if (s_.beard == Beard::Long && py > 21 && std::fabs(px - CX) < 8.5f) continue;
                float level = light(hx, hy) * 0.7f + 0.05f;
                const float fold = std::sin(px * 0.9f + py * 0.2f);
                level += 0.06f * fold;
                shade(x, y, s_.clothes, level);
            }
        // The hood's shadow on the forehead.
        for (int x = 9; x <= 22; ++x)
            for (int y = 8; y <= 9; ++y)
                if (c_.get(ox_ + x, y) >= s_.skin.first && c_.get(ox_ + x, y) < s_.skin.first + s_.skin.count)
                    put(x, y, s_.skin.at(y == 8 ? 2 : 4));
    }

    // Dead: every colour turns to a dim grey of its own brightness, the cheeks hollow.
    void deathPallor() {
        const Palette6& rgb = p_.rgb;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 31; ++x) {
                const uint8_t v = c_.get(ox_ + x, y);
                const bool grey = v >= p_.grey.first && v < p_.grey.first + p_.grey.count;
                if (grey && y >= 8 && y <= 22 && x >= 8 && x <= 23) continue;   // the features painted grey already
                const float lum = (0.3f * float(rgb[v * 3]) + 0.55f * float(rgb[v * 3 + 1]) + 0.15f * float(rgb[v * 3 + 2])) / 63;
                float nx, ny;
                const bool face = onHead(float(x) + 0.5f, float(y) + 0.5f, nx, ny);
                float level = face ? lum * 0.85f + 0.12f : lum * 0.7f;
                if (face && (y == 16 || y == 17) && (x == 9 || x == 10 || x == 20 || x == 21)) level -= 0.15f;
                shade(x, y, p_.grey, level);
            }
    }

    void redFlash() {
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 31; ++x) {
                const bool bg = c_.get(ox_ + x, y) == backdrop_[y][x];
                const bool rim = x == 0 || y == 0 || x == 30 || y == 31;
                if (rim) put(x, y, p_.red.at(9));
                else if (bg) shade(x, y, p_.red, 0.55f + 0.2f * (1 - float(y) / 25));
            }
        // A cut on the forehead.
        put(20, 7, p_.red.at(6));
        put(21, 8, p_.red.at(5));
        put(21, 9, p_.red.at(4));
    }

    void sleepMark() {
        static constexpr int Z[4][4] = {{1, 1, 1, 1}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 1, 1, 1}};
        const uint8_t ink = p_.grey.at(15);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if (Z[y][x]) put(25 + x, 1 + y, ink);
    }
};

} // namespace

void paintPortraitFaces(Canvas& sheet, int personIndex) {
    const Person s = person(personIndex, gamePalette());
    for (int frame = 0; frame < PORTRAIT_FRAMES; ++frame) {
        const Expression e = expressionOf(frame);
        FacePainter(sheet, PORTRAIT_FRAME_STEP * frame, s, e, gamePalette()).paint();
    }
}

void paintRestingFace(Canvas& canvas, int x, int personIndex, const ArtPalette& palette) {
    const Person s = person(personIndex, palette);
    const Expression e = expressionOf(PORTRAIT_RESTING_FRAME);
    FacePainter(canvas, x, s, e, palette).paint();
}
