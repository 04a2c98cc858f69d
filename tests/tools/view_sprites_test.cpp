// The view's sprites as the game cuts them: every monster frame inside its block and
// clear of the blocks' borders, the missile and burst strips inside their frames, every
// sprite page's table pointing inside its page and each sprite inside the view at the
// place the game draws it. With QOR_ART_PREVIEW_DIR set, enlarged contact sheets of all
// of them are written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game_pictures.h"
#include "palettes.h"
#include "png_file.h"
#include "view_sprites.h"

namespace {

// Whether (x, y) lies in some block of the strip, and whether on the block's outer ring.
struct BlockTest {
    // onBorder has a meaning only together with inBlock; a point in no block leaves both false.
    bool inBlock = false, onBorder = false;
};

// Tries the point against each cut's eight blocks, two sets of four frames. The search runs on
// after a hit, so the answer relies on the blocks not overlapping: otherwise the last match would
// decide onBorder.
BlockTest monsterBlockAt(int x, int y) {
    BlockTest t;
    for (const MonsterCut& cut : MONSTER_CUTS)
        for (int set = 0; set < 2; ++set)
            for (int frame = 0; frame < 4; ++frame) {
                // Frames lie cut.step apart and the second set starts cut.setStep further right;
                // the same sum finds the blocks in the tests below and must change with them.
                const int bx = cut.x0 + frame * cut.step + set * cut.setStep;
                if (x < bx || x >= bx + cut.width || y < cut.y0 || y >= cut.y0 + cut.height) continue;
                t.inBlock = true;
                t.onBorder = x == bx || x == bx + cut.width - 1 || y == cut.y0 || y == cut.y0 + cut.height - 1;
            }
    return t;
}

// Finds the frame by division, since a strip is one row of equal steps starting at the top left.
// With a step of 40 and a width of 32, say, x = 75 gives frame 1 and dx 35, which is in the gap
// after the frame and so in no block.
BlockTest stripBlockAt(const SpriteStrip& s, int x, int y) {
    BlockTest t;
    const int frame = x / s.step, dx = x % s.step;
    if (frame >= s.frames || dx >= s.width || y >= s.height) return t;
    t.inBlock = true;
    t.onBorder = dx == 0 || dx == s.width - 1 || y == 0 || y == s.height - 1;
    return t;
}

// Painted pixels outside every block, or on a block's border ring, would be cut into a
// neighbouring frame or sliced by the game's copy.
template <typename BlockAt>
void expectInsideBlocks(const Canvas& c, const std::string& name, BlockAt blockAt) {
    // The faults are summed over the whole canvas and checked once, so a bad picture gives one
    // message with a pixel count instead of thousands.
    int outside = 0, border = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            // Colour 0 counts as unpainted throughout these tests, so it may lie anywhere, gaps
            // and borders included.
            if (c.get(x, y) == 0) continue;
            const BlockTest t = blockAt(x, y);
            outside += !t.inBlock;
            border += t.inBlock && t.onBorder;
        }
    EXPECT_EQ(outside, 0) << name << ": pixels outside every frame";
    EXPECT_EQ(border, 0) << name << ": pixels on a frame's border";
}

void expectSharedColoursOnly(const Canvas& c, const std::string& name) {
    int foreign = 0;
    // Shared colours are those below GAME_SHARED_COLOURS, plus GAME_WHITE, which is allowed
    // wherever its index lies.
    for (uint8_t v : c.pixels) foreign += v >= GAME_SHARED_COLOURS && v != GAME_WHITE;
    EXPECT_EQ(foreign, 0) << name << " uses colours of a level's wall kit";
}

// Counts the pixels other than 0 in a rectangle whose right and bottom edges are exclusive. It
// does no clipping, so callers pass rectangles that lie on the canvas.
int paintedIn(const Canvas& c, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += c.get(x, y) != 0;
    return n;
}

