// `fileDialog`: the background lives in buffer 2 for the whole dialog and buffer 5 is
// rebuilt from it on every change; clicks are tested against a fixed table of boxes
// whose bounds are all exclusive.
#include "file_dialog.h"

#include <cstdio>
#include <cstring>

#include "click_areas.h"
#include "file_list.h"
#include "font.h"
#include "input_line.h"
#include "messages.h"
#include "mouse.h"
#include "pictures.h"
#include "screen_buffers.h"

namespace {

constexpr ScreenBufferId BACKGROUND = 2;
constexpr ScreenBufferId COMPOSITION = 5;

constexpr uint8_t INK = 0;
constexpr uint8_t HIGHLIGHT = 31;   // the selected row, "NEU"
constexpr uint8_t CHOSEN = 42;      // the slot number and the chosen name
constexpr uint8_t PROMPT_COLOUR = 4;

constexpr int16_t VISIBLE_ROWS = 6;
constexpr int16_t TOP_ROW_LAST = 12;   // so the list reaches slots 0 to 17
constexpr int16_t PAGE_UP_ROWS = 5;
constexpr int16_t PAGE_DOWN_ROWS = 6;
constexpr int16_t LIST_X = 30;
constexpr int16_t LIST_FIRST_Y = 32;
constexpr int16_t ROW_HEIGHT = 11;
constexpr int16_t LIST_HIT_TOP = 30;   // rows are counted from here in the list box

constexpr const char* NEW_NAME_PROMPT = "Filename eingeben max. 8 Zeichen Abbruch mit ESC";
constexpr int16_t NEW_NAME_X = 220;
constexpr uint8_t NEW_NAME_Y = 166;
constexpr uint8_t NEW_NAME_MAX_CHARS = 8;

enum class DialogBox : uint8_t {
    List,
    RowUp,
    PageUp,
    First,
    Last,
    PageDown,
    RowDown,
    Cancel,
    Action,
    NewName,
    Count
};

// A click hits a box when x0 < x < x1 and y0 < y < y1.
struct HitBox {
    DialogBox box;
    ClickArea area;
};

constexpr HitBox DIALOG_BOXES[] = {
    {.box = DialogBox::List, .area = {.x0 = 17, .x1 = 195, .y0 = 30, .y1 = 95, .bounds = ClickBounds::Exclusive}},
    {.box = DialogBox::RowUp, .area = {.x0 = 204, .x1 = 218, .y0 = 19, .y1 = 29, .bounds = ClickBounds::Exclusive}},
    {.box = DialogBox::PageUp, .area = {.x0 = 204, .x1 = 218, .y0 = 29, .y1 = 39, .bounds = ClickBounds::Exclusive}},
    {.box = DialogBox::First, .area = {.x0 = 204, .x1 = 218, .y0 = 40, .y1 = 50, .bounds = ClickBounds::Exclusive}},
    {.box = DialogBox::Last, .area = {.x0 = 204, .x1 = 218, .y0 = 74, .y1 = 84, .bounds = ClickBounds::Exclusive}},
    {.box = DialogBox::PageDown, .area = {.x0 = 204, .x1 = 218, .y0 = 85, .y1 = 95, .bounds = ClickBounds::Exclusive}},
    {.box = DialogBox::RowDown, .area = {.x0 = 204, .x1 = 218, .y0 = 96, .y1 = 105, .bounds = ClickBounds::Exclusive}},
    {.box = DialogBox::Cancel, .area = {.x0 = 187, .x1 = 242, .y0 = 123, .y1 = 137, .bounds = ClickBounds::Exclusive}},
    {.box = DialogBox::Action, .area = {.x0 = 6, .x1 = 60, .y0 = 123, .y1 = 137, .bounds = ClickBounds::Exclusive}},
    {.box = DialogBox::NewName, .area = {.x0 = 62, .x1 = 116, .y0 = 123, .y1 = 137, .bounds = ClickBounds::Exclusive}},
};
static_assert(sizeof DIALOG_BOXES / sizeof DIALOG_BOXES[0] == size_t(DialogBox::Count));

DialogBox boxAt(int16_t x, int16_t y) {
    const HitBox* hit = clickedEntry(DIALOG_BOXES, x, y);
    return hit ? hit->box : DialogBox::Count;
}

void prepareBackground(uint8_t mode, const char* pattern) {
    loadRawPicture(BACKGROUND, FILE_DIALOG_PICTURE);
    if (mode == FILE_DIALOG_LOAD)
        drawText(BACKGROUND, "LADEN", 265, 23, INK, -1);
    else
        drawText(BACKGROUND, "SPEICHERN", 253, 23, INK, -1);
    if (mode == FILE_DIALOG_SAVE) drawText(BACKGROUND, "NEU", 81, 128, HIGHLIGHT, -1);
    listFiles(pattern);
    // Built aside first: the pattern may itself lie in a line of messageLines.
    char countLine[MESSAGE_LINE_SIZE];
    std::snprintf(countLine, sizeof countLine, "%d   %s Files gefunden", fileCount, pattern);
    std::strcpy(messageLines[1], countLine);
    drawText(BACKGROUND, messageLines[1], -1, 185, INK, -1);
    std::strcpy(messageLines[0], EMPTY_FILE_SLOT);
}

void drawFrame(int16_t selected, int16_t topRow) {
    copyBuffer(BACKGROUND, COMPOSITION);
    drawNumber(COMPOSITION, selected + 1, 10, 8, CHOSEN, -1);
    for (int16_t row = 0; row < VISIBLE_ROWS; ++row) {
        int16_t slot = int16_t(topRow + row);
        drawText(COMPOSITION, fileNames[slot], LIST_X, int16_t(LIST_FIRST_Y + row * ROW_HEIGHT),
                 slot == selected ? HIGHLIGHT : INK, -1);
    }
    std::strcpy(messageLines[0], fileNames[selected]);
    drawText(COMPOSITION, messageLines[0], 30, 113, CHOSEN, -1);
    hideMouse();
    waitVerticalRetrace();
    showBuffer(COMPOSITION);
}

// Asks for a name typed into the line below the list: true with the name in
// messageLines[0], false after Esc or an empty Enter.
bool askForNewName() {
    messageLines[0][0] = '\0';
    hideMouse();
    drawText(0, NEW_NAME_PROMPT, -1, 153, PROMPT_COLOUR, -1);
    inputLine(NEW_NAME_X, NEW_NAME_Y, NEW_NAME_MAX_CHARS, 0, 0);
    scratchA = int16_t(std::strlen(messageLines[0]));
    return scratchA != 0;
}

}  // namespace

