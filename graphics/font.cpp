// Bitmap-font text: every label, number, message and input line the programs draw in
// graphics mode goes through here. Pixels are written through `targetSegment`, so the
// text lands in whatever plane was selected last, the screen included.
#include "font.h"

#include <cstring>

#include "address_space.h"
#include "dos.h"
#include "vga.h"

BitmapFont fontBitmap;
uint16_t textDelay = 5;

namespace {

constexpr char BLANK = ' ';
constexpr uint8_t SHADOW_COLOUR = 0;

int16_t textLength(const char* text) { return int16_t(std::strlen(text)); }

// The plane offset is 16-bit, as the segment:offset write was, and there is no
// clipping; a pixel whose offset lands past the 64000-byte plane is dropped, so a stray
// text cannot spill into the neighbouring buffer.
void plotPixel(int16_t px, int16_t py, uint8_t colour) {
    uint16_t offset = uint16_t(uint16_t(py) * SCREEN_WIDTH + uint16_t(px));
    if (offset < SCREEN_BYTES) *memoryAt(FarPtr{targetSegment, offset}) = colour;
}

// Pixel writes of one drawing call, charged their bus time when they went to the screen.
void chargeWrites(uint32_t writes) {
    if (isScreenSegment(targetSegment)) chargeScreenSingleWrites(writes);
}

// One column of a glyph cell: set pixels in the colour, clear ones in the background
// when it is 0 or more; with `shadow`, each set pixel also darkens the one below right.
uint32_t drawGlyphColumn(uint8_t ch, uint8_t column, int16_t x, int16_t y, uint8_t colour, int16_t background,
                         bool shadow) {
    uint32_t writes = 0;
    for (uint8_t row = 0; row < FONT_HEIGHT; ++row) {
        int16_t px = int16_t(x + column), py = int16_t(y + row);
        if (isGlyphPixelSet(ch, row, column)) {
            plotPixel(px, py, colour);
            ++writes;
            if (shadow) {
                plotPixel(int16_t(px + 1), int16_t(py + 1), SHADOW_COLOUR);
                ++writes;
            }
        } else if (background >= 0) {
            plotPixel(px, py, uint8_t(background));
            ++writes;
        }
    }
    return writes;
}

// The plain family without centring: the target is already selected.
void drawTextFrom(const char* text, int16_t x, int16_t y, uint8_t colour, int16_t background) {
    uint32_t writes = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == BLANK) {
            x = int16_t(x + BLANK_ADVANCE);
            continue;
        }
        uint8_t ch = uint8_t(*p);
        for (uint8_t column = 0; column < FONT_WIDTH; ++column)
            writes += drawGlyphColumn(ch, column, x, y, colour, background, false);
        x = int16_t(x + GLYPH_ADVANCE);
    }
    chargeWrites(writes);
}

// The typewriter: a wait before every glyph column and every blank, each column shown
// (and charged) as it is drawn.
void typeFrom(const char* text, int16_t x, int16_t y, uint8_t colour, int16_t background, bool shadow) {
    selectTargetBuffer(0);
    for (const char* p = text; *p; ++p) {
        if (*p == BLANK) {
            dosDelay(textDelay);
            x = int16_t(x + BLANK_ADVANCE);
            continue;
        }
        uint8_t ch = uint8_t(*p);
        for (uint8_t column = 0; column < FONT_WIDTH; ++column) {
            dosDelay(textDelay);
            chargeWrites(drawGlyphColumn(ch, column, x, y, colour, background, shadow));
        }
        x = int16_t(x + GLYPH_ADVANCE);
    }
}

// The centring counts every character as 6 pixels, blanks included, so a text with
// blanks sits a little left of the true centre; the programs' layouts rely on it.
int16_t centredStart(int16_t width, int16_t length) {
    int16_t start = int16_t((width - length * GLYPH_ADVANCE) / 2);
    return start < 0 ? int16_t(0) : start;
}

// Decimal digits of `value`, a minus sign first when negative; 12 bytes hold any 32-bit value.
void formatDecimal(int32_t value, char (&digits)[12]) {
    char reversed[12];
    int count = 0;
    int64_t magnitude = value < 0 ? -int64_t(value) : int64_t(value);
    do {
        reversed[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int at = 0;
    if (value < 0) digits[at++] = '-';
    while (count > 0) digits[at++] = reversed[--count];
    digits[at] = '\0';
}

}  // namespace

void loadFont(const char* fileName) {
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return;
    dosRead(file, fontBitmap, FONT_BYTES);
    dosClose(file);
}

uint8_t isGlyphPixelSet(uint8_t ch, uint8_t row, uint8_t column) {
    uint16_t index = uint16_t(ch * 8u + row);
    if (index >= FONT_BYTES || column >= 8) return 0;
    return uint8_t((fontBitmap[index] >> column) & 1u);
}

void drawText(ScreenBufferId buffer, const char* text, int16_t x, int16_t y, uint8_t colour,
              int16_t background) {
    selectTargetBuffer(buffer);
    if (x < 0) x = centredStart(SCREEN_WIDTH, textLength(text));
    drawTextFrom(text, x, y, colour, background);
}

void drawNumberRight(ScreenBufferId buffer, int32_t value, int16_t xRight, int16_t y, uint8_t colour,
                     int16_t background) {
    char digits[12];
    formatDecimal(value, digits);
    selectTargetBuffer(buffer);
    int16_t x = int16_t(xRight - textLength(digits) * GLYPH_ADVANCE);
    drawTextFrom(digits, x < 0 ? int16_t(0) : x, y, colour, background);
}

void drawNumber(ScreenBufferId buffer, int32_t value, int16_t x, int16_t y, uint8_t colour,
                int16_t background) {
    char digits[12];
    formatDecimal(value, digits);
    selectTargetBuffer(buffer);
    drawTextFrom(digits, x, y, colour, background);
}

void typeText(const char* text, int16_t x, int16_t y, uint8_t colour, int16_t background) {
    // 8 pixels right of the true centre: kept, the screens that call it are laid out so.
    if (x < 0) x = int16_t(centredStart(SCREEN_WIDTH, textLength(text)) + 8);
    typeFrom(text, x, y, colour, background, false);
}

void typeTextCentred(const char* text, int16_t x0, int16_t x1, int16_t y, uint8_t colour,
                     int16_t background) {
    int16_t x = int16_t(x0 + centredStart(int16_t(x1 - x0), textLength(text)));
    typeFrom(text, x, y, colour, background, true);
}
