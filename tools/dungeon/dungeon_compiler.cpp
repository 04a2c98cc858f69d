// The dungeon compiler: map text and legend into cell values, table rows into records,
// every place resolved to its cell and every value checked against what the game takes.
#include "dungeon_compiler.h"

#include <cstdio>
#include <iterator>
#include <set>
#include <sstream>

#include "cell_legend.h"
#include "dungeon_messages.h"
#include "item_catalogue.h"

namespace dungeon {

namespace {

constexpr int KNOWN_ITEM_CLASSES[] = {
    item_class::NONE,         item_class::WATER,          item_class::FOOD,         item_class::ANTIDOTE,
    item_class::MAGIC_POTION, item_class::HEALING_POTION, item_class::CURE_DISEASE, item_class::WEAPON,
    item_class::WEAR_0,       item_class::WEAR_1,         item_class::WEAR_4,       item_class::WEAR_5,
    item_class::SHIELD,       item_class::SCROLL,
};

// Throws, so callers may go on without an else branch: the code after a failed check can rely on
// what was checked. The first fault ends the compilation.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw DungeonSourceError(where + ": " + what);
}

std::string levelText(int level) { return "level " + std::to_string(level); }

// Blanks, control characters and bytes from 127 up would be unreadable in a message, so they
// appear as numbers: a tab gives "byte 9". The cast to uint8_t keeps a negative char from printing
// as a negative number.
std::string charText(char c) {
    if (c > ' ' && c < 127) return std::string("'") + c + "'";
    return "byte " + std::to_string(uint8_t(c));
}

// Both bounds are allowed values. The value comes in as an int so that callers can test it before
// they narrow it to a record's 16-bit field.
void checkRange(const std::string& where, const char* field, int value, int low, int high) {
    if (value < low || value > high)
        fail(where, std::string(field) + " " + std::to_string(value) + " outside " + std::to_string(low) +
                        ".." + std::to_string(high));
}

// Legend lines into a table from character to value.
std::map<char, uint8_t> readLegend(const LevelSource& s) {
    std::map<char, uint8_t> legend;
    std::istringstream in(s.legend);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // Without a remark, find returns npos and substr keeps the whole line. Cutting first also
        // lets a line that holds nothing but a remark pass as blank.
        line = line.substr(0, line.find("//"));  // the rest of a line is a remark
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        const std::string where = levelText(s.level) + ", legend line " + std::to_string(lineNo);
        const size_t at = line.find_first_not_of(" \t");
        const char c = line[at];
        // readMap looks at the common characters first, so a level's own meaning for one of them
        // would be ignored without a word.
        if (commonMapValue(c)) fail(where, charText(c) + " already means the same on every level");
        if (legend.count(c)) fail(where, charText(c) + " is given twice");
        std::string problem;
        // The first character that is not a blank is the map character, and all after it goes to
        // legendValue. "F fountain north" thus gives 'F' the value 166.
        const std::optional<uint8_t> v = legendValue(line.substr(at + 1), problem);
        if (!v) fail(where, problem);
        legend[c] = *v;
    }
    return legend;
}

// Turns a place into cell numbers. Mark 0 means that the place is given by number; any other mark
// stands for all cells that show it, in map order. Marks hold the level's own legend characters
// and not the common ones, so a '+' on the map cannot serve as a place. A legend character that
// the map does not use fails here too.
std::vector<int> cellsOf(const CompiledLevel& level, const Where& w, const std::string& where) {
    if (w.mark == 0) {
        checkRange(where, "cell", w.cell, 0, int(MAP_CELLS) - 1);
        return {w.cell};
    }
    const auto found = level.marks.find(w.mark);
    if (found == level.marks.end()) fail(where, "no cell of the map shows " + charText(w.mark));
    return found->second;
}

