// Art goldens: every level look's wall kits, decor kit and floor picture loaded into the
// game's buffers and drawn by the game's own view renderer on small hand-made maps: a
// corridor in all four facings, junctions, doors at every stage, each fixture family on
// front and side faces, stairs, pits, plates and heaps. One contact sheet per look, exact
// pixels and palette; QOR_UPDATE_GOLDEN=1 rewrites them in tests/tools/golden/.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ems_store.h"
#include "game_pictures.h"
#include "game_state.h"
#include "level_looks.h"
#include "machine_fixture.h"
#include "png_file.h"
#include "screen_buffers.h"
#include "sprite_page.h"
#include "tool_test_support.h"
#include "view_cells.h"
#include "view_monsters.h"
#include "view_renderer.h"

namespace {

constexpr int16_t PARTY = 338;   // row 11, column 8: every slot stays on the map
constexpr uint8_t WALL = 150;

// A cell ahead (negative: behind) and to the right of the party, for its facing.
int16_t cellAt(uint8_t facing, int ahead, int right) {
    constexpr int STEP[5] = {0, -1, -30, 1, 30};
    const int r = facing == 4 ? 1 : facing + 1;
    return int16_t(PARTY + ahead * STEP[facing] + right * STEP[r]);
}

struct Cell {
    int ahead, right;
    uint8_t value;
};

// A place: the party's facing, the cells carved out of solid wall (floor is 0), the
// values set on them, the cells with items, and whether the step shows the other floor.
struct Place {
    const char* what;
    uint8_t facing;
    std::vector<Cell> cells;
    std::vector<std::pair<int, int>> items = {};
    uint8_t stepFrame = 0;
};

std::vector<Cell> corridor(int length = 5) {
    std::vector<Cell> c;
    for (int a = 0; a <= length; ++a) c.push_back({a, 0, 0});
    return c;
}

// A corridor with the cells beside the party open, so the side slots one ahead show.
std::vector<Cell> wideCorridor(int length = 5) {
    std::vector<Cell> c = corridor(length);
    c.push_back({0, -1, 0});
    c.push_back({0, 1, 0});
    return c;
}

std::vector<Cell> with(std::vector<Cell> base, const std::vector<Cell>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

std::vector<Place> places() {
    // Facing north (F); a fixture seen on a side face on the left is the one a party facing
    // west (L) sees head-on, on the right the one for a party facing east (R).
    constexpr uint8_t F = 2, L = 1, R = 3;
    std::vector<Place> p;
    for (uint8_t f = 1; f <= 4; ++f) p.push_back({"corridor", f, corridor()});
    p.push_back({"junction", F, with(corridor(), {{2, -1, 0}, {2, -2, 0}, {2, 1, 0}, {2, 2, 0}})});
    p.push_back({"T-junction", F, {{0, 0, 0}, {1, 0, 0}, {1, -1, 0}, {1, -2, 0}, {1, 1, 0}, {1, 2, 0}}});
    p.push_back({"hall", F, [] {
                     std::vector<Cell> c;
                     for (int a = 0; a <= 3; ++a)
                         for (int r = -2; r <= 2; ++r) c.push_back({a, r, 0});
                     return c;
                 }()});
    p.push_back({"other floor", F, corridor(), {}, 1});
    // Doors one ahead at every stage, then farther and beside.
    for (uint8_t v : {130, 131, 132, 133, 134}) p.push_back({"door", F, with(corridor(), {{1, 0, v}})});
    for (uint8_t v : {135, 136, 137, 138, 139}) p.push_back({"grating", F, with(corridor(), {{1, 0, v}})});
    p.push_back({"doors far", F, with(corridor(), {{2, 0, 130}, {1, -1, 0}, {1, 1, 0}})});
    p.push_back({"door three ahead", F, with(corridor(), {{3, 0, 135}})});
    p.push_back({"doors beside", F,
                 with(wideCorridor(), {{1, -1, 130}, {1, 1, 136}, {2, -1, 135}, {2, 1, 132}, {3, -1, 130}, {3, 1, 135}})});
    p.push_back({"in a doorway", F, {{0, 0, 134}}});
    // Fixtures on the wall ahead, one and two cells away, and on the side faces.
    const uint8_t front[] = {uint8_t(150 + F), uint8_t(154 + F), uint8_t(160 + F), uint8_t(180 + F), uint8_t(210 + F),
                             uint8_t(164 + F), uint8_t(168 + F), uint8_t(172 + F)};
    for (uint8_t v : front) p.push_back({"fixture ahead", F, {{0, 0, 0}, {1, 0, v}}});
    for (int k = 0; k < 4; ++k) p.push_back({"crank", F, {{0, 0, 0}, {1, 0, uint8_t(214 + F + 4 * k)}}});
    p.push_back({"fixtures two ahead", F, with(corridor(1), {{0, -1, 0}, {0, 1, 0}, {1, -1, 0}, {1, 1, 0}, {2, 0, uint8_t(160 + F)},
                                                            {2, -1, uint8_t(180 + F)}, {2, 1, uint8_t(210 + F)}})});
    p.push_back({"fixtures far", F, with(corridor(2), {{3, 0, uint8_t(214 + F)}, {0, -1, 0}, {0, 1, 0}, {1, -1, 0}, {1, 1, 0}, {2, -1, 0}, {2, 1, 0},
                                                     {3, -1, uint8_t(150 + F)}, {3, 1, uint8_t(164 + F)}})});
    p.push_back({"switches beside", F,
                 with(wideCorridor(), {{1, -1, uint8_t(150 + L)}, {1, 1, uint8_t(154 + R)}, {2, -1, uint8_t(160 + L)},
                                   {2, 1, uint8_t(180 + R)}, {3, -1, uint8_t(210 + L)}, {3, 1, uint8_t(160 + R)}})});
    p.push_back({"objects beside", F,
                 with(wideCorridor(), {{1, -1, uint8_t(180 + L)}, {1, 1, uint8_t(160 + R)}, {2, -1, uint8_t(214 + L)},
                                   {2, 1, uint8_t(214 + R)}, {3, -1, uint8_t(180 + L)}, {3, 1, uint8_t(210 + R)}})});
    for (int k = 0; k < 4; ++k)
        p.push_back({"cranks beside", F, with(wideCorridor(), {{1, -1, uint8_t(214 + L + 4 * k)}, {1, 1, uint8_t(214 + R + 4 * k)}})});
    // Stairs, pits, plates, heaps.
    p.push_back({"stairs up", F, {{0, 0, 0}, {1, 0, 201}}});
    p.push_back({"stairs down", F, {{0, 0, 0}, {1, 0, 202}}});
    p.push_back({"stairs two ahead", F, with(wideCorridor(1), {{2, 0, 201}, {1, -1, 0}, {2, -1, 202}, {1, 1, 0}, {2, 1, 201}})});
    p.push_back({"stairs down far", F, with(corridor(1), {{2, 0, 202}})});
    p.push_back({"pits", F, with(corridor(), {{1, 0, 110}, {2, 0, 110}, {3, 0, 109}})});
    p.push_back({"pits beside", F, with(wideCorridor(), {{1, -1, 110}, {1, 1, 110}, {2, -1, 110}, {2, 1, 109}, {3, -1, 110}, {3, 1, 110}})});
    p.push_back({"plates", F, with(wideCorridor(), {{0, 0, 111}, {1, 0, 111}, {2, 0, 111}, {3, 0, 111}, {1, -1, 111}, {2, 1, 111}})});
    p.push_back({"heaps", F, with(wideCorridor(), {{1, -1, 0}, {2, 1, 0}, {3, -1, 0}}),
                 {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {1, -1}, {2, 1}, {3, -1}}});
    return p;
}

class WallArtGoldenTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        resetGameState();
        emsHandle = -1;
        emsPageFrame = 0;
        ASSERT_EQ(initEms(), 1);
        monsterAttackThreshold = 9999;   // no attacks: renders of one place compare equal
        currentLevel = 5;
    }

