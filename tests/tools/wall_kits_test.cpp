// The wall kits, decor backgrounds and floor pictures of every theme: opaque pieces are
// painted to the last pixel, the things drawn on walls and floors stay inside their own
// pieces with the view showing around them, the floor pictures are the background's
// floor half a cell on, and a theme changes only its own half of the palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include <set>

#include "ems_page_layout.h"
#include "game_pictures.h"
#include "game_screen_places.h"
#include "level_looks.h"
#include "modal_pictures.h"
#include "palettes.h"
#include "wall_art.h"

namespace {

std::set<WallTheme> everyTheme() {
    std::set<WallTheme> themes;
    for (const WallKitLook& k : WALL_KIT_LOOKS) themes.insert(k.theme);
    return themes;
}

TEST(WallKitTest, OpaquePiecesArePaintedToTheLastPixel) {
    for (WallTheme theme : everyTheme())
        for (int kit : {1, 2}) {
            const Canvas c = paintWallKit(kit, theme);
            for (int n = 0; n < WALL_PIECE_COUNT; ++n) {
                const WallPiece& p = WALL_PIECES[size_t(n)];
                if (p.sourceBuffer != kit || !p.opaque) continue;
                int holes = 0;
                for (int y = 0; y < p.height; ++y)
                    for (int x = 0; x < p.width; ++x) holes += c.get(p.sourceX + x, p.sourceY + y) == 0;
                EXPECT_EQ(holes, 0) << "theme " << int(theme) << " piece " << n;
            }
        }
}

// Fixtures, heaps, pits and plates: whatever the scene shows lies inside the piece's
// target (so nothing is cut off at its edges), and the piece leaves colour 0 around it.
TEST(WallKitTest, ThingsOnWallsAndFloorsStayInsideTheirPieces) {
    const std::set<int> whole = {60, 61, 62, 63, 64, 65, 74, 75, 76, 77, 86, 87, 88, 89, 101, 103, 105, 139, 140,
                                 141, 142, 145, 148, 152, 153, 156, 159, 162, 163, 164, 169, 170, 171, 172, 173,
                                 174, 175, 176, 177, 178, 199, 200, 201, 202, 203, 204, 207, 208};
    // Every kit letter, so every wall object one of them shows.
    for (const WallKitLook& look : WALL_KIT_LOOKS) {
        const WallTheme theme = look.theme;
        const Canvas kit[3] = {Canvas(), paintWallKit(1, theme, look.fittings), paintWallKit(2, theme, look.fittings)};
        for (int n : whole) {
            SCOPED_TRACE(testing::Message() << "kit " << look.letter << " piece " << n);
            const WallPiece& p = WALL_PIECES[size_t(n)];
            Scene scene;
            ASSERT_TRUE(wallPieceScene(n, theme, scene, look.fittings));
            int outside = 0;
            for (int y = p.targetY - 3; y < p.targetY + p.height + 3; ++y)
                for (int x = p.targetX - 3; x < p.targetX + p.width + 3; ++x) {
                    const bool inTarget = x >= p.targetX && x < p.targetX + p.width && y >= p.targetY &&
                                          y < p.targetY + p.height;
                    SceneHit hit;
                    // The party's own plate and heap run on below the view's edge.
                    if (!inTarget && y < 120 && scene(float(x) + 0.5f, float(y) + 0.5f, hit)) ++outside;
                }
            EXPECT_EQ(outside, 0);
            int clear = 0, painted = 0;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) (kit[p.sourceBuffer].get(p.sourceX + x, p.sourceY + y) ? painted : clear)++;
            EXPECT_GT(clear, 0);
            EXPECT_GT(painted, 0);
        }
    }
}

// The door ahead opens to a click on its right post only: every kit paints a brass
// button there, and nothing else of the frame or of either leaf is brass.
TEST(WallKitTest, TheDoorsButtonLiesWhereTheClickOpensIt) {
    using namespace game_screen;
    for (const WallKitLook& look : WALL_KIT_LOOKS) {
        const Canvas kit[3] = {Canvas(), paintWallKit(1, look.theme, look.fittings),
                               paintWallKit(2, look.theme, look.fittings)};
        const Ramp gold = gamePalette(look.theme).gold;
        for (int leaf : {30, 209}) {
            SCOPED_TRACE(testing::Message() << "kit " << look.letter << " leaf " << leaf);
            Canvas view;
            for (int n : {24, 25, leaf}) {
                const WallPiece& p = WALL_PIECES[size_t(n)];
                for (int y = 0; y < p.height; ++y)
                    for (int x = 0; x < p.width; ++x)
                        if (const uint8_t c = kit[p.sourceBuffer].get(p.sourceX + x, p.sourceY + y))
                            view.set(p.targetX + x, p.targetY + y, c);
            }
            int inside = 0, outside = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 320; ++x) {
                    const uint8_t c = view.get(x, y);
                    if (c < gold.first || c >= gold.first + gold.count) continue;
                    const bool inArea = x >= DOOR_BUTTON_X0 && x <= DOOR_BUTTON_X1 && y >= DOOR_BUTTON_Y0 && y <= DOOR_BUTTON_Y1;
                    ++(inArea ? inside : outside);
                }
            EXPECT_GE(inside, (DOOR_BUTTON_X1 - DOOR_BUTTON_X0 + 1) * (DOOR_BUTTON_Y1 - DOOR_BUTTON_Y0 + 1) / 3);
            EXPECT_EQ(outside, 0);
        }
    }
}

