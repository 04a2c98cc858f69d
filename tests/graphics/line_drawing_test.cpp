// drawLine's pixels: the late steps of its error term, both directions on each axis,
// and nothing drawn outside the line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "line_drawing.h"
#include "machine_fixture.h"
#include "screen_buffers.h"
#include "vga.h"

namespace {

using Points = std::set<std::pair<int, int>>;

// Not 0, the value the plane is cleared to before each line, so a pixel of this colour was drawn.
constexpr uint8_t INK = 33;

// Turns plane offsets back into points: offset 650 is 650 % 320 = 10 across and 650 / 320 = 2
// down. A set drops the drawing order, so a line drawn from either end compares alike.
Points inkedPixels(const uint8_t* plane) {
    Points points;
    for (int i = 0; i < SCREEN_BYTES; ++i)
        if (plane[i] == INK) points.insert({i % SCREEN_WIDTH, i / SCREEN_WIDTH});
    return points;
}

class LineDrawingTest : public MachineTest {};

TEST_F(LineDrawingTest, LinesDrawExactlyTheirPixels) {
    struct Case {
        int16_t x0, y0, x1, y1;
        Points expected;
    };
    // The error term steps the shorter axis late. From (0,0) to (10,1) the row changes only at the
    // last pixel, where a line rounded to the nearest row would change about halfway; from (0,0)
    // to (4,2) it changes at columns 2 and 4.
    const Case cases[] = {
        {7, 9, 7, 9, {{7, 9}}},
        {10,
         5,
         0,
         5,
         {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}}},
        {3, 0, 3, 7, {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}, {3, 7}}},
        {0, 0, 5, 5, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {0,
         0,
         10,
         1,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 1}}},
        {0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {0, 4, 2, 0, {{0, 4}, {0, 3}, {1, 2}, {1, 1}, {2, 0}}},                              // steep, upwards
        {319, 199, 315, 197, {{319, 199}, {318, 199}, {317, 198}, {316, 198}, {315, 197}}},  // leftwards, up
    };
    uint8_t* plane = bufferPlane(5);
    for (const Case& c : cases) {
        std::memset(plane, 0, SCREEN_BYTES);
        drawLine(c.x0, c.y0, c.x1, c.y1, INK, FarPtr{bufferSegment(5), 0});
        Points drawn = inkedPixels(plane);
        EXPECT_EQ(drawn, c.expected) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
        // One pixel for each step of the longer axis, plus the starting one: (0,4) to (2,0) has 4
        // + 1 = 5. This also checks the expected lists typed in above.
        size_t longer = size_t(std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0)));
        EXPECT_EQ(drawn.size(), longer + 1);
    }
}

TEST_F(LineDrawingTest, DrawsIntoThePlaneItIsGivenOnly) {
    drawLine(0, 0, 319, 0, INK, FarPtr{bufferSegment(3), 0});
    EXPECT_EQ(inkedPixels(bufferPlane(3)).size(), 320u);
    for (ScreenBufferId other : {0, 1, 2, 4, 5})
        EXPECT_TRUE(inkedPixels(bufferPlane(other)).empty()) << int(other);
}

TEST_F(LineDrawingTest, PixelsOnTheScreenTakeBusTimeAndInABufferNone) {
    // Plane 0 is the visible screen. The line has 319 + 1 pixels, each written singly, so it costs
    // exactly 320 single writes there; in buffer 3 the clock must not move.
    for (ScreenBufferId plane : {0, 3}) {
        SCOPED_TRACE(int(plane));
        const MachineNs start = machineTimeNs();
        drawLine(0, 10, 319, 20, INK, FarPtr{bufferSegment(plane), 0});
        EXPECT_EQ(machineTimeNs() - start, plane == 0 ? 320 * SCREEN_SINGLE_WRITE_NS : 0);
    }
}

}  // namespace
