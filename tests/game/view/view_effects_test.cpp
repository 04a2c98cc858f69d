// The two view effects on the screen: the bump's stretched picture with its repeated
// columns and rows and the untouched last row and column, the coarse view's doubled
// pixels, and the kinds that draw nothing.
#include <gtest/gtest.h>

#include "address_space.h"
#include "screen_buffers.h"
#include "view_effects.h"
#include "view_fixture.h"

namespace {

constexpr uint8_t OLD = 0xAB;

class ViewEffectsTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        uint8_t* view = bufferPlane(5);
        // Neighbouring pixels differ by 7 along a row and 13 down a column, and setting the lowest
        // bit cannot make them equal, so a picture shifted by a single pixel shows. The base SetUp
        // clears buffer 5, so the pattern has to be written after it.
        for (int i = 0; i < SCREEN_BYTES; ++i) view[i] = uint8_t((i % 320) * 7 + (i / 320) * 13) | 1;
        fillBuffer(OLD, 0);
    }
    static uint8_t screenAt(int x, int y) { return memoryAt(FarPtr{VGA_SEGMENT, 0})[y * 320 + x]; }
    static uint8_t viewAt(int x, int y) { return plane(5)[y * 320 + x]; }
};

TEST_F(ViewEffectsTest, BumpStretchesTheViewFromItsInnerRectangle) {
    playViewEffect(2);
    struct Case {
        const char* what;
        int x, y;
        int expected;   // a buffer-5 pixel as x * 1000 + y, or -1 for the old screen
    };
    // Drawing starts at (32, 0) from source pixel (36, 4). The 22nd column is drawn twice, so from
    // x = 55 the source is one column behind: 55 - 32 = 23, but 58 - 36 = 22. Screen row 76 shows
    // source row 70, which means six rows above it were doubled.
    const Case cases[] = {
        {"corner", 32, 0, 36 * 1000 + 4},
        {"the 22nd pixel", 53, 0, 57 * 1000 + 4},
        {"its repetition", 54, 0, 57 * 1000 + 4},
        {"the pixel after it", 55, 0, 58 * 1000 + 4},
        {"last drawn column", 206, 0, 203 * 1000 + 4},
        {"source row 10", 32, 10, 36 * 1000 + 14},
        {"source row 10 again", 32, 11, 36 * 1000 + 14},
        {"the repeated column of a second copy keeps the screen", 54, 11, -1},
        {"second copy beside it", 55, 11, 58 * 1000 + 14},
        {"source row 70, not doubled", 32, 76, 36 * 1000 + 74},
        {"source row 71", 32, 77, 36 * 1000 + 75},
        {"source row 80 and its copy", 40, 87, 44 * 1000 + 84},
        {"last source row, a repeated column", 100, 118, 101 * 1000 + 115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int expected = c.expected < 0 ? OLD : viewAt(c.expected / 1000, c.expected % 1000);
        EXPECT_EQ(screenAt(c.x, c.y), expected);
    }
    // The stretched picture ends one pixel short of the 176 x 120 view at the right and at the
    // bottom.
    for (int x = 32; x < 208; ++x) EXPECT_EQ(screenAt(x, 119), OLD) << x;
    for (int y = 0; y < 120; ++y) EXPECT_EQ(screenAt(207, y), OLD) << y;
    for (int y = 0; y < 200; ++y) {
        EXPECT_EQ(screenAt(31, y), OLD);
        EXPECT_EQ(screenAt(208, y), OLD);
    }
    for (int x = 0; x < 320; ++x) EXPECT_EQ(screenAt(x, 120), OLD);
}

TEST_F(ViewEffectsTest, CoarseViewDoublesEverySecondPixel) {
    playViewEffect(1);
    // Mismatches are counted, so a broken effect gives one failure and not up to 64000.
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool inView = x >= 32 && x < 208 && y < 120;
            // The divisions round down to even offsets, so one source pixel fills a 2 x 2 block:
            // screen (35, 7) shows view pixel (34, 6).
            const uint8_t expected = inView ? viewAt(32 + (x - 32) / 2 * 2, y / 2 * 2) : OLD;
            wrong += screenAt(x, y) != expected;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(ViewEffectsTest, OtherKindsDrawNothing) {
    const std::vector<uint8_t> before = screenCopy(), view = planeCopy(5);
    for (uint8_t kind : {0, 3, 255}) {
        playViewEffect(kind);
        EXPECT_EQ(screenCopy(), before) << int(kind);
    }
    // A kind that does draw runs last, so the comparison with the copy from the start covers it
    // and the three idle kinds.
    playViewEffect(2);
    EXPECT_EQ(planeCopy(5), view);   // the effects only read the view
}

}  // namespace
