// The automap after a walk: exactly the explored cells as tiles of wall kit 2 (each tile
// of the test's kit in a colour of its own, so the picture says which tile was taken),
// the party's marker, cells whose flag is not 1 left blank, and the paging at the right
// edge with its limits at levels 0 and 15. The walk's map is a golden image;
// QOR_UPDATE_GOLDEN=1 rewrites it in tests/game/events/golden/.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "automap.h"
#include "events_fixture.h"
#include "png_file.h"
#include "program_run.h"
#include "screen_image.h"
#include "test_font.h"
#include "view_cells.h"

namespace {

// Fills the map's background picture in SetUp, and tileShown reads it as "nothing drawn". It has
// to stay outside the tile colours, 100 to 121, or a blank cell would pass for a tile.
constexpr uint8_t MAP_BACKGROUND = 5;
// Every tile's source x in row 194 of wall kit 2.
constexpr int16_t TILE_XS[] = {11, 17, 23, 29, 35, 41, 47, 53, 59, 77, 83, 89, 107, 113, 119, 125, 137, 143, 149,
                               155, 161, 167};
// Tile k is painted in palette index 100 + k, so the tile with source x 41, index 5, comes out as
// 105.
constexpr uint8_t tileColour(int k) { return uint8_t(100 + k); }

// Gives -1 for an x that is not in the list. mapPalette would then colour index 99 without
// complaint, so its callers must pass listed values.
int tileIndex(int16_t sx) {
    for (int k = 0; k < int(std::size(TILE_XS)); ++k)
        if (TILE_XS[k] == sx) return k;
    return -1;
}

// The colours: the tiles in a ramp of their own, floor and walls told apart.
void mapPalette(uint8_t* rgb) {
    // The grey ramp goes in first and the named colours overwrite it. A palette index nobody
    // expected therefore still shows up as some grey in the picture.
    for (int i = 0; i < 256; ++i) rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = uint8_t(i);
    const auto set = [&](int i, uint8_t r, uint8_t g, uint8_t b) { rgb[3 * i] = r, rgb[3 * i + 1] = g, rgb[3 * i + 2] = b; };
    set(MAP_BACKGROUND, 200, 180, 140);   // parchment
    set(TEXT_COLOUR, 40, 30, 20);
    // With 22 tiles the last k is 21, giving 228 and 53, so both ramps stay within a byte. This
    // loop must come before the floor, wall and party colours, which replace some of its entries.
    for (int k = 0; k < int(std::size(TILE_XS)); ++k) set(tileColour(k), uint8_t(60 + 8 * k), uint8_t(200 - 7 * k), 90);
    set(tileColour(tileIndex(41)), 230, 230, 230);   // floor: light
    set(tileColour(tileIndex(47)), 70, 70, 70);      // wall: dark
    // The four party markers share one red, so the golden image does not tell the facing.
    // ThePartyMarkerTurnsWithItsFacing checks that through the palette indices.
    for (int16_t party : {11, 17, 23, 29}) set(tileColour(tileIndex(party)), 220, 30, 30);
}

class AutomapTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        // The base fixture is set up first. The background is then written as one plain colour, so
        // a pixel of any other colour was drawn by the map.
        writeRawPicture("RKARTE.PIC", Picture(MAP_BACKGROUND));
        for (int k = 0; k < int(std::size(TILE_XS)); ++k) {
            uint8_t* kit = bufferPlane(2);
            // Each tile is a plain block of 6 by 6 pixels in rows 194 to 199 of the kit's plane,
            // which is why one pixel is enough to recognise it later.
            for (int y = 0; y < 6; ++y) std::memset(kit + (194 + y) * SCREEN_WIDTH + TILE_XS[k], tileColour(k), 6);
        }
        // Flags and store are both cleared, so that cells explored by an earlier test cannot
        // appear on this test's map.
        std::memset(automapFlags, 0, sizeof automapFlags);
        std::memset(automapStore, 0, sizeof automapStore);
    }

    // The party walks east along the corridor and turns south into a side passage.
    static void walk() {
        levelMap[cellAt(CORRIDOR_ROW, 12)] = cell::DOOR1_OPEN;
        levelMap[cellAt(CORRIDOR_ROW, 14)] = cell::PLATE;
        levelMap[cellAt(CORRIDOR_ROW - 1, 9)] = cell::SWITCH + 2;
        // Lays floor in the four rows below the corridor. The stairs then replace the last of
        // them, so the two statements cannot change places.
        for (int r = CORRIDOR_ROW + 1; r <= CORRIDOR_ROW + 4; ++r) levelMap[cellAt(r, 15)] = cell::FLOOR;
        levelMap[cellAt(CORRIDOR_ROW + 4, 15)] = cell::STAIRS_DOWN;
        partyFacing = 3;
        // The party is placed by hand, with the view computed at each stop. The walk ends three
        // rows below the corridor in column 15, facing south, with the stairs one cell ahead.
        for (int c = 8; c <= 15; ++c) {
            partyCell = cellAt(CORRIDOR_ROW, c);
            computeViewCells();
        }
        partyFacing = 4;
        for (int r = CORRIDOR_ROW + 1; r <= CORRIDOR_ROW + 3; ++r) {
            partyCell = cellAt(r, 15);
            computeViewCells();
        }
    }

    static std::map<std::string, Plane> show(const std::string& script) {
        std::map<std::string, Plane> looks;
        // The right click at 5000 closes the map, so a script's own steps have to come earlier.
        // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(runScripted(script + "at 5000 rclick 100 100\n", [] { showAutomap(); }, &looks))
            << "the map did not close";
        return looks;
    }
};

