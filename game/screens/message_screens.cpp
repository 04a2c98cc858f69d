// Message screens. Every page is typed between fixed margins with the shadowed typewriter
// text; buffer 1 holds the page background and is given back to wall kit 1 at the end.
#include "message_screens.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dos.h"
#include "font.h"
#include "game_state.h"
#include "input_line.h"
#include "levels.h"
#include "messages.h"
#include "mouse.h"
#include "music.h"
#include "palette.h"
#include "pictures.h"
#include "screen_buffers.h"

namespace {

constexpr uint8_t TEXT_COLOUR = 31;
constexpr uint8_t ANSWER_TEXT_COLOUR = 255;
constexpr int16_t BOX_Y = 121, BOX_HEIGHT = 58, BUTTONS_HEIGHT = 57;
constexpr int16_t YES_FIRST = 134, YES_LAST = 146, NO_FIRST = 150, NO_LAST = 162;
// The view's rectangle of buffer 5 dissolved over the view (last column and row included).
constexpr int16_t VIEW_X = 32, VIEW_LAST_X = 176, VIEW_LAST_Y = 120;
constexpr unsigned NOTHING_HAPPENS_MS = 80;
constexpr uint8_t RIDDLE_ANSWER_CHARS = 8;

// Lines start at firstY and move down by step; a page is full when the next line would lie beyond
// limit. SCROLL holds 9 lines (24 to 104), BOX 6 (126 to 166) and RIDDLE 13 (10 to 106).
struct Layout {
    int16_t x0, x1, firstY, step, limit;
    ScreenBufferId background;   // shown again for each new page
    bool finalClick;
};
constexpr Layout SCROLL = {25, 300, 24, 10, 110, 5, true};
constexpr Layout BOX = {6, 316, 126, 8, 170, 1, true};
// No closing click here, as the input line follows the text at once.
constexpr Layout RIDDLE = {16, 198, 10, 8, 110, 1, false};

// Record m of file n is read into messageLines, whose first two entries serve beforehand to build
// the file name: n = 12 gives "R12.MES". Whatever they held is lost.
int16_t loadPage(unsigned n, unsigned m) {
    std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, "%u", n);
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "R%.5s.MES", messageLines[1]);
    scratchResult = loadMessageText(uint8_t(m), messageLines[0]);
    return scratchResult;
}

void typePage(const Layout& layout) {
    int16_t y = layout.firstY;
    for (int line = 0; line <= messageLastLine; ++line) {
        typeTextCentred(messageLines[line], layout.x0, layout.x1, y, TEXT_COLOUR, -1);
        y = int16_t(y + layout.step);
        // The last line never triggers a page change, so a text that exactly fills its page is not
        // followed by an empty one.
        if (y > layout.limit && line != messageLastLine) {
            waitForClick();
            showBuffer(layout.background);
            y = layout.firstY;
        }
    }
    if (layout.finalClick) waitForClick();
}

// The file's last record index, its count byte: the reader reads that record for any
// index past it.
uint8_t lastRecordOf(unsigned n) {
    char name[MESSAGE_LINE_SIZE];
    std::snprintf(name, sizeof name, "R%u.MES", n);
    uint8_t last = 0;
    if (DosFile* file = dosOpen(name, DosOpenMode::Read)) {
        // A missing or empty file gives 0, like a file whose only record is 0.
        if (dosRead(file, &last, 1) != 1) last = 0;
        dosClose(file);
    }
    return last;
}

// A box message and the records that continue it. A record that continues into itself
// (the last of a file, or one met before) ends the message instead of looping.
void typeBoxMessage(uint8_t n, uint8_t m, int speaker, ScreenBufferId background = BOX.background) {
    Layout layout = BOX;
    layout.background = background;
    // One flag for each value an eight-bit record number can take.
    bool shown[256] = {};
    const uint8_t last = lastRecordOf(n);
    for (;;) {
        const int16_t loaded = loadPage(n, m);
        shown[m] = true;
        // The name replaces the record's first line after each load, on every continued record
        // too. A speaker of -1 means none.
        if (speaker >= 0)
            std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "%.20s sagt:", partyMembers[speaker].name);
        typePage(layout);
        if (!loaded || !messageContinues) return;
        const uint8_t next = uint8_t(m + 1);
        // Indexes past the end count as the last record: with last = 4, record 3 goes on to 4, but
        // 4 would go on to 5, which is 4 again, so the message ends.
        if (shown[next] || std::min(next, last) == std::min(m, last)) return;
        m = next;
        showBuffer(layout.background);
    }
}

// Only the 58 rows from BOX_Y down are copied to the screen, so the view above the box stays
// visible.
void showEmptyBox() {
    loadRawPicture(5, "RSTR2.PIC");
    copyRect(5, 0, 0, SCREEN_WIDTH, BOX_HEIGHT, 0, 0, BOX_Y);
}

// A run-length coded picture decoded into buffer 5 at (0, 0); false when it is missing,
// so no stale coded bytes are decoded.
bool decodeIntoBuffer5(const char* name) {
    // The coded bytes pass through buffer 1, so callers must load wall kit 1 again afterwards.
    if (!loadPcxData(1, name)) return false;
    decodePcxRect(1, 5, uint16_t(pcxPixelCount), uint16_t(pcxWidth), 0, 0);
    return true;
}

}  // namespace

