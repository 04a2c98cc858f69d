// The screen effects: the frames of a rise, the melt and the blinds seen on the screen
// while they run and when they end, the starfield's occlusion, the bank count and the
// palette-entry move.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "intro_test_support.h"
#include "machine.h"
#include "machine_fixture.h"
#include "mouse.h"
#include "palette.h"
#include "screen_effects.h"
#include "vga.h"

namespace {

// Looks at a running effect are queued on a Timeline before the effect is called, because the call
// returns only when the effect has ended.
class ScreenEffectsTest : public MachineTest {};

// What one full-screen copy costs on the modelled bus: one frame of a rise.
MachineNs fullScreenCopyNs() {
    // Copying buffer 0 onto itself leaves the picture on the screen as it is and only spends
    // machine time, so the cost can be measured in the middle of a test's set-up.
    const MachineNs start = machineTimeNs();
    copyBuffer(0, 0);
    return machineTimeNs() - start;
}

// Whether the screen shows frame `n` of the rise of buffer 2 (0, 0, 200 wide at x 64)
// over buffer 1 with maxHeight 110 and startY 180.
::testing::AssertionResult showsRiseFrame(int n) {
    // The part gains one row a frame up to 110, and its top climbs one row a frame. Frame 0 is row
    // 180 alone and frame 109 covers rows 71 to 180; from frame 110, at rows 70 to 179, the height
    // stays and the bottom edge rises too.
    const int rows = std::min(n + 1, 110);
    const int top = 180 - n;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            const bool inPart = x >= 64 && x < 264 && y >= top && y < top + rows;
            const uint8_t expected = inPart ? pixel(2, x - 64, y - top) : pixel(1, x, y);
            if (pixel(0, x, y) != expected)
                return ::testing::AssertionFailure() << "frame " << n << ": pixel (" << x << ", " << y << ") is "
                                                     << int(pixel(0, x, y)) << ", expected " << int(expected);
        }
    return ::testing::AssertionSuccess();
}

TEST_F(ScreenEffectsTest, ARiseGrowsUpFromItsBottomEdgeThenMovesUpWhole) {
    fillPattern(2, 3);
    fillBuffer(7, 1);
    const MachineNs frameNs = fullScreenCopyNs();
    const MachineNs start = machineTimeNs();
    // Looks at the screen in the middle of frames 0, 5, 109, 110 and 139.
    std::vector<int> framesSeen;
    Timeline timeline;
    // The half frame keeps each look clear of the moment one frame replaces the next. Frame 109 is
    // the last that grows and 110 the first that moves up whole. The callback takes n by value
    // because it runs after its loop pass is over.
    for (int n : {0, 5, 109, 110, 139})
        timeline.at(start + MachineNs(n) * frameNs + frameNs / 2, [&, n] {
            EXPECT_TRUE(showsRiseFrame(n));
            framesSeen.push_back(n);
        });
    // The end row 40 is not reached: the tops run from 180 up to 41, which makes 180 - 40 = 140
    // frames.
    risePicture(2, 0, 0, 200, 64, 1, 5, 110, 180, 40);
    EXPECT_EQ(machineTimeNs() - start, 140 * frameNs) << "140 frames, each one copy to the screen";
    // Expectations inside a callback that never ran would pass unnoticed, so the looks are
    // counted.
    EXPECT_EQ(framesSeen.size(), 5u);
    // The last frame: rows 0..109 of the part at rows 41..150.
    EXPECT_TRUE(showsRiseFrame(139));
    // Corners worked out by hand, apart from the formula in showsRiseFrame: 64 + 199 = 263 and 41
    // + 109 = 150.
    EXPECT_EQ(pixel(0, 64, 41), pixel(2, 0, 0));
    EXPECT_EQ(pixel(0, 263, 150), pixel(2, 199, 109));
    EXPECT_EQ(pixel(0, 64, 151), 7);
    EXPECT_EQ(pixel(0, 64, 40), 7);
}

TEST_F(ScreenEffectsTest, ARiseOfOneStepDrawsOneRow) {
    fillPattern(2, 9);
    fillBuffer(4, 3);
    const MachineNs frameNs = fullScreenCopyNs();
    const MachineNs start = machineTimeNs();
    // From 150 to 149 is one step, so the height limit of 16 never comes into play. The part
    // starts at (10, 20) and lands at x 30, so screen column x shows source column x - 30 + 10 = x
    // - 20.
    risePicture(2, 10, 20, 100, 30, 3, 4, 16, 150, 149);
    EXPECT_EQ(machineTimeNs() - start, frameNs);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            const bool inPart = y == 150 && x >= 30 && x < 130;
            ASSERT_EQ(pixel(0, x, y), inPart ? pixel(2, x - 20, 20) : 4) << x << ", " << y;
        }
}

