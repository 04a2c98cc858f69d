// A small program around the game's file dialog, for its golden snapshots: it writes its
// own font and dialog picture into the working directory, opens the dialog on "*.RGM"
// (argument "save" for the save dialog) and prints the result on the console.
#include <cstdint>
#include <cstring>

#include "demo_font.h"
#include "dos.h"
#include "file_dialog.h"
#include "font.h"
#include "line_drawing.h"
#include "messages.h"
#include "mouse.h"
#include "palette.h"
#include "screen_buffers.h"

namespace {

constexpr ScreenBufferId CANVAS = 3;   // the dialog uses 1, 2 and 5

// Colours the dialog uses (0 text, 4 prompt, 15 typed text, 31 selection, 42 chosen
// name) and the picture's own.
constexpr uint8_t DESK = 104, FACE = 100, SHADE = 101, LIGHT = 102, WELL = 103, BUTTON = 105;

void setColour(uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
    paletteBuffer[index * 3] = r;
    paletteBuffer[index * 3 + 1] = g;
    paletteBuffer[index * 3 + 2] = b;
}

void makePalette() {
    // The rest in strong colours, so the input line's cycling cursor shows in a snapshot.
    for (int i = 0; i < 256; ++i)
        setColour(uint8_t(i), uint8_t(i * 7 % 64), uint8_t(63 - i % 64), uint8_t(i * 3 % 64));
    setColour(0, 0, 0, 0);
    setColour(4, 44, 4, 4);
    setColour(15, 63, 63, 63);
    setColour(31, 4, 12, 50);
    setColour(42, 0, 34, 8);
    setColour(FACE, 40, 40, 44);
    setColour(SHADE, 20, 20, 26);
    setColour(LIGHT, 56, 56, 60);
    setColour(WELL, 58, 57, 48);
    setColour(DESK, 6, 10, 22);
    setColour(BUTTON, 47, 47, 52);
}

void fillRect(int x0, int y0, int x1, int y1, uint8_t colour) {
    uint8_t* plane = bufferPlane(CANVAS);
    for (int y = y0; y <= y1; ++y) std::memset(plane + y * SCREEN_WIDTH + x0, colour, size_t(x1 - x0 + 1));
}

void line(int x0, int y0, int x1, int y1, uint8_t colour) {
    drawLine(int16_t(x0), int16_t(y0), int16_t(x1), int16_t(y1), colour, FarPtr{bufferSegment(CANVAS), 0});
}

// A box with a one-pixel bevel: raised (light above and left) or sunk into the panel.
void bevelBox(int x0, int y0, int x1, int y1, uint8_t face, bool raised) {
    fillRect(x0, y0, x1, y1, face);
    uint8_t topLeft = raised ? LIGHT : SHADE, bottomRight = raised ? SHADE : LIGHT;
    line(x0, y0, x1, y0, topLeft);
    line(x0, y0, x0, y1, topLeft);
    line(x1, y0, x1, y1, bottomRight);
    line(x0, y1, x1, y1, bottomRight);
}

// A small arrow head of four rows, pointing up or down, its tip at (cx, tipY).
void arrow(int cx, int tipY, bool up) {
    for (int i = 0; i < 4; ++i) {
        int y = up ? tipY + i : tipY - i;
        line(cx - i, y, cx + i, y, 0);
    }
}

void label(const char* text, int x, int y) { drawText(CANVAS, text, int16_t(x), int16_t(y), 0, -1); }

void paintDialogPicture() {
    fillRect(0, 0, 319, 199, DESK);
    bevelBox(3, 3, 316, 196, FACE, true);
    bevelBox(6, 5, 34, 17, WELL, false);        // slot number
    bevelBox(246, 19, 312, 33, WELL, false);    // title
    bevelBox(17, 30, 195, 95, WELL, false);     // list
    bevelBox(17, 109, 195, 121, WELL, false);   // chosen name
    label("DATEI", 40, 8);

    // The scroll column: row up, page up, first; last, page down, row down.
    const int cx = 211;
    const int buttons[6][2] = {{20, 28}, {30, 38}, {41, 49}, {75, 83}, {86, 94}, {97, 104}};
    for (const auto& b : buttons) bevelBox(205, b[0], 217, b[1], BUTTON, true);
    fillRect(209, 51, 213, 73, SHADE);   // the track between them
    arrow(cx, 22, true);
    arrow(cx, 31, true);
    arrow(cx, 35, true);
    line(cx - 3, 43, cx + 3, 43, 0);
    arrow(cx, 44, true);
    arrow(cx, 80, false);
    line(cx - 3, 81, cx + 3, 81, 0);
    arrow(cx, 89, false);
    arrow(cx, 93, false);
    arrow(cx, 102, false);

    bevelBox(7, 124, 59, 136, BUTTON, true);     // load or save
    bevelBox(63, 124, 115, 136, BUTTON, true);   // new name (labelled by the dialog)
    bevelBox(188, 124, 241, 136, BUTTON, true);  // cancel
    label("OK", 27, 128);
    label("ABBRUCH", 194, 128);

    bevelBox(6, 182, 313, 194, WELL, false);   // count line
}

void writeFontFile(const char* name) {
    uint8_t bytes[FONT_BYTES] = {};
    for (const DemoGlyph& glyph : DEMO_GLYPHS) demoGlyphBytes(glyph, bytes + uint8_t(glyph.ch) * 8);
    DosFile* file = dosOpen(name, DosOpenMode::Write);
    if (!file) return;
    dosWrite(file, bytes, sizeof bytes);
    dosClose(file);
}

void writePicture(const char* name) {
    DosFile* file = dosOpen(name, DosOpenMode::Write);
    if (!file) return;
    dosWrite(file, bufferPlane(CANVAS), SCREEN_BYTES);
    dosClose(file);
}

}  // namespace

int programMain(int argc, char** argv) {
    screenPointer = FarPtr{VGA_SEGMENT, 0};
    setVideoMode(0x13);
    writeFontFile("Z66.FNT");
    loadFont("Z66.FNT");
    paintDialogPicture();
    writePicture(FILE_DIALOG_PICTURE);
    makePalette();
    applyPalette();
    resetMouse();

    uint8_t mode = argc > 1 && std::strcmp(argv[1], "save") == 0 ? FILE_DIALOG_SAVE : FILE_DIALOG_LOAD;
    int16_t result = fileDialog(mode, "*.RGM");
    dosGotoXY(1, 1);
    dosPrintf("DIALOG %d %s\n", result, messageLines[0]);
    return 0;
}
