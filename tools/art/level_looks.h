// Which look each kit letter of the level table stands for: the wall theme of a wall-kit
// letter, the background of a decor letter, the floor of a floor picture. The file names
// are "RKIT1" / "RKIT2" + letter, "RKIT0" + letter and "RPGB" n ".PEM".
#pragma once

#include "game_pictures.h"

struct WallKitLook {
    const char* letter;   // "" for the levels without a letter
    WallTheme theme;
};
constexpr WallKitLook WALL_KIT_LOOKS[] = {
    {"", WallTheme::Stone},       {"A", WallTheme::Brick},      {"B", WallTheme::CaveRock},
    {"C", WallTheme::Timber},     {"D", WallTheme::MossyRuins}, {"E", WallTheme::Sandstone},
    {"F", WallTheme::Ice},        {"G", WallTheme::Granite},    {"H", WallTheme::Marble},
    {"I", WallTheme::Crystal},    {"K", WallTheme::Basalt},
};

struct DecorKitLook {
    const char* letter;
    ViewBackground background;
};
// Each decor's floor is the floor picture its levels load: "RPGB0.PEM" under the plain
// decor and H, "RPGB1.PEM" under A and I, "RPGB2.PEM" under K.
constexpr DecorKitLook DECOR_KIT_LOOKS[] = {
    {"", {FloorPattern::Flagstones, CeilingStyle::Beams}},
    {"A", {FloorPattern::CaveGround, CeilingStyle::Rock}},
    {"H", {FloorPattern::Flagstones, CeilingStyle::Vault}},
    {"I", {FloorPattern::CaveGround, CeilingStyle::CrystalCave}},
    {"K", {FloorPattern::LavaBasalt, CeilingStyle::Basalt}},
};

constexpr FloorPattern FLOOR_PICTURE_LOOKS[] = {FloorPattern::Flagstones, FloorPattern::CaveGround,
                                                FloorPattern::LavaBasalt};