    static void load(const Canvas& kit1, const Canvas& kit2, const Canvas& decor, const std::vector<uint8_t>& floor) {
        std::memcpy(bufferPlane(1), kit1.pixels.data(), SCREEN_BYTES);
        std::memcpy(bufferPlane(2), kit2.pixels.data(), SCREEN_BYTES);
        std::memcpy(bufferPlane(3), std::vector<uint8_t>(SCREEN_BYTES, 0).data(), SCREEN_BYTES);
        std::memcpy(bufferPlane(4), decor.pixels.data(), SCREEN_BYTES);
        WorkDir dir("tools-wall-art-golden");
        ASSERT_TRUE(writeFloorPage("RPGB.PEM", floor));
        loadFileToEmsPage(23, 0, "RPGB.PEM");
    }

    static std::vector<uint8_t> draw(const Place& place) {
        std::memset(levelMap, WALL, sizeof levelMap);
        std::memset(monsterMap, 0, sizeof monsterMap);
        std::memset(cellHasItems, 0, sizeof cellHasItems);
        std::memset(projectiles, 0, sizeof projectiles);
        partyCell = PARTY;
        partyFacing = place.facing;
        for (const Cell& c : place.cells) levelMap[cellAt(place.facing, c.ahead, c.right)] = c.value;
        for (auto [a, r] : place.items) cellHasItems[cellAt(place.facing, a, r)] = 1;
        stepFrameCounter = place.stepFrame;
        monsterJitterCounter = 0;
        computeViewCells();
        drawDungeonView();
        const uint8_t* v = bufferPlane(5);
        return std::vector<uint8_t>(v, v + SCREEN_BYTES);
    }
};

