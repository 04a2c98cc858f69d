// The five buffers and the screen: the buffer-number rules, whole-plane and rectangle
// copies, the transparent copy, the retrace wait, the row wipes and the bus time that
// screen writes cost.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "clock.h"
#include "machine_fixture.h"
#include "screen_buffers.h"
#include "timeline.h"
#include "vga.h"

namespace {

using Plane = std::vector<uint8_t>;

// Returns a copy, so a plane saved before an operation keeps its old bytes while the live plane
// changes.
Plane planeOf(ScreenBufferId b) { return Plane(bufferPlane(b), bufferPlane(b) + SCREEN_BYTES); }

// A pattern of its own in each plane (0 the screen), never 0, so every copy shows.
void fillPattern(ScreenBufferId b) {
    uint8_t* p = bufferPlane(b);
    // The remainder is 0 to 254, so the values run from 1 to 255. Byte 0 is 1 on the screen and 38
    // in buffer 1. Two planes differ by a shift of 37 to 185, less than 255, so they disagree at
    // every offset and a byte that was not copied cannot pass as copied.
    for (uint32_t i = 0; i < SCREEN_BYTES; ++i) p[i] = uint8_t(1 + (b * 37 + i * 7 + i / 320) % 255);
}

class ScreenBuffersTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        for (ScreenBufferId b = 0; b <= 5; ++b) fillPattern(b);
        // Cleared so that a segment check sees what the call under test stored, not what an
        // earlier test left.
        sourceSegment = targetSegment = 0;
    }
    // Every plane as it is now, the screen first.
    static std::array<Plane, 6> allPlanes() {
        // The index is the buffer number, so before[b] is the old content of plane b.
        std::array<Plane, 6> planes;
        for (ScreenBufferId b = 0; b <= 5; ++b) planes[b] = planeOf(b);
        return planes;
    }
};

TEST_F(ScreenBuffersTest, BuffersLieApartInTheOrderOneTwoFiveThreeFour) {
    const ScreenBufferId order[] = {1, 2, 5, 3, 4};
    // Segments count units of 16 bytes, so a plane of 64000 bytes takes 4000 of them. Gaps between
    // buffers are allowed, overlaps are not.
    for (int i = 1; i < 5; ++i)
        EXPECT_GE(bufferSegment(order[i]), bufferSegment(order[i - 1]) + SCREEN_BYTES / 16) << int(order[i]);
    EXPECT_LE(uint32_t(bufferSegment(4)) * 16 + SCREEN_BYTES, CONVENTIONAL_END);
    // Numbers outside 1 to 5 resolve to the screen's segment.
    for (ScreenBufferId other : {0, 6, 7, 200, 255}) EXPECT_EQ(bufferSegment(other), VGA_SEGMENT) << int(other);
    EXPECT_TRUE(isScreenSegment(bufferSegment(0)));
    EXPECT_FALSE(isScreenSegment(bufferSegment(3)));
}

TEST_F(ScreenBuffersTest, CopyThenShowMakesTheScreenEqualTheSource) {
    copyBuffer(2, 5);
    EXPECT_EQ(sourceSegment, bufferSegment(2));
    EXPECT_EQ(targetSegment, bufferSegment(5));
    showBuffer(5);
    EXPECT_EQ(sourceSegment, bufferSegment(5));
    EXPECT_EQ(planeOf(0), planeOf(2));
    EXPECT_EQ(planeOf(5), planeOf(2));
}

TEST_F(ScreenBuffersTest, FillReachesTheNamedPlaneOnly) {
    for (ScreenBufferId number : {0, 1, 3, 5, 6, 7, 9, 255}) {
        SCOPED_TRACE(int(number));
        // Refilled on each pass, since the previous fill left one plane in a single colour.
        for (ScreenBufferId b = 0; b <= 5; ++b) fillPattern(b);
        std::array<Plane, 6> before = allPlanes();
        const ScreenBufferId plane = number >= 1 && number <= 5 ? number : 0;
        fillBuffer(7, number);
        EXPECT_EQ(targetSegment, bufferSegment(plane));
        for (ScreenBufferId b = 0; b <= 5; ++b)
            EXPECT_EQ(planeOf(b), b == plane ? Plane(SCREEN_BYTES, 7) : before[b]) << "plane " << int(b);
    }
}

TEST_F(ScreenBuffersTest, CopyFromAnOutOfRangeNumberCopiesTheScreen) {
    copyBuffer(9, 3);
    EXPECT_EQ(planeOf(3), planeOf(0));
    EXPECT_EQ(sourceSegment, VGA_SEGMENT);
}

