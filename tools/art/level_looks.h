// Which look each kit letter of the level table stands for: the wall theme of a wall-kit
// letter, the background of a decor letter, the floor of a floor picture. The file names
// are "RKIT1" / "RKIT2" + letter, "RKIT0" + letter and "RPGB" n ".PEM".
#pragma once

#include "game_pictures.h"

struct WallKitLook {
    const char* letter;   // "" for the levels without a letter
    WallTheme theme;
    KitFittings fittings;
};
// The wall objects as the levels of each letter name them (family 160 / 180 / 210):
//   plain (levels 0, 5, 9): the keyholes of the bone gate and the oak door, the riddle's
//     stone face / the dark well, the chain, the old ring / the chests' warning, the sealed
//     tomb's slab;
//   A (4): the keyhole of Borin's gate / the lock and the drawing by it / the wire board;
//   B (3): the cistern door's keyhole / the riddle's stone face / the dead man's letter;
//   C (1): the stone mask asking the watchword / the high priest's book;
//   D (6): the wall of runes / the tablet of the pits;  E (2): the bridge's tablet;
//   F (7): the old map / the captain's journal;
//   G (8, 10): the keyholes / the smith's notes / the lock before the stairs;
//   H (11, 12): the crystal door's keyhole / the knights' tomb and the armourer's drawing /
//     the armoury's lock and the wire board;
//   I (13, 14): the thrones / the lich's journal and the lectern / the first king's stone
//     face, the crypt door's keyhole and the archive's wire board;
//   K (15): the throne of the last king.
// The plain kit's gratings are level 0's bone gate (levels 5 and 9 have none).
constexpr WallKitLook WALL_KIT_LOOKS[] = {
    {"", WallTheme::Stone, {WallObject::FaceKeyhole, WallObject::ChainHole, WallObject::Inscription, Gate::Bone}},
    {"A", WallTheme::Brick, {WallObject::Keyhole, WallObject::Lock, WallObject::WireBoard}},
    {"B", WallTheme::CaveRock, {WallObject::Keyhole, WallObject::StoneFace, WallObject::Scratches}},
    {"C", WallTheme::Temple, {WallObject::StoneFace, WallObject::Book, WallObject::Inscription}},
    {"D", WallTheme::MossyRuins, {WallObject::Runes, WallObject::Tablet, WallObject::Inscription}},
    {"E", WallTheme::Sandstone, {WallObject::Tablet, WallObject::Keyhole, WallObject::Inscription}},
    {"F", WallTheme::GuardHall, {WallObject::Map, WallObject::Book, WallObject::Inscription}},
    {"G", WallTheme::Granite, {WallObject::Keyhole, WallObject::Book, WallObject::Lock}},
    {"H", WallTheme::Marble, {WallObject::Keyhole, WallObject::Tablet, WallObject::Lock}},
    {"I", WallTheme::Crystal, {WallObject::Throne, WallObject::Book, WallObject::FaceKeyhole}},
    {"K", WallTheme::Basalt, {WallObject::Throne, WallObject::Keyhole, WallObject::Inscription}},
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
