// The curtain dialog draws its own pointer into the composed frame and polls the mouse
// once a frame, so a press counts once: the press flag ignores a button until it has
// been let go (also one already held when the dialog opens).
#include "curtain_dialog.h"

#include <cstdio>
#include <cstring>

#include "click_areas.h"
#include "dos.h"
#include "file_list.h"
#include "font.h"
#include "messages.h"
#include "mouse.h"
#include "music.h"
#include "palette.h"
#include "pictures.h"
#include "prefilled_input.h"
#include "screen_buffers.h"
#include "vga.h"

// Name of the last file chosen, with its extension; empty until a dialog has ended with something
// other than a cancel. rememberChoice writes it, and openDialog uses it to put the selection back
// on that file.
char lastFileName[LAST_FILE_NAME_SIZE] = {};

namespace {

constexpr const char DIALOG_PICTURE[] = "FILE.QXP";
constexpr int16_t LIST_ROWS = 6;
constexpr int16_t LAST_TOP = 12;     // the list shows slots 0 to 17
constexpr int16_t POINTER_SIZE = 9;
constexpr int16_t POINTER_SHEET_X = 300, POINTER_SHEET_Y = 42;
// The pointer is 9 pixels square, so with these limits it covers at most columns 310 to 318 and
// rows 191 to 199 and stays inside the 320 x 200 frame.
constexpr int16_t POINTER_MAX_X = 310, POINTER_MAX_Y = 191;
// Two columns per step, starting at 159 and 160, reach columns 0 and 319 in step 160.
constexpr int16_t CURTAIN_STEPS = 160;
constexpr uint8_t CLOSING_WIPE_DELAY_MS = 3;
// Each step takes one row from the upper half and one from the lower, so 100 steps cover all 200
// rows.
constexpr int16_t BOX_WIPE_STEPS = 100;

enum class DialogArea : uint8_t {
    List, OneUp, FiveUp, FirstPage, LastPage, SixDown, OneDown, Cancel, FirstButton, SecondButton, ThirdBox
};

struct AreaBox {
    DialogArea target;
    ClickArea area;   // inclusive bounds
};

constexpr int DIALOG_AREAS = 11;
// Tested in this order; the first that holds the click acts.
constexpr AreaBox DIALOG_AREA_BOXES[DIALOG_AREAS] = {
    {.target = DialogArea::List, .area = {.x0 = 18, .x1 = 194, .y0 = 31, .y1 = 94}},
    {.target = DialogArea::OneUp, .area = {.x0 = 205, .x1 = 217, .y0 = 20, .y1 = 28}},
    {.target = DialogArea::FiveUp, .area = {.x0 = 205, .x1 = 217, .y0 = 30, .y1 = 38}},
    {.target = DialogArea::FirstPage, .area = {.x0 = 205, .x1 = 217, .y0 = 41, .y1 = 49}},
    {.target = DialogArea::LastPage, .area = {.x0 = 205, .x1 = 217, .y0 = 75, .y1 = 83}},
    {.target = DialogArea::SixDown, .area = {.x0 = 205, .x1 = 217, .y0 = 86, .y1 = 94}},
    {.target = DialogArea::OneDown, .area = {.x0 = 205, .x1 = 217, .y0 = 97, .y1 = 104}},
    {.target = DialogArea::Cancel, .area = {.x0 = 188, .x1 = 241, .y0 = 124, .y1 = 136}},
    {.target = DialogArea::FirstButton, .area = {.x0 = 7, .x1 = 59, .y0 = 124, .y1 = 136}},
    {.target = DialogArea::SecondButton, .area = {.x0 = 63, .x1 = 115, .y0 = 124, .y1 = 136}},
    {.target = DialogArea::ThirdBox, .area = {.x0 = 120, .x1 = 172, .y0 = 124, .y1 = 136}},
};

struct DialogState {
    // 0 loads and 1 saves. With another value the list still scrolls and selects, but only Cancel
    // ends the dialog.
    uint8_t mode;
    int16_t selected;
    // Slot shown in the first row, kept from 0 to LAST_TOP so that top + 5 never passes slot 17.
    int16_t top;
    uint8_t pressHeld;   // a press was handled and the button is not yet let go
};

// What a handled click leads to: another frame, or the end with a result.
struct ClickOutcome {
    bool returns;
    // Only has a meaning when returns is true.
    int16_t result;
};
constexpr ClickOutcome NEXT_FRAME = {false, 0};

const AreaBox* areaAt(int16_t x, int16_t y) { return clickedEntry(DIALOG_AREA_BOXES, x, y); }

void copyName(char* to, size_t size, const char* from) {
    std::snprintf(to, size, "%s", from);
}

// Prepares buffer 4 as the fixed part of every later frame: picture, title and file count.
// drawFrame adds the changing parts on a copy, so buffer 4 must stay intact while the dialog runs.
void openDialog(DialogState& state, const char* pattern) {
    // Takes the extension from fixed places, so the pattern must have the form "*.ABC", which
    // gives ".ABC". rememberChoice appends it to a typed name.
    std::snprintf(messageLines[3], MESSAGE_LINE_SIZE, ".%c%c%c", pattern[2], pattern[3], pattern[4]);
    hideMouse();
    loadPcxPicture(5, 4, DIALOG_PICTURE, 0);
    drawText(4, state.mode == 0 ? "LADEN" : "SPEICHERN", 236, 44, 255, -1);

    listFiles(pattern);
    std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, "%d   %s Files gefunden", fileCount, pattern);
    drawText(4, messageLines[1], -1, 185, 0, -1);

