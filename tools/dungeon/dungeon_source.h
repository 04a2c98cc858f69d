// The readable form of a level: its 30 x 30 map as text with a legend, and tables of
// the monsters, items and events on it. Tables name cells by a map character
// (`mark('k')`) or by number (`cellNo(338)`); the compiler turns it all into records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dungeon_values.h"

namespace dungeon {

// A place on the level: the cell of a map character, or a cell number; or, for an
// item that an event hands out (a chest's find, a trade's reward, a transform's model),
// nowhere in the world until then.
struct Where {
    char mark = 0;  // 0: `cell` is the cell number
    int cell = -1;
    bool nowhere = false;
};
constexpr Where mark(char c) { return {c, -1}; }
constexpr Where cellNo(int cell) { return {0, cell}; }
constexpr Where nowhere() { return {0, -1, true}; }

// The code the riddle screen makes of a typed answer: each character's code times its
// place (1, 2, ...), cut to 8 bits, summed. The screen stores letters as capitals.
constexpr int riddleAnswerCode(const char* answer) {
    int code = 0;
    for (int i = 0; answer[i] != 0; ++i) code += (static_cast<unsigned char>(answer[i]) * (i + 1)) & 0xFF;
    return code;
}
static_assert(riddleAnswerCode("ABC") == 398);

// An event parameter: a plain number or a place, which stands for its cell number.
struct Param {
    constexpr Param(int v = 0) : value(v) {}
    constexpr Param(Where w) : place(w), isPlace(true) {}
    int value = 0;
    Where place;
    bool isPlace = false;
};

// One monster on every map cell of `at` (a character may stand for a whole pack).
struct MonsterSource {
    Where at;
    int hitPoints = 0;
    int missileType = 0;  // projectile type of its shots, 1..6
    int spriteSet = 0;    // 0 or 1: which half of the level's monster picture
    int ranged = 0;       // 1 = shoots from a distance
};

struct ItemSource {
    int number = 0;  // the item's record number, 1..255 for anything the party can carry
    Where at;
    int icon = 0;
    const char* name = "";  // must be one of ITEM_NAMES
    int itemClass = 0;
    int value = 0;
};

struct EventSource {
    Where at;  // the trigger cell
    EventKind kind = EVENT_NONE;
    std::array<Param, 7> p = {};  // p1 .. p7
};

struct LevelSource {
    int level = 0;
    // 30 lines of 30 characters (a first line break is ignored). The characters of
    // COMMON_LEGEND mean the same on every level; every other one needs a legend line.
    const char* map = "";
    // One line per character: "k fountain north", "s switch east", "a floor", "x 99";
    // "//" starts a remark.
    const char* legend = "";
    std::vector<MonsterSource> monsters;
    std::vector<ItemSource> items;
    std::vector<EventSource> events;
};

}  // namespace dungeon
