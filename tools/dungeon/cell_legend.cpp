// Reads the words of a legend line into a cell value.
#include "cell_legend.h"

#include <sstream>
#include <vector>

namespace dungeon {

namespace {

// The index is the facing number that legendValue adds to a fixture's base, so the order matters.
// Index 0 is a filler that facingByName skips.
constexpr const char* FACING_NAMES[] = {"", "west", "north", "east", "south"};

std::optional<int> facingByName(const std::string& word) {
    for (int f = 1; f <= 4; ++f)
        if (word == FACING_NAMES[f]) return f;
    return std::nullopt;
}

}  // namespace

// An empty result means the character is free for a level's own legend. readLegend relies on that
// to refuse a redefinition, readMap to go on to the level's legend.
std::optional<uint8_t> commonMapValue(char c) {
    for (const CommonMapChar& m : COMMON_LEGEND)
        if (m.c == c) return m.value;
    return std::nullopt;
}

std::optional<uint8_t> legendValue(const std::string& words, std::string& problem) {
    std::istringstream in(words);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    if (w.empty()) {
        problem = "no cell kind";
        return std::nullopt;
    }
    if (w[0].find_first_not_of("0123456789") == std::string::npos) {
        // Cutting the word to four digits keeps std::stoi from throwing on a number too long for
        // an int.
        const int v = std::stoi(w[0].substr(0, 4));
        if (w.size() != 1 || v > 255) {
            problem = "a cell value is one number 0..255";
            return std::nullopt;
        }
        return uint8_t(v);
    }
    for (const CellKind& k : CELL_KINDS) {
        if (w[0] != k.name) continue;
        if (!k.faced) {
            if (w.size() == 1) return k.value;
            problem = std::string("'") + k.name + "' takes no facing";
            return std::nullopt;
        }
        const std::optional<int> f = w.size() == 2 ? facingByName(w[1]) : std::nullopt;
        if (!f) {
            problem = std::string("'") + k.name + "' needs one facing: west, north, east or south";
            return std::nullopt;
        }
        // The facing counts from 1, so "fountain north" gives 164 + 2 = 166, and the base value
        // itself is not produced by a name.
        return uint8_t(k.value + *f);
    }
    problem = "unknown cell kind '" + w[0] + "'";
    return std::nullopt;
}

}  // namespace dungeon
