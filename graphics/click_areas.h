// Click areas: a rectangle of screen pixels that a click is tested against, and the
// lookup of the first entry of a table whose area holds the click. Each screen keeps its
// bounds as it has always tested them: inclusive (x0 <= x <= x1) or exclusive
// (x0 < x < x1), so a click on an edge lands where it did.
#pragma once

#include <cstddef>
#include <cstdint>

enum class ClickBounds : uint8_t { Inclusive, Exclusive };

struct ClickArea {
    int16_t x0, x1, y0, y1;
    ClickBounds bounds = ClickBounds::Inclusive;
};

constexpr bool clickHits(const ClickArea& a, int16_t x, int16_t y) {
    if (a.bounds == ClickBounds::Exclusive) return x > a.x0 && x < a.x1 && y > a.y0 && y < a.y1;
    return x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1;
}

// The first entry (tables are tested in order) whose `area` holds the click; nullptr
// when none does.
template <typename Entry, std::size_t N>
constexpr const Entry* clickedEntry(const Entry (&table)[N], int16_t x, int16_t y) {
    for (const Entry& entry : table)
        if (clickHits(entry.area, x, y)) return &entry;
    return nullptr;
}
