// A ".FNT" font of any length, then every character drawn with it.
#include "font.h"
#include "fuzz_support.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzMachine();
    writeFuzzFile("F.FNT", data, size);
    loadFont("F.FNT");
    char text[256];
    for (int c = 1; c < 256; ++c) text[c - 1] = char(c);
    text[255] = 0;
    drawText(1, text, 0, 0, 15, 0);
    drawText(1, text + 200, 300, 195, 15, -1);
}