    copyName(messageLines[0], MESSAGE_LINE_SIZE, EMPTY_FILE_SLOT);
    // Only the first six slots are searched; a remembered file further down leaves the selection
    // at slot 0.
    if (lastFileName[0] != '\0')
        for (int16_t i = 0; i < LIST_ROWS; ++i)
            if (std::strcmp(lastFileName, fileNames[i]) == 0) {
                state.selected = i;
                // Leaves one row visible above the selection where there is one: slot 4 gives top
                // 3, so the file appears in the second row.
                state.top = i > 0 ? int16_t(i - 1) : int16_t(0);
                break;
            }

    int16_t left = 159, right = 160;
    // Uncovers buffer 4 on the screen from the middle outwards, one column on each side per step.
    for (int16_t step = 0; step < CURTAIN_STEPS; ++step) {
        copyRect(4, left, 0, 1, int16_t(SCREEN_HEIGHT), 0, left, 0);
        copyRect(4, right, 0, 1, int16_t(SCREEN_HEIGHT), 0, right, 0);
        --left;
        ++right;
        waitScaled(1);
    }
}

void drawFrame(const DialogState& state) {
    copyBuffer(4, 5);
    for (int16_t k = 0; k < LIST_ROWS; ++k) {
        const int16_t slot = int16_t(state.top + k);
        const int16_t y = int16_t(32 + 11 * k);
        drawNumberRight(5, slot + 1, 50, y, 235, -1);
        if (slot == state.selected) drawNumberRight(5, slot + 1, 50, y, 225, -1);
        drawText(5, fileNames[slot], 70, y, slot == state.selected ? 255 : 0, -1);
    }
    // Refreshed in every frame, so the click handlers can take messageLines[0] as the selected
    // slot's name; whatever an abandoned name entry left there is replaced here.
    copyName(messageLines[0], MESSAGE_LINE_SIZE, fileNames[state.selected]);
    drawText(5, messageLines[0], 32, 115, 255, -1);

    readMousePosition();
    // The limits are written back to the shared position, so handleClick tests the same point at
    // which the pointer was drawn.
    if (mouseX > POINTER_MAX_X) mouseX = POINTER_MAX_X;
    if (mouseY > POINTER_MAX_Y) mouseY = POINTER_MAX_Y;
    copyRectTransparent(4, POINTER_SHEET_X, POINTER_SHEET_Y, POINTER_SIZE, POINTER_SIZE, 5, mouseX, mouseY);
    copyBuffer(5, 0);
}

