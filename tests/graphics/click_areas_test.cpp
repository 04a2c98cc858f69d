// Click areas: each edge pixel of an inclusive and of an exclusive area, and the table
// lookup that takes the first entry holding the click.
#include <gtest/gtest.h>

#include "click_areas.h"

namespace {

TEST(ClickAreas, EdgesBelongToInclusiveAreasOnly) {
    constexpr ClickArea inclusive = {.x0 = 10, .x1 = 20, .y0 = 30, .y1 = 40};
    constexpr ClickArea exclusive = {.x0 = 10, .x1 = 20, .y0 = 30, .y1 = 40, .bounds = ClickBounds::Exclusive};
    struct Case {
        int16_t x, y;
        bool inInclusive, inExclusive;
    };
    constexpr Case cases[] = {
        {10, 35, true, false}, {20, 35, true, false}, {15, 30, true, false}, {15, 40, true, false},
        {11, 31, true, true},  {19, 39, true, true},  {9, 35, false, false}, {21, 35, false, false},
        {15, 29, false, false}, {15, 41, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(clickHits(inclusive, c.x, c.y), c.inInclusive);
        EXPECT_EQ(clickHits(exclusive, c.x, c.y), c.inExclusive);
    }
}

TEST(ClickAreas, TheFirstEntryHoldingTheClickWins) {
    struct Entry {
        int id;
        ClickArea area;
    };
    constexpr Entry table[] = {
        {1, {.x0 = 0, .x1 = 9, .y0 = 0, .y1 = 9}},
        {2, {.x0 = 5, .x1 = 19, .y0 = 0, .y1 = 9}},   // overlaps the first from x = 5
    };
    EXPECT_EQ(clickedEntry(table, 7, 3)->id, 1);
    EXPECT_EQ(clickedEntry(table, 12, 3)->id, 2);
    EXPECT_EQ(clickedEntry(table, 12, 10), nullptr);
}

}  // namespace
