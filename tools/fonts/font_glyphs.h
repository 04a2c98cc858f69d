// Our own 5 x 8 glyphs for the three program fonts: printable ASCII and the German
// letters of code page 437, capitals on rows 0-6, descenders on row 7.
#pragma once

#include <string>

#include "font_file.h"

// The plain style, used by `game` and `intro`.
FontGlyphs regularFontGlyphs();
// The creator's style: every stroke one column wider to the right where a gap of one
// column stays before the next stroke, so letters thicken without running together.
FontGlyphs boldFontGlyphs();
FontGlyphs emboldened(const FontGlyphs& glyphs);

// "Z66.FNT", "C_Z66.FNT" and "C_Z88.FNT" into the data directory.
bool writeProgramFonts(const std::string& dataDir);
