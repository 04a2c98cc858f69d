// The entry point of our picture set: paints and writes every picture file that `intro`
// and `creator` load (set-up screen, logos, intro scenes and sprite sheets, curtain
// dialog, creator title, party screen and portrait strip) into a data directory.
#pragma once

#include <string>

// Returns false when a file could not be written.
bool writeIntroAndCreatorPictures(const std::string& dataDir);
