// The text console: 80 x 25 character cells of text memory in mode 3. In mode 13h the
// BIOS's teletype draws each character into picture memory with its 8 x 8 font, 40 x 25
// cells, so a message is seen where it is written; the cells of text memory are written
// too, so the last text screen can still be printed when the program ends.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "clock.h"
#include "dos.h"
#include "machine.h"
#include "vga.h"

namespace {

constexpr uint8_t NORMAL_ATTRIBUTE = 0x07;   // light grey on black
// DOS hands its text to the teletype with no colour of its own; the BIOS draws it white.
constexpr uint8_t GRAPHICS_TEXT_COLOUR = 15;

struct ConsoleState {
    int column = 1, row = 1;   // 1-based, as conio counts
    bool written = false;
};
ConsoleState console;

bool inGraphicsMode() { return videoMode() == VIDEO_MODE_13H; }

int consoleColumns() { return inGraphicsMode() ? GRAPHICS_TEXT_COLUMNS : TEXT_COLUMNS; }

void scrollUp() {
    if (inGraphicsMode()) videoScrollTextUp();
    uint8_t* text = textMemory();
    std::memmove(text, text + TEXT_COLUMNS * 2, TEXT_COLUMNS * 2 * (TEXT_ROWS - 1));
    for (int c = 0; c < TEXT_COLUMNS; ++c) {
        text[((TEXT_ROWS - 1) * TEXT_COLUMNS + c) * 2] = ' ';
        text[((TEXT_ROWS - 1) * TEXT_COLUMNS + c) * 2 + 1] = NORMAL_ATTRIBUTE;
    }
}

void newLine() {
    console.column = 1;
    if (++console.row > TEXT_ROWS) {
        scrollUp();
        console.row = TEXT_ROWS;
    }
}

void putCharacter(uint8_t ch) {
    if (ch == '\n') {
        newLine();
        return;
    }
    if (ch == '\r') {
        console.column = 1;
        return;
    }
    if (console.column > consoleColumns()) newLine();   // put past mode 13h's 40 cells: on below
    if (inGraphicsMode()) videoDrawCharacter(console.column - 1, console.row - 1, ch, GRAPHICS_TEXT_COLOUR);
    uint8_t* cell = textMemory() + ((console.row - 1) * TEXT_COLUMNS + console.column - 1) * 2;
    cell[0] = ch;
    cell[1] = NORMAL_ATTRIBUTE;
    if (++console.column > consoleColumns()) newLine();
}

}  // namespace

void dosTextMode() {
    if (videoMode() != VIDEO_MODE_TEXT) {
        videoSetMode(VIDEO_MODE_TEXT);
        console.column = console.row = 1;
    }
    machineSyncPoint();
}

void dosGotoXY(int column, int row) {
    if (column < 1 || column > TEXT_COLUMNS || row < 1 || row > TEXT_ROWS) return;   // as conio
    console.column = column;
    console.row = row;
}

void dosPutText(const char* text) {
    spendTime(IO_ACCESS_COST_NS);
    for (const char* p = text; *p; ++p) putCharacter(static_cast<uint8_t>(*p));
    console.written = true;
    machineSyncPoint();
}

void dosPrintf(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    dosPutText(text);
}

int dosConsoleColumn() { return console.column; }
int dosConsoleRow() { return console.row; }
bool dosConsoleWasWritten() { return console.written; }

void dosConsoleDump(void (*line)(const char* text)) {
    const uint8_t* text = textMemory();
    int lastRow = 0;
    char rows[TEXT_ROWS][TEXT_COLUMNS + 1];
    for (int r = 0; r < TEXT_ROWS; ++r) {
        int end = 0;
        for (int c = 0; c < TEXT_COLUMNS; ++c) {
            uint8_t ch = text[(r * TEXT_COLUMNS + c) * 2];
            rows[r][c] = char(ch ? ch : ' ');
            if (ch && ch != ' ') end = c + 1;
        }
        rows[r][end] = 0;
        if (end) lastRow = r + 1;
    }
    for (int r = 0; r < lastRow; ++r) line(rows[r]);
}

void resetConsole() { console = {}; }
