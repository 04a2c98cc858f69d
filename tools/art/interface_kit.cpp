// The interface pieces of wall kit 2: small pictures drawn pixel by pixel, since at 6 x 6
// (automap tiles) or 11 x 10 (the cursor) every pixel is a decision, and lit shapes only
// where there is room (the compass dial, the bars).
#include "interface_kit.h"

#include <cmath>
#include <string>

#include "palettes.h"
#include "shapes.h"

using namespace interface_kit;

namespace {

const ArtPalette& P() { return gamePalette(); }

// The legend of the pixel maps below; '.' in a sprite stays colour 0 (transparent).
uint8_t legend(char ch) {
    const ArtPalette& p = P();
    switch (ch) {
    case 'K': return GAME_CONTOUR;
    case 'W': return p.grey.at(15);
    case 'w': return p.grey.at(12);
    case 'f': return p.parchment.at(5);    // floor
    case 'e': return p.parchment.at(2);    // floor's grid line
    case '#': return p.grey.at(5);         // wall
    case 'h': return p.grey.at(8);         // wall's lit edge
    case 's': return p.grey.at(2);         // wall's shade
    case 'r': return p.red.at(8);
    case 'R': return p.red.at(11);
    case 'g': return p.gold.at(12);
    case 'b': return p.wood.at(5);
    case 'd': return p.wood.at(2);
    case 'G': return p.green.at(6);
    case 'v': return p.violet.at(6);
    case 'p': return p.grey.at(9);
    case 'k': return p.grey.at(0);
    default: return 0;
    }
}

void drawMap(Canvas& c, int x0, int y0, const char* const* rows, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; rows[y][x]; ++x) {
            const uint8_t v = legend(rows[y][x]);
            if (v) c.set(x0 + x, y0 + y, v);
        }
}

struct TileArt {
    int x;
    const char* rows[TILE_SIZE];
};

// North is up, as the automap lays the rows out; a wall fixture's mark sits on the face
// that a party looks at it from (the facing in the cell value names the party's view).
constexpr TileArt TILES[] = {
    {TILE_PARTY_WEST, {"ffrffe", "frfffe", "rrrrre", "frfffe", "ffrffe", "eeeeee"}},
    {TILE_PARTY_NORTH, {"ffrffe", "frrrfe", "rfrfre", "ffrffe", "ffrffe", "eeeeee"}},
    {TILE_PARTY_EAST, {"ffrffe", "fffrfe", "rrrrre", "fffrfe", "ffrffe", "eeeeee"}},
    {TILE_PARTY_SOUTH, {"ffrffe", "ffrffe", "rfrfre", "frrrfe", "ffrffe", "eeeeee"}},
    {TILE_FLOOR, {"fffffe", "fffffe", "fffffe", "fffffe", "fffffe", "eeeeee"}},
    {TILE_WALL, {"hhhhh#", "h####s", "h####s", "h####s", "h####s", "#sssss"}},
    {TILE_ODD_WALL, {"hhhhh#", "h#h#hs", "hh#h#s", "h#h#hs", "hh#h#s", "#sssss"}},
    {TILE_DOOR, {"fdddfe", "fdbdfe", "fdgdfe", "fdbdfe", "fdddfe", "eeeeee"}},
    {TILE_MARKED, {"RfffRe", "fRfRfe", "ffRffe", "fRfRfe", "RfffRe", "eeeeee"}},
    {TILE_PIT, {"fkkkfe", "kkkkke", "kkkkke", "kkkkke", "fkkkfe", "eeeeee"}},
    {TILE_PLATE, {"fffffe", "fhhpfe", "fhpsfe", "fpssfe", "fffffe", "eeeeee"}},
    {TILE_STAIRS_UP, {"hhGhhe", "sGGGse", "GhGhGe", "ssGsse", "hhGhhe", "eeeeee"}},
    {TILE_STAIRS_DOWN, {"hhvhhe", "ssvsse", "vhvhve", "svvvse", "hhvhhe", "eeeeee"}},
    {TILE_OBJECT_EAST_FACE, {"hhhhh#", "h###gs", "h###gs", "h###gs", "h###gs", "#sssss"}},
    {TILE_OBJECT_SOUTH_FACE, {"hhhhh#", "h####s", "h####s", "h####s", "hggggs", "#sssss"}},
    {TILE_OBJECT_WEST_FACE, {"hhhhh#", "hg###s", "hg###s", "hg###s", "hg###s", "#sssss"}},
    {TILE_OBJECT_NORTH_FACE, {"hhhhh#", "hggggs", "h####s", "h####s", "h####s", "#sssss"}},
    {TILE_PICTURE, {"hhhhh#", "h####s", "h#gg#s", "h#gg#s", "h####s", "#sssss"}},
    {TILE_SWITCH_EAST_FACE, {"hhhhh#", "h####s", "h##rrs", "h##rrs", "h####s", "#sssss"}},
    {TILE_SWITCH_SOUTH_FACE, {"hhhhh#", "h####s", "h####s", "h#rr#s", "h#rr#s", "#sssss"}},
    {TILE_SWITCH_WEST_FACE, {"hhhhh#", "h####s", "hrr##s", "hrr##s", "h####s", "#sssss"}},
    {TILE_SWITCH_NORTH_FACE, {"hhhhh#", "h#rr#s", "h#rr#s", "h####s", "h####s", "#sssss"}},
    {TILE_SIGHT_WALL, {"hhhhh#", "h####s", "h####s", "h####s", "h####s", "#sssss"}},
    {TILE_SIGHT_OPEN, {"fffffe", "fffffe", "fffffe", "fffffe", "fffffe", "eeeeee"}},
    {TILE_SIGHT_ILLUSORY, {"hvhvh#", "v#v#vs", "hv#v#s", "v#v#vs", "hv#v#s", "#sssss"}},
    {TILE_SIGHT_MONSTER, {"fRRRfe", "RkRkRe", "RRRRRe", "RrrrRe", "RfRfRe", "eeeeee"}},
};

