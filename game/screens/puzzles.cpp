// The lock and the wire board. Both run their own loop with their own cursor in buffer 5,
// unpaced (the speed of the machine sets the pace of the lock's animation). Both start
// with the press latched, so the click that opened them does not act on them.
#include "puzzles.h"

#include "dos.h"
#include "levels.h"
#include "line_drawing.h"
#include "messages.h"
#include "mouse.h"
#include "music.h"
#include "pictures.h"
#include "random.h"
#include "screen_buffers.h"

namespace {

// Runs two modal puzzles; each pass composes a picture in buffer 5, shows it, then polls the mouse
// and acts on at most one press. Both lay their picture over what buffer 5 already holds, keep a
// clean copy of the result in another buffer and start each pass by copying it back, which wipes
// the last pass's arrow and moving parts. The lock records the order of three presses and compares
// it with messageLines[0]; the board counts the wires that sit on their random targets. Solved or
// given up, both end by reloading the level pictures they displaced.
constexpr ScreenBufferId WORK_BUFFER = 5;
constexpr ScreenBufferId INTERFACE_KIT = 2;
constexpr int16_t ARROW_X = 0, ARROW_Y = 190, ARROW_W = 11, ARROW_H = 10;
constexpr int16_t RIGHT_BUTTON = 2;

void drawArrow(int16_t x, int16_t y) {
    copyRectTransparent(INTERFACE_KIT, ARROW_X, ARROW_Y, ARROW_W, ARROW_H, WORK_BUFFER, x, y);
}

void waitForRelease() {
    while (readMouseButtons() != 0) {
    }
}

// ---- The lock. Picture "REXT1.PIC" in buffer 1; the face is kept in buffer 3.

constexpr const char* LOCK_PICTURE = "REXT1.PIC";
constexpr int16_t FACE_W = 177, FACE_H = 120, FACE_X = 31;
constexpr int16_t FRAME_SOURCE_X = 181, FRAME_STEP = 44, FRAME_W = 109, FRAME_H = 44, FRAME_X = 210, FRAME_Y = 3;
constexpr int FRAME_PASSES = 30, ANIMATION_FRAMES = 3;
constexpr int16_t PART_Y = 157, PART_W = 52, PART_H = 43, PART_ROW = 68;
constexpr int16_t PRESSED_X = 0, LAMP_RIGHT_X = 52, LAMP_WRONG_X = 104;
constexpr int16_t BUTTON_PART_X[LOCK_BUTTONS] = {37, 93, 148};
// Both ends belong to the span: {39, 85} takes 39 and 85 but not 86.
struct Span {
    int16_t first, last;
    bool contains(int16_t v) const { return v >= first && v <= last; }
};
constexpr Span BUTTON_ROWS = {70, 107};
// The clickable area lies inside the part drawn for the button: the first part covers columns
// 37..88 and rows 68..110, its clickable area columns 39..85 and rows 70..107.
constexpr Span BUTTON_COLUMNS[LOCK_BUTTONS] = {{39, 85}, {96, 141}, {150, 196}};
constexpr int16_t LOCK_CURSOR_LIMIT_X = 300, LOCK_CURSOR_LIMIT_Y = 184;
constexpr unsigned LAMP_MS = 500;

void drawLockFrame(int frame) {
    copyRectTransparent(1, FRAME_SOURCE_X, int16_t(FRAME_STEP * frame), FRAME_W, FRAME_H, WORK_BUFFER, FRAME_X,
                        FRAME_Y);
}

void drawAtButtons(int16_t partX) {
    for (int16_t x : BUTTON_PART_X) copyRect(1, partX, PART_Y, PART_W, PART_H, WORK_BUFFER, x, PART_ROW);
}

// The button under the pointer, 0..2, or -1.
int lockButtonAt(int16_t x, int16_t y) {
    if (!BUTTON_ROWS.contains(y)) return -1;
    // The gaps between buttons belong to none of them: x = 90 lies between 85 and 96 and gives -1,
    // x = 100 gives button 1.
    for (int k = 0; k < LOCK_BUTTONS; ++k)
        if (BUTTON_COLUMNS[k].contains(x)) return k;
    return -1;
}

// Both sides are indexed by button and hold a place in the order, not a button number. With bytes
// 2, 3, 1 the third button comes first, then the first, then the second, which leaves position as
// {2, 3, 1}.
bool lockOrderMatches(const uint8_t (&position)[LOCK_BUTTONS]) {
    for (int k = 0; k < LOCK_BUTTONS; ++k)
        if (position[k] != uint8_t(messageLines[0][k])) return false;
    return true;
}

// ---- The wire board. Picture "RK001.PIC"; buffer 1 keeps the empty board.

constexpr const char* BOARD_PICTURE = "RK001.PIC";
constexpr const char* SOLVED_BANK = "RPGS.000";
constexpr uint8_t SOLVED_PICTURES = 7;
constexpr int16_t BOARD_H = 120;
constexpr int16_t LEFT_END_X = 48, RIGHT_END_X = 107, TERMINAL_FIRST_ROW = 76, TERMINAL_STEP = 9;
constexpr uint8_t WIRE_COLOURS[WIRES] = {10, 42, 74, 90, 112};
constexpr uint8_t SHADOW_COLOUR = 0;
constexpr Span TERMINAL_ROWS = {72, 115};
constexpr int16_t TERMINAL_AREA_TOP = 72;
constexpr Span LEFT_TERMINAL_COLUMNS = {38, 48}, RIGHT_TERMINAL_COLUMNS = {105, 118};
constexpr Span EXIT_COLUMNS = {294, 317}, EXIT_ROWS = {96, 115};
constexpr int16_t BAR_FIRST_ROW = 103, BAR_LAST_ROW = 108, BAR_X = 227, BAR_BASE_END = 228, BAR_STEP = 10;
constexpr uint8_t BAR_COLOUR = 8;
constexpr int BAR_FLICKER = 3;
constexpr int16_t WIRE_CURSOR_LIMIT_X = 308, WIRE_CURSOR_LIMIT_Y = 190, SOLVED_CURSOR_Y = 20;
constexpr int16_t SOLVED_PAUSE_MS = 200, SOLVED_PICTURE_MS = 200, SOLVED_END_MS = 2500;
constexpr int NO_WIRE = -1;

int16_t terminalRow(int terminal) { return int16_t(TERMINAL_FIRST_ROW + TERMINAL_STEP * terminal); }

// While attached names a terminal, rightRow is that terminal's row. In the hand rightRow keeps its
// old value, which is not read until the wire is put down again.
struct Wire {
    int target;      // 0..4; several wires may share one
    int attached;    // right terminal, NO_WIRE while in the hand
    int16_t rightRow;
};

FarPtr workPlane() { return FarPtr{bufferSegment(WORK_BUFFER), 0}; }

void drawBoardWire(int k, const Wire& w) {
    // The shadow goes first, one or two rows lower, so the coloured line stays on top where they
    // meet.
    drawLine(LEFT_END_X + 1, int16_t(terminalRow(k) + 2), RIGHT_END_X - 1, int16_t(w.rightRow + 1), SHADOW_COLOUR,
             workPlane());
    drawLine(LEFT_END_X, terminalRow(k), RIGHT_END_X, w.rightRow, WIRE_COLOURS[k], workPlane());
}

// Six rows from column 227 to 228 + 10 per wire on target, plus a flicker of 0..2.
void drawProgressBar(int onTarget) {
    // With no wire on target the bar still shows and ends at 228..230; with all five it ends at
    // 278..280.
    const int16_t end = int16_t(BAR_BASE_END + BAR_STEP * onTarget + randomBelow(BAR_FLICKER));
    uint8_t* plane = bufferPlane(WORK_BUFFER);
    for (int16_t y = BAR_FIRST_ROW; y <= BAR_LAST_ROW; ++y)
        for (int16_t x = BAR_X; x <= end; ++x) plane[y * SCREEN_WIDTH + x] = BAR_COLOUR;
}

void playSolvedPictures() {
    waitScaled(SOLVED_PAUSE_MS);
    for (uint8_t k = 0; k < SOLVED_PICTURES; ++k) {
        loadBankPicture(k, WORK_BUFFER, SOLVED_BANK, 0);
        // Only the top 120 rows reach the screen; what stands below them stays visible throughout.
        copyRect(WORK_BUFFER, 0, 0, SCREEN_WIDTH, BOARD_H, 0, 0, 0);
        waitScaled(SOLVED_PICTURE_MS);
    }
    waitScaled(SOLVED_END_MS);
}

}  // namespace

