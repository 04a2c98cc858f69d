// The synthetic kit of the view tests and the helpers that build a place around the
// party. Every source has its own colour range, so a render shows which source, and by
// its stripes which part of it, each pixel came from.
#include "view_fixture.h"

#include <algorithm>
#include <cstring>

#include "address_space.h"
#include "ems_store.h"
#include "font.h"
#include "game_state.h"
#include "program_run.h"
#include "screen_buffers.h"
#include "view_cells.h"
#include "view_monsters.h"
#include "view_renderer.h"

namespace {

// Room for 128 two-byte offsets; the first sprite starts right behind them.
constexpr uint16_t SPRITE_TABLE_BYTES = 256;

// Monster frames in buffer 3: rows, frame width, source x of frames 0..3, second-set offset;
// far, middle, near.
struct MonsterSize {
    int top, height, width;
    int frameX[4];
    int secondSet;
};
// Frames lie one column apart (18 wide, 19 from start to start), and the second set follows the
// fourth frame (4 * 19 = 76). The three row bands, 142 to 180, 82 to 139 and 1 to 79, do not
// overlap, so a wrong source rectangle picks up colour 0 or another frame's colour.
constexpr MonsterSize MONSTER_SIZES[3] = {
    {142, 39, 18, {1, 20, 39, 58}, 76},
    {82, 58, 30, {1, 32, 63, 94}, 124},
    {1, 79, 38, {1, 40, 79, 118}, 156},
};

// Every slot is mapped into the same window, so the returned pointer shows this slot only until
// the next call. Finish writing one page before asking for another.
uint8_t* emsPage(uint8_t slot) {
    mapEmsPage(slot, 0);
    return memoryAt(FarPtr{emsPageFrame, 0});
}

// A shape with its corners cut away, so colour 0 shows where transparency matters.
bool insideShape(int x, int y, int w, int h) {
    // The distances to the nearest vertical and horizontal edge are added, which cuts the corners
    // diagonally. For 40 x 50 the limit is 10: (0, 0) is cut, (5, 5) is kept. Shapes less than
    // four pixels wide have limit 0 and stay whole.
    const int dx = std::min(x, w - 1 - x), dy = std::min(y, h - 1 - y);
    return dx + dy >= std::min(w, h) / 4;
}

struct SpriteSize {
    uint8_t w, h;
};

// A page starts with one offset per sprite, low byte first; at that offset come a width byte, a
// height byte and the pixels row by row. The table and all sprites together must fit in the 16384
// bytes of the page.
void writeSpritePage(uint8_t slot, const std::vector<SpriteSize>& sizes) {
    uint8_t* page = emsPage(slot);
    std::memset(page, 0, 16384);
    uint16_t at = SPRITE_TABLE_BYTES;
    for (size_t k = 0; k < sizes.size(); ++k) {
        const SpriteSize s = sizes[k];
        page[2 * k] = uint8_t(at);
        page[2 * k + 1] = uint8_t(at >> 8);
        page[at] = s.w;
        page[at + 1] = s.h;
        for (int y = 0; y < s.h; ++y)
            for (int x = 0; x < s.w; ++x)
                page[at + 2 + y * s.w + x] = insideShape(x, y, s.w, s.h) ? spriteColour(slot, int(k)) : 0;
        // Two header bytes plus the pixels: after a 40 x 50 sprite at 256 the next one starts at
        // 256 + 2 + 2000 = 2258.
        at = uint16_t(at + 2 + s.w * s.h);
    }
}

// Projectile pictures: five sizes of a diamond in 32 x 48 frames, nearest first.
void writeProjectilePage(uint8_t slot) {
    uint8_t* page = emsPage(slot);
    std::memset(page, 0, 16384);
    for (int b = 0; b < 5; ++b) {
        // Radii are 16, 13, 10, 7 and 4. The frames stand side by side in rows of 320 bytes, and
        // 48 such rows take 15360 bytes, which fits the page. Pixels outside the diamond keep the
        // 0 from the clearing.
        const int radius = 16 - 3 * b;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 32; ++x)
                if (std::abs(x - 16) + std::abs(y - 24) < radius) page[y * 320 + 32 * b + x] = projectileColour(slot);
    }
}

