// Sprite pages and the floor page read back by the game's own EMS store: loaded into a
// slot and drawn with drawEmsSprite, each sprite lands pixel for pixel, its colour 0
// transparent, and the floor page draws its one picture for any sprite number.
#include <gtest/gtest.h>

#include <cstring>

#include "ems_store.h"
#include "machine_fixture.h"
#include "screen_buffers.h"
#include "sprite_page.h"
#include "tool_test_support.h"

namespace {

constexpr uint8_t BACKGROUND = 0xEE;
constexpr uint8_t SPRITE_SLOT = 21, FLOOR_SLOT = 23;

class SpritePageEmsTest : public MachineTest {
protected:
    // The handle and page frame are set before initEms, so it begins from the same values in each
    // test, and a store that fails to open ends the set-up there.
    void SetUp() override {
        MachineTest::SetUp();
        emsHandle = -1;
        emsPageFrame = 0;
        ASSERT_EQ(initEms(), 1);
        // A known fill in plane 5, which the tests draw into, lets a skipped pixel be told from a
        // painted one.
        std::memset(bufferPlane(5), BACKGROUND, SCREEN_BYTES);
    }
    static uint8_t pixel(int x, int y) { return bufferPlane(5)[y * SCREEN_WIDTH + x]; }
};

TEST_F(SpritePageEmsTest, EverySpriteDrawsAsWritten) {
    std::vector<Sprite> sprites;
    for (int k = 0; k < 4; ++k) {
        // The sizes differ in both directions, from 5 x 3 for k = 0 to 26 x 36 for k = 3, so a
        // wrong width or offset for one sprite shows up.
        Sprite s{.width = 5 + 7 * k, .height = 3 + 11 * k, .pixels = {}};
        // For k = 0, 1 and 3 each fifth pixel is transparent (i = 0, 5, 10). For k = 2 the factor
        // is 5, so the whole sprite is colour 0 and must leave the background untouched.
        for (int i = 0; i < s.width * s.height; ++i) s.pixels.push_back(uint8_t((i * (k + 3)) % 5 == 0 ? 0 : 10 + k));
        sprites.push_back(s);
    }
    WorkDir dir("tools-sprite-page-ems");
    ASSERT_TRUE(writeSpritePage("RKNALL.PEM", sprites));
    loadFileToEmsPage(SPRITE_SLOT, 0, "RKNALL.PEM");
    for (size_t k = 0; k < sprites.size(); ++k) {
        // All sprites land on the same spot, so the previous one has to be wiped first.
        std::memset(bufferPlane(5), BACKGROUND, SCREEN_BYTES);
        drawEmsSprite(SPRITE_SLOT, 0, uint8_t(k), 5, 100, 50);
        const Sprite& s = sprites[k];
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x) {
                const uint8_t want = s.pixels[size_t(y * s.width + x)];
                ASSERT_EQ(pixel(100 + x, 50 + y), want ? want : BACKGROUND) << "sprite " << k << " at " << x << "," << y;
            }
        // One pixel past the right edge of the top row and one below the left column must stay
        // untouched.
        EXPECT_EQ(pixel(100 + s.width, 50), BACKGROUND) << k;
        EXPECT_EQ(pixel(100, 50 + s.height), BACKGROUND) << k;
    }
}

TEST_F(SpritePageEmsTest, FloorPageDrawsItsPictureForAnySpriteNumber) {
    std::vector<uint8_t> pixels(FLOOR_PAGE_WIDTH * FLOOR_PAGE_HEIGHT);
    // Values run from 1 to 251 and never hit 0, so no floor pixel counts as transparent.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(1 + i % 251);
    WorkDir dir("tools-floor-page-ems");
    ASSERT_TRUE(writeFloorPage("RPGB0.PEM", pixels));
    loadFileToEmsPage(FLOOR_SLOT, 0, "RPGB0.PEM");
    for (uint8_t sprite : {0, 77}) {
        std::memset(bufferPlane(5), BACKGROUND, SCREEN_BYTES);
        drawEmsSprite(FLOOR_SLOT, 0, sprite, 5, 10, 20);
        for (int y = 0; y < FLOOR_PAGE_HEIGHT; ++y)
            for (int x = 0; x < FLOOR_PAGE_WIDTH; ++x)
                ASSERT_EQ(pixel(10 + x, 20 + y), pixels[size_t(y * FLOOR_PAGE_WIDTH + x)]) << x << "," << y;
    }
}

}  // namespace