// A pit is a hole, not a dark panel: at every distance a good part of it is the black of
// the shaft, under its lit rim and a band of the far wall.
TEST(WallKitTest, PitsShowTheBlackOfTheirShaft) {
    for (const WallKitLook& look : WALL_KIT_LOOKS) {
        const Canvas kit1 = paintWallKit(1, look.theme, look.fittings);
        const Ramp stone = wallKitRamps(look.theme).stone;
        for (int n : {101, 103, 105}) {
            SCOPED_TRACE(testing::Message() << "kit " << look.letter << " pit " << n);
            const WallPiece& p = WALL_PIECES[size_t(n)];
            int painted = 0, black = 0;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    const uint8_t c = kit1.get(p.sourceX + x, p.sourceY + y);
                    painted += c != 0;
                    black += c == stone.first;
                }
            EXPECT_GT(black * 5, painted) << black << " of " << painted;
        }
    }
}

TEST(WallKitTest, DoorStagesShowTheLeafRisingIntoTheCeiling) {
    const Canvas kit2 = paintWallKit(2, WallTheme::Stone);
    // Stage k of the near door shows the leaf's lower 72 - 18 k rows at the same place:
    // the bottom row of every stage is the leaf's bottom row.
    const WallPiece& closed = WALL_PIECES[30];
    for (int stage = 1; stage <= 3; ++stage) {
        const WallPiece& p = WALL_PIECES[size_t(30 + stage)];
        EXPECT_EQ(p.height, closed.height - 18 * stage);
        for (int x = 0; x < p.width; ++x)
            EXPECT_EQ(kit2.get(p.sourceX + x, p.sourceY + p.height - 1),
                      kit2.get(closed.sourceX + x, closed.sourceY + closed.height - 1));
    }
    // A grating lets the view through; a door of planks does not.
    int gaps = 0, planks = 0;
    for (int y = 0; y < closed.height; ++y)
        for (int x = 0; x < closed.width; ++x) {
            planks += kit2.get(closed.sourceX + x, closed.sourceY + y) == 0;
            gaps += kit2.get(WALL_PIECES[209].sourceX + x, WALL_PIECES[209].sourceY + y) == 0;
        }
    EXPECT_EQ(planks, 0);
    EXPECT_GT(gaps, closed.width * closed.height / 3);
}

float brightness(const Palette6& rgb, uint8_t v) { return float(rgb[v * 3] + rgb[v * 3 + 1] + rgb[v * 3 + 2]); }

TEST(WallKitTest, FloorPicturesAreTheBackgroundFloorHalfACellOn) {
    using namespace game_screen;
    for (const DecorKitLook& d : DECOR_KIT_LOOKS) {
        SCOPED_TRACE(std::string("decor ") + d.letter);
        const Canvas decor = paintDecorKit(d.background);
        const std::vector<uint8_t> floor = paintFloorPage(d.background.floor);
        const Palette6& rgb = gamePalette().rgb;
        int differing = 0;
        // The same light at each depth: bands of ten rows as bright on both within a
        // quarter (a single row may fall on a joint in one and on stone in the other).
        for (int band = 0; band < FLOOR_PAGE_HEIGHT; band += 10) {
            float sumDecor = 0, sumFloor = 0;
            for (int y = band; y < band + 10; ++y)
                for (int x = 0; x < FLOOR_PAGE_WIDTH; ++x) {
                    const uint8_t a = decor.get(VIEW_X + x, FLOOR_PAGE_ROW + y), b = floor[size_t(y * FLOOR_PAGE_WIDTH + x)];
                    differing += a != b;
                    sumDecor += brightness(rgb, a);
                    sumFloor += brightness(rgb, b);
                }
            EXPECT_NEAR(sumFloor, sumDecor, 0.25f * sumDecor + 20 * FLOOR_PAGE_WIDTH) << "rows from " << band;
        }
        EXPECT_GT(differing, FLOOR_PAGE_WIDTH * FLOOR_PAGE_HEIGHT / 4) << "a step must show the floor move on";
    }
}