TEST_F(ScreenEffectsTest, TheRiseKeepsTheBackgroundUnderTransparentPixels) {
    fillBuffer(0, 2);
    bufferPlane(2)[0] = 77;   // only the top left pixel of the part is opaque
    fillBuffer(5, 1);
    risePicture(2, 0, 0, 4, 100, 1, 3, 4, 60, 50);
    // Ten frames run, so the last top is 60 - 9 = 51. One frame earlier the opaque pixel stood at
    // row 52; the 5 there now shows that the earlier frame leaves no trail on the background.
    EXPECT_EQ(pixel(0, 100, 51), 77);
    EXPECT_EQ(pixel(0, 101, 51), 5);
    EXPECT_EQ(pixel(0, 100, 52), 5);
}

// For each column, how many rows from the top the screen shows of buffer 1; -1 when the
// revealed pixels are not one block from the top.
std::vector<int> revealedHeights() {
    // A matching pixel counts as revealed, so the old screen must differ from buffer 1 at every
    // pixel, or a column still melting gives a false height or -1. A finished column gives 200.
    std::vector<int> heights(SCREEN_WIDTH);
    for (int x = 0; x < SCREEN_WIDTH; ++x) {
        int h = 0;
        while (h < SCREEN_HEIGHT && pixel(0, x, h) == pixel(1, x, h)) ++h;
        for (int y = h; y < SCREEN_HEIGHT; ++y)
            if (pixel(0, x, y) == pixel(1, x, y)) h = -1;
        heights[size_t(x)] = h;
    }
    return heights;
}

TEST_F(ScreenEffectsTest, TheMeltRevealsColumnsFromTheTopAtUnevenSpeedsAndEndsWithTheWholeBuffer) {
    fillPattern(1, 1);
    fillBuffer(255, 0);
    std::vector<int> midway;
    Timeline timeline;
    timeline.at(machineTimeNs() + 60 * NS_PER_MS, [&] { midway = revealedHeights(); });
    const MachineNs start = machineTimeNs();
    meltReveal(1);
    const MachineNs took = machineTimeNs() - start;

    EXPECT_EQ(planeCopy(0), planeCopy(1));
    // The melt leaves its column heights in the starfield's array, each ending at the screen
    // height, so star positions do not outlive a melt.
    for (int c = 0; c < SCREEN_WIDTH; ++c) EXPECT_EQ(stars[c].y, 200) << "column " << c;
    // This has to stop the test: on an empty vector minmax_element returns end iterators, which
    // must not be dereferenced below.
    ASSERT_EQ(midway.size(), size_t(SCREEN_WIDTH)) << "the melt ended within 60 ms (took " << took << " ns)";
    EXPECT_EQ(std::count(midway.begin(), midway.end(), -1), 0) << "every column grows down from the top";
    const auto [low, high] = std::minmax_element(midway.begin(), midway.end());
    EXPECT_GT(*low, 0);
    EXPECT_LT(*low, 200) << "no column still growing at 60 ms";
    EXPECT_GT(*high - *low, 5) << "the columns grow at different speeds";
    EXPECT_GT(took, 100 * NS_PER_MS) << "a melt is seen, not a jump";
}

TEST_F(ScreenEffectsTest, MeltingABlackBufferTurnsTheScreenBlack) {
    fillPattern(0, 5);
    fillBuffer(0, 1);
    meltReveal(1);
    EXPECT_EQ(planeCopy(0), std::vector<uint8_t>(SCREEN_BYTES, 0));
}

// The columns of the screen that show buffer 1 (whose pattern has no 0) rather than the
// black they started with.
std::set<int> revealedColumns() {
    // Row 0 stands for the whole column while the blinds run; the comparison of the two planes at
    // the end covers the other rows.
    std::set<int> columns;
    for (int x = 0; x < SCREEN_WIDTH; ++x)
        if (pixel(0, x, 0) != 0) columns.insert(x);
    return columns;
}

// Step s, from 0 to 19, reveals the columns firstColumn + stepDirection * (20 * k + s) for k from
// 0 to 15. Rightward, step 0 gives 0, 20 and so on to 300; leftward it gives 319, 299 and so on to
// 19.
struct BlindsCase {
    const char* name;
    uint8_t leftward;
    int firstColumn;   // of blind 0 at step 0
    int stepDirection;
};

// The value 200 gives the same order as 1, so leftward is not tied to the value 1.
const BlindsCase BLINDS[] = {
    {"rightward", 0, 0, 1},
    {"leftward", 1, 319, -1},
    {"leftward 200", 200, 319, -1},
};

