// The entry points of our picture set: paint and write every picture file that `intro`
// and `creator` load (set-up screen, logos, intro scenes and sprite sheets, curtain
// dialog, creator title, party screen and portrait strip), and the game's (portraits,
// decor kit, wall kits), into a data directory.
#pragma once

#include <string>

// Returns false when a file could not be written.
bool writeIntroAndCreatorPictures(const std::string& dataDir);
// The portrait sheets, the decor kit and the wall kits of `game`, under the game palette.
bool writeGamePictures(const std::string& dataDir);