TEST_F(ScreenBuffersTest, GrabTakesTheScreenIntoBuffersOneToFiveOnly) {
    grabScreen(3);
    EXPECT_EQ(planeOf(3), planeOf(0));
    for (ScreenBufferId number : {0, 6, 255}) {
        // The first grab made buffer 3 equal to the screen. Without new patterns, a stray grab
        // into it would change nothing and go unnoticed.
        for (ScreenBufferId b = 1; b <= 5; ++b) fillPattern(b);
        std::array<Plane, 6> before = allPlanes();
        grabScreen(number);
        EXPECT_EQ(allPlanes(), before) << int(number);
    }
}

// What a rectangle copy must give: every byte whose 16-bit offsets fall inside both
// planes copied, left to right, row by row; nothing else touched.
Plane expectedRectCopy(const Plane& source, Plane target, int sx, int sy, int w, int h, int dx, int dy,
                       bool transparent) {
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            // Offsets wrap at 65536, not at the plane's end. For 20 x 10 at (310, 195), row 199
            // starts at 63990, so its first 10 bytes fit; rows 200 to 203 lie between 64000 and
            // 65535 and are skipped. Row 204 starts at 65590, which wraps to 54, inside the plane
            // again. The same holds for source offsets.
            const uint16_t s = uint16_t((sy + r) * 320 + sx + c), t = uint16_t((dy + r) * 320 + dx + c);
            if (s >= SCREEN_BYTES || t >= SCREEN_BYTES) continue;
            if (transparent && source[s] == 0) continue;
            target[t] = source[s];
        }
    return target;
}

