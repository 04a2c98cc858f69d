// The things standing in the corridor or hanging on its walls, painted where the view
// shows them: the chest, the scene objects of the cell ahead (a guardian statue, an
// altar) and the big wall pictures, projected onto the front and side faces of the
// corridor as the wall kits see them, then cut out at the places the game draws them.
#include <algorithm>
#include <cmath>

#include "noise.h"
#include "palettes.h"
#include "sprite_forms.h"
#include "view_sprites.h"

namespace {

const ArtPalette& P() { return gamePalette(); }

// The corridor's perspective: a cell is one unit wide, the eye 0.49 above the floor;
// screen x and y of a point X across and Y up at depth d cells ahead.
constexpr float VIEW_MIDDLE_X = 119.5f, HORIZON_Y = 39.8f, FOCAL = 195.3f, DEPTH_SHIFT = 0.526f, EYE = 0.4936f;
float screenScale(float d) { return FOCAL / (d + DEPTH_SHIFT); }
float screenY(float Y, float d) { return HORIZON_Y + (EYE - Y) * screenScale(d); }

// The places of the game's view: objects ahead (sprites 0..2 at one, two and three
// cells), and the wall pictures' front faces (d = 1, 2, 3) and left side faces; the right
// side faces are the left ones mirrored.
struct Place {
    int x, y;
};
constexpr Place OBJECT_PLACES[3] = {{100, 19}, {105, 22}, {111, 26}};
constexpr Place CHEST_PLACES[3] = {{104, 19}, {105, 22}, {111, 26}};
constexpr Place FRONT_PLACES[3] = {{90, 28}, {100, 31}, {110, 35}};
constexpr Place LEFT_SIDE_PLACES[3] = {{61, 25}, {84, 30}, {96, 37}};
constexpr Place RIGHT_SIDE_PLACES[3] = {{163, 25}, {148, 30}, {140, 37}};
constexpr float PICTURE_BOTTOM = 0.17f;   // wall pictures end this high above the floor

// A wall picture in its own square: u across, v down, both 0..1; 0 leaves the wall.
using WallPainting = uint8_t (*)(float u, float v, int x, int y);

uint8_t tapestry(float u, float v, int x, int y) {
    if (v < 0.06f) return ditheredShade(P().gold, 0.7f - 8 * std::abs(v - 0.03f), x, y);   // the rod
    if (u < 0.06f || u > 0.94f) return 0;
    const float fringe = 0.9f + 0.05f * std::abs(std::sin(u * 40));
    if (v > fringe) return 0;
    const float fold = 0.12f * std::sin(u * 19);
    if (v > fringe - 0.05f || u < 0.13f || u > 0.87f) return ditheredShade(P().gold, 0.55f + fold, x, y);
    // The emblem: a golden eye in a sun of rays, on deep red.
    const float du = (u - 0.5f) / 0.36f, dv = (v - 0.45f) / 0.3f, r = std::sqrt(du * du + dv * dv);
    const float a = std::atan2(dv, du);
    if (r < 0.32f && std::abs(dv) < 0.55f * std::sqrt(std::max(0.0f, 1 - du * du * 9)))
        return r < 0.13f ? P().grey.at(1) : ditheredShade(P().parchment, 0.8f, x, y);
    if (r < 0.4f && r > 0.34f) return ditheredShade(P().gold, 0.75f, x, y);
    if (r < 0.85f && r > 0.45f && std::pow(std::abs(std::cos(a * 6)), 8.0f) > 0.4f)
        return ditheredShade(P().gold, 0.6f + fold, x, y);
    return ditheredShade(P().red, 0.3f + fold + 0.08f * (hashNoise(x, y, 3) - 0.5f), x, y);
}

uint8_t stoneMask(float u, float v, int x, int y) {
    const float du = (u - 0.5f) * 2, dv = (v - 0.5f) * 2, r = std::sqrt(du * du + dv * dv);
    if (r > 0.98f) return 0;
    if (r > 0.86f) return ditheredShade(P().gold, 0.45f + 0.3f * (-du - dv) * 0.5f, x, y);   // bronze rim
    float level = 0.5f - 0.25f * dv + 0.15f * (fractalNoise(u * 14, v * 14, 2, 8) - 0.5f);
    // A horned face: brow, eye holes glowing, nose ridge, a snarling mouth.
    for (float s : {-1.0f, 1.0f}) {
        const float ex = du - s * 0.3f, ey = dv + 0.12f;
        if (ex * ex + ey * ey * 2.5f < 0.025f) return ditheredShade(P().red, 0.75f, x, y);
        if (ex * ex + ey * ey * 2.5f < 0.06f) return P().grey.at(1);
        if (std::abs(dv + 0.35f + s * du * 0.2f) < 0.06f && std::abs(du - s * 0.3f) < 0.25f) level += 0.25f;
    }
    if (std::abs(du) < 0.07f && dv > -0.2f && dv < 0.2f) level += 0.2f;
    if (std::abs(dv - 0.45f) < 0.08f && std::abs(du) < 0.4f)
        return std::fmod(std::abs(du) * 10, 1.0f) < 0.4f ? ditheredShade(P().parchment, 0.7f, x, y) : P().grey.at(1);
    return ditheredShade(P().grey, level, x, y);
}

uint8_t shieldTrophy(float u, float v, int x, int y) {
    const float du = (u - 0.5f) * 2, dv = (v - 0.45f) * 2;
    // Two crossed swords behind a shield with a white tower on blue.
    for (float s : {-1.0f, 1.0f}) {
        const float along = (du * s + dv) * 0.7071f, across = (du * s - dv) * 0.7071f;
        if (std::abs(across) < 0.05f && along > -1.05f && along < 1.15f)
            return along < -0.8f ? ditheredShade(P().gold, 0.6f, x, y) : ditheredShade(P().grey, 0.7f + across * 3, x, y);
    }
    const float half = 0.62f * std::sqrt(std::max(0.0f, 1 - std::max(0.0f, dv - 0.1f) / 0.95f));
    if (dv > -0.7f && dv < 1.0f && std::abs(du) < half) {
        if (std::abs(du) > half - 0.09f || dv < -0.6f) return ditheredShade(P().grey, 0.55f - du * 0.2f, x, y);
        if (std::abs(du) < 0.2f && dv > -0.35f && dv < 0.55f) return ditheredShade(P().parchment, 0.75f, x, y);
        return ditheredShade(P().sky, 0.35f - dv * 0.1f, x, y);
    }
    return 0;
}

uint8_t runeStone(float u, float v, int x, int y) {
    const float du = (u - 0.5f) * 2;
    if (std::abs(du) > 0.8f - 0.2f * v * v || v > 0.98f) return 0;
    const float n = fractalNoise(u * 10, v * 10, 3, 21);
    const bool rune = std::abs(std::sin(u * 25 + std::floor(v * 5) * 1.7f)) < 0.18f && std::fmod(v * 5, 1.0f) > 0.2f &&
                      std::fmod(v * 5, 1.0f) < 0.8f && std::abs(du) < 0.5f;
    if (rune) return ditheredShade(P().sky, 0.85f, x, y);
    return ditheredShade(P().grey, 0.35f + 0.3f * (n - 0.5f) - du * 0.15f, x, y);
}

// Paints `art` onto the front face at depth d (its top-left corner at the place), or onto
// the left side face of its cell (top-left at the near top corner, its far edge where the
// mirrored right place begins).
void paintFront(Canvas& c, const Place& p, float d, WallPainting art) {
    const float x0 = float(p.x), x1 = 2 * VIEW_MIDDLE_X + 1 - float(p.x);
    const float top = float(p.y), bottom = screenY(PICTURE_BOTTOM, d);
    for (int y = p.y; y < int(bottom); ++y)
        for (int x = p.x; x < int(x1); ++x) {
            const uint8_t v = art((float(x) + 0.5f - x0) / (x1 - x0), (float(y) + 0.5f - top) / (bottom - top), x, y);
            if (v) c.set(x, y, v);
        }
}

void paintLeftSide(Canvas& c, const Place& p, const Place& mirrored, WallPainting art) {
    const auto depthAt = [](float sx) { return 0.5f * FOCAL / (VIEW_MIDDLE_X - sx) - DEPTH_SHIFT; };
    const int lastX = int(2 * VIEW_MIDDLE_X) - mirrored.x;
    const float d0 = depthAt(float(p.x)), d1 = depthAt(float(lastX) + 1);
    const float topY = EYE + (HORIZON_Y - float(p.y)) / screenScale(d0);
    for (int x = p.x; x <= lastX; ++x) {
        const float dd = depthAt(float(x) + 0.5f), u = (dd - d0) / (d1 - d0);
        const float top = screenY(topY, dd), bottom = screenY(PICTURE_BOTTOM, dd);
        for (int y = p.y; y < int(bottom) + 1; ++y) {
            const float v = (float(y) + 0.5f - top) / (bottom - top);
            if (v < 0 || v >= 1) continue;
            const uint8_t colour = art(u, v, x, y);
            if (colour) c.set(x, y, colour);
        }
    }
}

Canvas mirrored(const Canvas& c) {
    Canvas m;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < int(2 * VIEW_MIDDLE_X) + 1; ++x) m.set(int(2 * VIEW_MIDDLE_X) - x, y, c.get(x, y));
    return m;
}