void paintTiles(Canvas& c) {
    for (const TileArt& t : TILES) drawMap(c, t.x, TILE_Y, t.rows, TILE_SIZE);
}

void paintCursor(Canvas& c) {
    static const char* const ARROW[CURSOR_H] = {
        "K..........", "KK.........", "KWK........", "KWWK.......", "KWWWK......",
        "KWWWWK.....", "KWWWWWK....", "KWWwwwwK...", "KWwKKKKKK..", "KKK........",
    };
    drawMap(c, CURSOR_X, CURSOR_Y, ARROW, CURSOR_H);
}

void compassDial(Canvas& c, int x0, int y0) {
    const ArtPalette& p = P();
    const float cx = float(x0) + 9.5f, cy = float(y0) + 9.5f;
    fillEllipse(c, cx, cy, 9.5f, 9.5f, [&](int x, int y) {
        const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy, r = std::hypot(dx, dy);
        if (r > 7.4f) {   // the rim, lit from the upper left
            const float lit = -(dx + dy) / (r * 1.41f);
            return int(ditheredShade(p.gold, 0.5f + 0.4f * lit, x, y));
        }
        if (r > 6.6f) return int(p.gold.at(3));
        return int(ditheredShade(p.sky, 0.18f + 0.1f * (-(dx + dy) / 14.0f), x, y));
    });
    const int mx = int(cx), my = int(cy);
    // The four marks on the face; north's is red.
    c.set(mx, y0 + 3, p.red.at(10));
    c.set(mx - 1, y0 + 3, p.red.at(8));
    c.set(mx, y0 + 2 + 1, p.red.at(10));
    c.set(mx, y0 + 15, p.gold.at(11));
    c.set(x0 + 3, my, p.gold.at(11));
    c.set(x0 + 15, my, p.gold.at(11));
}

// A brass dial with the north mark in red at the top and a needle pointing where the
// party looks: west left, north up, east right, south down.
void paintCompass(Canvas& c, int facing) {
    const ArtPalette& p = P();
    const int x0 = COMPASS_SIZE * (facing - 1), y0 = COMPASS_Y;
    compassDial(c, x0, y0);
    const int mx = int(float(x0) + 9.5f), my = int(float(y0) + 9.5f);
    static constexpr float DX[] = {-1, 0, 1, 0}, DY[] = {0, -1, 0, 1};
    const float dx = DX[facing - 1], dy = DY[facing - 1], ax = -dy, ay = dx;   // along and across
    const float ncx = float(mx) + 0.5f, ncy = float(my) + 0.5f;
    auto at = [&](float along, float across) { return Point{ncx + dx * along + ax * across, ncy + dy * along + ay * across}; };
    // The needle: a bright head toward the facing, split into a lit and a shaded half, and
    // a short dark tail.
    fillPolygon(c, {at(-4.5f, 0), at(0, 2.2f), at(0, -2.2f)}, solid(p.grey.at(6)));
    fillPolygon(c, {at(6.8f, 0), at(0, 2.6f), at(0, 0)}, solid(p.red.at(10)));
    fillPolygon(c, {at(6.8f, 0), at(0, -2.6f), at(0, 0)}, solid(p.red.at(6)));
    c.set(mx, my, p.gold.at(14));
}