TEST_F(ScreenEffectsTest, BlindsRevealSixteenColumnsAStepInTheirOrder) {
    for (const BlindsCase& c : BLINDS) {
        SCOPED_TRACE(c.name);
        // The looks below are set at absolute machine times, not relative to a start time, so each
        // case needs the machine reset.
        machineReset();
        fillBuffer(0, 0);
        fillPattern(1, 2);
        uint8_t dac[DAC_BYTES];
        std::copy_n(dacRegisters(), DAC_BYTES, dac);
        // Halfway between retraces the blinds are between two steps.
        std::vector<std::set<int>> seen;
        Timeline timeline;
        const MachineNs frameNs = NS_PER_S / RETRACE_RATE_HZ;
        for (int k = 0; k < 24; ++k)
            timeline.at(MachineNs(k) * frameNs + frameNs / 2, [&] { seen.push_back(revealedColumns()); });
        blindsReveal(1, c.leftward, 0);

        EXPECT_EQ(planeCopy(0), planeCopy(1));
        EXPECT_TRUE(std::equal(dac, dac + DAC_BYTES, dacRegisters())) << "the palette is not touched";
        // Each look finds the first m steps done, m never falling.
        std::vector<std::set<int>> afterSteps(21);
        // Entry m holds the columns shown after m steps, entry 0 being empty. Each set has 16
        // columns more than the one before, so a look can match only one step count.
        for (int s = 0; s < 20; ++s) {
            afterSteps[size_t(s) + 1] = afterSteps[size_t(s)];
            for (int k = 0; k < 16; ++k) afterSteps[size_t(s) + 1].insert(c.firstColumn + c.stepDirection * (20 * k + s));
        }
        size_t lastStep = 0, distinct = 0;
        for (const std::set<int>& look : seen) {
            auto at = std::find(afterSteps.begin(), afterSteps.end(), look);
            ASSERT_NE(at, afterSteps.end()) << "a look at the screen matches no step: " << look.size() << " columns, first " << (look.empty() ? -1 : *look.begin());
            const size_t step = size_t(at - afterSteps.begin());
            EXPECT_GE(step, lastStep);
            if (step != lastStep) ++distinct;
            lastStep = step;
        }
        // At most 20 changes are possible; asking for 15 leaves room for looks that miss a step.
        EXPECT_GE(distinct, 15u) << "the steps are seen one by one";
    }
}

TEST_F(ScreenEffectsTest, BlindsWithClearFirstWipeTheScreenAndTheBufferBlack) {
    fillPattern(0, 4);
    fillPattern(1, 8);
    // With 1 the buffer is wiped as well as the screen, so the blinds bring in black and the
    // caller's picture is lost.
    blindsReveal(1, 0, 1);
    EXPECT_EQ(planeCopy(0), std::vector<uint8_t>(SCREEN_BYTES, 0));
    EXPECT_EQ(planeCopy(1), std::vector<uint8_t>(SCREEN_BYTES, 0));
}

TEST_F(ScreenEffectsTest, BlindsWithANegativeClearFirstKeepTheBuffer) {
    fillPattern(1, 8);
    const std::vector<uint8_t> before = planeCopy(1);
    // Here -1 does not clear, so the last argument is not a plain zero or non-zero flag.
    blindsReveal(1, 0, -1);
    EXPECT_EQ(planeCopy(1), before);
    EXPECT_EQ(planeCopy(0), before);
}

TEST_F(ScreenEffectsTest, AStarIsPlottedOnlyOverColoursUpToTheOcclusionLimit) {
    struct Case {
        uint8_t under;
        bool plotted;
    };
    // The limit itself is still drawn over, so 140 and 141 are the pair that pins the comparison
    // down.
    for (const Case& c : {Case{0, true}, Case{139, true}, Case{140, true}, Case{141, false}, Case{255, false}}) {
        SCOPED_TRACE(int(c.under));
        bufferPlane(0)[320 * 150 + 12] = c.under;
        plotStarPixel(12, 150, 9);
        EXPECT_EQ(pixel(0, 12, 150), c.plotted ? 9 : c.under);
    }
}