std::string textAt(const Plane& page, int x) {
    // readText works on a buffer plane, so the look is copied into plane 3 first and whatever that
    // plane held is lost.
    std::memcpy(bufferPlane(3), page.data(), SCREEN_BYTES);
    return readText(3, x, 4, TEXT_COLOUR);
}

// Returns the source x of the tile drawn for a cell, 0 for bare background and -1 for any other
// colour. The grid has 30 columns of 6 pixels: cell 310 is column 10 of row 10 and is read at x
// 72, y 74.
int16_t tileShown(const Plane& page, int cellNumber) {
    const int x = 12 + 6 * (cellNumber % 30), y = 14 + 6 * (cellNumber / 30);
    const uint8_t colour = pixel(page, x, y);
    for (int k = 0; k < int(std::size(TILE_XS)); ++k)
        if (colour == tileColour(k)) return TILE_XS[k];
    return colour == MAP_BACKGROUND ? 0 : -1;
}

TEST_F(AutomapTest, AfterAWalkItShowsExactlyTheExploredCells) {
    walk();
    automapFlags[cellAt(CORRIDOR_ROW, 5)] = 2;   // a flag but 1: blank
    const std::map<std::string, Plane> looks = show("at 300 snap map\n");
    const Plane& page = looks.at("map");
    int explored = 0;
    for (int c = 0; c < int(MAP_CELLS); ++c) {
        // The party's own cell shows its marker instead of the tile for its value. The walk ends
        // with facing 4, hence 29.
        const int16_t want = automapFlags[c] != 1 ? 0 : c == partyCell ? 29 : automapTileX(levelMap[c]);
        explored += automapFlags[c] == 1;
        ASSERT_EQ(tileShown(page, c), want) << "cell " << c << " value " << int(levelMap[c]);
    }
    // Guards against an empty pass: with no cell explored the loop above would agree with a blank
    // map.
    EXPECT_GT(explored, 30);
    EXPECT_EQ(textAt(page, 15), "STOCKWERK  4");
    EXPECT_EQ(std::memcmp(automapStore + EVENT_LEVEL * MAP_CELLS, automapFlags, MAP_CELLS), 0) << "the level stored";

    ScreenImage image;
    image.width = SCREEN_WIDTH;
    image.height = SCREEN_HEIGHT;
    image.indices = page;
    mapPalette(image.palette);
    const std::string dir = std::string(QOR_BINARY_DIR) + "/tests/game/events/snaps";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(writePng(dir + "/automap_walk.png", image));
    EXPECT_TRUE(matchesGolden(dir + "/automap_walk.png", sourcePath("tests/game/events/golden/automap_walk.png")));
}

TEST_F(AutomapTest, TheTilesByValue) {
    const struct {
        uint8_t value;
        int16_t sx;
    } cases[] = {{130, 59}, {141, 59}, {8, 77},    {9, 77},    {103, 107}, {201, 107}, {104, 113}, {202, 113},
                 {110, 83}, {111, 89}, {150, 47},  {165, 47},  {168, 47},  {151, 137}, {155, 137}, {215, 137},
                 {227, 137}, {152, 143}, {228, 143}, {153, 149}, {229, 149}, {154, 155}, {230, 155}, {161, 35},
                 {181, 35}, {162, 119}, {182, 119}, {163, 161}, {183, 161}, {164, 167}, {184, 167}, {169, 53},
                 {176, 53}, {200, 53}, {211, 125}, {214, 125}, {241, 125}, {248, 125}, {0, 41},    {105, 41},
                 {102, 41}, {13, 41},  {142, 41},  {177, 41},  {210, 41},  {231, 41},  {240, 41},  {249, 41}};
    // Several pairs sit on either side of a boundary: 176 gives 53 but 177 gives the floor tile
    // 41, and 248 gives 125 but 249 gives 41.
    for (const auto& c : cases) EXPECT_EQ(automapTileX(c.value), c.sx) << "value " << int(c.value);
}

