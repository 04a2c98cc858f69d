// Palettes and dissolves: the fade's pace and end, palette files and the DAC, the
// dissolve's order, result and duration, and the rectangle dissolve's placement.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "clock.h"
#include "machine_fixture.h"
#include "palette.h"
#include "screen_buffers.h"
#include "timeline.h"
#include "vga.h"
#include "work_dir.h"

namespace {

using Plane = std::vector<uint8_t>;

// Returns a copy, so a plane saved before a dissolve keeps its old contents for the comparison
// afterwards.
Plane planeOf(ScreenBufferId b) { return Plane(bufferPlane(b), bufferPlane(b) + SCREEN_BYTES); }
Plane dac() { return Plane(dacRegisters(), dacRegisters() + DAC_BYTES); }

class PaletteTest : public MachineTest {
protected:
    // Setting the mode gives the DAC its default colours, while both palette buffers start black.
    // Until a test calls applyPalette, the DAC and paletteBuffer therefore differ.
    void SetUp() override {
        MachineTest::SetUp();
        videoSetMode(VIDEO_MODE_13H);
        std::memset(paletteBuffer, 0, PALETTE_BYTES);
        std::memset(fadeBuffer, 0, PALETTE_BYTES);
    }
};

// ---- the fade ----

Plane fadeStart;              // the DAC's components when the fade began
// lookAtFade runs from the timeline while fadeOutPalette is still busy and takes no arguments, so
// the test passes it the start and reads its findings through these globals.
uint64_t fadeStartFrame = 0;
int fadeLooks = 0;
bool fadeOnPace = true;

// At the middle of a frame, the steps loaded so far are one per retrace since the start,
// plus the one loaded at the start itself.
void lookAtFade() {
    // Ten frames after the start gives 11 steps: a component that began at 40 must read 29, and
    // one that began at 5 must rest at 0 without wrapping round.
    const int steps = int(retraceFrameNumber() - fadeStartFrame) + 1;
    for (int i = 0; i < DAC_BYTES; ++i)
        if (dacRegisters()[i] != std::max(0, fadeStart[i] - steps)) fadeOnPace = false;
    ++fadeLooks;
}

TEST_F(PaletteTest, FadeTakesOneRetracePerUnitOfTheLargestComponent) {
    for (int i = 0; i < PALETTE_BYTES; ++i) paletteBuffer[i] = uint8_t(i % 41);   // largest 40
    // The pattern alone would end on 767 % 41 = 29; with 40 here the very last component is among
    // those that decide the length of the fade.
    paletteBuffer[255 * 3 + 2] = 40;
    applyPalette();
    const Plane palette(paletteBuffer, paletteBuffer + PALETTE_BYTES);
    fadeStart = palette;
    fadeStartFrame = retraceFrameNumber();
    fadeLooks = 0;
    fadeOnPace = true;
    const MachineNs frameNs = NS_PER_S / RETRACE_RATE_HZ;
    Timeline timeline;
    // Both looks, about 10 and 25 frames in, fall inside the fade of 40 steps, when the small
    // components are already black and the large ones are not.
    timeline.at(machineTimeNs() + 10 * frameNs + frameNs / 2, lookAtFade);
    timeline.at(machineTimeNs() + 25 * frameNs + frameNs / 2, lookAtFade);

    fadeOutPalette();

    // By the count in lookAtFade, step 40 is loaded when the frame number has risen by 39; the
    // fade returns one retrace later, still inside it.
    EXPECT_EQ(retraceFrameNumber() - fadeStartFrame, 40u);
    EXPECT_TRUE(inVerticalRetrace());
    EXPECT_EQ(fadeLooks, 2);
    EXPECT_TRUE(fadeOnPace);
    EXPECT_EQ(dac(), Plane(DAC_BYTES, 0));
    EXPECT_EQ(Plane(fadeBuffer, fadeBuffer + PALETTE_BYTES), Plane(PALETTE_BYTES, 0));
    // The fade counts down in fadeBuffer only, so the active palette survives and a single
    // applyPalette brings the picture back.
    EXPECT_EQ(Plane(paletteBuffer, paletteBuffer + PALETTE_BYTES), palette);
    applyPalette();
    EXPECT_EQ(dac(), palette);
}

TEST_F(PaletteTest, FadeOfABlackPaletteLeavesTheDacAlone) {
    // paletteBuffer is all 0 from SetUp, so the largest component is 0 and there is no step to
    // load, even though the DAC itself is not black.
    const Plane before = dac();   // the mode's default colours
    const MachineNs start = machineTimeNs();
    fadeOutPalette();
    EXPECT_EQ(dac(), before);
    EXPECT_LT(machineTimeNs() - start, NS_PER_MS);
}

TEST_F(PaletteTest, BlackOutZeroesTheWorkingCopyAndTheDacOnly) {
    // Values run from 1 to 63 and are never 0, so a component that the blackout missed would show.
    for (int i = 0; i < PALETTE_BYTES; ++i) paletteBuffer[i] = fadeBuffer[i] = uint8_t(1 + i % 63);
    const Plane palette(paletteBuffer, paletteBuffer + PALETTE_BYTES);
    applyPalette();
    blackOutPalette();
    EXPECT_EQ(dac(), Plane(DAC_BYTES, 0));
    EXPECT_EQ(Plane(fadeBuffer, fadeBuffer + PALETTE_BYTES), Plane(PALETTE_BYTES, 0));
    EXPECT_EQ(Plane(paletteBuffer, paletteBuffer + PALETTE_BYTES), palette);
}

// ---- palette files ----

TEST_F(PaletteTest, PaletteFileFillsTheActivePaletteButNotTheDac) {
    WorkDir dir("graphics-palette_file");
    std::vector<uint8_t> file(PALETTE_BYTES);
    // Stays within 0 to 63, the range of a DAC component, so the registers read back equal to the
    // file at the end.
    for (int i = 0; i < PALETTE_BYTES; ++i) file[i] = uint8_t(63 - i % 64);
    writeBytes("GOOD.PAL", file);
    writeBytes("SHORT.PAL", {9, 8, 7});
    const Plane dacBefore = dac();

    loadPaletteFile("good.pal");
    EXPECT_EQ(Plane(paletteBuffer, paletteBuffer + PALETTE_BYTES), file);
    EXPECT_EQ(dac(), dacBefore);

    loadPaletteFile("MISSING.PAL");
    EXPECT_EQ(Plane(paletteBuffer, paletteBuffer + PALETTE_BYTES), file);

    loadPaletteFile("SHORT.PAL");   // fills what it holds, the rest stays
    // The expected palette is now a mixture: the first colour from the short file, everything
    // after it from the good one.
    file[0] = 9, file[1] = 8, file[2] = 7;
    EXPECT_EQ(Plane(paletteBuffer, paletteBuffer + PALETTE_BYTES), file);

    applyPalette();
    EXPECT_EQ(dac(), file);
}

// ---- dissolves ----

// The dissolve order, worked out here from its rule: rank[p] is the step that first
// handles position p.
std::vector<uint32_t> dissolveRanks() {
    // UINT32_MAX marks a position not visited yet; the steps end at 63999, so it cannot be a rank.
    std::vector<uint32_t> rank(SCREEN_BYTES, UINT32_MAX);
    uint16_t p = 0;
    for (uint32_t step = 0; step < SCREEN_BYTES; ++step) {
        // The product wraps at 65536, and values from 64000 up lie beyond the plane, so they are
        // passed over without counting as a step. Factor 17 with the odd addend 87 runs through
        // all 65536 values before repeating, so each plane position comes up exactly once. From 0
        // the order starts 87, then 87 * 17 + 87 = 1566, then 26709; position 0 itself comes last.
        do p = uint16_t(p * 17 + 87);
        while (p >= SCREEN_BYTES);
        rank[p] = step;
    }
    return rank;
}

TEST(DissolveOrder, FirstPositionsAndOneVisitEach) {
    std::vector<uint32_t> rank = dissolveRanks();
    EXPECT_EQ(rank[87], 0u);
    EXPECT_EQ(rank[1566], 1u);
    EXPECT_EQ(rank[26709], 2u);
    for (uint32_t p = 0; p < SCREEN_BYTES; ++p) ASSERT_NE(rank[p], UINT32_MAX) << p;
}

// Worked out once by the first DissolveTest and kept for the later ones, as it does not change.
std::vector<uint32_t> ranks;
int dissolveLooks = 0;
bool dissolveInOrder = true;

// Mid-dissolve, the positions already shown are exactly the first ones of the order.
void lookAtDissolve() {
    const uint8_t* screen = bufferPlane(0);
    const uint8_t* source = bufferPlane(1);
    // The number of positions shown is counted first; then exactly those with a rank below it must
    // be the ones shown. This needs a source without zeros over a screen of zeros, as SetUp leaves
    // them, since otherwise equal bytes would not mean copied ones.
    uint32_t shown = 0;
    for (uint32_t p = 0; p < SCREEN_BYTES; ++p) shown += screen[p] == source[p];
    for (uint32_t p = 0; p < SCREEN_BYTES; ++p)
        if ((screen[p] == source[p]) != (ranks[p] < shown)) dissolveInOrder = false;
    // Looks that come before the first pixel or after the last prove nothing about the order and
    // are not counted.
    if (shown > 0 && shown < SCREEN_BYTES) ++dissolveLooks;
}

class DissolveTest : public PaletteTest {
protected:
    void SetUp() override {
        PaletteTest::SetUp();
        if (ranks.empty()) ranks = dissolveRanks();
        uint8_t* source = bufferPlane(1);
        // Never 0, so each copied byte differs from the cleared screen. The period 251 does not
        // divide the row width of 320, so a picture shifted by a row does not match either.
        for (uint32_t i = 0; i < SCREEN_BYTES; ++i) source[i] = uint8_t(1 + i % 251);
        std::memset(bufferPlane(0), 0, SCREEN_BYTES);
        // The bytes of the screen segment past the plane: never touched.
        std::memset(memoryAt(uint32_t(VGA_SEGMENT) * 16 + SCREEN_BYTES), 0xEE, 65536 - SCREEN_BYTES);
        // A buffer other than the screen, so finding VGA_SEGMENT selected after a dissolve shows
        // that the dissolve selected it.
        targetSegment = bufferSegment(2);
    }
    static bool pastThePlaneUntouched() {
        const uint8_t* tail = memoryAt(uint32_t(VGA_SEGMENT) * 16 + SCREEN_BYTES);
        for (uint32_t i = 0; i < 65536 - SCREEN_BYTES; ++i)
            if (tail[i] != 0xEE) return false;
        return true;
    }
};

TEST_F(DissolveTest, RevealsTheBufferInItsOrderWithinAFractionOfASecond) {
    dissolveLooks = 0;
    dissolveInOrder = true;
    const MachineNs start = machineTimeNs();
    Timeline looks;
    // Looks at 7, 26, 45, 64, 83 ms and so on. Even a dissolve of the shortest accepted length,
    // 100 ms, contains the first five, which is the number asked for below.
    for (int ms = 7; ms < 200; ms += 19) looks.at(start + MachineNs(ms) * NS_PER_MS, lookAtDissolve);

    dissolveToScreen(1);

    // Looks set for times after the end of the dissolve are dropped, so none fires during the
    // checks.
    cancelTimedEvent(TimedEventId::HostService);
    EXPECT_EQ(planeOf(0), planeOf(1));
    EXPECT_TRUE(pastThePlaneUntouched());
    EXPECT_EQ(targetSegment, VGA_SEGMENT);
    EXPECT_TRUE(dissolveInOrder);
    EXPECT_GE(dissolveLooks, 5);
    // Seen as an effect, as on a PC of the time: neither a flash nor a crawl.
    const MachineNs spent = machineTimeNs() - start;
    EXPECT_GE(spent, 100 * NS_PER_MS);
    EXPECT_LE(spent, 500 * NS_PER_MS);
}

TEST_F(DissolveTest, WholeRectangleDissolveEqualsTheFullOne) {
    const MachineNs start = machineTimeNs();
    dissolveToScreen(1);
    const MachineNs fullNs = machineTimeNs() - start;
    std::memset(bufferPlane(0), 0, SCREEN_BYTES);

    const MachineNs rectStart = machineTimeNs();
    // The corners are inclusive: columns 0 to 319 and rows 0 to 199 are the whole plane, placed at
    // (0, 0) with zeros copied too.
    dissolveRectToScreen(1, 0, 0, 319, 199, 0, 0, 0);
    EXPECT_EQ(planeOf(0), planeOf(1));
    EXPECT_TRUE(pastThePlaneUntouched());
    EXPECT_EQ(targetSegment, VGA_SEGMENT);
    EXPECT_NEAR(double(machineTimeNs() - rectStart), double(fullNs), double(NS_PER_MS));
}

TEST_F(DissolveTest, RectangleLandsAtItsCornerAndLastsAsLongAsTheFull) {
    const MachineNs start = machineTimeNs();
    dissolveToScreen(1);
    const MachineNs fullNs = machineTimeNs() - start;
    std::memset(bufferPlane(0), 0, SCREEN_BYTES);

    Plane expected = planeOf(0);
    const Plane source = planeOf(1);
    // A block of 10 by 5 pixels: source (10, 5), offset 1610, lands at (100, 50), offset 16100.
    for (int row = 5; row <= 9; ++row)
        for (int column = 10; column <= 19; ++column)
            expected[(50 + row - 5) * 320 + 100 + column - 10] = source[row * 320 + column];
    const MachineNs rectStart = machineTimeNs();
    dissolveRectToScreen(1, 10, 5, 19, 9, 100, 50, 0);
    EXPECT_EQ(planeOf(0), expected);
    // Positions outside the rectangle count as steps: as long, but fewer bus writes.
    const MachineNs rectNs = machineTimeNs() - rectStart;
    EXPECT_LE(rectNs, fullNs);
    EXPECT_GE(rectNs, fullNs * 9 / 10);
}

TEST_F(DissolveTest, SkipZeroKeepsTheScreenWhereTheSourceIsZero) {
    uint8_t* source = bufferPlane(1);
    // The screen colour 77 never occurs in the source: it would need i % 200 to be 76, a multiple
    // of 4, and those positions hold 0. A 77 found afterwards was therefore kept, not copied.
    for (uint32_t i = 0; i < SCREEN_BYTES; ++i) source[i] = i % 4 == 0 ? 0 : uint8_t(i % 200 + 1);
    std::memset(bufferPlane(0), 77, SCREEN_BYTES);
    // The skipping pass has to run first, while the screen is still all 77; the plain pass then
    // overwrites those places with 0.
    for (uint8_t skipZero : {1, 0}) {
        SCOPED_TRACE(int(skipZero));
        dissolveRectToScreen(1, 0, 0, 319, 199, 0, 0, skipZero);
        for (uint32_t i = 0; i < SCREEN_BYTES; ++i)
            ASSERT_EQ(bufferPlane(0)[i], skipZero && source[i] == 0 ? 77 : source[i]) << i;
    }
}

TEST_F(DissolveTest, NegativeBoundsAdmitNothing) {
    const Plane before = planeOf(0);
    // No column up to 319 reaches 65531, so the rectangle is empty and is not clipped to start at
    // 0.
    dissolveRectToScreen(1, -5, 0, 10, 10, 0, 0, 0);   // -5 compares as 65531
    EXPECT_EQ(planeOf(0), before);
}

}  // namespace