void paintKits() {
    for (int buffer : {1, 2}) {
        uint8_t* p = bufferPlane(uint8_t(buffer));
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) p[y * 320 + x] = kitColour(buffer, x, y);
    }
    // The compass: an arrow per facing (west, north, east, south) in 19 x 19 cells at row 170.
    uint8_t* kit2 = bufferPlane(2);
    // The arrows replace part of the pattern painted just above, so they must come after it.
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x) {
                const int along = f == 0 ? x : f == 1 ? y : f == 2 ? 18 - x : 18 - y;   // 0 at the tip
                const int across = f == 0 || f == 2 ? std::abs(y - 9) : std::abs(x - 9);
                // The head widens by one pixel to each side for every two steps from the tip: 10
                // steps in, it reaches 5 to each side. The second condition only adds pixels at
                // steps 0 and 1, where it makes the tip three pixels wide.
                const bool arrow = across <= along / 2 || (across <= 1 && along < 18);
                kit2[(170 + y) * 320 + 19 * f + x] = arrow ? COMPASS_COLOUR : 0;
            }
    uint8_t* monsters3 = bufferPlane(3);
    // Gaps between frames and the corners outside the ellipses rely on this 0.
    std::memset(monsters3, 0, SCREEN_BYTES);
    for (int size = 0; size < 3; ++size)
        for (int set = 0; set < 2; ++set)
            for (int frame = 0; frame < 4; ++frame) {
                const MonsterSize& m = MONSTER_SIZES[size];
                const int x0 = m.frameX[frame] + set * m.secondSet;
                for (int y = 0; y < m.height; ++y)
                    for (int x = 0; x < m.width; ++x) {
                        // An ellipse with a marker stripe down its left third.
                        const double ex = (x + 0.5 - m.width / 2.0) / (m.width / 2.0);
                        // Pixel centres are scaled so that the frame spans -1 to 1 in both
                        // directions, which makes the ellipse touch all four sides whatever the
                        // frame size.
                        const double ey = (y + 0.5 - m.height / 2.0) / (m.height / 2.0);
                        if (ex * ex + ey * ey > 1.0) continue;
                        // The stripe is broken, three rows on and three off, and sits on one side
                        // only, so a mirrored or vertically shifted frame is recognisable.
                        const uint8_t c = x < m.width / 3 && y % 6 < 3 ? MONSTER_STRIPE : monsterColour(size, set, frame);
                        monsters3[(m.top + y) * 320 + x0 + x] = c;
                    }
            }
    fillBuffer(BACKGROUND, 4);
    fillBuffer(0, 5);
}

void fillEms() {
    writeSpritePage(0, {{40, 50}, {30, 38}, {20, 26}});
    writeSpritePage(22, {{36, 24}, {26, 18}, {16, 12}});
    // Two families of nine pictures. The second has three quarters of the height (28 becomes 21, 7
    // becomes 5) but the same nine colours, since spriteColour repeats after nine; height alone
    // tells the families apart.
    std::vector<SpriteSize> pictures;
    for (int family = 0; family < 2; ++family)
        for (SpriteSize s : std::vector<SpriteSize>{{32, 28}, {16, 14}, {8, 7}, {6, 22}, {6, 22}, {4, 12}, {4, 12}, {2, 6}, {2, 6}})
            pictures.push_back(family == 0 ? s : SpriteSize{uint8_t(s.w), uint8_t(s.h * 3 / 4)});
    writeSpritePage(1, pictures);
    writeSpritePage(21, {{60, 50}, {40, 30}, {40, 40}, {30, 30}});
    for (uint8_t slot : {2, 3, 4, 5, 6, 7, 20}) writeProjectilePage(slot);
    uint8_t* floor = emsPage(23);
    std::memset(floor, 0, 16384);
    // Bands of four rows, starting with colour 253. The pixels follow each other in rows of 176
    // bytes, not 320, and begin at byte 102.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 176; ++x) floor[102 + y * 176 + x] = (y / 4) % 2 ? FLOOR_COLOUR : 253;
}

// Cells ahead and to the right of each slot.
void slotPlace(int slot, int& ahead, int& right) {
    if (slot < 40) {
        ahead = 4 - slot / 5;
        right = slot % 5 - 2;
        return;
    }
    constexpr int extra[10][2] = {{4, -3}, {4, 3}, {5, 0}, {0, -3}, {0, 3}, {-4, 0}, {-5, 0}, {1, -3}, {1, 3}, {0, 0}};
    ahead = extra[slot - 40][0];
    right = extra[slot - 40][1];
}

}  // namespace

