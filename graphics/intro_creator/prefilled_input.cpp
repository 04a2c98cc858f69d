// The prefilled input line. The screen as it stood at the start is the background of
// every redraw (kept in buffer 5), so the caller's picture stays under the line; the
// caller redraws its own screen afterwards.
#include "prefilled_input.h"

#include <cstring>

#include "dos.h"
#include "font.h"
#include "messages.h"
#include "mouse.h"
#include "screen_buffers.h"

namespace {

constexpr uint8_t TEXT_COLOUR = 255;
constexpr uint8_t MARKER_COLOUR = 0;
constexpr uint8_t PROMPT_COLOUR = 0;
constexpr int16_t MARKER_CYCLE = 200;   // the idle marker runs through colours 1..200, then 0
constexpr unsigned IDLE_POLL_MS = 5;

constexpr int KEY_EXTENDED = 0;
constexpr int KEY_DEL_SCAN = 83;
constexpr int KEY_BACKSPACE = 8;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESC = 27;

constexpr const char MARKER[] = "<";

// The game's filter: 0 refuses the key, else the character to append (blank as '_',
// letters as capitals, the grave accent unchanged).
char filteredCharacter(int key) {
    if ((key >= 58 && key <= 64) || (key >= 91 && key <= 95)) return 0;
    if (key == ' ') return '_';
    if (key < 48 || key > 122) return 0;
    if (key >= 'a' && key <= 'z') return char(key - 'a' + 'A');
    return char(key);
}

void redraw(const char* text, int16_t x, uint8_t y, int16_t promptX, uint8_t promptY) {
    copyBuffer(5, 0);
    const int16_t length = int16_t(std::strlen(text));
    drawText(0, text, int16_t(x - length * GLYPH_ADVANCE), y, TEXT_COLOUR, -1);
    drawText(0, MARKER, int16_t(x + 2), y, MARKER_COLOUR, -1);
    if (promptY != 0 && inputPrompt[0] != '\0') drawText(0, inputPrompt, promptX, promptY, PROMPT_COLOUR, -1);
}

}  // namespace

void inputLinePrefilled(int16_t x, uint8_t y, uint8_t maxLength, int16_t promptX, uint8_t promptY) {
    if (maxLength > PREFILLED_INPUT_MAX) maxLength = PREFILLED_INPUT_MAX;
    hideMouse();
    copyBuffer(0, 5);

    char text[PREFILLED_INPUT_MAX + 1] = {};
    size_t length = strnlen(messageLines[0], MESSAGE_LINE_SIZE);
    if (length >= 1 && length <= maxLength) std::memcpy(text, messageLines[0], length);
    else length = 0;
    text[length] = '\0';

    int16_t markerColour = 0;
    redraw(text, x, y, promptX, promptY);
    for (;;) {
        for (;;) {
            ++markerColour;
            if (markerColour > MARKER_CYCLE) markerColour = 0;
            drawText(0, MARKER, int16_t(x + 2), y, uint8_t(markerColour), -1);
            if (dosKbhit()) break;
            dosDelay(IDLE_POLL_MS);
        }
        const int key = dosGetch();
        if (key == KEY_EXTENDED) {
            if (dosGetch() == KEY_DEL_SCAN) {
                length = 0;
                text[0] = '\0';
                redraw(text, x, y, promptX, promptY);
            }
            continue;
        }
        if (key == KEY_BACKSPACE) {
            if (length > 0) {
                text[--length] = '\0';
                redraw(text, x, y, promptX, promptY);
            }
            continue;
        }
        if (key == KEY_ENTER) {
            std::memcpy(messageLines[0], text, length + 1);
            return;
        }
        if (key == KEY_ESC) {
            messageLines[0][0] = '\0';
            return;
        }
        const char ch = filteredCharacter(key);
        if (ch == 0 || length >= maxLength) continue;
        text[length++] = ch;
        text[length] = '\0';
        redraw(text, x, y, promptX, promptY);
    }
}
