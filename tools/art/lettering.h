// Our own bitmap lettering for the words the pictures carry: a 5 x 7 alphabet with the
// German umlauts, drawn plain for small labels, bold, or smoothed up to 2x, 4x and 8x for
// titles, with gradient fills, contours and shadows. Texts are UTF-8.
#pragma once

#include <string>

#include "canvas.h"

enum class LetterSize {
    Small,   // 5 x 7, advance 6
    Bold,    // 6 x 7, advance 7
    Large,   // 10 x 14 smoothed, advance 12
    Huge,    // 20 x 28 smoothed, advance 24
    Giant,   // 40 x 56 smoothed, advance 48
};

struct LetterStyle {
    LetterSize size = LetterSize::Small;
    const Ramp* fill = nullptr;   // gradient fill from fillTop to fillBottom; null: plain colour
    float fillTop = 0.9f, fillBottom = 0.4f;
    uint8_t colour = 255;         // plain colour when fill is null
    int outline = -1;             // contour colour, or -1
    int shadow = -1;              // drop-shadow colour, or -1
    int shadowOffset = 1;
};

int textWidth(const std::string& text, LetterSize size);
int textHeight(LetterSize size);
void drawLettering(Canvas& canvas, int x, int y, const std::string& text, const LetterStyle& style);
// Centres the text between x0 and x1.
void drawLetteringCentred(Canvas& canvas, int x0, int x1, int y, const std::string& text, const LetterStyle& style);

// Called with every text drawn from now on (null: no one listens); lets a check read
// the words of every picture as painted.
using LetteringObserver = void (*)(const std::string& text);
void observeLettering(LetteringObserver observer);
