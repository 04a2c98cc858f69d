// `inputLine`: the save-game name, the riddle answers and the developer commands are
// typed here. Only capitals, digits, "_" (from a blank) and the grave accent get in:
// what the game builds file names from.
#include "input_line.h"

#include <cstring>

#include "dos.h"
#include "font.h"
#include "messages.h"
#include "mouse.h"
#include "screen_buffers.h"

namespace {

constexpr uint8_t TEXT_COLOUR = 15;
constexpr uint8_t MARK_COLOUR = 0;   // the "<" and the prompt as drawn in the line
constexpr uint8_t CURSOR_LAST_COLOUR = 200;
constexpr unsigned IDLE_WAIT_MS = 5;
constexpr int16_t CURSOR_GAP = 2;   // the "<" sits this far right of the text's end
constexpr ScreenBufferId BACKGROUND = 1;
constexpr ScreenBufferId COMPOSITION = 5;

constexpr int KEY_EXTENDED = 0;
constexpr int SCAN_DELETE = 83;
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_BLANK = 32;
constexpr char BLANK_STANDS_FOR = '_';

enum class Next : uint8_t { Redraw, Idle, Done };

struct LineState {
    char text[INPUT_LINE_MAX_CHARS + 1] = {};
    uint8_t length = 0;
    uint8_t maxLength = 0;
};

void redraw(const LineState& line, int16_t x, uint8_t y, int16_t promptX, uint8_t promptY) {
    copyBuffer(BACKGROUND, COMPOSITION);
    drawText(COMPOSITION, line.text, int16_t(x - line.length * GLYPH_ADVANCE), y, TEXT_COLOUR, -1);
    drawText(COMPOSITION, "<", int16_t(x + CURSOR_GAP), y, MARK_COLOUR, -1);
    if (promptY != 0 && inputPrompt[0] != '\0')
        drawText(COMPOSITION, inputPrompt, promptX, promptY, MARK_COLOUR, -1);
    showBuffer(COMPOSITION);
}

// The character a key adds to the text, or 0 when the filter refuses it.
char acceptedCharacter(int key) {
    if ((key >= ':' && key <= '@') || (key >= '[' && key <= '_')) return 0;
    if (key == KEY_BLANK) return BLANK_STANDS_FOR;
    if (key < '0' || key > 'z') return 0;
    if (key >= 'a' && key <= 'z') return char(key - 'a' + 'A');
    return char(key);   // digits, capitals and the grave accent
}

Next handleKey(LineState& line) {
    int key = dosGetch();
    switch (key) {
    case KEY_EXTENDED:
        if (dosGetch() != SCAN_DELETE) return Next::Idle;
        line.length = 0;
        line.text[0] = '\0';
        return Next::Redraw;
    case KEY_BACKSPACE:
        if (line.length == 0) return Next::Idle;
        line.text[--line.length] = '\0';
        return Next::Redraw;
    case KEY_ENTER:
        std::memcpy(messageLines[0], line.text, line.length + 1u);
        return Next::Done;
    case KEY_ESCAPE:
        messageLines[0][0] = '\0';
        return Next::Done;
    default: break;
    }
    char ch = acceptedCharacter(key);
    if (ch == 0 || line.length >= line.maxLength) return Next::Idle;
    line.text[line.length++] = ch;
    line.text[line.length] = '\0';
    return Next::Redraw;
}

}  // namespace

void inputLine(int16_t x, uint8_t y, uint8_t maxLength, int16_t promptX, uint8_t promptY) {
    hideMouse();
    grabScreen(BACKGROUND);
    LineState line;
    // The game asks for 2 to 8 characters; a longer request is held to what the text holds.
    line.maxLength = maxLength < INPUT_LINE_MAX_CHARS ? maxLength : INPUT_LINE_MAX_CHARS;
    uint8_t cursorColour = 0;
    for (;;) {
        redraw(line, x, y, promptX, promptY);
        Next next = Next::Idle;
        while (next == Next::Idle) {
            // Runs through the colours 1 to 200 and 0, drawn straight onto the screen.
            cursorColour = cursorColour >= CURSOR_LAST_COLOUR ? 0 : uint8_t(cursorColour + 1);
            drawText(0, "<", int16_t(x + CURSOR_GAP), y, cursorColour, -1);
            if (!dosKbhit()) {
                dosDelay(IDLE_WAIT_MS);
                continue;
            }
            next = handleKey(line);
        }
        if (next == Next::Done) return;
    }
}
