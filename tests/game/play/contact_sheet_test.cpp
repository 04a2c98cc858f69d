// One view per level of our data set in a contact sheet: a run of the game that jumps
// (developer mode) to a cell beside each level's first stairs, faces the longest way on and
// snaps the view; the sixteen views, labelled, go into one PNG in the build tree. No
// golden: the levels are still being written. Each tile must show a picture, not a colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "cell_values.h"
#include "font.h"
#include "machine_fixture.h"
#include "play_world.h"
#include "png_file.h"
#include "screen_buffers.h"

namespace {

using namespace play;

class ContactSheet : public MachineTest {};

constexpr int LEVELS = 16, COLUMNS = 4;
constexpr int VIEW_X = 41, VIEW_Y = 11, VIEW_W = 159, VIEW_H = 89;  // the dungeon view on the screen
constexpr int LABEL_H = 10, TILE_W = VIEW_W + 1, TILE_H = VIEW_H + LABEL_H + 1;
constexpr Point DEVELOPER_PIXEL{209, 0};
constexpr const char* DEVELOPER_CODE = "4837306";
constexpr Point MUSIC_FIELD{150, 45}, CLOSE_FIELD{50, 100};

struct Viewpoint {
    int16_t cell = 0, facing = 0;  // facing as a step: WEST, NORTH, EAST, SOUTH
};

bool besides(int16_t a, int16_t b) { return std::abs(a / 30 - b / 30) + std::abs(a % 30 - b % 30) == 1; }

// Beside the level's first stairs, looking the way with the most floor ahead.
// Floor with nothing on it, marked on the automap or not.
bool plainFloor(uint8_t v) {
    return v == cell::FLOOR || v == cell::MARKED_FLOOR_A || v == cell::MARKED_FLOOR_B || v == cell::STAIRS_UP_MARK ||
           v == cell::STAIRS_DOWN_MARK;
}

Viewpoint arrivalView(const std::vector<uint8_t>& dungeon, int level) {
    const uint8_t* map = dungeon.data() + size_t(level) * 900;
    for (int16_t s = 0; s < 900; ++s) {
        if (map[s] != cell::STAIRS_UP && map[s] != cell::STAIRS_DOWN) continue;
        Viewpoint best;
        int bestRun = -1;
        for (int16_t d : {EAST, SOUTH, WEST, NORTH}) {
            const int16_t n = int16_t(s + d);
            if (n < 31 || n > 868 || !besides(s, n) || !plainFloor(map[n])) continue;
            for (int16_t look : {EAST, SOUTH, WEST, NORTH}) {
                int run = 0;
                for (int16_t c = n; run < 6; ++run) {
                    const int16_t next = int16_t(c + look);
                    if (next < 0 || next >= 900 || !besides(c, next) || !partyMayEnter(map[next])) break;
                    c = next;
                }
                if (run > bestRun) best = {n, look}, bestRun = run;
            }
        }
        return best;
    }
    return {};
}

// Right turns from facing west to `d`.
int turnsFromWest(int16_t d) { return d == WEST ? 0 : d == NORTH ? 1 : d == EAST ? 2 : 3; }

uint8_t nearest(const ScreenImage& sheet, const uint8_t* rgb) {
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        int distance = 0;
        for (int k = 0; k < 3; ++k) {
            const int e = int(sheet.palette[i * 3 + k]) - rgb[k];
            distance += e * e;
        }
        if (distance < bestDistance) best = i, bestDistance = distance;
    }
    return uint8_t(best);
}

