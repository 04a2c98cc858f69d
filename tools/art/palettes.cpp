// Palette layouts. Ramps that fill large areas (sky, stone, earth, foliage, wood) lie at
// indices up to C0h: the PCX coding stores such a pixel in one byte, while a lone pixel
// above C0h takes two, and a full screen must code into 64000 bytes.
#include "palettes.h"

#include <array>
#include <initializer_list>

namespace {

// One colour of a palette, each component from 0 to 63 as the VGA palette registers take it.
// Nothing clamps the values: they reach the palette through a plain cast to uint8_t, so the tables
// and stops below have to keep the range themselves.
struct Colour {
    int r, g, b;
};

// Fills the ramp's entries by interpolating evenly between the stops.
void paintRamp(Palette6& rgb, const Ramp& ramp, const Colour* s, int stopCount) {
    // Needs at least two stops. With a single one segments is 0, k below becomes -1, and the read
    // starts before the array.
    const int segments = stopCount - 1;
    for (int i = 0; i < ramp.count; ++i) {
        // Position along the ramp measured in segments: the whole part picks the pair of stops,
        // the fraction blends them. A ramp of one entry takes the first stop, which also avoids
        // dividing by zero.
        const float t = ramp.count > 1 ? float(i) / float(ramp.count - 1) * float(segments) : 0;
        int k = int(t);
        // The last entry gives t equal to segments, which has no stop after it. Stepping back one
        // segment leaves f at 1, so the entry gets the last stop exactly: with four stops t is 3,
        // k becomes 2.
        if (k >= segments) k = segments - 1;
        const float f = t - float(k);
        const Colour a = s[k], b = s[k + 1];
        const int at = (ramp.first + i) * 3;
        // Adding 0.5 before the cast rounds to the nearest value, as no component is negative.
        // Entry 33, the second of the shared wood ramp, has t = 1/15 * 3 = 0.2: red is 5 + 17 *
        // 0.2 + 0.5 = 8.9, stored as 8.
        rgb[size_t(at)] = uint8_t(float(a.r) + float(b.r - a.r) * f + 0.5f);
        rgb[size_t(at + 1)] = uint8_t(float(a.g) + float(b.g - a.g) * f + 0.5f);
        rgb[size_t(at + 2)] = uint8_t(float(a.b) + float(b.b - a.b) * f + 0.5f);
    }
}

// Lets callers write the stops in place and takes their number from the list, so it can't disagree
// with them. The pointer passed on is good only during the call, which is enough as the stops are
// read at once.
void paintRamp(Palette6& rgb, const Ramp& ramp, std::initializer_list<Colour> stops) {
    paintRamp(rgb, ramp, stops.begin(), int(stops.size()));
}

// Overwrites one entry, three bytes from index * 3. Where the index lies inside a ramp, call it
// after that ramp is painted, or the ramp covers it again.
void setEntry(Palette6& rgb, int index, Colour c) {
    rgb[size_t(index * 3)] = uint8_t(c.r);
    rgb[size_t(index * 3 + 1)] = uint8_t(c.g);
    rgb[size_t(index * 3 + 2)] = uint8_t(c.b);
}

// Where the ramps both palettes share lie: the same places in both, so a picture part
// painted for one program keeps its colours in the other.
void placeCommonRamps(ArtPalette& p) {
    // Each pair is the first index and the number of entries, so wood is 32..47. Entries below 32
    // and 176..191 stay free for the ramps each program places itself: grey, stone and earth.
    p.wood = {32, 16};
    p.skin = {48, 16};
    p.green = {64, 16};
    p.sky = {80, 16};
    p.red = {96, 16};
    p.gold = {112, 16};
    p.violet = {128, 16};
    p.fire = {144, 16};
    p.parchment = {160, 16};
    // Starts at 193 rather than 192, because both palettes give 192 a fixed gold of its own.
    p.steel = {193, 15};
    p.rose = {208, 16};
    p.water = {224, 16};
    // Fifteen entries, ending at 254, so that 255 remains for the white that both programs draw
    // with.
    p.leather = {240, 15};
}

// The ramps both palettes share.
void paintCommonRamps(ArtPalette& p) {
    // The ramps' places are read from p, so placeCommonRamps must have run before this.
    paintRamp(p.rgb, p.wood, {{5, 2, 1}, {22, 12, 5}, {40, 26, 12}, {54, 40, 24}});
    paintRamp(p.rgb, p.skin, {{10, 4, 3}, {34, 19, 12}, {52, 36, 26}, {63, 52, 42}});
    paintRamp(p.rgb, p.green, {{1, 4, 2}, {6, 18, 6}, {18, 36, 10}, {40, 54, 22}});
    paintRamp(p.rgb, p.sky, {{1, 1, 8}, {6, 12, 30}, {20, 34, 54}, {46, 56, 63}});
    paintRamp(p.rgb, p.red, {{7, 0, 1}, {32, 4, 4}, {54, 14, 8}, {63, 40, 28}});
    paintRamp(p.rgb, p.gold, {{10, 5, 0}, {36, 22, 2}, {56, 44, 10}, {63, 62, 38}});
    paintRamp(p.rgb, p.violet, {{4, 1, 8}, {18, 8, 30}, {36, 24, 52}, {56, 48, 63}});
    paintRamp(p.rgb, p.fire, {{18, 2, 0}, {48, 14, 0}, {63, 40, 4}, {63, 63, 44}});
    paintRamp(p.rgb, p.parchment, {{14, 8, 3}, {38, 28, 14}, {54, 46, 30}, {62, 58, 44}});
    paintRamp(p.rgb, p.steel, {{4, 5, 8}, {18, 20, 26}, {38, 41, 48}, {60, 62, 63}});
    paintRamp(p.rgb, p.rose, {{10, 3, 9}, {34, 12, 20}, {56, 28, 26}, {63, 50, 38}});
    paintRamp(p.rgb, p.water, {{0, 3, 6}, {4, 16, 22}, {14, 34, 40}, {36, 56, 58}});
    paintRamp(p.rgb, p.leather, {{6, 2, 1}, {20, 8, 4}, {34, 18, 8}, {48, 32, 18}});
    setEntry(p.rgb, p.black, {0, 0, 0});
    setEntry(p.rgb, p.white, {63, 63, 63});
}

// Fills the free places with grey at 1..15, stone at 16..31 and earth at 176..191. With the shared
// ramps and the gold at 192, this takes up 1..254.
ArtPalette makeIntroPalette() {
    ArtPalette p;
    p.grey = {1, 15};
    p.stone = {16, 16};
    placeCommonRamps(p);
    p.earth = {176, 16};
    paintRamp(p.rgb, p.grey, {{2, 2, 3}, {30, 30, 32}, {60, 60, 62}});
    paintRamp(p.rgb, p.stone, {{3, 3, 6}, {16, 17, 22}, {32, 33, 38}, {52, 53, 57}});
    paintRamp(p.rgb, p.earth, {{5, 4, 2}, {18, 15, 8}, {32, 28, 16}, {46, 42, 28}});
    paintCommonRamps(p);
    setEntry(p.rgb, INTRO_UNDERLINE_GOLD, {63, 56, 12});
    return p;
}

ArtPalette makeCreatorPalette() {
    ArtPalette p;
    // Three entries shorter than in the intro's palette, so that 13 is free for the selected name.
    p.grey = {1, 12};
    p.stone = {176, 16};
    // There is no room for separate earth here: it names the same entries as stone, and painting
    // it would recolour the stone.
    p.earth = p.stone;
    placeCommonRamps(p);
    paintRamp(p.rgb, p.grey, {{2, 2, 3}, {30, 30, 32}, {58, 58, 60}});
    paintRamp(p.rgb, p.stone, {{3, 3, 5}, {15, 15, 19}, {30, 30, 34}, {50, 50, 54}});
    paintRamp(p.rgb, {14, 18}, {{20, 20, 22}, {40, 40, 42}});   // spare entries between the text colours
    paintCommonRamps(p);
    // The prompt (22) and the other names (26) lie inside the spare ramp 14..31 painted above, so
    // these entries have to be set after it.
    setEntry(p.rgb, CREATOR_SELECTED_NAME, {63, 58, 18});
    setEntry(p.rgb, CREATOR_PROMPT, {63, 42, 12});
    setEntry(p.rgb, CREATOR_OTHER_NAME, {50, 48, 42});
    setEntry(p.rgb, 192, {63, 56, 12});
    return p;
}

// The first sixteen entries keep the signal colours a program of the period drew its
// texts with (4 red, 7 light grey, 8 dark grey, 10 light green, 15 white), so the game's
// fixed text colours read on dark and on light ground alike.
constexpr Colour SIGNAL_COLOURS[16] = {{0, 0, 0},    {4, 6, 34},   {4, 30, 8},   {6, 32, 34},
                                       {50, 8, 4},   {36, 8, 38},  {40, 24, 8},  {46, 46, 46},
                                       {22, 22, 24}, {22, 30, 63}, {32, 63, 30}, {26, 58, 60},
                                       {63, 28, 22}, {60, 26, 56}, {63, 60, 24}, {63, 63, 63}};

// Colour stops of the kit half for each theme, dark to light: stone (the walls and the
// ceiling), floor, timber, moss, iron, torch and accent (water, crystal, glow).
struct ThemeColours {
    // The array lengths are repeated as stop counts in paintWallKitHalf, since a pointer carries
    // no length; change both together. Stone has one stop more for its ramp of 32 entries.
    Colour stone[5], floor[4], timber[4], moss[4], iron[4], torch[4], accent[4];
};
// Indexed by the value of WallTheme, so the rows must follow the order of the enum. A row left out
// at the end would still compile and give a black kit.
constexpr ThemeColours THEME_COLOURS[WALL_THEME_COUNT] = {
    {   // Stone
        {{2, 2, 3}, {12, 12, 14}, {24, 23, 24}, {38, 36, 35}, {54, 52, 49}},
        {{2, 2, 2}, {12, 11, 10}, {24, 22, 19}, {40, 37, 32}}, {{4, 2, 1}, {18, 10, 4}, {34, 21, 10}, {50, 36, 20}},
        {{1, 3, 1}, {8, 16, 6}, {20, 30, 12}, {38, 46, 24}}, {{2, 3, 4}, {14, 15, 18}, {30, 32, 36}, {54, 56, 60}},
        {{16, 4, 0}, {44, 16, 2}, {62, 40, 8}, {63, 62, 40}}, {{0, 3, 6}, {6, 18, 24}, {18, 38, 44}, {44, 60, 62}}},
    {   // Brick
        {{3, 1, 1}, {13, 6, 4}, {27, 12, 8}, {42, 21, 13}, {57, 36, 25}},
        {{2, 2, 2}, {12, 10, 9}, {24, 20, 17}, {38, 33, 28}}, {{4, 2, 1}, {17, 9, 3}, {32, 19, 8}, {48, 33, 17}},
        {{2, 2, 1}, {12, 12, 8}, {24, 24, 18}, {40, 40, 32}}, {{2, 2, 3}, {13, 13, 15}, {28, 28, 32}, {52, 52, 56}},
        {{16, 4, 0}, {44, 16, 2}, {62, 40, 8}, {63, 62, 40}}, {{0, 3, 6}, {6, 18, 24}, {18, 38, 44}, {44, 60, 62}}},
    {   // CaveRock
        {{3, 2, 1}, {14, 10, 6}, {27, 20, 12}, {40, 31, 20}, {53, 45, 33}},
        {{3, 2, 1}, {13, 10, 6}, {25, 19, 12}, {39, 31, 21}}, {{4, 2, 1}, {16, 9, 3}, {30, 18, 8}, {46, 31, 16}},
        {{1, 3, 1}, {7, 13, 5}, {16, 24, 10}, {30, 38, 20}}, {{2, 2, 3}, {13, 13, 14}, {27, 27, 30}, {50, 50, 52}},
        {{16, 4, 0}, {44, 16, 2}, {62, 40, 8}, {63, 62, 40}}, {{0, 3, 6}, {6, 18, 24}, {18, 38, 44}, {44, 60, 62}}},
    {   // Temple
        {{3, 1, 2}, {14, 6, 7}, {27, 13, 13}, {41, 23, 21}, {55, 37, 32}},
        {{2, 1, 1}, {11, 8, 8}, {22, 16, 15}, {36, 28, 25}}, {{3, 1, 0}, {12, 6, 2}, {24, 13, 6}, {38, 23, 12}},
        {{1, 3, 1}, {8, 16, 6}, {20, 30, 12}, {38, 46, 24}}, {{2, 2, 2}, {12, 10, 11}, {26, 22, 24}, {46, 42, 44}},
        {{16, 4, 0}, {44, 16, 2}, {62, 40, 8}, {63, 62, 40}}, {{10, 0, 0}, {32, 3, 2}, {52, 10, 4}, {63, 36, 14}}},
    {   // MossyRuins
        {{2, 3, 2}, {11, 14, 10}, {22, 26, 19}, {34, 38, 29}, {48, 52, 41}},
        {{2, 2, 1}, {10, 11, 7}, {20, 21, 14}, {34, 35, 25}}, {{3, 2, 1}, {14, 9, 4}, {27, 18, 9}, {42, 31, 17}},
        {{1, 3, 0}, {6, 15, 3}, {15, 30, 7}, {32, 48, 16}}, {{2, 3, 3}, {12, 15, 14}, {26, 31, 28}, {46, 52, 48}},
        {{16, 4, 0}, {44, 16, 2}, {62, 40, 8}, {63, 62, 40}}, {{0, 3, 5}, {5, 17, 20}, {16, 36, 38}, {42, 60, 56}}},
    {   // Sandstone
        {{4, 3, 1}, {19, 13, 6}, {35, 26, 13}, {50, 40, 22}, {61, 53, 35}},
        {{3, 2, 1}, {15, 11, 6}, {29, 22, 13}, {45, 36, 23}}, {{4, 2, 1}, {18, 10, 4}, {34, 21, 10}, {50, 36, 20}},
        {{3, 2, 1}, {18, 12, 5}, {34, 24, 10}, {52, 40, 20}}, {{3, 3, 2}, {16, 14, 10}, {34, 30, 22}, {58, 54, 42}},
        {{16, 4, 0}, {44, 16, 2}, {62, 40, 8}, {63, 62, 40}}, {{0, 3, 6}, {4, 18, 26}, {14, 38, 48}, {40, 60, 63}}},
    {   // GuardHall
        {{3, 2, 2}, {14, 12, 10}, {27, 24, 20}, {40, 36, 30}, {53, 49, 42}},
        {{2, 2, 2}, {11, 10, 9}, {22, 20, 17}, {36, 33, 28}}, {{3, 2, 2}, {14, 10, 8}, {27, 21, 17}, {42, 36, 32}},
        {{4, 1, 0}, {18, 7, 2}, {36, 16, 5}, {52, 30, 12}}, {{3, 2, 2}, {16, 11, 8}, {31, 22, 15}, {49, 38, 28}},
        {{16, 4, 0}, {44, 16, 2}, {62, 40, 8}, {63, 62, 40}}, {{6, 2, 0}, {24, 9, 2}, {44, 20, 6}, {60, 38, 16}}},
    {   // Granite
        {{2, 2, 3}, {10, 9, 13}, {20, 18, 24}, {32, 30, 36}, {47, 45, 51}},
        {{2, 2, 2}, {10, 9, 11}, {20, 18, 21}, {34, 32, 35}}, {{3, 2, 1}, {14, 8, 4}, {27, 16, 8}, {42, 28, 15}},
        {{2, 2, 3}, {9, 8, 12}, {18, 16, 24}, {32, 30, 40}}, {{2, 2, 2}, {12, 11, 10}, {27, 25, 22}, {50, 46, 40}},
        {{16, 4, 0}, {44, 16, 2}, {62, 40, 8}, {63, 62, 40}}, {{4, 0, 2}, {22, 4, 8}, {44, 10, 14}, {63, 36, 34}}},
    {   // Marble
        {{4, 4, 5}, {19, 18, 20}, {36, 34, 35}, {51, 49, 47}, {62, 61, 58}},
        {{3, 2, 2}, {14, 10, 10}, {28, 20, 19}, {44, 34, 32}}, {{4, 2, 1}, {18, 10, 4}, {34, 21, 10}, {50, 36, 20}},
        {{3, 3, 4}, {14, 14, 18}, {26, 26, 32}, {40, 40, 46}}, {{8, 5, 1}, {26, 18, 4}, {46, 36, 10}, {62, 56, 28}},
        {{16, 4, 0}, {44, 16, 2}, {62, 40, 8}, {63, 62, 40}}, {{0, 3, 6}, {6, 18, 24}, {18, 38, 44}, {44, 60, 62}}},
    {   // Crystal
        {{2, 1, 4}, {10, 7, 16}, {20, 15, 28}, {32, 26, 40}, {46, 40, 54}},
        {{2, 1, 3}, {9, 7, 13}, {18, 15, 24}, {31, 27, 38}}, {{3, 2, 2}, {13, 9, 8}, {25, 18, 15}, {40, 31, 27}},
        {{2, 2, 6}, {10, 10, 26}, {22, 24, 46}, {40, 44, 63}}, {{2, 2, 4}, {12, 12, 18}, {27, 27, 36}, {50, 50, 60}},
        {{8, 2, 10}, {28, 8, 36}, {50, 24, 58}, {63, 52, 63}}, {{0, 4, 8}, {4, 24, 34}, {16, 48, 56}, {46, 63, 63}}},
    {   // Basalt
        {{1, 1, 1}, {7, 5, 5}, {16, 11, 9}, {30, 18, 12}, {50, 30, 15}},
        {{1, 1, 1}, {7, 6, 6}, {15, 13, 12}, {27, 23, 21}}, {{3, 1, 0}, {12, 6, 2}, {24, 12, 5}, {38, 22, 10}},
        {{4, 1, 0}, {20, 5, 0}, {42, 14, 2}, {62, 34, 6}}, {{2, 2, 2}, {11, 10, 10}, {24, 22, 21}, {46, 42, 40}},
        {{20, 3, 0}, {48, 14, 0}, {63, 38, 4}, {63, 62, 36}}, {{6, 1, 0}, {30, 8, 0}, {56, 28, 2}, {63, 56, 24}}},
};

// Deep crimson: a curtain closing over the view, apart from every theme's walls.
constexpr Colour CURTAIN_VELVET = {36, 3, 8};

// Paints what sets one theme apart from another, 128..254, plus the fixed white at 255. Entries
// 0..127 aren't touched.
void paintWallKitHalf(ArtPalette& p, WallTheme theme) {
    const WallKitRamps k = wallKitRamps(theme);
    const ThemeColours& c = THEME_COLOURS[int(theme)];
    paintRamp(p.rgb, k.stone, c.stone, 5);
    paintRamp(p.rgb, k.floor, c.floor, 4);
    paintRamp(p.rgb, k.timber, c.timber, 4);
    paintRamp(p.rgb, k.moss, c.moss, 4);
    paintRamp(p.rgb, k.iron, c.iron, 4);
    paintRamp(p.rgb, k.torch, c.torch, 4);
    paintRamp(p.rgb, k.accent, c.accent, 4);
    // Entry 143 is the sixteenth of the stone ramp 128..159, so this must follow the stone. In the
    // Stone theme it replaces the ramp's {23, 22, 23}.
    setEntry(p.rgb, GAME_CURTAIN, CURTAIN_VELVET);
    setEntry(p.rgb, GAME_WHITE, {63, 63, 63});
}

// Entries 0..127 come out the same for every theme; only the stone's place and the kit half are
// taken from the theme. Several fixed colour indices in palettes.h point into these ramps, such as
// 31, the top of grey, so moving or resizing a ramp changes those text and line colours too.
ArtPalette makeGamePalette(WallTheme theme) {
    ArtPalette p;
    p.grey = {16, 16};
    p.gold = {32, 16};
    p.skin = {48, 16};
    p.red = {64, 16};
    p.sky = {80, 16};
    p.green = {96, 8};
    p.violet = {104, 9};
    p.wood = {113, 15};
    // With 128 entries to share out, several ramps are only other names for one already placed.
    // They are not painted below, since that would recolour the ramp they borrow.
    p.steel = p.grey;
    p.fire = p.red;
    p.rose = p.skin;
    p.water = p.sky;
    // Leather is the dark part of wood, 113..121, and parchment its light part, 120..127; the two
    // overlap at 120 and 121.
    p.leather = {113, 9};
    p.earth = p.wood;
    p.parchment = {120, 8};
    p.stone = wallKitRamps(theme).stone;
    for (int i = 0; i < 16; ++i) setEntry(p.rgb, i, SIGNAL_COLOURS[i]);
    // A cool grey: the interface's stone and iron, white at its top for the status line.
    paintRamp(p.rgb, p.grey, {{2, 2, 3}, {11, 11, 13}, {26, 26, 29}, {44, 44, 46}, {63, 63, 60}});
    // The file dialog's number colour, 42, is the eleventh entry here: t = 10/15 * 4 = 2.67, which
    // gives {59, 47, 15}.
    paintRamp(p.rgb, p.gold, {{8, 4, 1}, {30, 17, 3}, {52, 38, 8}, {62, 52, 18}, {63, 62, 40}});
    paintRamp(p.rgb, p.skin, {{10, 4, 3}, {30, 16, 10}, {48, 32, 22}, {62, 48, 38}});
    // Maroon to red to the orange and yellow of flames: blood, the hit-point bar and fire.
    paintRamp(p.rgb, p.red, {{10, 1, 1}, {32, 3, 3}, {50, 6, 4}, {62, 14, 6}, {63, 36, 12}, {63, 58, 36}});
    paintRamp(p.rgb, p.sky, {{1, 2, 10}, {4, 10, 30}, {12, 26, 52}, {30, 46, 63}, {54, 60, 63}});
    paintRamp(p.rgb, p.green, {{2, 5, 2}, {8, 20, 6}, {20, 38, 10}, {44, 58, 24}});
    // Nine entries, so the last is 112, the violet wire, and gets the last stop {58, 46, 63}
    // exactly.
    paintRamp(p.rgb, p.violet, {{6, 2, 10}, {22, 10, 34}, {40, 24, 56}, {58, 46, 63}});
    paintRamp(p.rgb, p.wood, {{6, 3, 1}, {20, 11, 4}, {36, 23, 11}, {50, 38, 22}, {60, 54, 40}});
    paintWallKitHalf(p, theme);
    return p;
}

} // namespace