TEST(ViewSpritesTest, MonsterFramesLieInsideTheirBlocksAndEveryFrameIsPainted) {
    for (int n = 1; n <= MONSTER_PICTURE_COUNT; ++n) {
        const std::string name = "RMON" + std::to_string(n) + ".PIC";
        const Canvas c = paintMonsterPicture(n);
        expectInsideBlocks(c, name, monsterBlockAt);
        expectSharedColoursOnly(c, name);
        for (const MonsterCut& cut : MONSTER_CUTS)
            for (int set = 0; set < 2; ++set)
                for (int frame = 0; frame < 4; ++frame) {
                    const int bx = cut.x0 + frame * cut.step + set * cut.setStep;
                    // More than an eighth of the block must be painted, so an empty or nearly
                    // empty frame fails: a block of 40 by 40 would need at least 201 pixels.
                    EXPECT_GT(paintedIn(c, bx, cut.y0, cut.width, cut.height), cut.width * cut.height / 8)
                        << name << " set " << set << " frame " << frame << " width " << cut.width;
                }
        // The near frame seen from the side shows 20 inner columns: each must hold a
        // good part of the creature.
        const MonsterCut& near = MONSTER_CUTS[2];
        // Only frame 0 of each set is measured, as bx has no frame term. The cut is picked by its
        // position in MONSTER_CUTS, so reordering that table changes what is tested here.
        for (int set = 0; set < 2; ++set) {
            const int bx = near.x0 + set * near.setStep;
            const int whole = paintedIn(c, bx, near.y0, near.width, near.height);
            // Each of the two column windows must hold more than two fifths of the frame's painted
            // pixels: with 1000 in the whole frame, at least 401 in either window.
            for (int from : {0, MONSTER_SIDE_LEFT_FROM})
                EXPECT_GT(paintedIn(c, bx + from, near.y0, MONSTER_SIDE_COLUMNS, near.height), whole * 2 / 5)
                    << name << " set " << set << " side columns from " << from;
        }
    }
}

// Compares frame 3, the attack, with frames 0 to 2 pixel by pixel at the same place in their
// blocks, for both sets and at every cut size, so a change lost in the smaller pictures is found
// too.
TEST(ViewSpritesTest, AttackFrameDiffersFromTheIdleFrames) {
    for (int n = 1; n <= MONSTER_PICTURE_COUNT; ++n) {
        const Canvas c = paintMonsterPicture(n);
        for (const MonsterCut& cut : MONSTER_CUTS)
            for (int set = 0; set < 2; ++set) {
                const auto frameAt = [&](int f) { return cut.x0 + f * cut.step + set * cut.setStep; };
                for (int f = 0; f < 3; ++f) {
                    int differ = 0;
                    for (int y = cut.y0; y < cut.y0 + cut.height; ++y)
                        for (int x = 0; x < cut.width; ++x) differ += c.get(frameAt(f) + x, y) != c.get(frameAt(3) + x, y);
                    // The bar grows with the block: more than a twentieth of its area must differ,
                    // which is over 100 pixels for a block of 40 by 50.
                    EXPECT_GT(differ, cut.width * cut.height / 20) << "RMON" << n << " set " << set << " frame " << f;
                }
            }
    }
}

TEST(ViewSpritesTest, StripsLieInsideTheirFramesInTheRowsAnEmsSlotHolds) {
    // Pairs a painted canvas with the strip layout it is cut by, so that one loop can check them
    // all.
    struct Case {
        std::string name;
        Canvas canvas;
        SpriteStrip strip;
    };
    std::vector<Case> cases;
    for (int type = 1; type <= MISSILE_TYPES; ++type)
        cases.push_back({"RF" + std::to_string(type) + ".PIC", paintMissilePicture(type), MISSILE_STRIP});
    // The thrown item shares the missiles' layout, so a change to MISSILE_STRIP affects both.
    cases.push_back({"RPG001.PIC", paintThrownItemPicture(), MISSILE_STRIP});
    cases.push_back({"EMS19.PIC", paintDeathBurstPicture(), DEATH_BURST_STRIP});
    cases.push_back({"REX1.PIC", paintResurrectionPicture(), RESURRECTION_STRIP});
    cases.push_back({"REX2.PIC", paintBurstPicture(), BURST_STRIP});
    for (const Case& k : cases) {
        expectInsideBlocks(k.canvas, k.name, [&](int x, int y) { return stripBlockAt(k.strip, x, y); });
        expectSharedColoursOnly(k.canvas, k.name);
        // Four painted pixels are enough, because a missile or a fading burst may be tiny; the
        // check is there to catch frames left blank.
        for (int f = 0; f < k.strip.frames; ++f)
            EXPECT_GT(paintedIn(k.canvas, f * k.strip.step, 0, k.strip.width, k.strip.height), 3)
                << k.name << " frame " << f;
    }
}