// Save mode: asks for a name on the screen, starting with what messageLines[0] holds.
ClickOutcome typedNameEntry() {
    // Takes the pointer off the screen by putting the picture from buffer 4 back over it. The
    // pointer is part of the shown frame, so hiding the mouse would not remove it.
    copyRect(4, mouseX, mouseY, POINTER_SIZE, POINTER_SIZE, 0, mouseX, mouseY);
    drawText(0, "Filename max. 8 Zeichen Abbruch mit ESC", 50, 148, 225, -1);
    inputLinePrefilled(220, 164, 8, 0, 0);
    // An empty line means the entry was given up; the dialog then goes on with a fresh frame.
    if (messageLines[0][0] != '\0') return {true, CURTAIN_CHOSEN};
    return NEXT_FRAME;
}

ClickOutcome clickList(DialogState& state, int16_t y) {
    // The list box accepts y from 31 to 94, which gives rows 0 to 5: (31 - 30) / 11 is 0 and (94 -
    // 30) / 11 is 5. No further clamping is needed as long as the box keeps these bounds.
    const int16_t slot = int16_t(state.top + (y - 30) / 11);
    const char* name = fileNames[slot];
    const char* dot = std::strchr(name, '.');
    // The first click on a slot only selects it; a click on the slot already selected goes on to
    // choose it, however much later it comes. Empty slots and names without a dot can be selected
    // but not chosen here.
    if (slot != state.selected || std::strcmp(name, EMPTY_FILE_SLOT) == 0 || !dot) {
        state.selected = slot;
        return NEXT_FRAME;
    }
    if (state.mode == 0) return {true, CURTAIN_CHOSEN};
    if (state.mode != 1) return NEXT_FRAME;
    // Offers the name without its extension as the start of the entry, since only 8 characters can
    // be typed: "ABC.XYZ" becomes "ABC".
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "%.*s", int(dot - name), name);
    return typedNameEntry();
}

ClickOutcome clickFirstButton(const DialogState& state) {
    const size_t length = std::strlen(messageLines[0]);
    // An empty slot's marker is a single character, so a length of 2 or more means that a file is
    // selected.
    if (state.mode == 0) return length >= 2 ? ClickOutcome{true, CURTAIN_CHOSEN} : NEXT_FRAME;
    if (state.mode != 1) return NEXT_FRAME;
    // An existing file is returned at once for overwriting, without asking for a name; only the
    // empty slot's marker leads to the name entry below.
    if (length > 1) return {true, CURTAIN_OVERWRITE};
    if (std::strcmp(messageLines[0], EMPTY_FILE_SLOT) != 0) return NEXT_FRAME;
    messageLines[0][0] = '\0';
    return typedNameEntry();
}

ClickOutcome handleClick(DialogState& state) {
    const AreaBox* box = areaAt(mouseX, mouseY);
    if (!box) return NEXT_FRAME;
    int16_t& top = state.top;
    switch (box->target) {
    case DialogArea::List: return clickList(state, mouseY);
    case DialogArea::OneUp:
        if (top > 0) --top;
        break;
    // Stops at the top: 7 becomes 2, while 4 and 5 both become 0.
    case DialogArea::FiveUp: top = top > 4 ? int16_t(top - 5) : int16_t(0); break;
    case DialogArea::FirstPage: top = 0; break;
    case DialogArea::LastPage: top = LAST_TOP; break;
    // Stops at the last page: 6 becomes 12, and so does 7.
    case DialogArea::SixDown: top = top + 6 > LAST_TOP ? LAST_TOP : int16_t(top + 6); break;
    case DialogArea::OneDown:
        if (top < LAST_TOP) ++top;
        break;
    case DialogArea::Cancel: return {true, CURTAIN_CANCELLED};
    case DialogArea::FirstButton: return clickFirstButton(state);
    case DialogArea::SecondButton:
        if (state.mode != 1) break;
        messageLines[0][0] = '\0';
        return typedNameEntry();
    case DialogArea::ThirdBox: break;
    }
    return NEXT_FRAME;
}

