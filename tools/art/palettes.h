// The palettes of our art: one for every picture of `intro`, one for `creator`, and the
// game's. Each program shows several pictures under one picture's palette, so all pictures
// of a program are painted with, and carry, the same palette.
#pragma once

#include "canvas.h"

const ArtPalette& introPalette();
const ArtPalette& creatorPalette();

// Colour indices the programs themselves draw with; the palettes give them fixed colours.
constexpr uint8_t INTRO_UNDERLINE_WHITE = 255;   // set-up screen, sound row
constexpr uint8_t INTRO_UNDERLINE_GOLD = 192;    // set-up screen, port and interrupt rows
constexpr uint8_t CREATOR_SELECTED_NAME = 13;
constexpr uint8_t CREATOR_OTHER_NAME = 26;
constexpr uint8_t CREATOR_PROMPT = 22;
constexpr uint8_t CREATOR_WHITE = 255;

// The game's palette. Entries 0..127 are shared by every level (interface, portraits, item
// icons, monsters, sprites); 128..254 belong to a level's wall kit and change with its
// theme, 255 stays white. Colour 0 is black and the transparent colour of every sprite,
// so painted black is grey.at(0).
enum class WallTheme {
    Stone,        // grey dressed blocks: the levels without a kit letter
    Brick,        // red brick in courses
    CaveRock,     // raw ochre rock
    Temple,       // dark red ashlar between pilasters under a frieze of glowing signs
    MossyRuins,   // weathered green-grey blocks overgrown with moss
    Sandstone,    // large yellow blocks
    GuardHall,    // brown stone bound and plated with rusting iron
    Granite,      // dark speckled granite bound with iron
    Marble,       // white marble slabs with veins
    Crystal,      // violet rock with glowing crystals
    Basalt,       // black basalt columns lit by lava from below
};
constexpr int WALL_THEME_COUNT = 11;
const ArtPalette& gamePalette(WallTheme theme = WallTheme::Stone);

// The ramps of the kit half (128..254) of a theme's palette, for the wall kits and the
// view's background; every theme keeps them at the same places with its own colours.
// Those that fill large areas (stone, floor, timber) lie below C0h, where a pixel codes
// into one byte.
struct WallKitRamps {
    Ramp stone, floor, timber, moss, iron, torch, accent;
};
WallKitRamps wallKitRamps(WallTheme theme = WallTheme::Stone);

// The curtain's entry lies inside the stone ramp and is red in every theme, so nothing of
// the view may use it: a pixel the painter put there takes one of its two neighbours in a
// checkerboard, which reads as the shade between them.
uint8_t clearOfCurtain(uint8_t colour, int x, int y);

// The game's own text and line colours: each must read on the ground it is drawn over.
constexpr uint8_t GAME_CONTOUR = 16;          // the black of sprites and lettering
constexpr uint8_t GAME_FILE_NAME_RED = 4;     // file dialog prompt
constexpr uint8_t GAME_TIME_STANDS = 7;       // typed over the panel under the magic-sight map
constexpr uint8_t GAME_PROGRESS = 8;          // wire puzzle progress bar
constexpr uint8_t GAME_OPTION_STATE = 10;     // "AN" / "AUS" in the options box; also a wire
constexpr uint8_t GAME_TYPED_TEXT = 15;       // typed input, developer numbers
constexpr uint8_t GAME_DEVELOPER_GROUND = 20; // the developer screen's fill
constexpr uint8_t GAME_STATUS_TEXT = 31;      // status line, message screens, damage numbers
constexpr uint8_t GAME_DIALOG_NUMBER = 42;    // file dialog slot number and name; also a wire
constexpr uint8_t GAME_SPELL_COST = 65;       // on the spell page
constexpr uint8_t GAME_WIRE_RED = 74, GAME_WIRE_BLUE = 90, GAME_WIRE_VIOLET = 112;
constexpr uint8_t GAME_CURTAIN = 143;         // the game-over curtain over the view: a velvet red in every theme
constexpr uint8_t GAME_WHITE = 255;           // names and values on the sheet, message texts
constexpr uint8_t GAME_SHARED_COLOURS = 128;  // entries 0..127 are the same for every theme
