// Text mode drawn as a picture: the 80 x 25 cells of text memory with a console font
// of the system (a PSF font from Debian's console packages), 8 pixels per column.
#pragma once

#include "screen_image.h"

void renderTextScreen(ScreenImage& image);