TEST(WallKitTest, AThemeChangesOnlyTheKitHalfOfThePalette) {
    const Palette6& stone = gamePalette(WallTheme::Stone).rgb;
    for (WallTheme theme : everyTheme()) {
        const Palette6& rgb = gamePalette(theme).rgb;
        for (int i = 0; i < GAME_SHARED_COLOURS * 3; ++i) ASSERT_EQ(rgb[size_t(i)], stone[size_t(i)]) << int(theme);
        for (int i = 255 * 3; i < 768; ++i) ASSERT_EQ(rgb[size_t(i)], stone[size_t(i)]) << int(theme);
        if (theme == WallTheme::Stone) continue;
        int differing = 0;
        for (int i = GAME_SHARED_COLOURS * 3; i < 255 * 3; ++i) differing += rgb[size_t(i)] != stone[size_t(i)];
        EXPECT_GT(differing, 100) << int(theme);
    }
}

// The game over closes the view with colour 143: in every level's palette (and under the
// cult's light) it is one deep red, and nothing the view shows uses it, so the curtain
// never reads as a wall and no wall turns red.
TEST(WallKitTest, TheCurtainsEntryIsOneRedThatNothingInTheViewUses) {
    const Palette6& stone = gamePalette(WallTheme::Stone).rgb;
    const uint8_t* velvet = &stone[size_t(GAME_CURTAIN) * 3];
    EXPECT_GE(velvet[0], 24);
    EXPECT_GT(velvet[0], 3 * velvet[1]);
    EXPECT_GT(velvet[0], 3 * velvet[2]);
    std::vector<std::pair<std::string, Palette6>> palettes = {{"the cult's light", hellishPalette()}};
    for (int t = 0; t < WALL_THEME_COUNT; ++t) palettes.push_back({"theme " + std::to_string(t), gamePalette(WallTheme(t)).rgb});
    for (const auto& [name, rgb] : palettes)
        EXPECT_EQ(std::memcmp(&rgb[size_t(GAME_CURTAIN) * 3], velvet, 3), 0) << name;

    const auto uses = [](const std::vector<uint8_t>& pixels) { return std::count(pixels.begin(), pixels.end(), GAME_CURTAIN); };
    for (const GamePicture& g : gamePictures()) EXPECT_EQ(uses(g.canvas.pixels), 0) << g.fileName;
    for (const FloorPicture& f : floorPictures()) EXPECT_EQ(uses(f.pixels), 0) << f.fileName;
    for (const GameSpritePage& page : gameSpritePages())
        for (size_t i = 0; i < page.sprites.size(); ++i) EXPECT_EQ(uses(page.sprites[i].pixels), 0) << page.fileName << " sprite " << i;
}

// Level 7's rusty guard halls: the wall kit's colours are the browns of stone and rust,
// none of them the blue of ice.
TEST(WallKitTest, TheGuardHallsHoldNoIceBlue) {
    WallTheme theme = WallTheme::Stone;
    for (const WallKitLook& look : WALL_KIT_LOOKS)
        if (std::string(look.letter) == "F") theme = look.theme;
    const Palette6& rgb = gamePalette(theme).rgb;
    const WallKitRamps k = wallKitRamps(theme);
    for (const Ramp& r : {k.stone, k.floor, k.moss, k.iron, k.accent})
        for (int i = r.first; i < r.first + r.count; ++i)
            EXPECT_LE(rgb[size_t(i * 3 + 2)], rgb[size_t(i * 3)] + 2) << "colour " << i;
}

// A lever must be found on any wall: a dark outline all round it, a bright knob.
TEST(WallKitTest, LeversStandOutFromTheirWalls) {
    for (const WallKitLook& look : WALL_KIT_LOOKS) {
        const Canvas kit2 = paintWallKit(2, look.theme, look.fittings);
        const Palette6& rgb = gamePalette(look.theme).rgb;
        for (int n = 171; n <= 174; ++n) {
            SCOPED_TRACE(testing::Message() << "kit " << look.letter << " lever piece " << n);
            const WallPiece& p = WALL_PIECES[size_t(n)];
            auto at = [&](int x, int y) {
                return x < 0 || y < 0 || x >= p.width || y >= p.height ? uint8_t(0) : kit2.get(p.sourceX + x, p.sourceY + y);
            };
            float rim = 0, brightest = 0;
            int rimPixels = 0;
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    const uint8_t c = at(x, y);
                    if (!c) continue;
                    brightest = std::max(brightest, brightness(rgb, c));
                    if (at(x - 1, y) && at(x + 1, y) && at(x, y - 1) && at(x, y + 1)) continue;
                    rim += brightness(rgb, c);
                    ++rimPixels;
                }
            ASSERT_GT(rimPixels, 0);
            EXPECT_LT(rim / float(rimPixels), 0.2f * 189) << "the outline";
            EXPECT_GT(brightest, 0.7f * 189) << "the knob";
        }
    }
}

}  // namespace