TEST_F(ScreenEffectsTest, TheStarfieldFliesBehindBrightPixelsUntilAClickIsLetGo) {
    fillBuffer(0, 0);
    // Colour 200 is above the limit of 140, so the left half must stay whole while the black right
    // half lets the stars show.
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < 160; ++x) bufferPlane(0)[y * SCREEN_WIDTH + x] = 200;
    resetMouse();
    Timeline timeline;
    // Held for 100 ms, the button comes up at 400 ms; the clock check below would fail if the
    // press alone ended the starfield.
    timeline.click(300 * NS_PER_MS, 10, 10, MOUSE_LEFT, 100);
    runStarfield();
    EXPECT_GE(machineTimeNs(), 400 * NS_PER_MS) << "returns once the button is let go";
    EXPECT_EQ(mouseButtons, 0);
    int starsOnRight = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < 160; ++x) ASSERT_EQ(pixel(0, x, y), 200) << x << ", " << y;
        for (int x = 160; x < SCREEN_WIDTH; ++x) starsOnRight += pixel(0, x, y) != 0;
    }
    EXPECT_GT(starsOnRight, 100);
    for (const Star& star : stars) {
        EXPECT_GE(star.x, 0);
        EXPECT_LT(star.y, 200);
    }
}

TEST_F(ScreenEffectsTest, TheBankCountIsTheFirstByteOrMinusOne) {
    WorkDir dir("intro-bank-count");
    writeBytes("FULL.000", {200, 1, 2});
    writeBytes("EMPTY.000", {});
    // As a signed byte 200 would come out as -56 and could be confused with an error; -1 is kept
    // for a file that is not there, and an empty one gives 0.
    EXPECT_EQ(readBankCount("FULL.000"), 200);
    EXPECT_EQ(readBankCount("full.000"), 200);
    EXPECT_EQ(readBankCount("EMPTY.000"), 0);
    EXPECT_EQ(readBankCount("NONE.000"), -1);
}

TEST_F(ScreenEffectsTest, APaletteEntryMovesEitherWay) {
    // Moving 2 to 5 takes entry 2 out, shifts entries 3 to 5 down by one and puts it in at 5.
    // Moving 5 to 2 shifts entries 2 to 4 up instead. Entries outside that range stay.
    struct Case {
        uint16_t from, to;
        std::vector<uint8_t> order;   // entry numbers afterwards, entries 0 to 7
    };
    const Case cases[] = {
        {2, 5, {0, 1, 3, 4, 5, 2, 6, 7}},
        {5, 2, {0, 1, 5, 2, 3, 4, 6, 7}},
        {3, 3, {0, 1, 2, 3, 4, 5, 6, 7}},
        {0, 255, {1, 2, 3, 4, 5, 6, 7, 8}},
        {6, 7, {0, 1, 2, 3, 4, 5, 7, 6}},
    };
    const FarPtr palette{bufferSegment(2), 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        uint8_t* entries = memoryAt(palette);
        for (int i = 0; i < 256; ++i) {
            // The three bytes of an entry follow different rules, 2, 0x57 and 253 for entry 2, so
            // a move that mixes them up within an entry shows.
            entries[i * 3] = uint8_t(i);
            entries[i * 3 + 1] = uint8_t(i ^ 0x55);
            entries[i * 3 + 2] = uint8_t(255 - i);
        }
        // Index 768 is 256 * 3. A move to entry 255 works at the very end of the palette, where
        // one entry too many would overwrite this byte.
        entries[768] = 0xAB;   // the byte after the palette
        movePaletteEntry(c.from, c.to, palette);
        for (size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(entries[i * 3], c.order[i]) << "entry " << i;
            EXPECT_EQ(entries[i * 3 + 1], uint8_t(c.order[i] ^ 0x55)) << "entry " << i;
            EXPECT_EQ(entries[i * 3 + 2], uint8_t(255 - c.order[i])) << "entry " << i;
        }
        // The loop above sees only the first eight entries, so the far end of the longest move is
        // checked here.
        if (c.to == 255) {
            EXPECT_EQ(entries[255 * 3], 0);
        }
        EXPECT_EQ(entries[768], 0xAB);
    }
}

TEST_F(ScreenEffectsTest, TheLogoSequenceWithoutItsPicturesStillEndsBlack) {
    WorkDir dir("intro-logo-missing");
    // The values stay within 0 to 63, the range of a VGA DAC component.
    for (int i = 0; i < int(PALETTE_BYTES); ++i) paletteBuffer[i] = uint8_t(i % 64);
    fillPattern(1, 6);
    const MachineNs start = machineTimeNs();
    showLogoSequence();
    EXPECT_GE(machineTimeNs() - start, 4000 * NS_PER_MS) << "its pauses are kept";
    EXPECT_EQ(planeCopy(0), std::vector<uint8_t>(SCREEN_BYTES, 0));
    EXPECT_TRUE(std::all_of(dacRegisters(), dacRegisters() + DAC_BYTES, [](uint8_t v) { return v == 0; }));
    // Black is reached in the DAC registers alone; the value set at the start is still in the
    // buffer.
    EXPECT_EQ(paletteBuffer[63], 63) << "the palette buffer keeps the last palette loaded";
}

}  // namespace