int16_t riddleAnswerCode(const char* answer) {
    int16_t code = 0;
    // The place makes the order count: "AB" gives 65 + 132 = 197, "BA" 66 + 130 = 196. Each
    // product is cut before it is added: "Z" in third place is 270 and counts as 14. An empty
    // answer gives 0.
    for (int i = 0; answer[i] != '\0'; ++i) code = int16_t(code + ((uint8_t(answer[i]) * (i + 1)) & 0xFF));
    return code;
}

// Works in buffer 5 alone, as picture and as page background, so there is no wall kit to restore.
void showScrollMessage(uint8_t n, uint8_t m) {
    loadPage(n, m);
    loadRawPicture(5, "RSTR1.PIC");
    showBuffer(5);
    typePage(SCROLL);
}

void typeBoxMessageOver(uint8_t n, uint8_t m, ScreenBufferId background) { typeBoxMessage(n, m, -1, background); }

void showMessageBox(uint8_t n, uint8_t m) {
    showEmptyBox();
    // Taken after the empty box is drawn and before any text, because this copy is what
    // typeBoxMessage shows again to clear the box for a new page.
    grabScreen(1);
    typeBoxMessage(n, m, -1);
    loadLevelWallKits(1);
}

void showPartyMemberSpeech(uint8_t n, uint8_t m, uint8_t member) {
    showEmptyBox();
    grabScreen(1);
    // A member number out of range speaks as member 0 instead of reading past the party.
    typeBoxMessage(n, m, member < PARTY_SIZE ? member : 0);
    loadLevelWallKits(1);
}

void askYesNoQuestion(uint8_t n, uint8_t m) {
    showEmptyBox();
    grabScreen(1);
    typeBoxMessage(n, m, -1);
    loadRawPicture(5, "RYEAH.PIC");
    copyRect(5, 0, 0, SCREEN_WIDTH, BUTTONS_HEIGHT, 0, 0, BOX_Y);
    for (;;) {
        showMouse();
        waitForClick();
        hideMouse();
        // Only the row is tested, so an answer may be clicked at any column. Rows 147 to 149
        // between the two answers, like those outside them, just wait for another click.
        if (mouseY >= YES_FIRST && mouseY <= YES_LAST) {
            messageAnswer = ANSWER_YES;
            break;
        }
        if (mouseY >= NO_FIRST && mouseY <= NO_LAST) {
            messageAnswer = 0;
            showEmptyBox();
            typeText(QUESTION_NO_LINE_1, -1, 130, ANSWER_TEXT_COLOUR, -1);
            typeText(QUESTION_NO_LINE_2, -1, 140, ANSWER_TEXT_COLOUR, -1);
            waitForClick();
            break;
        }
    }
    loadLevelWallKits(1);
}

void showPortraitMessage(uint8_t n, uint8_t m, uint8_t portrait, uint8_t skipZero) {
    showEmptyBox();
    std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, "%u", unsigned(portrait));
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "RC%.5s.QXB", messageLines[1]);
    if (decodeIntoBuffer5(messageLines[0]))
        dissolveRectToScreen(5, 0, 0, VIEW_LAST_X, VIEW_LAST_Y, VIEW_X, 0, skipZero);
    // Taken after the dissolve, so each new page keeps the portrait above the box. If the portrait
    // file is missing, the message is still typed.
    grabScreen(1);
    typeBoxMessage(n, m, -1);
    loadLevelWallKits(1);
}

int16_t askRiddle(int16_t n, int16_t m) {
    loadRawPicture(5, "RSTR3.PIC");
    // The RIDDLE layout takes its background from buffer 1, so the picture must be there before
    // typePage starts a second page.
    copyBuffer(5, 1);
    showBuffer(5);
    loadPage(unsigned(uint16_t(n)), unsigned(uint16_t(m)));
    typePage(RIDDLE);
    inputPrompt[0] = '\0';
    inputLine(180, 128, RIDDLE_ANSWER_CHARS, 0, 0);
    // Worked out before the wall kit is loaded, because the kit loader builds its file names in
    // messageLines[0], where the typed answer lies.
    const int16_t code = riddleAnswerCode(messageLines[0]);
    loadLevelWallKits(1);
    return code;
}

void showEventPicture(int16_t n) {
    std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, "%d", n);
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "RE%.5s.QXB", messageLines[1]);
    if (decodeIntoBuffer5(messageLines[0])) dissolveRectToScreen(5, 0, 0, VIEW_LAST_X, VIEW_LAST_Y, VIEW_X, 0, 1);
    // The pause and the click come even when the picture is missing.
    waitScaled(500);
    waitForClick();
    loadLevelWallKits(1);
}

void showEventAnimation(int16_t n) {
    std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, "%d", n);
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "RP%.5s.QXP", messageLines[1]);
    loadPcxPicture(5, 1, messageLines[0], 1);
    // The screen is cleared before the new palette is set, so the old picture is never seen in the
    // wrong colours.
    fillBuffer(0, 0);
    applyPalette();
    dissolveToScreen(1);
    waitScaled(500);
    waitForClick();
    // Buffer 1 is blanked so that the picture dissolves into an empty screen; the closing
    // applyPalette then also acts while nothing is visible.
    fillBuffer(0, 1);
    dissolveToScreen(1);
    fillBuffer(0, 0);
    loadLevelWallKits(1);
    applyPalette();
}

void showNothingHappens() {
    drawText(5, NOTHING_HAPPENS, -1, 119, TEXT_COLOUR, -1);
    showBuffer(5);
    // No click is awaited here; the text gets this short time and the caller goes on.
    dosDelay(NOTHING_HAPPENS_MS);
}