// For records that hold a single cell. A place given by number yields exactly one cell, so the
// failure below concerns marks and can name the character.
int oneCellOf(const CompiledLevel& level, const Where& w, const std::string& where) {
    const std::vector<int> cells = cellsOf(level, w, where);
    if (cells.size() != 1)
        fail(where, charText(w.mark) + " stands on " + std::to_string(cells.size()) + " cells, wants one");
    return cells[0];
}

// Fills the map and the marks, which the monster, item and event readers need to resolve their
// places.
void readMap(const LevelSource& s, CompiledLevel& out) {
    const std::map<char, uint8_t> legend = readLegend(s);
    std::string text = s.map;
    // A source text may start on the line after its opening quote; that one newline would
    // otherwise count as an empty row. A newline at the end needs no such care, as getline makes
    // no extra row of it.
    if (!text.empty() && text[0] == '\n') text.erase(0, 1);
    std::istringstream in(text);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    if (rows.size() != MAP_WIDTH)
        fail(levelText(s.level), "the map has " + std::to_string(rows.size()) + " rows, wants 30");
    for (size_t row = 0; row < MAP_WIDTH; ++row) {
        const std::string rowText = levelText(s.level) + ", row " + std::to_string(row);
        if (rows[row].size() != MAP_WIDTH)
            fail(rowText, std::to_string(rows[row].size()) + " columns, wants 30");
        for (size_t column = 0; column < MAP_WIDTH; ++column) {
            const char c = rows[row][column];
            // Cells count row by row from 0: with 30 columns, row 2, column 5 is cell 2 * 30 + 5 =
            // 65.
            const int cell = int(row * MAP_WIDTH + column);
            if (const std::optional<uint8_t> v = commonMapValue(c)) {
                out.map[cell] = *v;
                continue;
            }
            const auto found = legend.find(c);
            if (found == legend.end())
                fail(rowText + ", column " + std::to_string(column), "unknown character " + charText(c));
            out.map[cell] = found->second;
            // Cells are added in rising order, and the monster records made from a mark follow
            // that order.
            out.marks[c].push_back(cell);
        }
    }
}

// One source row makes one record for each cell its mark stands on, so a mark on four cells places
// four equal monsters that differ in cell and frame.
void readMonsters(const LevelSource& s, CompiledLevel& out) {
    for (size_t k = 0; k < s.monsters.size(); ++k) {
        const MonsterSource& m = s.monsters[k];
        const std::string where = levelText(s.level) + ", monster " + std::to_string(k);
        checkRange(where, "hit points", m.hitPoints, 1, INT16_MAX);
        // The lower bound depends on the monster: one that shoots must have a missile type of at
        // least 1, while 0 is accepted for one that does not.
        checkRange(where, "missile type", m.missileType, m.ranged ? 1 : 0, MAX_MISSILE_TYPE);
        checkRange(where, "sprite set", m.spriteSet, 0, 1);
        checkRange(where, "ranged", m.ranged, 0, 1);
        for (int cell : cellsOf(out, m.at, where)) {
            data_set::MonsterRecord r;
            r.level = int16_t(s.level);
            r.cell = int16_t(cell);
            r.hitPoints = int16_t(m.hitPoints);
            r.missileType = int16_t(m.missileType);
            r.spriteSet = int16_t(m.spriteSet);
            r.ranged = int16_t(m.ranged);
            // The count is taken before the record is added, so a level's monsters get frames 0,
            // 1, 2, 0 and so on, across the source rows.
            r.frame = int16_t(out.monsters.size() % 3);  // a pack does not move in step
            out.monsters.push_back(r);
        }
    }
}