int16_t fileDialog(uint8_t mode, const char* pattern) {
    prepareBackground(mode, pattern);
    int16_t selected = 0, topRow = 0;
    for (;;) {
        drawFrame(selected, topRow);
        bool redraw = false;
        while (!redraw) {
            showMouse();
            waitForClick();
            switch (boxAt(mouseX, mouseY)) {
            case DialogBox::List: {
                int16_t row = int16_t((mouseY - LIST_HIT_TOP) / ROW_HEIGHT);
                // scratchB and scratchA: the shared scratch, aliased as the program-wide contract has them.
                scratchB = row < 0 ? int16_t(0) : row > VISIBLE_ROWS - 1 ? int16_t(VISIBLE_ROWS - 1) : row;
                selected = int16_t(topRow + scratchB);
                redraw = true;
                break;
            }
            case DialogBox::RowUp:
                if (topRow > 0) --topRow;
                redraw = true;
                break;
            case DialogBox::PageUp:
                topRow = topRow > PAGE_UP_ROWS - 1 ? int16_t(topRow - PAGE_UP_ROWS) : int16_t(0);
                redraw = true;
                break;
            case DialogBox::First:
                topRow = 0;
                redraw = true;
                break;
            case DialogBox::Last:
                topRow = TOP_ROW_LAST;
                redraw = true;
                break;
            case DialogBox::PageDown:
                topRow =
                    topRow + PAGE_DOWN_ROWS < TOP_ROW_LAST ? int16_t(topRow + PAGE_DOWN_ROWS) : TOP_ROW_LAST;
                redraw = true;
                break;
            case DialogBox::RowDown:
                if (topRow < TOP_ROW_LAST) ++topRow;
                redraw = true;
                break;
            case DialogBox::Cancel: return FILE_DIALOG_CANCELLED;
            case DialogBox::Action:
                // The name is the selected slot's, ">" for an empty one.
                scratchA = int16_t(std::strlen(messageLines[0]));
                if (mode == FILE_DIALOG_LOAD) {
                    if (scratchA >= 2) return FILE_DIALOG_CHOSEN;
                    break;
                }
                if (scratchA > 1) return FILE_DIALOG_OVERWRITE;
                if (askForNewName()) return FILE_DIALOG_CHOSEN;
                redraw = true;
                break;
            case DialogBox::NewName:
                if (mode == FILE_DIALOG_LOAD) break;
                if (askForNewName()) return FILE_DIALOG_CHOSEN;
                redraw = true;
                break;
            case DialogBox::Count: break;   // outside every box
            }
        }
    }
}
