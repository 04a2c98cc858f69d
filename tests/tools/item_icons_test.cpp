// The item icon sheets as the game copies from them: every icon inside the 18 x 18 block
// of its cell and nothing on a cell's ring, painted only in the colours every level
// shares, bright enough against the dark inventory wells, and no two icons alike. With
// QOR_ART_PREVIEW_DIR set, the 96 icons are written there on wells, enlarged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "item_icon_table.h"
#include "item_icons.h"
#include "lettering.h"
#include "palettes.h"
#include "png_file.h"
#include "surfaces.h"

namespace {

using namespace item_icon;

// Sums the red, green and blue of a palette entry. The components are 6-bit, 0 to 63, so the sum
// runs from 0 for black to 189 for full white, and limits compared with it are on that scale.
int brightness(uint8_t index) {
    const Palette6& rgb = gamePalette().rgb;
    return rgb[index * 3] + rgb[index * 3 + 1] + rgb[index * 3 + 2];
}

TEST(ItemIconsTest, EveryIconStaysInsideItsCellInTheSharedColours) {
    for (int page = 0; page < COUNT / PER_PAGE; ++page) {
        const Canvas sheet = paintItemIconSheet(page);
        for (int y = 0; y < sheet.height; ++y)
            for (int x = 0; x < sheet.width; ++x) {
                const uint8_t v = sheet.get(x, y);
                // Colour 0 means unpainted, so only painted pixels are held to the cell and colour
                // rules.
                if (v == 0) continue;
                // Position within the cell: 0 is the ring's left or upper side and the icon's
                // block runs from 1 to SIZE. The test on y also demands that everything below the
                // second row of cells stays unpainted.
                const int cx = x % CELL, cy = y % CELL;
                ASSERT_TRUE(y < 2 * CELL && cx >= 1 && cx <= SIZE && cy >= 1 && cy <= SIZE)
                    << "page " << page << " pixel " << x << "," << y << " outside an icon's block";
                ASSERT_TRUE(v < GAME_SHARED_COLOURS || v == GAME_WHITE) << "page " << page << " colour " << int(v);
            }
    }
}

TEST(ItemIconsTest, IconsReadOnTheDarkWellsAndDifferFromEachOther) {
    std::vector<Canvas> icons;
    for (int n = 0; n < COUNT; ++n) icons.push_back(paintItemIcon(n));
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) EXPECT_EQ(icons[0].get(x, y), 0) << "the empty hand has no picture";
    // Starts at 1 because icon 0 is the blank one and would fail both pixel counts.
    for (int n = 1; n < COUNT; ++n) {
        int painted = 0, bright = 0;
        for (uint8_t v : icons[size_t(n)].pixels) {
            painted += v != 0;
            // Counts a pixel as bright when its components add up to more than 60, roughly a third
            // of full white.
            bright += v != 0 && brightness(v) > 60;
        }
        EXPECT_GT(painted, 40) << "icon " << n << " (" << WHAT[n] << ") is too small to read";
        // More than a quarter of the painted pixels must be bright: of 100 painted, 26 pass and 25
        // do not.
        EXPECT_GT(bright * 4, painted) << "icon " << n << " (" << WHAT[n] << ") sinks into the well";
        // Takes each pair once, the lower number second. The comparison is by position, pixel for
        // pixel, so the same drawing shifted within its block counts as different.
        for (int m = 1; m < n; ++m) {
            int differing = 0;
            for (size_t i = 0; i < icons[size_t(n)].pixels.size(); ++i)
                differing += icons[size_t(n)].pixels[i] != icons[size_t(m)].pixels[i];
            EXPECT_GT(differing, 12) << "icons " << m << " and " << n << " look alike";
        }
    }
}

TEST(ItemIconsTest, WritesAPreviewWhenAsked) {
    const char* dir = std::getenv("QOR_ART_PREVIEW_DIR");
    if (!dir) GTEST_SKIP() << "QOR_ART_PREVIEW_DIR not set";
    const ArtPalette& p = gamePalette();
    // Sixteen places across and six down give a board of 416 x 192, written as 1248 x 576 after
    // enlarging.
    constexpr int W = 26, H = 32, SCALE = 3;
    Canvas board(16 * W, 6 * H, p.wood.at(4));
    LetterStyle label;
    label.colour = p.parchment.at(6);
    for (int n = 0; n < COUNT; ++n) {
        const int x = (n % 16) * W + 3, y = (n / 16) * H + 2;
        // The corners are inclusive, so the well is 20 x 20; drawing the icon one pixel in leaves
        // a rim around its 18 x 18 block.
        recess(board, {x, y, x + 19, y + 19}, p.grey, 0.1f);
        blit(board, paintItemIcon(n), x + 1, y + 1, true);
        drawLetteringCentred(board, x - 2, x + 21, y + 22, std::to_string(n), label);
    }
    ScreenImage image;
    image.width = board.width * SCALE;
    image.height = board.height * SCALE;
    image.indices.resize(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.indices[size_t(y * image.width + x)] = board.get(x / SCALE, y / SCALE);
    // Stretches the palette's 6-bit components to the 8 bits of the PNG: 63 becomes 255 and 32
    // becomes 129.
    for (int i = 0; i < 768; ++i) image.palette[size_t(i)] = uint8_t(p.rgb[size_t(i)] * 255 / 63);
    EXPECT_TRUE(writePng(std::string(dir) + "/item_icons.png", image));
}

}  // namespace