// Sprites 0..8 of one wall picture: front near, middle, far; side faces near left,
// near right, middle left, middle right, far left, far right.
void addWallPicture(std::vector<Sprite>& sprites, WallPainting art) {
    for (int k = 0; k < 3; ++k) {
        Canvas c;
        paintFront(c, FRONT_PLACES[k], float(k + 1), art);
        sprites.push_back(cutSprite(c, FRONT_PLACES[k].x, FRONT_PLACES[k].y));
    }
    for (int k = 0; k < 3; ++k) {
        Canvas left;
        paintLeftSide(left, LEFT_SIDE_PLACES[k], RIGHT_SIDE_PLACES[k], art);
        // Both faces as wide as the picture's columns, so the pair mirrors exactly.
        const int width = int(2 * VIEW_MIDDLE_X) + 1 - LEFT_SIDE_PLACES[k].x - RIGHT_SIDE_PLACES[k].x;
        sprites.push_back(cutSprite(left, LEFT_SIDE_PLACES[k].x, LEFT_SIDE_PLACES[k].y, width));
        sprites.push_back(cutSprite(mirrored(left), RIGHT_SIDE_PLACES[k].x, RIGHT_SIDE_PLACES[k].y, width));
    }
}

// A standing thing ahead, drawn at the cell's middle (one, two, three cells ahead).
std::vector<Sprite> standingSprites(const Place (&places)[3], float height, void (*build)(Form&)) {
    std::vector<Sprite> sprites;
    for (int k = 0; k < 3; ++k) {
        const float d = float(k) + 1.5f;
        Form form;
        build(form);
        Canvas c;
        const float scale = height * screenScale(d);
        renderFormAt(c, VIEW_MIDDLE_X + 0.5f, screenY(0, d), scale, places[k].x + 1, places[k].y + 1,
                     int(2 * VIEW_MIDDLE_X) - places[k].x - 1, 119, form);
        sprites.push_back(cutSprite(c, places[k].x, places[k].y));
    }
    return sprites;
}

