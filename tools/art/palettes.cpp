// Palette layouts. Ramps that fill large areas (sky, stone, earth, foliage, wood) lie at
// indices up to C0h: the PCX coding stores such a pixel in one byte, while a lone pixel
// above C0h takes two, and a full screen must code into 64000 bytes.
#include "palettes.h"

#include <initializer_list>

namespace {

struct Colour {
    int r, g, b;
};

// Fills the ramp's entries by interpolating evenly between the stops.
void paintRamp(Palette6& rgb, const Ramp& ramp, std::initializer_list<Colour> stops) {
    const Colour* s = stops.begin();
    const int segments = int(stops.size()) - 1;
    for (int i = 0; i < ramp.count; ++i) {
        const float t = ramp.count > 1 ? float(i) / float(ramp.count - 1) * float(segments) : 0;
        int k = int(t);
        if (k >= segments) k = segments - 1;
        const float f = t - float(k);
        const Colour a = s[k], b = s[k + 1];
        const int at = (ramp.first + i) * 3;
        rgb[size_t(at)] = uint8_t(float(a.r) + float(b.r - a.r) * f + 0.5f);
        rgb[size_t(at + 1)] = uint8_t(float(a.g) + float(b.g - a.g) * f + 0.5f);
        rgb[size_t(at + 2)] = uint8_t(float(a.b) + float(b.b - a.b) * f + 0.5f);
    }
}

void setEntry(Palette6& rgb, int index, Colour c) {
    rgb[size_t(index * 3)] = uint8_t(c.r);
    rgb[size_t(index * 3 + 1)] = uint8_t(c.g);
    rgb[size_t(index * 3 + 2)] = uint8_t(c.b);
}

// Where the ramps both palettes share lie: the same places in both, so a picture part
// painted for one program keeps its colours in the other.
void placeCommonRamps(ArtPalette& p) {
    p.wood = {32, 16};
    p.skin = {48, 16};
    p.green = {64, 16};
    p.sky = {80, 16};
    p.red = {96, 16};
    p.gold = {112, 16};
    p.violet = {128, 16};
    p.fire = {144, 16};
    p.parchment = {160, 16};
    p.steel = {193, 15};
    p.rose = {208, 16};
    p.water = {224, 16};
    p.leather = {240, 15};
}

// The ramps both palettes share.
void paintCommonRamps(ArtPalette& p) {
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
    p.grey = {1, 12};
    p.stone = {176, 16};
    p.earth = p.stone;
    placeCommonRamps(p);
    paintRamp(p.rgb, p.grey, {{2, 2, 3}, {30, 30, 32}, {58, 58, 60}});
    paintRamp(p.rgb, p.stone, {{3, 3, 5}, {15, 15, 19}, {30, 30, 34}, {50, 50, 54}});
    paintRamp(p.rgb, {14, 18}, {{20, 20, 22}, {40, 40, 42}});   // spare entries between the text colours
    paintCommonRamps(p);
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

void paintWallKitHalf(ArtPalette& p, WallTheme) {
    const WallKitRamps k = wallKitRamps();
    paintRamp(p.rgb, k.stone, {{2, 2, 3}, {12, 12, 14}, {24, 23, 24}, {38, 36, 35}, {54, 52, 49}});
    paintRamp(p.rgb, k.floor, {{2, 2, 2}, {12, 11, 10}, {24, 22, 19}, {40, 37, 32}});
    paintRamp(p.rgb, k.timber, {{4, 2, 1}, {18, 10, 4}, {34, 21, 10}, {50, 36, 20}});
    paintRamp(p.rgb, k.moss, {{1, 3, 1}, {8, 16, 6}, {20, 30, 12}, {38, 46, 24}});
    paintRamp(p.rgb, k.iron, {{2, 3, 4}, {14, 15, 18}, {30, 32, 36}, {54, 56, 60}});
    paintRamp(p.rgb, k.torch, {{16, 4, 0}, {44, 16, 2}, {62, 40, 8}, {63, 62, 40}});
    paintRamp(p.rgb, k.accent, {{0, 3, 6}, {6, 18, 24}, {18, 38, 44}, {44, 60, 62}});
    setEntry(p.rgb, GAME_WHITE, {63, 63, 63});
}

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
    p.steel = p.grey;
    p.fire = p.red;
    p.rose = p.skin;
    p.water = p.sky;
    p.leather = {113, 9};
    p.earth = p.wood;
    p.parchment = {120, 8};
    p.stone = wallKitRamps(theme).stone;
    for (int i = 0; i < 16; ++i) setEntry(p.rgb, i, SIGNAL_COLOURS[i]);
    // A cool grey: the interface's stone and iron, white at its top for the status line.
    paintRamp(p.rgb, p.grey, {{2, 2, 3}, {11, 11, 13}, {26, 26, 29}, {44, 44, 46}, {63, 63, 60}});
    paintRamp(p.rgb, p.gold, {{8, 4, 1}, {30, 17, 3}, {52, 38, 8}, {62, 52, 18}, {63, 62, 40}});
    paintRamp(p.rgb, p.skin, {{10, 4, 3}, {30, 16, 10}, {48, 32, 22}, {62, 48, 38}});
    // Maroon to red to the orange and yellow of flames: blood, the hit-point bar and fire.
    paintRamp(p.rgb, p.red, {{10, 1, 1}, {32, 3, 3}, {50, 6, 4}, {62, 14, 6}, {63, 36, 12}, {63, 58, 36}});
    paintRamp(p.rgb, p.sky, {{1, 2, 10}, {4, 10, 30}, {12, 26, 52}, {30, 46, 63}, {54, 60, 63}});
    paintRamp(p.rgb, p.green, {{2, 5, 2}, {8, 20, 6}, {20, 38, 10}, {44, 58, 24}});
    paintRamp(p.rgb, p.violet, {{6, 2, 10}, {22, 10, 34}, {40, 24, 56}, {58, 46, 63}});
    paintRamp(p.rgb, p.wood, {{6, 3, 1}, {20, 11, 4}, {36, 23, 11}, {50, 38, 22}, {60, 54, 40}});
    paintWallKitHalf(p, theme);
    return p;
}

} // namespace

WallKitRamps wallKitRamps(WallTheme) {
    return {{128, 32}, {160, 16}, {176, 16}, {192, 16}, {208, 16}, {224, 16}, {240, 15}};
}

const ArtPalette& gamePalette(WallTheme theme) {
    static const ArtPalette stone = makeGamePalette(WallTheme::Stone);
    (void)theme;
    return stone;
}

const ArtPalette& introPalette() {
    static const ArtPalette palette = makeIntroPalette();
    return palette;
}

const ArtPalette& creatorPalette() {
    static const ArtPalette palette = makeCreatorPalette();
    return palette;
}