void readItems(const LevelSource& s, CompiledLevel& out) {
    for (size_t k = 0; k < s.items.size(); ++k) {
        const ItemSource& i = s.items[k];
        const std::string where = levelText(s.level) + ", item " + std::to_string(k);
        checkRange(where, "item number", i.number, 1, PORTABLE_ITEM_LIMIT);
        // Icon 0 is what the game shows for an empty hand.
        checkRange(where, "icon", i.icon, 1, ICON_COUNT - 1);
        // The record stores an index into the item names, not the text, so a name missing from
        // that list cannot be written.
        const int name = itemNameIndex(i.name);
        if (name < 0) fail(where, std::string("the name \"") + i.name + "\" is not in the item names");
        bool knownClass = false;
        for (int c : KNOWN_ITEM_CLASSES)
            knownClass = knownClass || c == i.itemClass;
        if (!knownClass) fail(where, "unknown item class " + std::to_string(i.itemClass));
        checkRange(where, "value", i.value, INT16_MIN, INT16_MAX);
        data_set::ItemRecord r;
        // An item that lies nowhere gets a level value of its own and cell 0. Its place is not
        // resolved, so it needs no mark on the map.
        r.level = i.at.nowhere ? NOWHERE_LEVEL : int16_t(s.level);
        r.cell = i.at.nowhere ? int16_t(0) : int16_t(oneCellOf(out, i.at, where));
        r.icon = int16_t(i.icon);
        r.nameIndex = int16_t(name);
        r.itemClass = int16_t(i.itemClass);
        r.value = int16_t(i.value);
        // The number travels beside the record because it is the item's index in the dungeon's
        // table, where compileDungeon puts it. Events name items by the same number.
        out.items.emplace_back(i.number, r);
    }
}