// The level's number in the game's font above its tile, in the sheet's whitest colour.
void label(ScreenImage& sheet, const std::string& fontPath, int level, int x0, int y0) {
    const std::vector<uint8_t> font = readBytes(fontPath);
    if (font.size() < FONT_BYTES) return;
    std::memcpy(fontBitmap, font.data(), FONT_BYTES);
    uint8_t* plane = bufferPlane(5);
    std::memset(plane, 0, SCREEN_BYTES);
    drawText(5, ("LEVEL " + std::to_string(level)).c_str(), 2, 1, 1, -1);
    const uint8_t white[3] = {255, 255, 255};
    const uint8_t ink = nearest(sheet, white);
    for (int y = 0; y < LABEL_H; ++y)
        for (int x = 0; x < VIEW_W; ++x)
            if (plane[y * 320 + x] == 1) sheet.indices[size_t((y0 + y) * sheet.width + x0 + x)] = ink;
}

TEST_F(ContactSheet, OneViewPerLevelOnArrival) {
    const std::string dir = freshDataSetDir("play-contact-sheet");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    const std::vector<uint8_t> dungeon = readBytes(dir + "/RDUN.DAT");
    ASSERT_GE(dungeon.size(), size_t(LEVELS) * 900);

    Script s(1500);
    s.click(OPTIONS_BUTTON.x, OPTIONS_BUTTON.y, 400).click(MUSIC_FIELD.x, MUSIC_FIELD.y, 300);
    s.click(CLOSE_FIELD.x, CLOSE_FIELD.y, 600).park();
    s.key("left", 300);  // the developer's pixel answers a party facing west
    bool unlocked = false;
    for (int level = 0; level < LEVELS; ++level) {
        const Viewpoint v = arrivalView(dungeon, level);
        ASSERT_NE(v.cell, 0) << "level " << level << " has no stairs with floor beside them";
        s.click(DEVELOPER_PIXEL.x, DEVELOPER_PIXEL.y, 500);
        if (!unlocked) s.type(DEVELOPER_CODE, 900).key("enter", 400);
        unlocked = true;
        s.type("0", 300).key("enter", 400);
        s.type(std::to_string(level), 300).key("enter", 400);
        s.type(std::to_string(v.cell), 400).key("enter", 1500).park();
        const int turns = turnsFromWest(v.facing);
        for (int k = 0; k < turns; ++k)
            s.key("right", 300);
        s.wait(600).snap("level" + std::to_string(level));
        for (int k = 0; k < turns; ++k)
            s.key("left", 300);
    }
    s.optionsQuit();
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    ScreenImage sheet;
    const ScreenImage first = readSnap(run, "level5");
    ASSERT_EQ(first.width, 320);
    std::memcpy(sheet.palette, first.palette, sizeof sheet.palette);
    sheet.width = COLUMNS * TILE_W;
    sheet.height = (LEVELS / COLUMNS) * TILE_H;
    sheet.indices.assign(size_t(sheet.width * sheet.height),
                         nearest(sheet, std::array<uint8_t, 3>{0, 0, 0}.data()));
    for (int level = 0; level < LEVELS; ++level) {
        const ScreenImage view = readSnap(run, "level" + std::to_string(level));
        ASSERT_EQ(view.width, 320) << "level " << level;
        uint8_t toSheet[256];
        for (int i = 0; i < 256; ++i)
            toSheet[i] = nearest(sheet, view.palette + i * 3);
        const int x0 = (level % COLUMNS) * TILE_W, y0 = (level / COLUMNS) * TILE_H;
        std::set<uint8_t> colours;
        for (int y = 0; y < VIEW_H; ++y)
            for (int x = 0; x < VIEW_W; ++x) {
                const uint8_t c = view.indices[size_t((VIEW_Y + y) * 320 + VIEW_X + x)];
                colours.insert(c);
                sheet.indices[size_t((y0 + LABEL_H + y) * sheet.width + x0 + x)] = toSheet[c];
            }
        EXPECT_GT(colours.size(), 4u) << "level " << level << "'s view shows a single colour";
        label(sheet, dir + "/Z66.FNT", level, x0, y0);
    }
    EXPECT_TRUE(writePng(std::string(QOR_BINARY_DIR) + "/level_views.png", sheet));
}

}  // namespace
