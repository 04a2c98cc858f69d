// The painted pictures of each program, by file name, before they are written: the
// tests look into them (hit areas, sprite regions) without going through files.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

struct NamedPicture {
    std::string fileName;
    Canvas canvas;
};

std::vector<NamedPicture> introPictures();     // every ".QXP" that `intro` loads
std::vector<NamedPicture> creatorPictures();   // every ".QXP" that `creator` loads

Canvas paintCurtainDialog();   // "FILE.QXP", compiled into both programs' dialog module
Canvas paintCreatorTitle();
Canvas paintPartyScreen();
Canvas paintPortraitStrip();