// What each kind's parameters must hold, so that a record the game would ignore or
// misread is refused here with its place.
void checkEventParameters(const std::string& where, const data_set::EventRecord& r) {
    // The array counts from 0 but the names and the helpers below count from 1: p[0] is p1, and
    // range(3, ...) tests p[2]. By now places have become cell numbers, so the tests see plain
    // values.
    const int16_t* p = r.parameters.data();
    // The names are put together with snprintf: GCC 12 misreads a string built by "+"
    // here and stops a Release build with -Werror.
    auto range = [&](int k, const char* what, int low, int high) {
        char name[48];
        std::snprintf(name, sizeof name, "p%d (%s)", k, what);
        checkRange(where, name, p[k - 1], low, high);
    };
    auto cellParam = [&](int k, int low = 0, int high = int(MAP_CELLS) - 1) { range(k, "a cell", low, high); };
    switch (r.kind) {
        case EVENT_TOGGLE_CELL: cellParam(1); range(2, "value", 0, 255); range(3, "value", 0, 255); break;
        case EVENT_ROTATE_CELLS: for (int k = 1; k <= 4; ++k) cellParam(k); break;
        case EVENT_MATCH_CELLS:
            for (int k : {1, 2, 3, 5}) cellParam(k);
            for (int k : {4, 6, 7}) range(k, "value", 0, 255);
            break;
        case EVENT_TELEPORT:
            cellParam(1, 31, 898);
            range(2, "facing", 0, 4);
            range(3, "quiet", 0, 1);
            break;
        case EVENT_MISSILE_TRAP:
            cellParam(1, 31, 898);
            range(2, "direction", 1, 4);
            range(3, "projectile type", 1, MAX_MISSILE_TYPE);
            range(5, "range", 1, 29);
            break;
        case EVENT_TAKE_OR_LEAVE:
            range(1, "box kind", 1, 2);
            // Item 0 is accepted for box kind 2 and refused for kind 1.
            range(2, "item", p[0] == 1 ? 1 : 0, PORTABLE_ITEM_LIMIT);
            break;
        case EVENT_ICON_LOCK:
            cellParam(1);
            range(2, "icon", 1, ICON_COUNT - 1);  // 0 would open for an empty hand
            range(3, "keep", 0, 1);
            range(4, "open value", 0, 255);
            break;
        case EVENT_ITEM_LOCK:
            cellParam(1);
            range(2, "item", 1, PORTABLE_ITEM_LIMIT);
            range(3, "keep", 0, 1);
            range(4, "open value", 0, 255);
            break;
        case EVENT_MESSAGE:
            range(1, "screen mode", 1, 8);
            // In mode 8 the parameters have other meanings, so this case leaves before p2 and p3
            // are tested as a message file and a message.
            if (p[0] == 8) {
                range(2, "picture or animation", 0, 1);
                range(3, "picture number", 1, 255);
                break;
            }
            range(2, "message file", 0, 255);
            range(3, "message", 0, 255);
            if (p[0] == 3) range(4, "clear the party's cell", 0, 1);
            // In these modes p6 is tested as a cell just when p5 is above 0; otherwise its value
            // is not looked at.
            if ((p[0] == 4 || p[0] == 6) && p[4] > 0) cellParam(6);
            if (p[0] == 5 || p[0] == 7) {
                range(4, "portrait", 1, 255);
                range(5, "clear", 0, 1);
                range(6, "skip colour 0", 0, 1);
            }
            break;
        case EVENT_TOGGLE_THREE:
            for (int k = 1; k <= 3; ++k) cellParam(k);
            range(4, "value", 0, 255);
            range(5, "value", 0, 255);
            break;
        case EVENT_RIDDLE:
            cellParam(1);
            range(2, "value", 0, 255);
            range(3, "value", 0, 255);
            range(4, "answer code", 1, 8 * 255);
            range(5, "message file", 0, 255);
            range(6, "message", 0, 255);
            break;
        case EVENT_SCENE_PICTURE: range(1, "scene picture", 1, 255); range(2, "scene slot", 0, 1); break;
        case EVENT_TRANSFORM_ITEM:
            range(1, "icon", 1, ICON_COUNT - 1);
            range(2, "icon", 1, ICON_COUNT - 1);
            range(3, "model item", 1, int(ITEM_RECORD_COUNT) - 1);
            range(4, "wall ahead", 0, 1);
            break;
        case EVENT_PUZZLE: {
            range(1, "puzzle", 1, 2);
            cellParam(2);
            // The lock wants the place (1..3) of each of its three buttons; the wires
            // draw their targets anew and read no code.
            const bool lock = p[0] == 1;
            // The set drops repeats, so its size counts the different places. Places 2, 2, 3 each
            // pass the range test but leave two entries and are refused; 3, 1, 2 leaves three and
            // passes.
            std::set<int> places;
            for (int k = 3; k <= 7; ++k) {
                if (lock && k <= 5) {
                    range(k, "button place", 1, 3);
                    places.insert(p[k - 1]);
                } else {
                    // Codes that the puzzle does not read must stay 0: p6 and p7 for the lock, p3
                    // to p7 for the wires. A value put there by mistake is reported instead of
                    // being lost.
                    range(k, "unread code", 0, 0);
                }
            }
            if (lock && places.size() != 3) fail(where, "the lock's places are not 1, 2 and 3 in some order");
            break;
        }
        case EVENT_PUSH: range(1, "direction", 0, 4); break;
        case EVENT_SPECIAL_EFFECT: range(1, "effect", 0, 255); range(2, "clear", 0, 1); break;
        case EVENT_DOORS:
            range(1, "door mode", 1, 3);
            // A 0 marks an unused door slot and skips the test. Cell 0 therefore cannot be named
            // as a door here.
            for (int k = 2; k <= 4; ++k)
                if (p[k - 1] != 0) cellParam(k, 1);
            break;
        case EVENT_SOUND: range(2, "sound", 0, 255); range(3, "play", 0, 1); range(4, "clear", 0, 1); break;
        case EVENT_TRADE:
            range(1, "wanted icon", 1, ICON_COUNT - 1);
            range(2, "portrait", 1, 255);
            range(3, "message file", 0, 255);
            range(4, "message", 0, 255);
            // The reward kind decides what p6 and p7 mean: an item and its icon for 1, a cell and
            // its new value for 2. For 0 they are not tested.
            range(5, "reward kind", 0, 2);
            if (p[4] == 1) {
                range(6, "reward item", 1, PORTABLE_ITEM_LIMIT);
                range(7, "reward icon", 1, ICON_COUNT - 1);
            }
            if (p[4] == 2) {
                cellParam(6);
                range(7, "value", 0, 255);
            }
            break;
        // Kinds without a case pass with whatever parameters they have; readEvents has already
        // tested the kind number and the 16-bit range. A new kind needs a case here to have its
        // parameters tested.
        default: break;
    }
}