// Where the game draws each page's sprites: every sprite must land inside the area it
// is drawn over (the view, or for the strike the screen above the party panel's foot).
TEST(ViewSpritesTest, SpritePagesFitTheirSlotsAndTheirSpritesFitWhereTheyAreDrawn) {
    // The top left corner at which a sprite is drawn, in screen pixels.
    struct Spot {
        int x, y;
    };
    struct Case {
        const char* name;
        std::vector<Spot> spots;
        int right, bottom;   // the area's last column and row
    };
    const Spot wall[9] = {{90, 28}, {100, 31}, {110, 35}, {61, 25}, {163, 25}, {84, 30}, {148, 30}, {96, 37}, {140, 37}};
    std::vector<Spot> wallSpots(wall, wall + 9);
    // The nine places are listed twice because a wall page holds two families of nine sprites,
    // drawn at the same places: sprite 12 uses the spot of sprite 3.
    wallSpots.insert(wallSpots.end(), wall, wall + 9);
    const Case cases[] = {
        {"RKNALL.PEM", {{60, 20}, {90, 40}, {100, 26}, {100, 26}}, 207, 119},
        {"RKISTE.PEM", {{104, 19}, {105, 22}, {111, 26}}, 207, 119},
        {"RSC50.PEM", {{100, 19}, {105, 22}, {111, 26}}, 207, 119},
        {"RSC2.PEM", {{100, 19}, {105, 22}, {111, 26}}, 207, 119},
        {"RSC1.PEM", wallSpots, 207, 119},
        {"RSC3.PEM", wallSpots, 207, 119},
        {"REX3.PEM", {{42, 0}, {42, 0}, {42, 0}}, 319, 199},
    };
    const std::vector<GameSpritePage> pages = gameSpritePages();
    for (const Case& k : cases) {
        const GameSpritePage* page = nullptr;
        for (const GameSpritePage& p : pages)
            if (p.fileName == k.name) page = &p;
        // Both asserts must stop the test here: the first guards the pointer, the second the use
        // of one index for sprites and spots alike.
        ASSERT_NE(page, nullptr) << k.name;
        ASSERT_EQ(page->sprites.size(), k.spots.size()) << k.name;
        const Bytes bytes = encodeSpritePage(page->sprites);
        EXPECT_LE(bytes.size(), EMS_SLOT_BYTES) << k.name;
        for (size_t i = 0; i < k.spots.size(); ++i) {
            const Sprite& s = page->sprites[i];
            // The area's last column is inclusive, hence the - 1: a sprite at x = 100 with its
            // limit at 207 may be at most 108 pixels wide. Left and top need no check, as no spot
            // is negative.
            EXPECT_LE(k.spots[i].x + s.width - 1, k.right) << k.name << " sprite " << i;
            EXPECT_LE(k.spots[i].y + s.height - 1, k.bottom) << k.name << " sprite " << i;
            int painted = 0, foreign = 0;
            for (uint8_t v : s.pixels) {
                painted += v != 0;
                foreign += v >= GAME_SHARED_COLOURS && v != GAME_WHITE;
            }
            EXPECT_GT(painted, 0) << k.name << " sprite " << i;
            EXPECT_EQ(foreign, 0) << k.name << " sprite " << i;
        }
    }
}

// A right side face is its left face mirrored about the view's middle, so both meet the
// corridor's walls alike.
TEST(ViewSpritesTest, WallPicturesMirrorFromLeftToRight) {
    for (int n : {1, 3}) {
        const std::vector<Sprite> s = wallPictureSprites(n);
        for (int family = 0; family < 2; ++family)
            for (int k = 0; k < 3; ++k) {
                // Within a family of nine, the side faces follow the first three sprites as left
                // and right pairs, one pair per depth. Family 1 at depth 2 gives sprites 16 and
                // 17.
                const Sprite& left = s[size_t(9 * family + 3 + 2 * k)];
                const Sprite& right = s[size_t(9 * family + 4 + 2 * k)];
                // Equal sizes are required before the compare, which indexes both sprites with the
                // left one's width and height.
                ASSERT_EQ(left.width, right.width) << n << " " << family << " " << k;
                ASSERT_EQ(left.height, right.height);
                int differ = 0;
                for (int y = 0; y < left.height; ++y)
                    for (int x = 0; x < left.width; ++x)
                        differ += left.pixels[size_t(y * left.width + x)] !=
                                  right.pixels[size_t(y * left.width + left.width - 1 - x)];
                EXPECT_EQ(differ, 0) << "RSC" << n << " family " << family << " depth " << k;
            }
    }
}