TEST_F(AutomapTest, PagingStopsAtLevels0And15AndOnlyThePartysLevelShowsItsPlace) {
    walk();
    // Level 2 explored in the store: one cell, which is under the party's number but not its level.
    automapStore[2 * MAP_CELLS + partyCell] = 1;
    dungeonMaps[2 * MAP_CELLS + partyCell] = cell::WALL;
    std::string script = "at 300 snap level4\nat 400 click 310 10\nat 700 snap level3\n";
    // The first click has already gone from STOCKWERK 4 to 3. Two of these three reach STOCKWERK
    // 1, which is level 0, and the third must change nothing.
    for (int k = 0; k < 3; ++k) script += "at " + std::to_string(800 + 300 * k) + " click 310 10\n";
    // One click is at the right height but too far left, the other at the right edge but halfway
    // down, and neither may turn a page.
    script += "at 1900 snap level1\nat 2000 click 200 10\nat 2100 click 310 100\nat 2300 snap stillLevel1\n";
    const std::map<std::string, Plane> looks = show(script);
    EXPECT_EQ(textAt(looks.at("level4"), 15), "STOCKWERK  4");
    const Plane& level3 = looks.at("level3");
    EXPECT_EQ(textOnRow(level3, 4, TEXT_COLOUR), "STOCKWERK  3");
    EXPECT_EQ(textAt(level3, 100), "") << "no place on another level";
    EXPECT_EQ(textAt(level3, 179), "");
    EXPECT_EQ(tileShown(level3, partyCell), 47) << "the stored cell, no marker";
    EXPECT_EQ(textOnRow(looks.at("level1"), 4, TEXT_COLOUR), "STOCKWERK  1") << "no level above 0";
    EXPECT_EQ(looks.at("stillLevel1"), looks.at("level1")) << "clicks off the edge do nothing";

    std::string down;
    // Sixteen clicks are more than the fifteen steps between the first and last level, so the
    // lower limit is hit wherever the map opens.
    for (int k = 0; k < 16; ++k) down += "at " + std::to_string(300 + 200 * k) + " click 310 190\n";
    down += "at 3800 snap level16\n";
    const std::map<std::string, Plane> bottom = show(down);
    EXPECT_EQ(textOnRow(bottom.at("level16"), 4, TEXT_COLOUR), "STOCKWERK  16") << "no level below 15";
}

// The presses overlap at the upper paging spot. Taken as a right click they would close the map,
// and the look at 800 would not show the page above.
TEST_F(AutomapTest, BothButtonsCountAsALeftClick) {
    const std::map<std::string, Plane> looks =
        show("at 300 move 310 10\nat 310 press left\nat 320 press right\nat 400 release right\nat 410 release left\n"
             "at 800 snap after\n");
    EXPECT_EQ(textOnRow(looks.at("after"), 4, TEXT_COLOUR), "STOCKWERK  3") << "a page up, and still open";
}

TEST_F(AutomapTest, ThePartyMarkerTurnsWithItsFacing) {
    for (uint8_t facing = 1; facing <= 4; ++facing) {
        partyFacing = facing;
        computeViewCells();
        const std::map<std::string, Plane> looks = show("at 300 snap map\n");
        // The marker's source x follows the facing: 1 gives 11, 2 gives 17, 3 gives 23 and 4 gives
        // 29.
        EXPECT_EQ(tileShown(looks.at("map"), partyCell), int16_t(5 + 6 * facing)) << "facing " << int(facing);
        // Facings count from 1, so the empty first entry only keeps the index equal to the facing.
        const char* texts[] = {"", "WEST", "NORD", "OST", "SUED"};
        EXPECT_EQ(textAt(looks.at("map"), 15), "STOCKWERK  4");
        EXPECT_EQ(textAt(looks.at("map"), 100), "RAUM  310");
        EXPECT_EQ(textAt(looks.at("map"), 179), std::string("BLICKRICHTUNG  ") + texts[facing]);
    }
}

}  // namespace