// A hatch of every other pixel in black: over the buttons it reads as a grey veil.
void paintCooldownCover(Canvas& c) {
    for (int y = 0; y < COOLDOWN_H; ++y)
        for (int x = 0; x < COOLDOWN_W; ++x)
            c.set(COOLDOWN_X + x, COOLDOWN_Y + y, ((x + y) & 1) ? GAME_CONTOUR : 0);
}

void paintBarBackground(Canvas& c) {
    const ArtPalette& p = P();
    const int x0 = BAR_BACKGROUND_X, y0 = BAR_BACKGROUND_Y;
    for (int y = 0; y < BAR_BACKGROUND_H; ++y)
        for (int x = 0; x < BAR_BACKGROUND_W; ++x) {
            const bool edge = x == 0 || y == 0 || x == BAR_BACKGROUND_W - 1 || y == BAR_BACKGROUND_H - 1;
            const bool divider = x == MAGIC_WELL_X - 1;
            uint8_t v;
            if (edge) v = (x == 0 || y == 0) ? p.gold.at(10) : p.gold.at(3);
            else if (divider) v = p.gold.at(6);
            else v = ((y - WELL_Y) % 8 == 7 && (x == HIT_POINT_WELL_X || x == MAGIC_WELL_X)) ? p.grey.at(3) : p.grey.at(1);
            c.set(x0 + x, y0 + y, v);
        }
}

// A bar lit like a glass rod: bright left of the middle, dark at the right edge.
void paintBar(Canvas& c, int x0, int y0, const Ramp& ramp, const float (&columns)[BAR_W]) {
    for (int y = 0; y < BAR_H; ++y)
        for (int x = 0; x < BAR_W; ++x) {
            const float level = columns[x] + (y == 0 ? 0.12f : 0) - float(y) * 0.002f;
            c.set(x0 + x, y0 + y, ditheredShade(ramp, level, x0 + x, y0 + y));
        }
}

void paintSupplyBar(Canvas& c, int x0, const Ramp& ramp, float base) {
    static constexpr float ROWS[SUPPLY_BAR_H] = {0.2f, 0.08f, -0.04f, -0.14f};
    for (int y = 0; y < SUPPLY_BAR_H; ++y)
        for (int x = 0; x < SUPPLY_BAR_W; ++x)
            c.set(x0 + x, SUPPLY_BAR_Y + y, ditheredShade(ramp, base + ROWS[y], x0 + x, SUPPLY_BAR_Y + y));
}

} // namespace

void paintCompassDial(Canvas& c, int x0, int y0) { compassDial(c, x0, y0); }

std::vector<PieceArea> interfacePieceAreas() {
    std::vector<PieceArea> areas = {
        {"compass", 0, COMPASS_Y, COMPASS_SIZE * COMPASS_FACINGS, COMPASS_SIZE},
        {"cursor", CURSOR_X, CURSOR_Y, CURSOR_W, CURSOR_H},
        {"cooldown cover", COOLDOWN_X, COOLDOWN_Y, COOLDOWN_W, COOLDOWN_H},
        {"bar background", BAR_BACKGROUND_X, BAR_BACKGROUND_Y, BAR_BACKGROUND_W, BAR_BACKGROUND_H},
        {"hit-point bar", HIT_POINT_BAR_X, HIT_POINT_BAR_Y, BAR_W, BAR_H},
        {"magic bar", MAGIC_BAR_X, MAGIC_BAR_Y, BAR_W, BAR_H},
        {"food bar", FOOD_BAR_X, SUPPLY_BAR_Y, SUPPLY_BAR_W, SUPPLY_BAR_H},
        {"water bar", WATER_BAR_X, SUPPLY_BAR_Y, SUPPLY_BAR_W, SUPPLY_BAR_H},
    };
    for (const TileArt& t : TILES) areas.push_back({"automap tile", t.x, TILE_Y, TILE_SIZE, TILE_SIZE});
    return areas;
}

void paintInterfacePieces(Canvas& c) {
    const ArtPalette& p = P();
    for (int f = 1; f <= COMPASS_FACINGS; ++f) paintCompass(c, f);
    paintCursor(c);
    paintCooldownCover(c);
    paintBarBackground(c);
    paintBar(c, HIT_POINT_BAR_X, HIT_POINT_BAR_Y, p.red, {0.36f, 0.52f, 0.44f, 0.34f, 0.24f});
    paintBar(c, MAGIC_BAR_X, MAGIC_BAR_Y, p.sky, {0.5f, 0.68f, 0.58f, 0.46f, 0.34f});
    paintSupplyBar(c, FOOD_BAR_X, p.gold, 0.55f);
    paintSupplyBar(c, WATER_BAR_X, p.sky, 0.58f);
    paintTiles(c);
}