// Blocks of 4 x 4 pixels share a colour. Buffer 1 uses 1 to 99 and buffer 2 uses 100 to 199: at
// (8, 4) they give 1 + 3 = 4 and 100 + 5 = 105.
uint8_t kitColour(int buffer, int x, int y) {
    if (buffer == 1) return uint8_t(1 + (x / 4 + y / 4) % 99);
    return uint8_t(100 + (x / 4 + 3 * (y / 4)) % 100);
}
// Fills 200 to 223 without overlap: size 2, set 1, frame 3 is 200 + 16 + 4 + 3 = 223. kitPalette
// takes the number apart again in the same way.
uint8_t monsterColour(int size, int set, int frame) { return uint8_t(200 + 8 * size + 4 * set + frame); }
uint8_t spriteColour(uint8_t emsSlot, int sprite) {
    switch (emsSlot) {
    case 0: return uint8_t(224 + sprite % 3);
    case 22: return uint8_t(227 + sprite % 3);
    case 1: return uint8_t(230 + sprite % 9);
    default: return uint8_t(239 + sprite % 4);   // the bangs, slot 21
    }
}
// Slots 2 to 7 give 244 to 249. Slot 20 is set apart because 250 already belongs to the compass.
uint8_t projectileColour(uint8_t emsSlot) { return emsSlot == 20 ? 251 : uint8_t(244 + emsSlot - 2); }

void ViewTest::SetUp() {
    MachineTest::SetUp();
    resetGameState();
    screenPointer = FarPtr{VGA_SEGMENT, 0};
    // The EMS store must be up before fillEms writes through the page frame. A failure here is
    // fatal, so the test body does not run.
    ASSERT_EQ(initEms(), 1);
    paintKits();
    fillEms();
    std::memset(fontBitmap, 0xFF, FONT_BYTES);   // every glyph a solid block
    monsterAttackThreshold = 9999;               // no roll is above it: no attacks
    monsterAttackCooldown = 0;
    monsterJitterCounter = 0;
    monsterJitter[0] = monsterJitter[1] = 0;
    currentLevel = 5;
    place(2);
}

// Set the place before using any helper that takes a slot: they turn the slot into a cell at once,
// and a later call does not move what they wrote.
void ViewTest::place(uint8_t facing, int16_t cell) {
    partyFacing = facing;
    partyCell = cell;
}

// Works out the cell from steps ahead and to the right, without using viewDelta. Facing 4 wraps to
// 1 for the right-hand direction, and STEP[0] only pads the index. Facing north from 338, slot 48
// is 338 - 30 + 3 = 311. The result is used as a map index without the off-map rule, so the slot
// must lie on the map.
int16_t ViewTest::slotCell(int slot) {
    constexpr int STEP[5] = {0, -1, -30, 1, 30};
    const int f = partyFacing, right = f == 4 ? 1 : f + 1;
    int a = 0, r = 0;
    slotPlace(slot, a, r);
    return int16_t(partyCell + a * STEP[f] + r * STEP[right]);
}

// The monster records and the party's place stay as they are; a record no longer named in
// monsterMap is simply not on the map.
void ViewTest::clearPlace() {
    std::memset(levelMap, 0, sizeof levelMap);
    std::memset(monsterMap, 0, sizeof monsterMap);
    std::memset(cellHasItems, 0, sizeof cellHasItems);
    std::memset(projectiles, 0, sizeof projectiles);
}

void ViewTest::setSlot(int slot, uint8_t value) { levelMap[slotCell(slot)] = value; }

// The map cell stores the record number, and clearPlace uses 0 for an empty cell, so records must
// count from 1. The record takes the current level, which has to be set before.
void ViewTest::monsterAt(int slot, int16_t record, int16_t frame, int16_t spriteSet, int16_t ranged) {
    const int16_t cell = slotCell(slot);
    monsters[record] = MonsterRecord{int16_t(currentLevel), cell, 0, 10, 1, spriteSet, ranged, frame};
    monsterMap[cell] = record;
}

void ViewTest::itemsAt(int slot) { cellHasItems[slotCell(slot)] = 1; }

void ViewTest::projectileAt(int k, int slot, int16_t type) {
    projectiles[k] = Projectile{slotCell(slot), 1, 0, 5, type, 0, 0, 0};
}

// The snapshot has to be retaken first, or the drawing would show the place of the previous call.
// The result is a copy, so the next render does not change it.
std::vector<uint8_t> ViewTest::render() {
    monsterJitterCounter = 0;   // no jitter roll: renders of one place compare equal
    computeViewCells();
    drawDungeonView();
    return planeCopy(5);
}

const uint8_t* plane(int buffer) { return bufferPlane(uint8_t(buffer)); }

std::vector<uint8_t> planeCopy(int buffer) {
    const uint8_t* p = plane(buffer);
    return std::vector<uint8_t>(p, p + SCREEN_BYTES);
}

std::vector<uint8_t> screenCopy() {
    const uint8_t* p = memoryAt(FarPtr{VGA_SEGMENT, 0});
    return std::vector<uint8_t>(p, p + SCREEN_BYTES);
}