void readEvents(const LevelSource& s, CompiledLevel& out) {
    for (size_t k = 0; k < s.events.size(); ++k) {
        const EventSource& e = s.events[k];
        const std::string where = levelText(s.level) + ", event " + std::to_string(k);
        checkRange(where, "kind", e.kind, 0, EVENT_KIND_COUNT - 1);
        data_set::EventRecord r;
        r.level = int16_t(s.level);
        r.cell = int16_t(oneCellOf(out, e.at, where));
        r.kind = e.kind;
        for (size_t p = 0; p < e.p.size(); ++p) {
            const std::string paramWhere = where + ", p" + std::to_string(p + 1);
            // A parameter written as a place becomes its cell number, so a mark used here must
            // stand on exactly one cell.
            const int v = e.p[p].isPlace ? oneCellOf(out, e.p[p].place, paramWhere) : e.p[p].value;
            // The test must come before the cast: 65536 would turn into 0 and could then pass the
            // kind's own tests.
            checkRange(paramWhere, "value", v, INT16_MIN, INT16_MAX);
            r.parameters[p] = int16_t(v);
        }
        checkEventParameters(where, r);
        out.events.push_back(r);
    }
    if (out.events.size() > EVENT_RECORD_COUNT) fail(levelText(s.level), "more than 200 events");
}

}  // namespace

// The level number is tested first because compileDungeon uses it as an index. The map must be
// read before the rest, which look up their marks in it. A fault throws, so no half-filled level
// is returned.
CompiledLevel compileLevel(const LevelSource& source) {
    CompiledLevel out;
    checkRange("a level source", "level", source.level, 0, int(LEVEL_COUNT) - 1);
    out.level = source.level;
    readMap(source, out);
    readMonsters(source, out);
    readItems(source, out);
    readEvents(source, out);
    return out;
}

CompiledDungeon compileDungeon(const std::vector<LevelSource>& levels) {
    CompiledDungeon d;
    // Maps and events are indexed by level and items by item number, so the tables get their full
    // size up front. Item numbers that no level uses keep a default record.
    d.maps.resize(LEVEL_COUNT);
    d.items.resize(ITEM_RECORD_COUNT);
    d.events.resize(LEVEL_COUNT);
    // Record 0 is a default one that no level fills, so the first placed monster gets index 1.
    d.monsters.resize(1);
    for (const char* name : ITEM_NAMES) d.itemNames.push_back(toGameText(name));
    std::set<int> seenLevels;
    std::map<int, int> itemLevel;  // item number -> level that placed it
    for (const LevelSource& s : levels) {
        const CompiledLevel c = compileLevel(s);
        if (!seenLevels.insert(c.level).second) fail(levelText(c.level), "given twice");
        d.maps[c.level] = c.map;
        d.monsters.insert(d.monsters.end(), c.monsters.begin(), c.monsters.end());
        for (const auto& [number, record] : c.items) {
            // Item numbers are shared by the whole dungeon. The test also catches a number used
            // twice on the same level, where the second record would replace the first.
            if (itemLevel.count(number))
                fail(levelText(c.level), "item number " + std::to_string(number) + " is already used on " +
                                             levelText(itemLevel[number]));
            itemLevel[number] = c.level;
            d.items[number] = record;
        }
        d.events[c.level] = c.events;
    }
    // Levels may come in any order, but a gap would leave a default map and an empty event list,
    // so it is refused.
    for (int level = 0; level < int(LEVEL_COUNT); ++level)
        if (!seenLevels.count(level)) fail(levelText(level), "has no source");
    // The size includes the default record 0, which is why a table of 500 records has room for 499
    // monsters.
    if (d.monsters.size() > MONSTER_RECORD_COUNT) fail("the dungeon", "more than 499 monsters");
    return d;
}

}  // namespace dungeon