int16_t runCombinationLock() {
    // 0 means not pressed; otherwise the place of the press, 1..3. The places in use run from 1 to
    // presses without gaps or repeats.
    uint8_t position[LOCK_BUTTONS] = {};
    uint8_t presses = 0;
    loadRawPicture(1, LOCK_PICTURE);
    copyRect(1, 0, 0, FACE_W, FACE_H, WORK_BUFFER, FACE_X, 0);
    // Buffer 3 takes the composed background because buffer 1 must keep the raw picture, the
    // source of the animation frames and button parts.
    copyBuffer(WORK_BUFFER, 3);
    int passes = 0, frame = 0;
    bool latched = true;
    int16_t result = 0;
    for (;;) {
        copyBuffer(3, WORK_BUFFER);
        ++passes;
        drawLockFrame(frame);
        for (int k = 0; k < LOCK_BUTTONS; ++k)
            if (position[k] > 0) copyRect(1, PRESSED_X, PART_Y, PART_W, PART_H, WORK_BUFFER, BUTTON_PART_X[k], PART_ROW);
        // passes runs 0..89, so each of the frames 0, 1 and 2 lasts 30 passes; the reset keeps
        // frame from reaching 3.
        if (passes >= FRAME_PASSES * ANIMATION_FRAMES) passes = 0;
        frame = passes / FRAME_PASSES;

        readMousePosition();
        if (mouseY > LOCK_CURSOR_LIMIT_Y) mouseY = LOCK_CURSOR_LIMIT_Y;
        if (mouseX > LOCK_CURSOR_LIMIT_X) mouseX = LOCK_CURSOR_LIMIT_X;
        drawArrow(mouseX, mouseY);
        showBuffer(WORK_BUFFER);

        mouseButtons = readMouseButtons();
        if (mouseButtons == 0) {
            latched = false;
            continue;
        }
        // Only the click that opened the lock is held off here. Once cleared, latched stays false,
        // and later presses are separated by waitForRelease.
        if (latched) continue;
        // Giving up goes through the restore below like a solution: the lock picture
        // still fills buffers 1 and 3.
        if (mouseButtons == RIGHT_BUTTON) break;
        const int button = lockButtonAt(mouseX, mouseY);
        if (button < 0) continue;
        // Pressing a button that is already down releases all of them and starts the order afresh.
        if (position[button] > 0) {
            for (uint8_t& p : position) p = 0;
            presses = 0;
        } else {
            position[button] = ++presses;
        }
        // Without this wait the next pass would find the same button still held, take it for a
        // second press and clear the order.
        waitForRelease();
        if (presses < LOCK_BUTTONS) continue;

        // A fresh face removes the arrow and the pressed parts before the lamps are drawn. The
        // arrow is wholly covered: from a button it reaches at most column 206 and row 116, the
        // face column 207 and row 119.
        copyRect(1, 0, 0, FACE_W, FACE_H, WORK_BUFFER, FACE_X, 0);
        drawLockFrame(frame);
        const bool right = lockOrderMatches(position);
        drawAtButtons(right ? LAMP_RIGHT_X : LAMP_WRONG_X);
        showBuffer(WORK_BUFFER);
        dosDelay(LAMP_MS);
        if (right) {
            result = 1;
            break;
        }
        for (uint8_t& p : position) p = 0;
        presses = 0;
    }
    loadLevelWallKits(3);
    loadLevelMonsterPictures();
    return result;
}

