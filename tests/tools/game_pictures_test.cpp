// Our pictures of `game` as the game uses them: every file loads through the game's
// picture loaders with the game palette; the interface pieces of kit 2 lie at their
// places, inside their rectangles and clear of every wall piece; the portrait frames of
// a person change only the face; the panel's wells are dark under the game's texts.
// With QOR_ART_PREVIEW_DIR set, the previews of the sheets and of a composed screen are
// written there as PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "art.h"
#include "game_pictures.h"
#include "game_screen_places.h"
#include "interface_kit.h"
#include "machine_fixture.h"
#include "palette.h"
#include "palettes.h"
#include "pictures.h"
#include "png_file.h"
#include "screen_buffers.h"
#include "tool_test_support.h"
#include "wall_piece_layout.h"

namespace {

using namespace interface_kit;

using GamePicturesTest = MachineTest;

const Canvas& pictureNamed(const std::vector<GamePicture>& pictures, const std::string& name) {
    for (const GamePicture& p : pictures)
        if (p.fileName == name) return p.canvas;
    static const Canvas none;
    ADD_FAILURE() << name << " is not painted";
    return none;
}

int brightness(uint8_t index) {
    const Palette6& rgb = gamePalette().rgb;
    return rgb[index * 3] + rgb[index * 3 + 1] + rgb[index * 3 + 2];
}

bool overlaps(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

TEST_F(GamePicturesTest, EveryFileLoadsThroughTheGamesLoadersWithTheGamePalette) {
    WorkDir dir("tools-game-art");
    ASSERT_TRUE(writeGamePictures(dir.path()));
    const std::vector<GamePicture> painted = gamePictures();
    for (const GamePicture& picture : painted) {
        std::memset(paletteBuffer, 0xEE, sizeof paletteBuffer);
        std::memset(bufferPlane(1), 0xEE, SCREEN_BYTES);
        if (picture.raw) {
            loadRawPicture(1, picture.fileName.c_str());
        } else {
            loadPcxPicture(5, 1, picture.fileName.c_str(), 1);
            EXPECT_EQ(std::memcmp(paletteBuffer, gamePalette(picture.theme).rgb.data(), sizeof paletteBuffer), 0)
                << picture.fileName;
        }
        EXPECT_EQ(std::memcmp(bufferPlane(1), picture.canvas.pixels.data(), SCREEN_BYTES), 0) << picture.fileName;
    }
}

TEST(GamePictureTest, PaletteGivesTheGamesTextColoursContrast) {
    const Palette6& rgb = gamePalette().rgb;
    EXPECT_EQ(brightness(0), 0);
    // Bright texts over the dark wells of the panel and the boxes.
    for (uint8_t bright : {GAME_STATUS_TEXT, GAME_TYPED_TEXT, GAME_WHITE, GAME_TIME_STANDS, GAME_DIALOG_NUMBER,
                           GAME_OPTION_STATE})
        EXPECT_GT(brightness(bright), 120) << int(bright);
    EXPECT_LT(brightness(GAME_DEVELOPER_GROUND), 60);
    EXPECT_LT(brightness(GAME_CONTOUR), 12);
    EXPECT_GT(brightness(GAME_CONTOUR), 0) << "painted black must not be the transparent colour";
    // The five wires of the puzzle are told apart by colour.
    const uint8_t wires[] = {GAME_OPTION_STATE, GAME_DIALOG_NUMBER, GAME_WIRE_RED, GAME_WIRE_BLUE, GAME_WIRE_VIOLET};
    for (uint8_t a : wires)
        for (uint8_t b : wires) {
            if (a >= b) continue;
            int d = 0;
            for (int k = 0; k < 3; ++k) d += std::abs(rgb[a * 3 + k] - rgb[b * 3 + k]);
            EXPECT_GT(d, 30) << int(a) << " and " << int(b);
        }
}

TEST(GamePictureTest, InterfacePiecesStayInsideTheirPlacesAndClearOfTheWallPieces) {
    Canvas kit(PICTURE_WIDTH, PICTURE_HEIGHT, 0);
    paintInterfacePieces(kit);
    const std::vector<PieceArea> areas = interfacePieceAreas();
    for (int y = 0; y < kit.height; ++y)
        for (int x = 0; x < kit.width; ++x) {
            if (kit.get(x, y) == 0) continue;
            bool held = false;
            for (const PieceArea& a : areas) held = held || (x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h);
            ASSERT_TRUE(held) << "pixel " << x << "," << y << " belongs to no interface piece";
        }
    for (const PieceArea& a : areas)
        for (int n = 0; n < WALL_PIECE_COUNT; ++n) {
            const WallPiece& w = WALL_PIECES[size_t(n)];
            if (w.sourceBuffer != 2) continue;
            EXPECT_FALSE(overlaps(a.x, a.y, a.w, a.h, w.sourceX, w.sourceY, w.width, w.height))
                << a.what << " at " << a.x << "," << a.y << " overlaps wall piece " << n;
        }
}

TEST(GamePictureTest, InterfacePiecesAreWhatThePanelAndViewExpect) {
    const Canvas kit = paintWallKit(2);
    const ArtPalette& p = gamePalette();
    auto inRamp = [](uint8_t v, const Ramp& r) { return v >= r.first && v < r.first + r.count; };
    // Bars: every row of both graphics painted (a bar copies its top rows), in its colour.
    for (int y = 0; y < BAR_H; ++y)
        for (int x = 0; x < BAR_W; ++x) {
            EXPECT_TRUE(inRamp(kit.get(HIT_POINT_BAR_X + x, HIT_POINT_BAR_Y + y), p.red)) << x << "," << y;
            EXPECT_TRUE(inRamp(kit.get(MAGIC_BAR_X + x, MAGIC_BAR_Y + y), p.sky)) << x << "," << y;
        }
    for (int x = 0; x < SUPPLY_BAR_W; ++x)
        for (int y = 0; y < SUPPLY_BAR_H; ++y) {
            EXPECT_NE(kit.get(FOOD_BAR_X + x, SUPPLY_BAR_Y + y), 0);
            EXPECT_NE(kit.get(WATER_BAR_X + x, SUPPLY_BAR_Y + y), 0);
        }
    // The bar background is opaque and dark where the bars stand.
    for (int y = 0; y < BAR_BACKGROUND_H; ++y)
        for (int x = 0; x < BAR_BACKGROUND_W; ++x) EXPECT_NE(kit.get(BAR_BACKGROUND_X + x, BAR_BACKGROUND_Y + y), 0);
    EXPECT_LT(brightness(kit.get(BAR_BACKGROUND_X + HIT_POINT_WELL_X, BAR_BACKGROUND_Y + WELL_Y)), 30);
    // The compass: a round dial, transparent in the corners, each facing its own picture.
    for (int f = 0; f < COMPASS_FACINGS; ++f) {
        const int x0 = COMPASS_SIZE * f;
        EXPECT_EQ(kit.get(x0, COMPASS_Y), 0);
        EXPECT_EQ(kit.get(x0 + COMPASS_SIZE - 1, COMPASS_Y + COMPASS_SIZE - 1), 0);
        EXPECT_NE(kit.get(x0 + COMPASS_SIZE / 2, COMPASS_Y + COMPASS_SIZE / 2), 0);
        for (int g = 0; g < f; ++g) {
            int differing = 0;
            for (int y = 0; y < COMPASS_SIZE; ++y)
                for (int x = 0; x < COMPASS_SIZE; ++x)
                    differing += kit.get(x0 + x, COMPASS_Y + y) != kit.get(COMPASS_SIZE * g + x, COMPASS_Y + y);
            EXPECT_GT(differing, 6) << "facings " << f + 1 << " and " << g + 1;
        }
    }
    // The cursor's tip is its top left pixel, where the game puts the pointer.
    EXPECT_NE(kit.get(CURSOR_X, CURSOR_Y), 0);
    // The cooldown cover lets half of what it covers through.
    int covered = 0;
    for (int y = 0; y < COOLDOWN_H; ++y)
        for (int x = 0; x < COOLDOWN_W; ++x) covered += kit.get(COOLDOWN_X + x, COOLDOWN_Y + y) != 0;
    EXPECT_EQ(covered, COOLDOWN_W * COOLDOWN_H / 2);
}

// Frame pairs of one person that must differ only inside the face (rows and columns of
// the features), so the portrait does not jump when the expression changes.
TEST(GamePictureTest, PortraitFramesChangeTheFaceAndNothingElse) {
    constexpr int FACE_X0 = 8, FACE_X1 = 23, FACE_Y0 = 7, FACE_Y1 = 23;
    const int featureFrames[] = {2, 3, 4};
    for (int person = 0; person < PORTRAIT_PEOPLE; ++person) {
        const Canvas sheet = paintPortraitSheet(person);
        auto at = [&](int frame, int x, int y) { return sheet.get(PORTRAIT_FRAME_STEP * frame + x, y); };
        for (int frame : featureFrames) {
            int differing = 0;
            for (int y = 0; y < PORTRAIT_FACE_H; ++y)
                for (int x = 0; x < PORTRAIT_FACE_W; ++x) {
                    if (at(frame, x, y) == at(1, x, y)) continue;
                    ++differing;
                    EXPECT_TRUE(x >= FACE_X0 && x <= FACE_X1 && y >= FACE_Y0 && y <= FACE_Y1)
                        << "person " << person << " frame " << frame << " changes " << x << "," << y;
                }
            EXPECT_GT(differing, 4) << "person " << person << " frame " << frame << " looks like the normal face";
        }
        for (int a = 0; a < PORTRAIT_FRAMES; ++a)
            for (int b = a + 1; b < PORTRAIT_FRAMES; ++b) {
                bool same = true;
                for (int y = 0; y < PORTRAIT_FACE_H && same; ++y)
                    for (int x = 0; x < PORTRAIT_FACE_W && same; ++x) same = at(a, x, y) == at(b, x, y);
                EXPECT_EQ(same, a == 1 && b == 6) << "person " << person << " frames " << a << " and " << b;
            }
        // The column between two frames is never shown; the frames use no transparent colour.
        for (int y = 0; y < PORTRAIT_FACE_H; ++y)
            for (int x = 0; x < PORTRAIT_FACE_W; ++x) ASSERT_NE(at(1, x, y), 0) << person;
    }
}

TEST(GamePictureTest, SpellIconsAreDistinctAndTheSameOnEverySheet) {
    const Canvas first = paintPortraitSheet(0);
    auto icon = [](const Canvas& c, int s) {
        std::vector<uint8_t> v;
        for (int y = 0; y < SPELL_ICON_H; ++y)
            for (int x = 0; x < SPELL_ICON_W; ++x) v.push_back(c.get(SPELL_ICON_W * s + x, SPELL_ICON_ROW + y));
        return v;
    };
    for (int s = 0; s < SPELL_ICON_COUNT; ++s)
        for (int t = s + 1; t < SPELL_ICON_COUNT; ++t) EXPECT_NE(icon(first, s), icon(first, t)) << s << " and " << t;
    for (int person = 1; person < PORTRAIT_PEOPLE; ++person) {
        const Canvas sheet = paintPortraitSheet(person);
        for (int s = 0; s < SPELL_ICON_COUNT; ++s) EXPECT_EQ(icon(sheet, s), icon(first, s)) << person << " icon " << s;
    }
}

TEST(GamePictureTest, TextsOfTheGameLandOnDarkGround) {
    using namespace game_screen;
    const struct {
        int x, y, w, h;
        uint8_t colour;
        const char* what;
    } places[] = {
        {STATUS_X, STATUS_Y, 220, 8, GAME_STATUS_TEXT, "status line"},
        {STATUS_X, STATUS_LINE2_Y, 150, 7, GAME_TIME_STANDS, "line under the status line"},
        {VIEW_X, VIEW_Y + 10, VIEW_W, 8, GAME_STATUS_TEXT, "damage number in the view"},
    };
    const Canvas decor = paintDecorKit();
    for (const auto& p : places) {
        long sum = 0;
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x) sum += brightness(decor.get(x, y));
        EXPECT_LT(sum / (p.w * p.h) * 3, brightness(p.colour)) << p.what;
    }
}

// Screens that show the game screen's background alone (the people's talk, the trade)
// show the compass's socket as it is painted: a dial with its marks, not a black hole.
TEST(GamePictureTest, TheCompassSocketHoldsADialWithoutTheNeedle) {
    const Canvas decor = paintDecorKit();
    int lit = 0;
    using game_screen::COMPASS_X, game_screen::COMPASS_Y;
    for (int y = COMPASS_Y; y < COMPASS_Y + interface_kit::COMPASS_SIZE; ++y)
        for (int x = COMPASS_X; x < COMPASS_X + interface_kit::COMPASS_SIZE; ++x) lit += brightness(decor.get(x, y)) > 20;
    EXPECT_GT(lit, interface_kit::COMPASS_SIZE * interface_kit::COMPASS_SIZE / 2);
}

// ---- Previews ---------------------------------------------------------------------

// Enlarged by scale, rows 0..height - 1 only, so the small faces can be judged.
void writePreview(const std::string& path, const Canvas& c, int scale = 3, int height = PICTURE_HEIGHT) {
    ScreenImage image;
    image.width = c.width * scale;
    image.height = height * scale;
    image.indices.resize(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.indices[size_t(y * image.width + x)] = c.get(x / scale, y / scale);
    for (int i = 0; i < 768; ++i) image.palette[i] = uint8_t(gamePalette().rgb[size_t(i)] * 255 / 63);
    EXPECT_TRUE(writePng(path, image)) << path;
}

void copyPart(Canvas& dst, const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, bool transparent) {
    blitPart(dst, src, sx, sy, w, h, dx, dy, transparent);
}

// The screen as the game composes it: the decor kit, three members' normal faces, their
// bars at several heights, ready spells, a cooldown, the compass facing north, the cursor.
Canvas composedScreen(const std::vector<GamePicture>& pictures) {
    namespace gs = game_screen;
    Canvas screen = pictureNamed(pictures, "RKIT0.QXP");
    const Canvas& kit2 = pictureNamed(pictures, "RKIT2.QXP");
    const int heights[gs::MEMBERS][2] = {{32, 12}, {20, 32}, {7, 25}};
    const int spells[gs::MEMBERS] = {3, 7, 0};
    for (int m = 0; m < gs::MEMBERS; ++m) {
        const Canvas& sheet = pictureNamed(pictures, "CHARA" + std::to_string(m) + ".PIC");
        copyPart(screen, sheet, PORTRAIT_FRAME_STEP * 1, 0, PORTRAIT_FACE_W, PORTRAIT_FACE_H, gs::PORTRAIT_X[m], gs::PANEL_Y, false);
        const Canvas& icons = pictureNamed(pictures, "CHARA0.PIC");
        copyPart(screen, icons, SPELL_ICON_W * spells[m], SPELL_ICON_ROW, SPELL_ICON_W, SPELL_ICON_H, gs::SPELL_ICON_X[m],
                 gs::SPELL_ICON_Y, false);
        copyPart(screen, kit2, BAR_BACKGROUND_X, BAR_BACKGROUND_Y, BAR_BACKGROUND_W, BAR_BACKGROUND_H,
                 gs::HIT_POINT_BAR_X[m] - 1, gs::PANEL_Y - 1, false);
        copyPart(screen, kit2, HIT_POINT_BAR_X, HIT_POINT_BAR_Y, BAR_W, heights[m][0], gs::HIT_POINT_BAR_X[m],
                 gs::BAR_BOTTOM + 1 - heights[m][0], false);
        copyPart(screen, kit2, MAGIC_BAR_X, MAGIC_BAR_Y, BAR_W, heights[m][1], gs::MAGIC_BAR_X[m],
                 gs::BAR_BOTTOM + 1 - heights[m][1], false);
    }
    copyPart(screen, kit2, COOLDOWN_X, COOLDOWN_Y, COOLDOWN_W, COOLDOWN_H, gs::SPELL_ICON_X[1], gs::PANEL_Y, true);
    copyPart(screen, kit2, COMPASS_SIZE * 1, COMPASS_Y, COMPASS_SIZE, COMPASS_SIZE, gs::COMPASS_X, gs::COMPASS_Y, true);
    // The wall ahead from the placeholder kit, to see the frame around a drawn view.
    const WallPiece& w = WALL_PIECES[1];
    copyPart(screen, pictureNamed(pictures, "RKIT1.QXP"), w.sourceX, w.sourceY, w.width, w.height, w.targetX,
             w.targetY, !w.opaque);
    copyPart(screen, kit2, CURSOR_X, CURSOR_Y, CURSOR_W, CURSOR_H, 150, 60, true);
    return screen;
}

TEST(GamePicturePreview, WritesPreviewsWhenAsked) {
    const char* dir = std::getenv("QOR_ART_PREVIEW_DIR");
    if (!dir) GTEST_SKIP() << "QOR_ART_PREVIEW_DIR not set";
    const std::vector<GamePicture> pictures = gamePictures();
    for (const GamePicture& p : pictures)
        if (p.raw) writePreview(std::string(dir) + "/" + p.fileName + ".png", p.canvas, 4, PORTRAIT_FACE_H + SPELL_ICON_H);
        else writePreview(std::string(dir) + "/" + p.fileName + ".png", p.canvas);
    writePreview(std::string(dir) + "/screen.png", composedScreen(pictures));
}

}  // namespace