void buildChest(Form& f) {
    const int wood = f.material({P().wood, 0.45f, 0.5f, FormTexture::Bone, 0, false});
    const int lid = f.material({P().wood, 0.58f, 0.5f, FormTexture::Bone, 0, false});
    const int iron = f.material({P().grey, 0.4f, 0.5f, FormTexture::Metal, 0.8f, false});
    const int gold = f.material({P().gold, 0.65f, 0.5f, FormTexture::Smooth, 0.8f, false});
    f.shape({{-0.5f, 0.55f}, {0.5f, 0.55f}, {0.5f, 1.0f}, {-0.5f, 1.0f}}, 0, wood, 0.3f);
    f.shape({{-0.46f, 0.42f}, {0.46f, 0.42f}, {0.5f, 0.55f}, {-0.5f, 0.55f}}, 0.02f, lid, 0.3f);
    f.ball(0, 0.42f, 0.46f, 0.17f, -0.1f, lid);
    for (float x : {-0.32f, 0.32f}) {
        f.shape({{x - 0.06f, 0.3f}, {x + 0.06f, 0.3f}, {x + 0.06f, 1.0f}, {x - 0.06f, 1.0f}}, 0.22f, iron, 0.4f);
    }
    f.limb(-0.5f, 0.56f, 0.5f, 0.56f, 0.025f, 0.025f, 0.24f, iron);
    f.shape({{-0.09f, 0.5f}, {0.09f, 0.5f}, {0.09f, 0.7f}, {-0.09f, 0.7f}}, 0.28f, gold, 0.3f);
    f.ball(0, 0.62f, 0.025f, 0.035f, 0.34f, f.material({P().grey, 0.05f, 0.1f, FormTexture::Smooth, 0, false}));
}

void buildStatue(Form& f) {
    const int stone = f.material({P().grey, 0.5f, 0.6f, FormTexture::Rock, 0, false});
    const int plinth = f.material({P().grey, 0.38f, 0.5f, FormTexture::Rock, 0, false});
    const int eye = f.material({P().sky, 0.85f, 0.25f, FormTexture::Smooth, 0, true});
    f.shape({{-0.26f, 0.84f}, {0.26f, 0.84f}, {0.28f, 1.0f}, {-0.28f, 1.0f}}, 0, plinth, 0.5f);
    f.shape({{-0.3f, 0.8f}, {0.3f, 0.8f}, {0.3f, 0.85f}, {-0.3f, 0.85f}}, 0.02f, stone, 0.5f);
    // A guardian in a long robe, both hands on a sword standing point-down.
    f.shape({{-0.08f, 0.22f}, {0.08f, 0.22f}, {0.17f, 0.8f}, {-0.17f, 0.8f}}, 0, stone, 0.7f);
    for (float s : {-1.0f, 1.0f}) {
        f.ball(s * 0.11f, 0.26f, 0.06f, 0.05f, 0.02f, stone);
        f.limb(s * 0.12f, 0.28f, s * 0.1f, 0.43f, 0.035f, 0.03f, 0.03f, stone);
        f.limb(s * 0.1f, 0.43f, s * 0.03f, 0.5f, 0.03f, 0.028f, 0.08f, stone);
        f.ball(s * 0.025f, 0.19f, 0.02f, 0.015f, 0.12f, eye);
    }
    f.ball(0, 0.17f, 0.065f, 0.075f, 0.05f, stone);
    f.ball(0, 0.12f, 0.07f, 0.05f, 0.06f, plinth);   // helm
    f.limb(0, 0.46f, 0, 0.8f, 0.03f, 0.012f, 0.12f, stone);
    f.limb(-0.09f, 0.52f, 0.09f, 0.52f, 0.018f, 0.018f, 0.13f, stone);
    f.ball(0, 0.49f, 0.03f, 0.03f, 0.14f, stone);
}