// The theme is ignored because the places are the same for all. The ramps follow each other
// without a gap from 128 to 254, so lengthening one means moving those after it.
WallKitRamps wallKitRamps(WallTheme) {
    return {{128, 32}, {160, 16}, {176, 16}, {192, 16}, {208, 16}, {224, 16}, {240, 15}};
}

uint8_t clearOfCurtain(uint8_t colour, int x, int y) {
    if (colour != GAME_CURTAIN) return colour;
    // Both neighbours, 142 and 144, are still stone. A pixel at (3, 4) has the odd sum 7 and takes
    // 144; the one beside it at (4, 4) takes 142.
    return uint8_t((x + y) % 2 == 0 ? GAME_CURTAIN - 1 : GAME_CURTAIN + 1);
}

// The theme is used as an index without a check, so it must be one of the enum's values. The
// reference stays good until the program ends, so painters may keep it.
const ArtPalette& gamePalette(WallTheme theme) {
    // The first call builds the palettes of all themes at once; later calls only look one up.
    static const auto palettes = [] {
        std::array<ArtPalette, WALL_THEME_COUNT> all;
        for (int t = 0; t < WALL_THEME_COUNT; ++t) all[size_t(t)] = makeGamePalette(WallTheme(t));
        return all;
    }();
    return palettes[size_t(theme)];
}

// Built on the first call and shared from then on, so every picture painted with it carries the
// same entries.
const ArtPalette& introPalette() {
    static const ArtPalette palette = makeIntroPalette();
    return palette;
}

const ArtPalette& creatorPalette() {
    static const ArtPalette palette = makeCreatorPalette();
    return palette;
}