int16_t runWirePuzzle() {
    Wire wires[WIRES];
    // Each wire starts straight across, on the right terminal of its own number, whatever its
    // target is.
    for (int k = 0; k < WIRES; ++k) wires[k] = {randomBelow(WIRES), k, terminalRow(k)};
    int inHand = NO_WIRE;
    bool latched = true;
    loadRawPicture(1, BOARD_PICTURE);
    copyRect(1, 0, 0, SCREEN_WIDTH, BOARD_H, WORK_BUFFER, 0, 0);
    // Buffer 1 is read before it is overwritten: it then holds the board above and the old rows of
    // buffer 5 below, a full background for each pass.
    copyBuffer(WORK_BUFFER, 1);
    int16_t result = 0;
    for (;;) {
        keepMusicPlaying();
        copyBuffer(1, WORK_BUFFER);
        int onTarget = 0;
        for (int k = 0; k < WIRES; ++k) {
            // The wire in the hand is neither drawn here nor counted, so the board cannot be
            // solved while one is held.
            if (k == inHand) continue;
            drawBoardWire(k, wires[k]);
            if (wires[k].attached == wires[k].target) ++onTarget;
        }
        drawProgressBar(onTarget);

        readMousePosition();
        if (mouseY > WIRE_CURSOR_LIMIT_Y) mouseY = WIRE_CURSOR_LIMIT_Y;
        if (mouseX > WIRE_CURSOR_LIMIT_X) mouseX = WIRE_CURSOR_LIMIT_X;
        if (inHand != NO_WIRE)
            drawLine(LEFT_END_X, terminalRow(inHand), mouseX, mouseY, WIRE_COLOURS[inHand], workPlane());
        const bool solved = onTarget == WIRES;
        // Once solved, the arrow moves to row 20, where the solved pictures cover it; left below
        // row 119 it would stay on the screen while they play.
        drawArrow(mouseX, solved ? SOLVED_CURSOR_Y : mouseY);
        copyBuffer(WORK_BUFFER, 0);
        if (solved) {
            playSolvedPictures();
            result = 1;
            break;
        }

        mouseButtons = readMouseButtons();
        if (mouseButtons == 0) {
            latched = false;
            continue;
        }
        if (latched) continue;
        // One press gives one action. A wire is therefore moved with two clicks, one to pick it up
        // and one to put it down, while the loop goes on drawing.
        latched = true;
        const int16_t x = mouseX, y = mouseY;
        // The position is already limited to column 308, which still lies within the exit's
        // 294..317, so a pointer further right also leaves.
        if (EXIT_COLUMNS.contains(x) && EXIT_ROWS.contains(y)) break;
        if (!TERMINAL_ROWS.contains(y)) continue;
        // The row check above keeps this within 0..4: row 72 gives 0, row 81 gives 1 and row 115
        // gives 43 / 9 = 4. It indexes wires directly.
        const int terminal = (y - TERMINAL_AREA_TOP) / TERMINAL_STEP;
        if (inHand == NO_WIRE && LEFT_TERMINAL_COLUMNS.contains(x)) {
            inHand = terminal;
            wires[terminal].attached = NO_WIRE;
        } else if (inHand != NO_WIRE && RIGHT_TERMINAL_COLUMNS.contains(x)) {
            // An occupied terminal is accepted on purpose of the rules: targets may repeat, and
            // such wires must end on the same terminal.
            wires[inHand].attached = terminal;
            wires[inHand].rightRow = terminalRow(terminal);
            inHand = NO_WIRE;
        }
    }
    // Only buffer 1 of the level's kits was displaced here, unlike the lock, which also used
    // buffer 3.
    loadLevelWallKits(1);
    return result;
}