// ---- Contact sheets -------------------------------------------------------------------

constexpr uint8_t SHEET_GROUND = 81;   // a dark blue, so the contour reads against it

// Writes the top height rows of a canvas as a PNG, each pixel enlarged to a square of scale by
// scale. The height is passed separately so that a caller can leave out the rows below its
// pictures.
void writeSheet(const std::string& path, const Canvas& c, int scale, int height) {
    ScreenImage image;
    image.width = c.width * scale;
    image.height = height * scale;
    image.indices.resize(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Integer division repeats the source pixel: at scale 3, output columns 0 to 2 all
            // read column 0.
            const uint8_t v = c.get(x / scale, y / scale);
            image.indices[size_t(y * image.width + x)] = v == 0 ? SHEET_GROUND : v;
        }
    // Stretches the 6-bit palette to 8 bits: 63 becomes 255 and 32 becomes 129.
    for (int i = 0; i < 768; ++i) image.palette[i] = uint8_t(gamePalette().rgb[size_t(i)] * 255 / 63);
    EXPECT_TRUE(writePng(path, image)) << path;
}

// The sprites of a page side by side, a few pixels apart.
Canvas pageSheet(const std::vector<Sprite>& sprites) {
    // The width starts with a margin of 2 and adds 3 after each sprite. Widths of 10 and 20 give
    // 38, with the sprites at x = 2 and x = 15. The drawing loop below must advance by the same
    // step.
    int w = 2, h = 0;
    for (const Sprite& s : sprites) {
        w += s.width + 3;
        h = std::max(h, s.height);
    }
    Canvas c(w, h + 4, 0);
    int x = 2;
    for (const Sprite& s : sprites) {
        for (int yy = 0; yy < s.height; ++yy)
            for (int xx = 0; xx < s.width; ++xx) c.set(x + xx, 2 + yy, s.pixels[size_t(yy * s.width + xx)]);
        x += s.width + 3;
    }
    return c;
}

TEST(ViewSpritePreview, WritesContactSheetsWhenAsked) {
    const char* env = std::getenv("QOR_ART_PREVIEW_DIR");
    if (!env) GTEST_SKIP() << "QOR_ART_PREVIEW_DIR not set";
    const std::string dir = env;
    for (int n = 1; n <= MONSTER_PICTURE_COUNT; ++n)
        writeSheet(dir + "/RMON" + std::to_string(n) + ".png", paintMonsterPicture(n), 3, 182);
    // Each strip gets a band of 50 rows and fills 48 of them. The missiles take the bands from 0
    // and the thrown item has band 6, so there is room for six missile types before the bands
    // collide.
    Canvas strips(PICTURE_WIDTH, 11 * 50, 0);
    for (int type = 1; type <= MISSILE_TYPES; ++type)
        blitPart(strips, paintMissilePicture(type), 0, 0, PICTURE_WIDTH, 48, 0, (type - 1) * 50, false);
    blitPart(strips, paintThrownItemPicture(), 0, 0, PICTURE_WIDTH, 48, 0, 6 * 50, false);
    blitPart(strips, paintDeathBurstPicture(), 0, 0, PICTURE_WIDTH, 48, 0, 7 * 50, false);
    blitPart(strips, paintResurrectionPicture(), 0, 0, PICTURE_WIDTH, 48, 0, 8 * 50, false);
    blitPart(strips, paintBurstPicture(), 0, 0, PICTURE_WIDTH, 48, 0, 9 * 50, false);
    writeSheet(dir + "/strips.png", strips, 3, strips.height);
    for (const GameSpritePage& page : gameSpritePages()) {
        const Canvas sheet = pageSheet(page.sprites);
        // The page's own extension stays in the name, as in RKNALL.PEM.png.
        writeSheet(dir + "/" + page.fileName + ".png", sheet, 3, sheet.height);
    }
}

}  // namespace