// Must run while messageLines[0] and messageLines[3] still hold the typed name and the extension.
// In save mode a chosen result always comes from a typed name, which need not be in the list, so
// the full name is put together here; otherwise the selected slot already has it.
void rememberChoice(const DialogState& state, int16_t result) {
    if (result == CURTAIN_CANCELLED) return;
    if (state.mode == 1 && result == CURTAIN_CHOSEN)
        std::snprintf(lastFileName, LAST_FILE_NAME_SIZE, "%.8s%.4s", messageLines[0], messageLines[3]);
    else
        copyName(lastFileName, LAST_FILE_NAME_SIZE, fileNames[state.selected]);
}

// The pixels of one box wipe step, in the order the wipes set them: the columns j and
// 319 - j on all rows, then the rows j and 199 - j over columns x0..x1. The wipes count
// on the shared loopIndex and loopIndex2, as the palette copies below count on loopIndex.
template <typename Put>
void boxWipeStep(int16_t j, int16_t x0, int16_t x1, Put put) {
    // Since the shared counter is also the coordinate handed to put, put must not change
    // loopIndex2. Pixels where the columns and rows cross are set twice.
    for (loopIndex2 = 0; loopIndex2 < int16_t(SCREEN_HEIGHT); ++loopIndex2) {
        put(j, loopIndex2);
        put(int16_t(SCREEN_WIDTH - 1 - j), loopIndex2);
    }
    for (loopIndex2 = x0; loopIndex2 <= x1; ++loopIndex2) {
        put(loopIndex2, j);
        put(loopIndex2, int16_t(SCREEN_HEIGHT - 1 - j));
    }
}

uint8_t* screenPixel(int16_t x, int16_t y) {
    // The largest pixel offset is 199 * 320 + 319 = 63999, which fits the 16-bit offset; the sum
    // with the pointer's own offset wraps within the segment.
    return memoryAt(FarPtr{screenPointer.segment, uint16_t(screenPointer.offset + y * SCREEN_WIDTH + x)});
}

// The frames of a box wipe, inward from the edges or outward from the middle; each
// pixel of a frame's box takes `value(x, y)`, then the frame waits `delayMs`.
template <typename Value>
void runBoxWipe(bool outward, uint8_t delayMs, Value value) {
    // Both directions reach every pixel: the columns cover 0 to 99 and 220 to 319, and the row
    // spans always include 100 to 219. Inward the span narrows from 0..319 to 99..220, outward
    // from 1..318 to 100..219. The value callback must leave loopIndex alone, as it drives the
    // loop.
    for (loopIndex = 0; loopIndex < BOX_WIPE_STEPS; ++loopIndex) {
        const int16_t j = outward ? int16_t(BOX_WIPE_STEPS - 1 - loopIndex) : loopIndex;
        const int16_t x0 = outward ? int16_t(loopIndex + 1) : loopIndex;
        const int16_t x1 = int16_t(SCREEN_WIDTH - (outward ? 2 : 1) - loopIndex);
        uint32_t writes = 0;
        boxWipeStep(j, x0, x1, [&](int16_t x, int16_t y) {
            *screenPixel(x, y) = value(x, y);
            ++writes;
        });
        // The pixels are written straight to memory, so their cost is charged here in one sum per
        // frame, crossings counted twice: 1040 writes for the first inward frame.
        chargeScreenSingleWrites(writes);
        dosDelay(delayMs);
    }
}