TEST_F(ScreenBuffersTest, RectangleCopiesLandWhereAsked) {
    struct Case {
        const char* name;
        int16_t sx, sy, w, h, dx, dy;
    };
    const Case cases[] = {
        {"one pixel", 17, 33, 1, 1, 200, 150},
        {"whole rows", 0, 10, 320, 3, 0, 190},
        {"inner box", 5, 7, 64, 40, 250, 100},
        {"bottom right corner", 300, 180, 20, 20, 0, 0},
        {"past the right edge wraps into the next row", 0, 0, 30, 4, 300, 50},
        {"past the bottom is dropped", 0, 0, 20, 10, 310, 195},
        {"source past the bottom reads nothing", 310, 195, 20, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (ScreenBufferId b = 0; b <= 5; ++b) fillPattern(b);
        std::array<Plane, 6> before = allPlanes();
        copyRect(1, c.sx, c.sy, c.w, c.h, 2, c.dx, c.dy);
        EXPECT_EQ(sourceSegment, bufferSegment(1));
        EXPECT_EQ(targetSegment, bufferSegment(2));
        // The expectation is built from the snapshots, because the live buffer 2 has already been
        // changed.
        EXPECT_EQ(planeOf(2), expectedRectCopy(before[1], before[2], c.sx, c.sy, c.w, c.h, c.dx, c.dy, false));
        for (ScreenBufferId b : {0, 1, 3, 4, 5}) EXPECT_EQ(planeOf(b), before[b]) << "plane " << int(b);
    }
}

TEST_F(ScreenBuffersTest, TransparentCopyNeverWritesColourZero) {
    std::memset(bufferPlane(1), 0, SCREEN_BYTES);
    Plane before = planeOf(0);
    // The source is all 0 and the screen pattern holds no 0, so a single written byte would show.
    copyRectTransparent(1, 0, 0, 320, 200, 0, 0, 0);
    EXPECT_EQ(planeOf(0), before);

    uint8_t* source = bufferPlane(1);
    // Every third byte is a hole, the others are 200 to 249. As 320 is not a multiple of 3, the
    // holes shift from row to row.
    for (uint32_t i = 0; i < SCREEN_BYTES; ++i) source[i] = i % 3 == 0 ? 0 : uint8_t(200 + i % 50);
    Plane target = planeOf(4);
    copyRectTransparent(1, 3, 2, 50, 30, 4, 100, 120);
    EXPECT_EQ(planeOf(4), expectedRectCopy(planeOf(1), target, 3, 2, 50, 30, 100, 120, true));
    EXPECT_EQ(sourceSegment, bufferSegment(1));
    EXPECT_EQ(targetSegment, bufferSegment(4));
}

TEST_F(ScreenBuffersTest, CopyWithinOneBufferRunsLeftToRight) {
    uint8_t* p = bufferPlane(5);
    for (int i = 0; i < 10; ++i) p[i] = uint8_t(10 + i);
    copyRect(5, 0, 0, 8, 1, 5, 1, 0);   // each byte read after the one before was written
    // A copy that kept overlapping bytes intact would leave 10 to 17 in bytes 1 to 8 instead.
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(p[i], 10) << i;
    EXPECT_EQ(p[9], 19);
}

TEST_F(ScreenBuffersTest, EmptyRectanglesCopyNothing) {
    std::array<Plane, 6> before = allPlanes();
    // Negative sizes must count as empty: taken as an unsigned 16-bit number, -1 would be a width
    // of 65535.
    for (auto [w, h] : {std::pair<int16_t, int16_t>{0, 5}, {5, 0}, {-1, 5}, {5, -3}}) {
        copyRect(1, 0, 0, w, h, 2, 0, 0);
        copyRectTransparent(1, 0, 0, w, h, 2, 0, 0);
    }
    EXPECT_EQ(allPlanes(), before);
}

TEST_F(ScreenBuffersTest, SingleRowAndSpanReachOnlyTheirBytes) {
    Plane screen = planeOf(0);
    const Plane buffer = planeOf(3);
    copyLineToScreen(3, 37);
    std::memcpy(screen.data() + 37 * 320, buffer.data() + 37 * 320, 320);
    EXPECT_EQ(planeOf(0), screen);
    EXPECT_EQ(sourceSegment, bufferSegment(3));

    // The arguments after the buffer are source row, target row, source column, target column and
    // length: 30 bytes go from offset 3205 to offset 6500.
    copySpanToScreen(3, 10, 20, 5, 100, 30);
    std::memcpy(screen.data() + 20 * 320 + 100, buffer.data() + 10 * 320 + 5, 30);
    EXPECT_EQ(planeOf(0), screen);
}

TEST_F(ScreenBuffersTest, RetraceWaitEndsAtTheRetraceAndAtOnceWithinIt) {
    while (!inVerticalRetrace()) spendTime(NS_PER_US);
    MachineNs start = machineTimeNs();
    waitVerticalRetrace();
    EXPECT_LE(machineTimeNs() - start, 2 * IO_ACCESS_COST_NS);

    // Moves the clock beyond the current pulse, so the next wait has to run on to the following
    // frame.
    spendTime(RETRACE_PULSE_NS + NS_PER_MS);
    const uint64_t frame = retraceFrameNumber();
    waitVerticalRetrace();
    EXPECT_TRUE(inVerticalRetrace());
    EXPECT_EQ(retraceFrameNumber(), frame + 1);
    // Time multiplied by the rate passes a multiple of NS_PER_S at each frame start, so the
    // remainder is the lateness scaled by the rate. This avoids dividing into a frame length that
    // may not be a whole number of nanoseconds.
    EXPECT_LE((machineTimeNs() * RETRACE_RATE_HZ) % NS_PER_S, 2 * IO_ACCESS_COST_NS * RETRACE_RATE_HZ);
}

// ---- wipes ----

std::vector<int> interlacedOrder() {
    std::vector<int> rows;
    for (int r = 0; r < 200; r += 2) rows.push_back(r);
    for (int r = 1; r < 200; r += 2) rows.push_back(r);
    return rows;
}
std::vector<int> outwardOrder() {
    std::vector<int> rows;
    // Gives 100, 99, 101, 98 and so on, ending with 199, 0.
    for (int k = 0; k < 100; ++k) rows.insert(rows.end(), {100 + k, 99 - k});
    return rows;
}
std::vector<int> inwardOrder() {
    std::vector<int> rows;
    // Gives 0, 199, 1, 198 and so on, meeting at 99, 100.
    for (int k = 0; k < 100; ++k) rows.insert(rows.end(), {k, 199 - k});
    return rows;
}

// Rows of the screen that already show the buffer (each row of both is one colour).
std::vector<bool> rowsShown() {
    std::vector<bool> shown(200);
    for (int r = 0; r < 200; ++r) shown[r] = bufferPlane(0)[r * 320] == bufferPlane(4)[r * 320];
    return shown;
}

// The look function takes no arguments, so the expected order and the findings pass through these
// variables; they must be set anew before each wipe.
std::vector<int> wipeOrder;
int wipeLooks = 0;
bool wipeInOrder = true;

// The rows shown mid-wipe must be exactly a leading part of the wipe's order.
void lookAtWipe() {
    std::vector<bool> shown = rowsShown();
    size_t done = 0;
    while (done < wipeOrder.size() && shown[size_t(wipeOrder[done])]) ++done;
    // A shown row behind the first hidden one breaks the order. If an outward wipe shows 100, 99
    // and 98 but not 101, done is 2 and row 98, at index 3, is caught.
    for (size_t i = done; i < wipeOrder.size(); ++i)
        if (shown[size_t(wipeOrder[i])]) wipeInOrder = false;
    // Looks at an untouched or finished screen say nothing about the order, so they are not
    // counted.
    if (done > 0 && done < wipeOrder.size()) ++wipeLooks;
}

TEST_F(ScreenBuffersTest, WipesRevealRowsInTheirOrderOneStepPerDelay) {
    struct Case {
        const char* name;
        void (*wipe)(ScreenBufferId);
        std::vector<int> order;
        int steps;
    };
    // The interlaced wipe shows one row per step, the other two show a pair, hence 200 steps
    // against 100.
    const Case cases[] = {
        {"interlaced", wipeInterlacedToScreen, interlacedOrder(), 200},
        {"outward", wipeOutwardToScreen, outwardOrder(), 100},
        {"inward", wipeInwardToScreen, inwardOrder(), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows get the colours 1 to 200 and the screen starts at 0, so a row matches only once it
        // has been copied. The buffer must be 4, the one rowsShown compares with.
        for (int r = 0; r < 200; ++r) std::memset(bufferPlane(4) + r * 320, 1 + r, 320);
        std::memset(bufferPlane(0), 0, SCREEN_BYTES);
        wipeOrder = c.order;
        wipeLooks = 0;
        wipeInOrder = true;
        const MachineNs start = machineTimeNs();
        Timeline looks;
        for (MachineNs at = start + 37 * NS_PER_MS; at < start + MachineNs(c.steps) * 4 * NS_PER_MS;
             at += 37 * NS_PER_MS)
            looks.at(at, lookAtWipe);

        c.wipe(4);

        // Nothing pending under this id may run on into the checks or the next case.
        cancelTimedEvent(TimedEventId::HostService);
        const MachineNs spent = machineTimeNs() - start;
        EXPECT_GE(spent, MachineNs(c.steps) * wipeDelay * NS_PER_MS);
        EXPECT_LE(spent, MachineNs(c.steps) * wipeDelay * NS_PER_MS + 5 * NS_PER_MS);   // + the bus time
        EXPECT_EQ(planeOf(0), planeOf(4));
        EXPECT_TRUE(wipeInOrder);
        // Looks come every 37 ms within 4 ms per step: 21 of them in 800 ms for 200 steps, 10 in
        // 400 ms for 100 steps. At least 20 and 10 must catch the wipe half done, so for the
        // shorter wipes every look has to count.
        EXPECT_GE(wipeLooks, c.steps / 10);
    }
}

// ---- bus time ----

TEST_F(ScreenBuffersTest, ScreenWritesTakeBusTimeAndBufferWritesNone) {
    struct Case {
        const char* name;
        void (*operation)();
        MachineNs expectedNs;
    };
    const MachineNs fullPlaneNs = SCREEN_BYTES * SCREEN_BLOCK_NS_PER_KIB / 1024;
    // The quarter rectangle is 160 x 100 = 16000 bytes of the plane's 64000.
    const Case cases[] = {
        {"show", [] { showBuffer(1); }, fullPlaneNs},
        {"copy to the screen", [] { copyBuffer(1, 0); }, fullPlaneNs},
        {"fill the screen", [] { fillBuffer(3, 0); }, fullPlaneNs},
        {"quarter rectangle", [] { copyRect(1, 0, 0, 160, 100, 0, 0, 0); }, fullPlaneNs / 4},
        {"transparent, byte by byte", [] { copyRectTransparent(1, 0, 0, 10, 10, 0, 0, 0); },
         100 * SCREEN_SINGLE_WRITE_NS},
        {"buffer to buffer", [] { copyBuffer(1, 2); }, 0},
        {"fill a buffer", [] { fillBuffer(3, 2); }, 0},
        {"grab", [] { grabScreen(2); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pattern has no 0 byte, so the transparent copy skips nothing and pays for all 100
        // stores.
        fillPattern(1);
        const MachineNs start = machineTimeNs();
        c.operation();
        EXPECT_NEAR(double(machineTimeNs() - start), double(c.expectedNs), 1000.0);
    }
}

}  // namespace
