// The pictures of the game's boxes and modal screens before they are written: the
// options box, the character sheet's pages, the spells' boxes, the find box, the game
// over, the fall, the dialog and map backgrounds, the message screens, the two puzzles,
// the characters, event pictures and event animations, and the hellish palette.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

enum class ModalFormat {
    Raw,          // ".PIC": 320 x 200, no palette
    Box,          // ".QXB": a coded rectangle of the canvas's size
    FullScreen,   // ".QXP": full screen with its own palette (the canvas's palette)
    PaletteFile,  // ".PAL": the palette alone
};

struct ModalPicture {
    std::string fileName;
    Canvas canvas;
    ModalFormat format;
    Palette6 palette{};   // FullScreen and PaletteFile only
};

std::vector<ModalPicture> modalPictures();
bool writeModalPictures(const std::string& dataDir);

Canvas paintOptionsBox();
Canvas paintTeleportBox();
Canvas paintMagicSightBox();
Canvas paintFindBox();
Canvas paintGameOver();
Canvas paintCharacterSheet(bool spellPage);
Canvas paintSpellFlash();
Canvas paintFileDialog();
Canvas paintAutomapBackground();
Canvas paintScrollScreen();
Canvas paintTextBox();
Canvas paintYesNoButtons();
Canvas paintRiddleScreen();
Canvas paintCombinationLock();
Canvas paintWireBoard();
Canvas paintFall(int frame);                 // 0..3, ever deeper
// The people events show, their pictures over the view and their full-screen pictures.
constexpr int CHARACTER_PORTRAITS = 6, EVENT_PICTURES = 6, EVENT_ANIMATIONS = 3;
Canvas paintCharacterPortrait(int person);   // "RC" n ".QXB", 177 x 121, colour 0 around the figure
Canvas paintEventPicture(int n);             // "RE" n ".QXB", 176 x 120, colour 0 transparent
// "RP" n ".QXP", a full screen under its own palette: the intro's, as the ending's bank.
Canvas paintEventAnimation(int n);
const ArtPalette& eventAnimationPalette();
Palette6 hellishPalette();