::testing::AssertionResult sameRect(const std::vector<uint8_t>& view, int x, int y, int w, int h,
                                    const uint8_t* source, int sx, int sy) {
    // Stops at the first pixel that differs and names both positions. Both pictures have rows of
    // 320 bytes, and the caller must keep the rectangles inside them; an empty rectangle counts as
    // equal.
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            const uint8_t got = view[(y + r) * 320 + x + c], want = source[(sy + r) * 320 + sx + c];
            if (got != want)
                return ::testing::AssertionFailure() << "at (" << x + c << ", " << y + r << "): " << int(got)
                                                     << ", source (" << sx + c << ", " << sy + r << ") " << int(want);
        }
    return ::testing::AssertionSuccess();
}

namespace {

void kitPalette(uint8_t* pal) {
    // Clamping comes before the narrowing to a byte, so a formula that overshoots stays at full
    // brightness instead of wrapping to dark.
    auto set = [&](int i, int r, int g, int b) {
        pal[3 * i] = uint8_t(std::clamp(r, 0, 255));
        pal[3 * i + 1] = uint8_t(std::clamp(g, 0, 255));
        pal[3 * i + 2] = uint8_t(std::clamp(b, 0, 255));
    };
    set(0, 0, 0, 0);
    for (int i = 1; i < 100; ++i) set(i, 90 + i * 16 / 10, 40 + i * 14 / 10, 30 + (i % 4) * 10);        // kit 1: warm stone
    for (int i = 100; i < 200; ++i) set(i, 30 + (i % 5) * 8, 60 + (i - 100), 110 + (i - 100) * 14 / 10);  // kit 2: blue
    for (int i = 200; i < 224; ++i) {
        // Undoes monsterColour: 223 gives q = 23, so size 2, set 1 and frame 3. Red follows the
        // frame, green the size and blue the set.
        const int q = i - 200, size = q / 8, set2 = q / 4 % 2, frame = q % 4;
        set(i, 30 + 60 * frame, 110 + 50 * size, set2 ? 220 : 40);
    }
    for (int i = 224; i < 227; ++i) set(i, 255, 140 + 30 * (i - 224), 0);     // scene objects
    for (int i = 227; i < 230; ++i) set(i, 170, 110 + 20 * (i - 227), 30);    // chest
    for (int i = 230; i < 239; ++i) set(i, 230, 40 + 20 * (i - 230), 230);    // wall pictures
    for (int i = 239; i < 243; ++i) set(i, 255, 255 - 50 * (i - 239), 60);    // bangs
    set(FLOOR_COLOUR, 40, 90, 40);
    set(253, 25, 60, 25);
    for (int i = 244; i < 250; ++i) set(i, 255, 60 + 30 * (i - 244), 120);    // missiles
    set(COMPASS_COLOUR, 255, 255, 255);
    set(251, 255, 150, 200);
    set(BACKGROUND, 90, 90, 90);
    set(MONSTER_STRIPE, 20, 20, 20);
    set(255, 255, 255, 255);
}

}  // namespace

// Needs at least one render and one column, since the size would otherwise be negative or a
// division by zero. The row count rounds up: 7 renders in 4 columns give (7 + 3) / 4 = 2 rows, a
// sheet of 838 x 242.
ScreenImage contactSheet(const std::vector<std::vector<uint8_t>>& renders, int columns) {
    constexpr int TILE_W = 208, TILE_H = 120, GAP = 2;
    const int rows = (int(renders.size()) + columns - 1) / columns;
    ScreenImage image;
    image.width = columns * TILE_W + (columns - 1) * GAP;
    image.height = rows * TILE_H + (rows - 1) * GAP;
    // Index 255 is white and not used by the kit, so gaps and the unused tiles of the last row
    // stand out from drawn pixels.
    image.indices.assign(size_t(image.width) * size_t(image.height), 255);
    kitPalette(image.palette);
    for (size_t k = 0; k < renders.size(); ++k) {
        // Render 5 in 4 columns lands in column 1 of row 1, at (210, 122).
        const int x0 = int(k) % columns * (TILE_W + GAP), y0 = int(k) / columns * (TILE_H + GAP);
        for (int y = 0; y < TILE_H; ++y)
            for (int x = 0; x < TILE_W; ++x)
                image.indices[size_t(y0 + y) * size_t(image.width) + size_t(x0 + x)] = renders[k][y * 320 + x];
    }
    return image;
}

std::string goldenPath(const std::string& name) { return sourcePath("tests/game/view/golden/" + name + ".png"); }