// Treats both segments as planes with rows of 320 bytes starting at offset 0. Nothing is clipped:
// a rectangle past the right edge runs on into the next row, and offsets wrap at 64 KiB.
void copySegmentRows(uint16_t fromSegment, int16_t sx, int16_t sy, int16_t w, int16_t h, uint16_t toSegment,
                     int16_t dx, int16_t dy, bool skipZero) {
    uint32_t written = 0;
    for (int16_t row = 0; row < h; ++row) {
        const uint16_t from = uint16_t((sy + row) * SCREEN_WIDTH + sx);
        const uint16_t to = uint16_t((dy + row) * SCREEN_WIDTH + dx);
        for (int16_t i = 0; i < w; ++i) {
            const uint8_t v = *memoryAt(FarPtr{fromSegment, uint16_t(from + i)});
            if (skipZero && v == 0) continue;
            *memoryAt(FarPtr{toSegment, uint16_t(to + i)}) = v;
            // Counts only pixels really written, so skipped zeros cost nothing.
            ++written;
        }
    }
    // Copies between ordinary memory segments carry no screen cost.
    if (!isScreenSegment(toSegment)) return;
    if (skipZero) chargeScreenSingleWrites(written);
    else chargeScreenBlockWrite(written);
}

}  // namespace

int16_t fileDialogCurtain(uint8_t mode, const char* pattern) {
    DialogState state = {.mode = mode, .selected = 0, .top = 0, .pressHeld = 1};
    openDialog(state, pattern);
    ClickOutcome outcome = NEXT_FRAME;
    while (!outcome.returns) {
        drawFrame(state);
        mouseButtons = readMouseButtons();
        if (mouseButtons == 0) {
            state.pressHeld = 0;
            continue;
        }
        if (state.pressHeld) continue;
        state.pressHeld = 1;
        outcome = handleClick(state);
    }
    // Comes before the wipe and also sees a cancel, which leaves the remembered name as it was.
    rememberChoice(state, outcome.result);
    boxWipeInwardColour(0, CLOSING_WIPE_DELAY_MS);
    return outcome.result;
}

void boxWipeInwardColour(uint8_t colour, uint8_t delayMs) {
    runBoxWipe(false, delayMs, [&](int16_t, int16_t) { return colour; });
}

void boxWipeInwardToScreen(uint8_t delayMs) {
    // Buffer 5 must hold the finished picture before the wipe starts.
    const uint8_t* from = bufferPlane(5);
    runBoxWipe(false, delayMs, [&](int16_t x, int16_t y) { return from[y * SCREEN_WIDTH + x]; });
}

void boxWipeOutwardToScreen(uint8_t delayMs) {
    const uint8_t* from = bufferPlane(5);
    runBoxWipe(true, delayMs, [&](int16_t x, int16_t y) { return from[y * SCREEN_WIDTH + x]; });
}

void savePalette() {
    // fadeBuffer is the only place the copy is kept, so anything that uses that buffer before
    // restorePalette destroys it.
    for (loopIndex = 0; loopIndex < int16_t(PALETTE_BYTES); ++loopIndex) fadeBuffer[loopIndex] = paletteBuffer[loopIndex];
}

void restorePalette() {
    // Restores the working copy in memory only; the DAC is not set here.
    for (loopIndex = 0; loopIndex < int16_t(PALETTE_BYTES); ++loopIndex) paletteBuffer[loopIndex] = fadeBuffer[loopIndex];
}

void copyRectBetweenSegments(uint16_t fromSegment, int16_t sx, int16_t sy, int16_t w, int16_t h,
                             uint16_t toSegment, int16_t dx, int16_t dy) {
    copySegmentRows(fromSegment, sx, sy, w, h, toSegment, dx, dy, false);
}

void copyRectBetweenSegmentsTransparent(uint16_t fromSegment, int16_t sx, int16_t sy, int16_t w, int16_t h,
                                        uint16_t toSegment, int16_t dx, int16_t dy) {
    copySegmentRows(fromSegment, sx, sy, w, h, toSegment, dx, dy, true);
}
