// The automap works on the all-level stores, so the current level is written back
// first and every level shows as the party left it.
#include "automap.h"

#include <cstdio>
#include <cstring>

#include "font.h"
#include "game_state.h"
#include "messages.h"
#include "mouse.h"
#include "music.h"
#include "pictures.h"
#include "screen_buffers.h"

namespace {

// Shows the explored cells of one level at a time and lets the player page through the levels
// until the right button is pressed. showAutomap first copies the live map and explored flags into
// the all-level stores, because drawAutomapLevel reads cells only from there. Each page is
// composed in buffer 5, with background, texts and then tiles, and is shown once complete.
// automapTileX picks the tile for a cell value, and the party's marker replaces it on the party's
// own cell.
constexpr ScreenBufferId MAP_BUFFER = 5;
// With 30 cells to a side, the map covers x 12 to 191 and y 14 to 193.
constexpr int16_t TILE = 6, TILE_ROW = 194, MAP_X = 12, MAP_Y = 14;
constexpr uint8_t TEXT_COLOUR = 31;
constexpr int16_t TEXT_Y = 4, LEVEL_TEXT_X = 15, ROOM_TEXT_X = 100, FACING_TEXT_X = 179;
constexpr int16_t PAGE_EDGE_X = 299, PAGE_UP_Y = 20, PAGE_DOWN_Y = 178;
// Indexed by facing 1 to 4; entry 0 only fills the place of the unused facing 0.
constexpr int16_t PARTY_TILE_X[5] = {0, 11, 17, 23, 29};
constexpr const char* FACING_TEXTS[5] = {"", "BLICKRICHTUNG  WEST", "BLICKRICHTUNG  NORD", "BLICKRICHTUNG  OST",
                                         "BLICKRICHTUNG  SUED"};

// Both ends belong to the range. The ranges below do not overlap, so their order does not affect
// the result; a new one that overlaps would lose to an earlier entry.
struct TileRule {
    uint8_t first, last;   // a range of values
    int16_t sourceX;
};
// Ranges of one value each where the tile is chosen by a list.
constexpr TileRule TILE_RULES[] = {
    {130, 141, 59}, {8, 9, 77},     {103, 103, 107}, {201, 201, 107}, {104, 104, 113}, {202, 202, 113},
    {110, 110, 83}, {111, 111, 89}, {150, 150, 47},  {165, 168, 47},  {161, 161, 35},  {181, 181, 35},
    {162, 162, 119}, {182, 182, 119}, {163, 163, 161}, {183, 183, 161}, {164, 164, 167}, {184, 184, 167},
    {169, 176, 53}, {200, 200, 53}, {211, 214, 125}, {241, 248, 125},
};
constexpr int16_t FLOOR_TILE_X = 41;
// The switches and levers: by the face they turn to (value mod 4), four tiles.
constexpr int16_t FIXTURE_FACE_TILE_X[4] = {143, 149, 155, 137};

// Levels count from 0 but are shown from 1. Cell and facing appear only on the party's level. The
// first entries of the shared messageLines serve as scratch space, so their previous text is lost.
void drawTexts(uint8_t level) {
    std::snprintf(messageLines[0], MESSAGE_LINE_SIZE, "STOCKWERK  %u", unsigned(level + 1));
    drawText(MAP_BUFFER, messageLines[0], LEVEL_TEXT_X, TEXT_Y, TEXT_COLOUR, -1);
    if (level != currentLevel) return;
    std::snprintf(messageLines[1], MESSAGE_LINE_SIZE, "RAUM  %d", partyCell);
    drawText(MAP_BUFFER, messageLines[1], ROOM_TEXT_X, TEXT_Y, TEXT_COLOUR, -1);
    if (partyFacing >= 1 && partyFacing <= 4) {
        std::snprintf(messageLines[2], MESSAGE_LINE_SIZE, "%s", FACING_TEXTS[partyFacing]);
        drawText(MAP_BUFFER, messageLines[2], FACING_TEXT_X, TEXT_Y, TEXT_COLOUR, -1);
    }
}

// Holds until all buttons are up, so that one press turns one page; otherwise a held button would
// turn another on each pass of the loop in showAutomap.
void waitForRelease() {
    while (readMouseButtons() != 0) {
    }
}

void drawPage(uint8_t level) {
    // Loading the background also wipes the previous page's tiles and texts from the buffer.
    loadRawPicture(MAP_BUFFER, "RKARTE.PIC");
    waitForRelease();
    drawAutomapLevel(level);
    showBuffer(MAP_BUFFER);
}

}  // namespace

int16_t automapTileX(uint8_t value) {
    // Two-state switches 151..158 and the four-state levers 215..230 share four tiles.
    if ((value >= 151 && value <= 158) || (value >= 215 && value <= 230)) return FIXTURE_FACE_TILE_X[value % 4];
    for (const TileRule& rule : TILE_RULES)
        if (value >= rule.first && value <= rule.last) return rule.sourceX;
    // Any value without a rule is drawn as floor.
    return FLOOR_TILE_X;
}

void drawAutomapLevel(uint8_t level) {
    drawTexts(level);
    const std::size_t base = std::size_t(level) * MAP_CELLS;
    for (int row = 0; row < int(MAP_WIDTH); ++row)
        for (int column = 0; column < int(MAP_WIDTH); ++column) {
            // Row 2, column 5 is cell 65, drawn at x 42, y 26.
            const int c = row * int(MAP_WIDTH) + column;
            // An unexplored cell is skipped and leaves the background visible.
            if (automapStore[base + c] != 1) continue;
            int16_t sx = automapTileX(dungeonMaps[base + c]);
            // With a facing outside 1 to 4 there is no marker, and the cell keeps its own tile.
            if (level == currentLevel && c == partyCell && partyFacing >= 1 && partyFacing <= 4)
                sx = PARTY_TILE_X[partyFacing];
            copyRect(2, sx, TILE_ROW, TILE, TILE, MAP_BUFFER, int16_t(MAP_X + TILE * column),
                     int16_t(MAP_Y + TILE * row));
        }
}

void showAutomap() {
    std::memcpy(dungeonMaps + currentLevel * MAP_CELLS, levelMap, MAP_CELLS);
    std::memcpy(automapStore + currentLevel * MAP_CELLS, automapFlags, MAP_CELLS);
    uint8_t level = currentLevel < LEVEL_COUNT ? currentLevel : 0;
    drawPage(level);
    for (;;) {
        keepMusicPlaying();
        showMouse();
        readMousePosition();
        const int16_t buttons = readMouseButtons();
        // Only the right button alone leaves. The view is not redrawn here.
        if (buttons == 2) {
            hideMouse();
            return;
        }
        if (buttons == 0 || mouseX <= PAGE_EDGE_X) continue;
        // Paging stops at the first and last level instead of wrapping round.
        if (mouseY < PAGE_UP_Y && level > 0) {
            --level;
            drawPage(level);
        } else if (mouseY > PAGE_DOWN_Y && level < LEVEL_COUNT - 1) {
            ++level;
            drawPage(level);
        }
    }
}
