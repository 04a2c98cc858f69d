// The dungeon compiler on small level sources: legend words into cell values, tables into
// records, and every fault reported with its level and its row and column or table row.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dungeon_compiler.h"
#include "item_catalogue.h"

using namespace dungeon;

namespace {

// Each test writes a small level as text, compiles it and compares the result, or the fault text,
// with values worked out by hand. roomMap draws the map, a Source owns the map and legend strings,
// and its level() wraps them in a LevelSource to which a test may add monster, item and event
// tables. compileLevel or compileDungeon then returns records or throws DungeonSourceError. The
// strings must be final before level() is called and must live until compiling is done.
constexpr int LEVEL = 2;

// A walled 30 x 30 room; `put` sets single characters, (row, column).
std::string roomMap(std::initializer_list<std::tuple<int, int, char>> put = {}) {
    std::string rows[30];
    for (int r = 0; r < 30; ++r)
        rows[r] = (r == 0 || r == 29) ? std::string(30, '#') : "#" + std::string(28, '.') + "#";
    // Changes go in after the walls are drawn, so they can replace a wall too. Row and column must
    // both lie in 0..29, as nothing here checks them.
    for (auto [r, c, ch] : put)
        rows[r][size_t(c)] = ch;
    // The leading newline puts row r at offset 1 + r * 31, thirty characters and a newline to a
    // row. The fault cases that erase text rely on this.
    std::string map = "\n";
    for (const std::string& row : rows)
        map += row + "\n";
    return map;
}

// level() passes c_str() pointers, which stay good only while this object lives and its strings
// are unchanged.
struct Source {
    std::string map = roomMap();
    std::string legend;
    LevelSource level() const {
        LevelSource s;
        s.level = LEVEL;
        s.map = map.c_str();
        s.legend = legend.c_str();
        return s;
    }
};

// A valid item wherever it is put, so a fault case needs to spoil just one field.
ItemSource bread(Where at) {
    return {.number = 1,
            .at = at,
            .icon = icon::BREAD,
            .name = "BROT",
            .itemClass = item_class::FOOD,
            .value = 25};
}

TEST(DungeonCompilerTest, LegendWordsBecomeCellValues) {
    Source s;
    s.map = roomMap({{3, 4, 'k'}, {5, 6, 's'}, {7, 8, 'x'}, {9, 10, 'p'}, {11, 12, '+'}, {13, 14, 'v'}});
    // The legend leaves out '+' and 'v': they have a meaning without it, and the values 130 and
    // 202 below check that.
    s.legend = "k fountain north   // fills flasks\ns switch east\nx 99\np plate\n";
    const CompiledLevel c = compileLevel(s.level());
    // A cell number is row * 30 + column, so 'k' at row 3, column 4 is cell 94. Cell 0 is the
    // corner wall and cell 31, at row 1, column 1, is the first floor cell.
    const struct {
        int cell;
        int value;
    } CASES[] = {{3 * 30 + 4, 166},   {5 * 30 + 6, 153},   {7 * 30 + 8, 99}, {9 * 30 + 10, 111},
                 {11 * 30 + 12, 130}, {13 * 30 + 14, 202}, {0, 150},         {31, 0}};
    for (const auto& k : CASES)
        EXPECT_EQ(c.map[size_t(k.cell)], k.value) << "cell " << k.cell;
    EXPECT_EQ(c.marks.at('k'), std::vector<int>{3 * 30 + 4});
}

TEST(DungeonCompilerTest, TablesBecomeRecordsOnTheirCells) {
    Source s;
    s.map = roomMap({{2, 2, 'g'}, {2, 5, 'g'}, {4, 4, 'f'}, {6, 6, 'e'}, {6, 8, 'd'}});
    s.legend = "g floor\nf floor\ne plate\nd door\n";
    LevelSource l = s.level();
    l.monsters = {{.at = mark('g'), .hitPoints = 30, .missileType = 2, .spriteSet = 1, .ranged = 1}};
    l.items = {bread(mark('f'))};
    // Parameters mix plain numbers, a map character and a fixed cell number.
    l.events = {{.at = mark('e'), .kind = EVENT_DOORS, .p = {3, mark('d'), 0, cellNo(99)}}};
    const CompiledLevel c = compileLevel(l);
    ASSERT_EQ(c.monsters.size(), 2u);  // one per cell of the character
    // The second record is the 'g' further right, so the cells of a character are taken in map
    // order.
    EXPECT_EQ(c.monsters[1].cell, 2 * 30 + 5);
    EXPECT_EQ(c.monsters[1].level, LEVEL);
    EXPECT_EQ(c.monsters[1].hitPoints, 30);
    EXPECT_EQ(c.monsters[1].missileType, 2);
    // Both records come from one table row, yet their frames must differ.
    EXPECT_NE(c.monsters[0].frame, c.monsters[1].frame);
    ASSERT_EQ(c.items.size(), 1u);
    EXPECT_EQ(c.items[0].first, 1);
    EXPECT_EQ(c.items[0].second.cell, 4 * 30 + 4);
    EXPECT_EQ(c.items[0].second.nameIndex, itemNameIndex("BROT"));
    ASSERT_EQ(c.events.size(), 1u);
    EXPECT_EQ(c.events[0].cell, 6 * 30 + 6);
    EXPECT_EQ(c.events[0].kind, EVENT_DOORS);
    // 'd' at row 6, column 8 becomes 188, cellNo(99) becomes 99, and the parameters the table
    // leaves out become 0.
    const std::array<int16_t, 7> params = {3, 6 * 30 + 8, 0, 99, 0, 0, 0};
    EXPECT_EQ(c.events[0].parameters, params);
}

struct FaultCase {
    const char* name;
    // The Source comes in by reference so that its strings outlive the call that fills them.
    std::function<LevelSource(Source&)> make;
    // Matched as a part of the reported text, so a case may leave out the place.
    const char* message;
};

TEST(DungeonCompilerTest, FaultsNameTheirPlace) {
    const FaultCase CASES[] = {
        {"unknown character",
         [](Source& s) {
             s.map = roomMap({{3, 7, 'Q'}});
             return s.level();
         },
         "level 2, row 3, column 7: unknown character 'Q'"},
        {"a blank where a cell belongs",
         [](Source& s) {
             s.map = roomMap({{28, 1, ' '}});
             return s.level();
         },
         "level 2, row 28, column 1: unknown character byte 32"},
        {"short row",
         [](Source& s) {
             s.map = roomMap();
             // Offset 125 is the first character of row 4; its newline stays, so that row alone is
             // one short.
             s.map.erase(1 + 4 * 31, 1);
             return s.level();
         },
         "level 2, row 4: 29 columns, wants 30"},
        {"missing row",
         [](Source& s) {
             s.map = roomMap();
             // Takes out row 0 together with its newline, leaving 29 rows of full width.
             s.map.erase(1, 31);
             return s.level();
         },
         "level 2: the map has 29 rows, wants 30"},
        {"unknown cell kind",
         [](Source& s) {
             s.legend = "k fountian north";
             return s.level();
         },
         "level 2, legend line 1: unknown cell kind 'fountian'"},
        {"fixture without facing",
         [](Source& s) {
             s.legend = "\nk fountain";
             return s.level();
         },
         "level 2, legend line 2: 'fountain' needs one facing"},
        {"facing on a plain kind",
         [](Source& s) {
             s.legend = "k plate north";
             return s.level();
         },
         "'plate' takes no facing"},
        {"value past a byte",
         [](Source& s) {
             s.legend = "k 256";
             return s.level();
         },
         "level 2, legend line 1: a cell value is one number 0..255"},
        {"common character redefined",
         [](Source& s) {
             s.legend = "# floor";
             return s.level();
         },
         "'#' already means the same on every level"},
        {"monster on no cell",
         [](Source& s) {
             LevelSource l = s.level();
             l.monsters = {{.at = mark('g'), .hitPoints = 10}};
             return l;
         },
         "level 2, monster 0: no cell of the map shows 'g'"},
        {"ranged monster without a missile",
         [](Source& s) {
             LevelSource l = s.level();
             l.monsters = {{.at = cellNo(40), .hitPoints = 10, .missileType = 0, .ranged = 1}};
             return l;
         },
         "level 2, monster 0: missile type 0 outside 1..6"},
        {"item beyond the inventory's reach",
         [](Source& s) {
             LevelSource l = s.level();
             l.items = {bread(cellNo(40))};
             l.items[0].number = 256;
             return l;
         },
         "level 2, item 0: item number 256 outside 1..255"},
        {"item icon of the empty hand",
         [](Source& s) {
             LevelSource l = s.level();
             l.items = {bread(cellNo(40))};
             l.items[0].icon = 0;
             return l;
         },
         "level 2, item 0: icon 0 outside 1..95"},
        {"item name not in the table",
         [](Source& s) {
             LevelSource l = s.level();
             l.items = {bread(cellNo(40))};
             // Starts with the valid name BROT, so a match on the beginning alone would not report
             // it.
             l.items[0].name = "BROTZEIT";
             return l;
         },
         "level 2, item 0: the name \"BROTZEIT\" is not in the item names"},
        {"item on a character of two cells",
         [](Source& s) {
             // A monster row may stand on several cells, but an item has one place.
             s.map = roomMap({{2, 2, 'f'}, {3, 3, 'f'}});
             // Without this line 'f' itself would be the fault, as an unknown character.
             s.legend = "f floor";
             LevelSource l = s.level();
             l.items = {bread(mark('f'))};
             return l;
         },
         "level 2, item 0: 'f' stands on 2 cells, wants one"},
        {"event cell off the map",
         [](Source& s) {
             LevelSource l = s.level();
             l.events = {{.at = cellNo(900), .kind = EVENT_SOUND}};
             return l;
         },
         "level 2, event 0: cell 900 outside 0..899"},
        {"event parameter on no cell",
         [](Source& s) {
             LevelSource l = s.level();
             // Parameters are counted from 1 in the message, while table rows are counted from 0.
             l.events = {{.at = cellNo(40), .kind = EVENT_TOGGLE_CELL, .p = {mark('w'), 150, 0}}};
             return l;
         },
         "level 2, event 0, p1: no cell of the map shows 'w'"},
    };
    for (const FaultCase& k : CASES) {
        Source s;
        const LevelSource level = k.make(s);
        try {
            compileLevel(level);
            // Reached only when compiling did not throw; it does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << k.name << ": no fault reported";
        } catch (const DungeonSourceError& e) {
            EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos)
                << k.name << ": \"" << e.what() << "\"";
        }
    }
}

TEST(DungeonCompilerTest, TheDungeonWantsEveryLevelOnceAndEachItemNumberOnce) {
    // Sized at once, because growing the vector later could move the strings that the levels point
    // to.
    std::vector<Source> sources(16);
    std::vector<LevelSource> levels;
    for (int k = 0; k < 16; ++k) {
        levels.push_back(sources[size_t(k)].level());
        // level() gives every source the number 2, so each is renumbered to make 0..15.
        levels.back().level = k;
    }
    EXPECT_NO_THROW(compileDungeon(levels));
    levels[3].items = {bread(cellNo(40))};
    levels[9].items = {bread(cellNo(41))};
    EXPECT_THROW(
        {
            try {
                compileDungeon(levels);
            } catch (const DungeonSourceError& e) {
                EXPECT_STREQ(e.what(), "level 9: item number 1 is already used on level 3");
                // Thrown again so that EXPECT_THROW sees it after the text has been checked.
                throw;
            }
        },
        DungeonSourceError);
    // With the duplicate gone, the missing level 15 is the only fault left for the last check.
    levels[9].items.clear();
    levels.pop_back();
    EXPECT_THROW(compileDungeon(levels), DungeonSourceError);
}

}  // namespace