ScreenImage contactSheet(const std::vector<std::vector<uint8_t>>& renders, int columns, const Palette6& rgb) {
    constexpr int TILE_W = 208, TILE_H = 120, GAP = 2;
    const int rows = (int(renders.size()) + columns - 1) / columns;
    ScreenImage image;
    image.width = columns * TILE_W + (columns - 1) * GAP;
    image.height = rows * TILE_H + (rows - 1) * GAP;
    image.indices.assign(size_t(image.width) * size_t(image.height), 255);
    for (int i = 0; i < 768; ++i) image.palette[i] = uint8_t(rgb[size_t(i)] * 255 / 63);
    for (size_t k = 0; k < renders.size(); ++k) {
        const int x0 = int(k) % columns * (TILE_W + GAP), y0 = int(k) / columns * (TILE_H + GAP);
        for (int y = 0; y < TILE_H; ++y)
            for (int x = 0; x < TILE_W; ++x)
                image.indices[size_t(y0 + y) * size_t(image.width) + size_t(x0 + x)] = renders[k][y * 320 + x];
    }
    return image;
}

// Each wall-kit letter with the decor and floor its levels load.
struct Look {
    const char* kitLetter;
    const char* decorLetter;
    int floor;
};
constexpr Look LOOKS[] = {{"", "", 0},   {"A", "", 0},   {"B", "A", 1},  {"C", "", 0},  {"D", "", 0},  {"E", "", 0},
                          {"F", "", 0},  {"G", "", 0},   {"H", "H", 0},  {"I", "I", 1}, {"K", "K", 2}};

TEST_F(WallArtGoldenTest, EveryLookReadsAsOneCorridor) {
    for (const Look& look : LOOKS) {
        WallTheme theme = WallTheme::Stone;
        KitFittings fittings;
        for (const WallKitLook& k : WALL_KIT_LOOKS)
            if (std::string(k.letter) == look.kitLetter) theme = k.theme, fittings = k.fittings;
        ViewBackground background;
        for (const DecorKitLook& d : DECOR_KIT_LOOKS)
            if (std::string(d.letter) == look.decorLetter) background = d.background;
        load(paintWallKit(1, theme, fittings), paintWallKit(2, theme, fittings), paintDecorKit(background),
             paintFloorPage(FLOOR_PICTURE_LOOKS[look.floor]));
        std::vector<std::vector<uint8_t>> renders;
        for (const Place& place : places()) renders.push_back(draw(place));
        const std::string name = std::string("wall_art_") + (look.kitLetter[0] ? look.kitLetter : "plain");
        const std::string dir = std::string(QOR_BINARY_DIR) + "/tests/tools/snaps";
        std::filesystem::create_directories(dir);
        const std::string actual = dir + "/" + name + ".png";
        ASSERT_TRUE(writePng(actual, contactSheet(renders, 8, gamePalette(theme).rgb)));
        EXPECT_TRUE(matchesGolden(actual, sourcePath("tests/tools/golden/" + name + ".png"))) << name;
    }
}

}  // namespace