void buildAltar(Form& f) {
    // The shadows' altar: a block of black stone under a violet cloth, runes glowing red on
    // its face, the fire burning in a gold bowl.
    const int stone = f.material({P().grey, 0.16f, 0.55f, FormTexture::Rock, 0, false});
    const int top = f.material({P().grey, 0.26f, 0.5f, FormTexture::Rock, 0, false});
    const int cloth = f.material({P().violet, 0.35f, 0.5f, FormTexture::Cloth, 0, false});
    const int gold = f.material({P().gold, 0.6f, 0.5f, FormTexture::Smooth, 0.8f, false});
    const int rune = f.material({P().red, 0.7f, 0.3f, FormTexture::Smooth, 0, true});
    const int flame = f.material({P().red, 0.88f, 0.3f, FormTexture::Smooth, 0, true});
    const int core = f.material({P().gold, 0.95f, 0.2f, FormTexture::Smooth, 0, true});
    f.shape({{-0.4f, 0.58f}, {0.4f, 0.58f}, {0.44f, 1.0f}, {-0.44f, 1.0f}}, 0, stone, 0.4f);
    f.shape({{-0.48f, 0.52f}, {0.48f, 0.52f}, {0.48f, 0.59f}, {-0.48f, 0.59f}}, 0.03f, top, 0.4f);
    // In front of the block's bulge (its face stands 0.13 out at the middle).
    f.shape({{-0.14f, 0.58f}, {0.14f, 0.58f}, {0.14f, 0.9f}, {0, 0.95f}, {-0.14f, 0.9f}}, 0.15f, cloth, 0.4f);
    for (float x : {-0.28f, 0.28f}) {
        f.limb(x, 0.68f, x, 0.86f, 0.02f, 0.02f, 0.14f, rune);
        f.limb(x - 0.05f, 0.74f, x + 0.05f, 0.8f, 0.018f, 0.018f, 0.14f, rune);
    }
    f.limb(-0.1f, 0.48f, 0.1f, 0.48f, 0.04f, 0.04f, 0.05f, gold);   // the bowl
    f.limb(0, 0.48f, 0, 0.54f, 0.02f, 0.03f, 0.05f, gold);
    f.ball(0, 0.36f, 0.085f, 0.13f, 0.1f, flame);
    f.ball(0.03f, 0.26f, 0.04f, 0.07f, 0.11f, flame);
    f.ball(-0.01f, 0.4f, 0.045f, 0.07f, 0.14f, core);
}

}  // namespace

Sprite cutSprite(const Canvas& c, int x, int y, int width) {
    int right = x, bottom = y;
    for (int yy = y; yy < c.height; ++yy)
        for (int xx = x; xx < c.width; ++xx)
            if (c.get(xx, yy)) {
                right = std::max(right, xx);
                bottom = std::max(bottom, yy);
            }
    Sprite s;
    s.width = std::min(SPRITE_MAX_WIDTH, width > 0 ? width : right - x + 1);
    s.height = std::min(SPRITE_MAX_HEIGHT, bottom - y + 1);
    for (int yy = 0; yy < s.height; ++yy)
        for (int xx = 0; xx < s.width; ++xx) s.pixels.push_back(c.get(x + xx, y + yy));
    return s;
}

std::vector<Sprite> chestSprites() { return standingSprites(CHEST_PLACES, 0.3f, buildChest); }

std::vector<Sprite> sceneObjectSprites(int n) {
    return standingSprites(OBJECT_PLACES, n == 2 ? 0.62f : 0.64f, n == 2 ? buildAltar : buildStatue);
}

std::vector<Sprite> wallPictureSprites(int n) {
    std::vector<Sprite> sprites;
    addWallPicture(sprites, n == 3 ? shieldTrophy : tapestry);
    addWallPicture(sprites, n == 3 ? runeStone : stoneMask);
    return sprites;
}
