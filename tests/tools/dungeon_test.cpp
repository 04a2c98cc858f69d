// The built dungeon checked as the game will meet it: the table files read back field
// by field and judged by the game's own rules for cells (restated here, not taken from
// the compiler), stairs and pits that land on floor, monsters and items where they can
// be, events that can fire, their messages, pictures and puzzle codes, and every level
// and the quest item reachable from the start, each lock only with its key.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <algorithm>
#include <cctype>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "data_set_files.h"
#include "font_glyphs.h"
#include "game_tables.h"
#include "item_classes.h"
#include "message_file_layout.h"
#include "party_file_layout.h"
#include "tool_test_support.h"

namespace {

constexpr int LEVELS = 16, CELLS = 900, WIDTH = 30;
constexpr int START_LEVEL = 5, START_CELL = 338, NORTH_STEP = -30;
constexpr int QUEST_ITEM = 215;
constexpr int STEPS[] = {-1, -30, 1, 30};

// What the game does with a cell value.
bool partyEnters(int v) { return v < 120 || v == 200; }
bool partyPassesDoorsOpen(int v) { return partyEnters(v) || (v >= 130 && v <= 139); }
bool monsterStands(int v) { return v < 99 || v == 102 || v == 111 || v == 134 || v == 139; }
bool isPit(int v) { return v == 105 || v == 110; }
// Values a fresh map may hold: everything the cell table names, but not a door caught moving.
bool definedValue(int v) { return v <= 248 && !(v >= 131 && v <= 133) && !(v >= 136 && v <= 138); }

struct Range {
    int low, high;
};
// Values on which the game runs the cell's event: stepped on, arrived at, clicked, stood before.
constexpr Range EVENT_TRIGGERS[] = {{7, 7},     {10, 10},   {12, 13},   {100, 100}, {111, 111}, {124, 124},
                                    {151, 158}, {161, 164}, {169, 176}, {181, 184}, {211, 230}, {241, 248}};
bool triggersEvent(int v) {
    for (const Range& r : EVENT_TRIGGERS)
        if (v >= r.low && v <= r.high) return true;
    return false;
}

// Which parameters of each event kind name a cell, and the cells they may name.
struct CellParameters {
    uint8_t kind;
    std::vector<int> parameters;  // 1 = p1
    Range cells;
    bool zeroMeansNone;
};
const CellParameters CELL_PARAMETERS[] = {
    {0, {1}, {0, 899}, false},       {1, {1, 2, 3, 4}, {0, 899}, false}, {2, {1, 2, 3, 5}, {0, 899}, false},
    {3, {1}, {31, 898}, false},      {4, {1}, {31, 898}, false},         {6, {1}, {0, 899}, false},
    {8, {1, 2, 3}, {0, 899}, false}, {9, {1}, {0, 899}, false},          {10, {1}, {0, 899}, false},
    {14, {2}, {0, 899}, false},      {17, {2, 3, 4}, {0, 899}, true},
};

struct Event {
    int level, cell, kind;
    std::array<int, 7> p;
};
struct Built {
    std::array<std::array<uint8_t, CELLS>, LEVELS> maps{};
    std::vector<data_set::ItemRecord> items;  // index = item number
    std::vector<std::string> names;
    std::vector<data_set::MonsterRecord> monsters;  // index = record number
    std::vector<Event> events;                      // the records of each level's file that belong to it
    std::vector<std::string> faults;                // files missing or of the wrong size
    std::string dir;
};

Built readBuilt(const std::string& dir) {
    Built b;
    b.dir = dir;
    const struct {
        const char* name;
        size_t size;
    } TABLES[] = {{data_file::ITEMS, ITEM_FILE_SIZE},
                  {data_file::MONSTERS, MONSTER_FILE_SIZE},
                  {data_file::DUNGEON, DUNGEON_FILE_SIZE}};
    for (const auto& t : TABLES)
        if (readFileBytes(dataPath(dir, t.name)).size() != t.size) b.faults.push_back(t.name);
    const Bytes items = readFileBytes(dataPath(dir, data_file::ITEMS));
    const Bytes monsters = readFileBytes(dataPath(dir, data_file::MONSTERS));
    const Bytes maps = readFileBytes(dataPath(dir, data_file::DUNGEON));
    if (!b.faults.empty()) return b;
    for (size_t k = 0; k < ITEM_RECORD_COUNT; ++k) {
        const size_t at = k * ITEM_RECORD_SIZE;
        b.items.push_back(
            {getI16At(items, at + item_offset::LEVEL), getI16At(items, at + item_offset::CELL),
             getI16At(items, at + item_offset::ICON), getI16At(items, at + item_offset::NAME_INDEX),
             getI16At(items, at + item_offset::ITEM_CLASS), getI16At(items, at + item_offset::VALUE)});
    }
    for (size_t k = 0; k < ITEM_NAME_COUNT; ++k) {
        const size_t at = ITEM_RECORDS_BYTES + k * ITEM_NAME_SIZE;
        b.names.emplace_back(items.begin() + long(at), items.begin() + long(at + ITEM_NAME_SIZE));
    }
    for (size_t k = 0; k < MONSTER_RECORD_COUNT; ++k) {
        const size_t at = k * MONSTER_RECORD_SIZE;
        data_set::MonsterRecord m;
        m.level = getI16At(monsters, at + monster_offset::LEVEL);
        m.cell = getI16At(monsters, at + monster_offset::CELL);
        m.hitPoints = getI16At(monsters, at + monster_offset::HIT_POINTS);
        m.missileType = getI16At(monsters, at + monster_offset::MISSILE_TYPE);
        m.spriteSet = getI16At(monsters, at + monster_offset::SPRITE_SET);
        m.ranged = getI16At(monsters, at + monster_offset::RANGED);
        m.frame = getI16At(monsters, at + monster_offset::FRAME);
        b.monsters.push_back(m);
    }
    for (int level = 0; level < LEVELS; ++level) {
        for (int c = 0; c < CELLS; ++c)
            b.maps[level][c] = maps[size_t(level * CELLS + c)];
        const std::string name = data_set::levelEventFileName(level);
        const Bytes f = readFileBytes(dataPath(dir, name));
        if (f.size() != EVENT_FILE_SIZE) {
            b.faults.push_back(name);
            continue;
        }
        for (size_t k = 0; k < EVENT_RECORD_COUNT; ++k) {
            const size_t at = k * EVENT_RECORD_SIZE;
            if (getI16At(f, at + event_offset::LEVEL) != level) continue;
            Event e{level, getI16At(f, at + event_offset::CELL), f[at + event_offset::KIND], {}};
            for (size_t p = 0; p < 7; ++p)
                e.p[p] = getI16At(f, at + event_offset::PARAMETERS + 2 * p);
            b.events.push_back(e);
        }
    }
    return b;
}

// Texts joined by appending: GCC 12's optimiser misreads `"literal" + s + ...` chains.
template <typename... Pieces>
std::string cat(const Pieces&... pieces) {
    std::string s;
    (s.append(pieces), ...);
    return s;
}
std::string num(int n) { return std::to_string(n); }

std::string place(int level, int cell) {
    return cat("level ", num(level), " cell ", num(cell), " (row ", num(cell / WIDTH), ", column ", num(cell % WIDTH),
               ")");
}

bool onMap(int level, int cell) { return level >= 0 && level < LEVELS && cell >= 0 && cell < CELLS; }

// Where the party stands after taking the stairs or a pit on `cell`, or -1: the level.
int levelAfter(const Built& b, int level, int cell) {
    const int v = b.maps[level][cell];
    if (v == 202 && level > 0) return level - 1;
    if (v == 201 && level < LEVELS - 1) return level + 1;
    if (isPit(v) && level > 0) return level - 1;
    return -1;
}

// Items an event hands out; they lie nowhere until then (level -1).
bool handedOut(const Built& b, int item) {
    for (const Event& e : b.events)
        if ((e.kind == 5 && e.p[0] == 1 && e.p[1] == item) || (e.kind == 19 && e.p[4] == 1 && e.p[5] == item) ||
            (e.kind == 12 && e.p[2] == item))
            return true;
    return false;
}

// The party's reach from the start: steps with every unlocked door open, stairs, pits
// and teleports; the items it can lay hands on (lying on a reached cell, found in a
// chest, given in a trade) and their icons, the icons an altar makes of them; and the
// cells that reachable events open: switches, riddles, puzzles, messages that clear the
// way, trades, locks whose key (item or icon) is at hand. `shut` names an event (by its
// index) that is taken never to fire: a lock kept shut, to see what lies before it.
struct Reach {
    std::array<std::array<bool, CELLS>, LEVELS> at{};
    std::set<int> items, icons;
};
constexpr int FIXED_CHANGE_GATE = 1, FIXED_CHANGE_EAST = 10, FIXED_CHANGE_NORTH = 11;
constexpr int GATE_CELL = 368, EAST_CELL = 356, NORTH_CELL = 102;

Reach reachFromStart(const Built& b, int shut = -1) {
    std::set<std::pair<int, int>> starts = {{START_LEVEL, START_CELL}}, opened;
    std::set<int> items, icons;
    auto open = [&](int level, int c, int value) {
        if (onMap(level, c) && (partyEnters(value) || (value >= 130 && value <= 139))) opened.insert({level, c});
    };
    for (;;) {
        Reach r;
        std::vector<std::pair<int, int>> todo;
        auto arrive = [&](int level, int cell) {
            // A pit drops the party at once, as often as it lands on one.
            while (isPit(b.maps[level][cell]) && level > 0)
                --level;
            if (!r.at[level][cell]) {
                r.at[level][cell] = true;
                todo.push_back({level, cell});
            }
        };
        for (const auto& [level, cell] : starts)
            arrive(level, cell);
        while (!todo.empty()) {
            const auto [level, cell] = todo.back();
            todo.pop_back();
            for (int step : STEPS) {
                const int next = cell + step;
                if (next < 0 || next >= CELLS) continue;
                const int v = b.maps[level][next];
                if (v == 201 || v == 202) {
                    if (levelAfter(b, level, next) >= 0) arrive(levelAfter(b, level, next), next);
                } else if (partyPassesDoorsOpen(v) || opened.count({level, next})) {
                    arrive(level, next);
                }
            }
        }
        const size_t before = starts.size() + opened.size() + items.size() + icons.size();
        for (size_t k = 1; k < b.items.size(); ++k) {
            const data_set::ItemRecord& i = b.items[k];
            if (onMap(i.level, i.cell) && r.at[i.level][i.cell] && (i.icon != 0 || i.nameIndex != 0)) {
                items.insert(int(k));
                icons.insert(i.icon);
            }
        }
        for (size_t k = 0; k < b.events.size(); ++k) {
            const Event& e = b.events[k];
            // Stepped on, or clicked or stood before from a neighbouring cell.
            bool fires = r.at[e.level][e.cell];
            for (int step : STEPS)
                fires =
                    fires || (e.cell + step >= 0 && e.cell + step < CELLS && r.at[e.level][e.cell + step]);
            if (!fires || int(k) == shut) continue;
            const auto& p = e.p;
            const int L = e.level;
            auto item = [&](int n) {
                if (n <= 0 || n >= int(b.items.size())) return;
                items.insert(n);
                icons.insert(b.items[size_t(n)].icon);
            };
            switch (e.kind) {
                case 0: open(L, p[0], p[1]); open(L, p[0], p[2]); break;
                case 1:
                    for (int a = 0; a < 4; ++a)
                        for (int c = 0; c < 4; ++c)
                            if (onMap(L, p[c])) open(L, p[a], b.maps[L][p[c]]);
                    break;
                case 2: open(L, p[4], p[5]); break;
                case 3: if (onMap(L, p[0])) starts.insert({L, p[0]}); break;
                case 5: if (p[0] == 1) item(p[1]); break;
                case 6: if (icons.count(p[1])) open(L, p[0], p[3]); break;
                case 7:
                    if ((p[0] == 4 || p[0] == 6) && p[4] > 0) {
                        if (b.maps[L][e.cell] >= 150) open(L, e.cell, 0);  // the fixture ahead
                        open(L, p[5], 0);
                    }
                    if (p[0] == 4 || p[0] == 6) {
                        if (p[3] == FIXED_CHANGE_GATE) open(L, GATE_CELL, 0);
                        if (p[3] == FIXED_CHANGE_EAST) starts.insert({L, EAST_CELL});
                        if (p[3] == FIXED_CHANGE_NORTH) starts.insert({L, NORTH_CELL});
                    }
                    break;
                case 8:
                    for (int c = 0; c < 3; ++c) {
                        open(L, p[c], p[3]);
                        open(L, p[c], p[4]);
                    }
                    break;
                case 9: if (items.count(p[1])) open(L, p[0], p[3]); break;
                case 10: open(L, p[0], p[2]); break;
                case 12:
                    if ((icons.count(p[0]) || icons.count(p[1])) && p[2] > 0 && p[2] < int(b.items.size()))
                        icons.insert(b.items[size_t(p[2])].icon);
                    break;
                case 14: open(L, p[1], 0); break;
                case 19:
                    if (!icons.count(p[0])) break;
                    if (p[4] == 1) {
                        items.insert(p[5]);
                        icons.insert(p[6]);
                    }
                    if (p[4] == 2) open(L, p[5], p[6]);
                    break;
                default: break;
            }
        }
        if (starts.size() + opened.size() + items.size() + icons.size() == before) {
            r.items = items;
            r.icons = icons;
            return r;
        }
    }
}

// CTest runs each test in a process of its own and at the same time as the others, so
// each builds the data set into a directory named for it.
class DungeonTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dir = freshTestDir(std::string("tools-dungeon-") +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        const std::string command = std::string(QOR_BINARY_DIR) + "/bin/qor_build_data " + dir;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        built_ = readBuilt(dir);
        ASSERT_TRUE(built_.faults.empty()) << "missing or of the wrong size: " << built_.faults[0];
    }
    const Built& b() const { return built_; }
    Built built_;
};

TEST_F(DungeonTest, EveryMapIsWalledAndHoldsOnlyDefinedValues) {
    for (int level = 0; level < LEVELS; ++level) {
        const auto& map = b().maps[level];
        EXPECT_GE(map[0], 150) << place(level, 0);
        for (int cell = 0; cell < CELLS; ++cell) {
            const int row = cell / WIDTH, column = cell % WIDTH;
            const bool border = row == 0 || column == 0 || row == WIDTH - 1 || column == WIDTH - 1;
            EXPECT_TRUE(definedValue(map[cell])) << place(level, cell) << " holds " << int(map[cell]);
            EXPECT_TRUE(!border || (map[cell] >= 150 && map[cell] != 200))
                << place(level, cell) << " is open";
        }
    }
}

TEST_F(DungeonTest, TheStartIsFloorFacingNorthIntoAWay) {
    EXPECT_EQ(b().maps[START_LEVEL][START_CELL], 0);
    EXPECT_TRUE(partyEnters(b().maps[START_LEVEL][START_CELL + NORTH_STEP]));
}

TEST_F(DungeonTest, StairsAndPitsLandOnFloorOfTheNeighbouringLevel) {
    for (int level = 0; level < LEVELS; ++level)
        for (int cell = 0; cell < CELLS; ++cell) {
            const int v = b().maps[level][cell];
            EXPECT_TRUE(v != 202 || level > 0) << "stairs down on the lowest level, " << place(level, cell);
            EXPECT_TRUE(v != 201 || level < LEVELS - 1)
                << "stairs up on the highest level, " << place(level, cell);
            const int to = levelAfter(b(), level, cell);
            if (to < 0) continue;
            // The party keeps its cell number: it must be able to stand there.
            EXPECT_TRUE(partyEnters(b().maps[to][cell]))
                << "from " << place(level, cell) << " onto " << int(b().maps[to][cell]) << " of level " << to;
        }
}

TEST_F(DungeonTest, ItemsLieWhereThePartyCanPickThemUp) {
    const FontGlyphs font = regularFontGlyphs();
    for (size_t k = 1; k < b().items.size(); ++k) {
        const data_set::ItemRecord& i = b().items[k];
        if (i.icon == 0 && i.nameIndex == 0) continue;  // no item
        const std::string what = "item " + std::to_string(k);
        EXPECT_LE(k, 255u) << what << ": the inventory cannot hold it";
        EXPECT_TRUE(i.icon >= 1 && i.icon <= 95) << what << ": icon " << i.icon;
        ASSERT_TRUE(i.nameIndex >= 0 && i.nameIndex < 100) << what << ": name " << i.nameIndex;
        EXPECT_FALSE(b().names[size_t(i.nameIndex)].c_str()[0] == 0) << what << " has no name";
        if (handedOut(b(), int(k))) {
            // Lying anywhere as well, it would be in two places once handed out.
            EXPECT_EQ(i.level, -1) << what << " is handed out by an event but lies on the map too";
            continue;
        }
        ASSERT_TRUE(onMap(i.level, i.cell)) << what << " lies nowhere";
        EXPECT_TRUE(partyEnters(b().maps[i.level][i.cell])) << what << " on " << place(i.level, i.cell);
    }
    for (size_t n = 0; n < b().names.size(); ++n) {
        const std::string& field = b().names[n];
        const std::string name = field.c_str();
        EXPECT_LE(name.size(), 20u) << "name " << n << " " << name;
        for (char c : name) {
            const uint8_t code = uint8_t(c);
            const bool drawn = c == ' ' || font[code] != Glyph{};
            const bool small = (c >= 'a' && c <= 'z') || code == 0x84 || code == 0x94 || code == 0x81;  // ä ö ü
            EXPECT_TRUE(drawn && !small)
                << "name " << n << " \"" << name << "\": '" << c << "'";
        }
    }
    // The game writes these names onto a filled flask and a drunk potion.
    EXPECT_STREQ(b().names[7].c_str(), "WASSERFLASCHE");
    EXPECT_STREQ(b().names[11].c_str(), "LEERE FLASCHE");
}

TEST_F(DungeonTest, MonstersStandWhereMonstersMayAndNotWhereThePartyArrives) {
    std::set<std::pair<int, int>> arrivals = {{START_LEVEL, START_CELL}}, taken;
    for (int level = 0; level < LEVELS; ++level)
        for (int cell = 0; cell < CELLS; ++cell)
            if (levelAfter(b(), level, cell) >= 0) arrivals.insert({levelAfter(b(), level, cell), cell});
    std::array<int, LEVELS> perLevel{};
    EXPECT_LE(b().monsters[0].hitPoints, 0) << "record 0 is never a monster";
    for (size_t k = 1; k < b().monsters.size(); ++k) {
        const data_set::MonsterRecord& m = b().monsters[k];
        if (m.hitPoints <= 0) continue;
        const std::string what = "monster " + std::to_string(k);
        ASSERT_TRUE(onMap(m.level, m.cell)) << what;
        ++perLevel[size_t(m.level)];
        EXPECT_TRUE(monsterStands(b().maps[m.level][m.cell])) << what << " in " << place(m.level, m.cell);
        EXPECT_TRUE(taken.insert({m.level, m.cell}).second) << what << " shares " << place(m.level, m.cell);
        EXPECT_FALSE(arrivals.count({m.level, m.cell})) << what << " waits where the party arrives";
        EXPECT_TRUE(m.spriteSet == 0 || m.spriteSet == 1) << what;
        EXPECT_TRUE(m.ranged == 0 || m.ranged == 1) << what;
        EXPECT_TRUE(!m.ranged || (m.missileType >= 1 && m.missileType <= 6))
            << what << ": shots without a picture";
        EXPECT_TRUE(m.frame >= 0 && m.frame <= 3) << what;
    }
    for (int level = 0; level < LEVELS; ++level)
        EXPECT_GT(perLevel[size_t(level)], 0) << "level " << level;
}

TEST_F(DungeonTest, EventsSitOnCellsThatFireThemAndNameCellsOnTheMap) {
    std::set<std::pair<int, int>> seen;
    for (const Event& e : b().events) {
        const std::string what = cat("event of ", place(e.level, e.cell), ", kind ", num(e.kind));
        ASSERT_TRUE(onMap(e.level, e.cell)) << what;
        EXPECT_LT(e.kind, 20) << what;
        EXPECT_TRUE(triggersEvent(b().maps[e.level][e.cell]))
            << what << ": value " << int(b().maps[e.level][e.cell]);
        EXPECT_TRUE(seen.insert({e.level, e.cell}).second) << what << ": a second record never runs";
        for (const CellParameters& c : CELL_PARAMETERS) {
            if (c.kind != e.kind) continue;
            for (int p : c.parameters) {
                const int v = e.p[size_t(p - 1)];
                if (c.zeroMeansNone && v == 0) continue;
                EXPECT_TRUE(v >= c.cells.low && v <= c.cells.high) << what << ": p" << p << " = " << v;
            }
        }
        if (e.kind == 3 && onMap(e.level, e.p[0])) {
            EXPECT_TRUE(partyEnters(b().maps[e.level][e.p[0]])) << what << ": teleport into a wall";
        }
    }
}

TEST_F(DungeonTest, EveryLevelAndTheQuestItemAreReachableFromTheStart) {
    const Reach r = reachFromStart(b());
    for (int level = 0; level < LEVELS; ++level) {
        bool any = false;
        for (int cell = 0; cell < CELLS; ++cell)
            any = any || r.at[level][cell];
        EXPECT_TRUE(any) << "level " << level << " cannot be reached";
    }
    const data_set::ItemRecord& quest = b().items[QUEST_ITEM];
    ASSERT_TRUE(onMap(quest.level, quest.cell)) << "the quest item lies nowhere";
    EXPECT_TRUE(r.at[quest.level][quest.cell]) << "the quest item on " << place(quest.level, quest.cell);
}

}  // namespace

namespace {

// A message file as the game's reader sees it: the count byte clamps the index, lines end
// at '*', '#' or after 74 characters, '|' continues the message into the next record.
struct ReadMessage {
    std::vector<std::string> lines;
    bool continues = false;
};
struct MessageFileRead {
    bool present = false;
    int highest = -1;  // the count byte: the highest index read without clamping
    std::vector<ReadMessage> records;
};
MessageFileRead readMessageFile(const std::string& path) {
    MessageFileRead f;
    const Bytes bytes = readFileBytes(path);
    if (bytes.size() < MESSAGE_HEADER_SIZE) return f;
    f.present = true;
    f.highest = bytes[0];
    const size_t length = size_t(bytes[1] | bytes[2] << 8);
    for (size_t at = MESSAGE_HEADER_SIZE; length > 0 && at + length <= bytes.size(); at += length) {
        ReadMessage m;
        std::string line;
        size_t k = at;
        for (; k < at + length && m.lines.size() < MESSAGE_MAX_LINES; ++k) {
            const uint8_t c = bytes[k];
            if (c == MESSAGE_CONTINUES) m.continues = true;
            if (c == MESSAGE_CONTINUES || c == MESSAGE_ANSWER) continue;
            if (c == MESSAGE_LINE_END || c == MESSAGE_END) {
                m.lines.push_back(line);
                line.clear();
                if (c == MESSAGE_END) break;
                continue;
            }
            line += char(c);
            if (line.size() == MESSAGE_LINE_WIDTH) {
                m.lines.push_back(line);
                line.clear();
            }
        }
        if (k == at + length && !line.empty()) m.lines.push_back(line);
        f.records.push_back(m);
    }
    return f;
}

// The screens' text widths: every character counts 6 pixels; the box and the scroll
// leave a margin inside their pictures.
struct Screen {
    const char* name;
    size_t columns, linesAPage;
    bool continues;
    size_t pagesAtMost;  // the riddle shows its text on one page under the answer line
};
constexpr Screen SCROLL{"scroll", 45, 9, false, 99}, BOX{"box", 50, 6, true, 99}, RIDDLE{"riddle", 30, 13, false, 1};

// What an event shows: its file, first record and screen.
struct Shown {
    int file, record;
    const Screen* screen;
};
std::vector<Shown> messagesOf(const Event& e) {
    if (e.kind == 7 && e.p[0] == 1) return {{e.p[1], e.p[2], &SCROLL}};
    if (e.kind == 7 && e.p[0] >= 2 && e.p[0] <= 7) return {{e.p[1], e.p[2], &BOX}};
    if (e.kind == 10) return {{e.p[4], e.p[5], &RIDDLE}};
    if (e.kind == 19) return {{e.p[2], e.p[3], &BOX}};
    return {};
}

bool fileThere(const std::string& dir, const std::string& name) { return !readFileBytes(dataPath(dir, name)).empty(); }

TEST_F(DungeonTest, EveryMessageAnEventShowsExistsAndFitsItsScreen) {
    std::map<int, MessageFileRead> files;
    int shown = 0;
    for (const Event& e : b().events)
        for (const Shown& s : messagesOf(e)) {
            const std::string what = cat("event of ", place(e.level, e.cell), ", kind ", num(e.kind));
            if (!files.count(s.file))
                files[s.file] = readMessageFile(dataPath(b().dir, cat("R", num(s.file), ".MES")));
            const MessageFileRead& f = files[s.file];
            ASSERT_TRUE(f.present) << what << ": R" << s.file << ".MES is missing";
            // A continued message goes on with the next record, as far as the marks lead.
            for (int m = s.record;; ++m) {
                ASSERT_TRUE(m <= f.highest && m < int(f.records.size()))
                    << what << ": R" << s.file << ".MES has no record " << m;
                const ReadMessage& r = f.records[size_t(m)];
                ++shown;
                const std::string record = cat(what, ", R", num(s.file), ".MES record ", num(m));
                EXPECT_FALSE(r.lines.empty() || (r.lines.size() == 1 && r.lines[0].empty())) << record << " is empty";
                EXPECT_LE((r.lines.size() + s.screen->linesAPage - 1) / s.screen->linesAPage, s.screen->pagesAtMost)
                    << record << ": too many lines for the " << s.screen->name;
                for (const std::string& line : r.lines)
                    EXPECT_LE(line.size(), s.screen->columns)
                        << record << ": \"" << line << "\" runs off the " << s.screen->name;
                EXPECT_TRUE(!r.continues || s.screen->continues) << record << ": the " << s.screen->name
                                                                 << " does not continue";
                if (!r.continues || !s.screen->continues) break;
            }
        }
    EXPECT_GT(shown, 0) << "no event shows a message";
}

// The player renames the party in the creator, so no message may call a member by the
// starting party's names.
TEST_F(DungeonTest, NoMessageNamesAMemberOfTheStartingParty) {
    const Bytes party = readFileBytes(dataPath(b().dir, PARTY_FILE_NAME));
    ASSERT_EQ(party.size(), PARTY_FILE_SIZE);
    std::vector<std::string> names;
    for (size_t k = 0; k < PARTY_SIZE; ++k) {
        std::string name;
        for (size_t i = 0; i < PARTY_NAME_SIZE && party[k * PARTY_MEMBER_SIZE + party_offset::NAME + i]; ++i)
            name += char(std::toupper(party[k * PARTY_MEMBER_SIZE + party_offset::NAME + i]));
        ASSERT_FALSE(name.empty()) << "member " << k;
        names.push_back(name);
    }
    for (int level = 0; level < 16; ++level) {
        const std::string file = std::string("R").append(std::to_string(level)).append(".MES");
        const MessageFileRead f = readMessageFile(dataPath(b().dir, file));
        for (size_t m = 0; m < f.records.size(); ++m)
            for (std::string line : f.records[m].lines) {
                for (char& c : line) c = char(std::toupper(uint8_t(c)));
                for (const std::string& name : names)
                    EXPECT_EQ(line.find(name), std::string::npos)
                        << "R" << level << ".MES record " << m << " names " << name << ": " << line;
            }
    }
}

// The pictures, scene pages and sounds that events load by number.
TEST_F(DungeonTest, EveryPictureAndSoundAnEventLoadsExists) {
    for (const Event& e : b().events) {
        const std::string what = cat("event of ", place(e.level, e.cell), ", kind ", num(e.kind));
        std::vector<std::string> names;
        if (e.kind == 7 && (e.p[0] == 5 || e.p[0] == 7)) names.push_back(cat("RC", num(e.p[3]), ".QXB"));
        if (e.kind == 7 && e.p[0] == 8)
            names.push_back(cat(e.p[1] == 0 ? "RE" : "RP", num(e.p[2]), e.p[1] == 0 ? ".QXB" : ".QXP"));
        if (e.kind == 19) names.push_back(cat("RC", num(e.p[1]), ".QXB"));
        if (e.kind == 11) names.push_back(cat("RSC", num(e.p[0]), ".PEM"));
        if (e.kind == 18) names.push_back(cat("R", num(e.p[1]), ".REV"));
        if (e.kind == 16 && e.p[0] == 20) names.push_back("RHELL.PAL");
        if (e.kind == 14) names.push_back(e.p[0] == 1 ? "REXT1.PIC" : "RK001.PIC");
        if (e.kind == 5) names.push_back("RBOX9.QXB");
        for (const std::string& name : names) EXPECT_TRUE(fileThere(b().dir, name)) << what << ": " << name;
        if (e.kind == 11) {
            EXPECT_TRUE(e.p[1] == 0 || e.p[1] == 1) << what << ": scene slot " << e.p[1];
        }
    }
}

// The riddle screen takes up to 8 characters: letters (stored as capitals), digits and the
// blank (stored as '_'). Every code an event wants must come out of some such answer.
TEST_F(DungeonTest, EveryRiddleCanBeAnsweredWithEightCharacters) {
    std::string typeable = "_";
    for (char c = 'A'; c <= 'Z'; ++c) typeable += c;
    for (char c = '0'; c <= '9'; ++c) typeable += c;
    std::set<int> codes = {0}, last = {0};  // the empty answer (Esc) gives 0
    for (int place = 1; place <= 8; ++place) {
        std::set<int> next;
        for (int code : last)
            for (char c : typeable) next.insert(code + ((uint8_t(c) * place) & 0xFF));
        codes.insert(next.begin(), next.end());
        last = next;
    }
    int riddles = 0;
    for (const Event& e : b().events) {
        if (e.kind != 10) continue;
        ++riddles;
        const std::string what = "riddle of " + place(e.level, e.cell);
        EXPECT_TRUE(codes.count(e.p[3])) << what << ": no answer gives the code " << e.p[3];
        EXPECT_NE(e.p[3], 0) << what << ": Esc would answer it";
        // A right answer must change the cell; a wrong one must not open it.
        EXPECT_NE(e.p[1], e.p[2]) << what;
        EXPECT_FALSE(partyEnters(e.p[1]) && !partyEnters(b().maps[e.level][e.p[0]])) << what << ": wrong opens too";
    }
    EXPECT_GT(riddles, 0);
}

// The lock compares the places of its three buttons with p3..p5 (as bytes 1..3); three
// presses give three different places, so only an order of 1, 2 and 3 can be matched. The
// wire board draws its targets anew and reads nothing.
TEST_F(DungeonTest, TheLocksAndWireBoardsCodesAreWellFormed) {
    int puzzles = 0;
    for (const Event& e : b().events) {
        if (e.kind != 14) continue;
        ++puzzles;
        const std::string what = "puzzle of " + place(e.level, e.cell);
        ASSERT_TRUE(e.p[0] == 1 || e.p[0] == 2) << what << ": puzzle " << e.p[0];
        EXPECT_NE(b().maps[e.level][e.p[1]], 0) << what << ": its cell is 0, so it is solved before it opens";
        if (e.p[0] == 1) {
            std::set<int> places(e.p.begin() + 2, e.p.begin() + 5);
            EXPECT_EQ(places, (std::set<int>{1, 2, 3})) << what << ": the order can never be pressed";
            EXPECT_EQ(e.p[5], 0) << what;
            EXPECT_EQ(e.p[6], 0) << what;
        } else {
            for (int k = 2; k < 7; ++k) EXPECT_EQ(e.p[size_t(k)], 0) << what << ": p" << k + 1 << " is not read";
        }
    }
    EXPECT_GT(puzzles, 0);
}

// Kept shut, a lock must leave its key within reach: the key lies before the lock.
TEST_F(DungeonTest, EveryKeyLiesBeforeItsLock) {
    int locks = 0;
    for (size_t k = 0; k < b().events.size(); ++k) {
        const Event& e = b().events[k];
        if (e.kind != 6 && e.kind != 9) continue;
        ++locks;
        const std::string what = cat("lock of ", place(e.level, e.cell), " on ", place(e.level, e.p[0]));
        EXPECT_GT(e.p[1], 0) << what << ": an empty hand would open it";
        const Reach shut = reachFromStart(b(), int(k));
        if (e.kind == 9)
            EXPECT_TRUE(shut.items.count(e.p[1])) << what << ": item " << e.p[1] << " lies behind it";
        else
            EXPECT_TRUE(shut.icons.count(e.p[1])) << what << ": no item with icon " << e.p[1] << " before it";
    }
    EXPECT_GT(locks, 0);
    // And every locked door has a lock that opens it.
    for (int level = 0; level < LEVELS; ++level)
        for (int c = 0; c < CELLS; ++c) {
            if (b().maps[level][c] != 140 && b().maps[level][c] != 141) continue;
            bool opened = false;
            for (const Event& e : b().events)
                opened = opened || (e.level == level && (e.kind == 6 || e.kind == 9) && e.p[0] == c);
            EXPECT_TRUE(opened) << "no lock opens the door on " << place(level, c);
        }
}

// The switch-and-lever puzzles that match cells: starting from the map, some order of
// the level's switches (kinds 0, 1 and 8 on the cells the match reads) makes it hold.
TEST_F(DungeonTest, EveryMatchPuzzleCanBeSolvedWithItsSwitches) {
    for (const Event& match : b().events) {
        if (match.kind != 2) continue;
        const std::string what = "match of " + place(match.level, match.cell);
        const std::array<int, 3> read = {match.p[0], match.p[1], match.p[2]};
        std::vector<const Event*> moves;
        std::set<int> cells(read.begin(), read.end());
        for (const Event& e : b().events)
            if (e.level == match.level && (e.kind == 0 || e.kind == 1 || e.kind == 8)) moves.push_back(&e);
        for (const Event* e : moves) {
            const int n = e->kind == 1 ? 4 : e->kind == 8 ? 3 : 1;
            for (int k = 0; k < n; ++k) cells.insert(e->p[size_t(k)]);
        }
        using State = std::map<int, int>;
        State start;
        for (int c : cells) start[c] = b().maps[match.level][c];
        std::set<State> seen = {start};
        std::vector<State> todo = {start};
        bool solved = false;
        while (!todo.empty() && !solved && seen.size() < 100000) {
            State s = todo.back();
            todo.pop_back();
            solved = s[read[0]] == match.p[3] && s[read[1]] == match.p[3] && s[read[2]] == match.p[3];
            for (const Event* e : moves) {
                State t = s;
                const auto& p = e->p;
                if (e->kind == 0) t[p[0]] = t[p[0]] == p[1] ? p[2] : p[1];
                if (e->kind == 1) {
                    t[p[1]] = s[p[0]];
                    t[p[2]] = s[p[1]];
                    t[p[3]] = s[p[2]];
                    t[p[0]] = s[p[3]];
                }
                if (e->kind == 8)
                    for (int k = 0; k < 3; ++k) t[p[size_t(k)]] = s[p[size_t(k)]] == p[3] ? p[4] : p[3];
                if (seen.insert(t).second) todo.push_back(t);
            }
        }
        EXPECT_TRUE(solved) << what << ": no order of the level's switches makes it hold";
        // Unsolved at the start, or the puzzle is no puzzle.
        EXPECT_FALSE(start[read[0]] == match.p[3] && start[read[1]] == match.p[3] && start[read[2]] == match.p[3])
            << what;
    }
}

// What a whole adventure wants of its maps: every kind of cell the game knows somewhere,
// each fixture family, both door kinds, every event kind and every message screen.
TEST_F(DungeonTest, TheDungeonUsesEveryKindOfCellEventAndMessageScreen) {
    std::set<int> values;
    for (const auto& map : b().maps) values.insert(map.begin(), map.end());
    const int listed[] = {0,   7,   8,   9,   10,  11,  12,  13,  14,  16,  18,  100, 102, 103, 104, 105,
                          109, 110, 111, 124, 125, 130, 134, 135, 139, 140, 141, 150, 200, 201, 202};
    for (int v : listed) EXPECT_TRUE(values.count(v)) << "no cell holds " << v;
    const struct {
        const char* name;
        Range values;
    } FIXTURES[] = {{"switch", {151, 158}},        {"wall object 160", {161, 164}}, {"fountain", {165, 168}},
                    {"low switch", {169, 176}},    {"wall object 180", {181, 184}}, {"wall object 210", {211, 214}},
                    {"lever", {215, 230}},         {"wall picture", {241, 248}}};
    for (const auto& f : FIXTURES) {
        const auto at = values.lower_bound(f.values.low);
        EXPECT_TRUE(at != values.end() && *at <= f.values.high) << "no " << f.name;
    }
    std::set<int> kinds, modes;
    for (const Event& e : b().events) {
        kinds.insert(e.kind);
        if (e.kind == 7) modes.insert(e.p[0]);
    }
    for (int kind = 0; kind < 20; ++kind) EXPECT_TRUE(kinds.count(kind)) << "no event of kind " << kind;
    for (int mode = 1; mode <= 8; ++mode) EXPECT_TRUE(modes.count(mode)) << "no message of mode " << mode;
}

// Monsters on every level from both halves of its picture, some that shoot, and harder
// below the gate than about it; items of every class an adventurer needs, a scroll for
// every spell, keys, all of them in the inventory's byte.
TEST_F(DungeonTest, MonstersAndItemsMakeAnAdventure) {
    std::array<std::set<int>, LEVELS> sets;
    std::array<int, LEVELS> count{}, hitPoints{}, ranged{};
    for (size_t k = 1; k < b().monsters.size(); ++k) {
        const data_set::MonsterRecord& m = b().monsters[k];
        if (m.hitPoints <= 0 || !onMap(m.level, m.cell)) continue;
        sets[m.level].insert(m.spriteSet);
        ++count[m.level];
        hitPoints[m.level] += m.hitPoints;
        ranged[m.level] += m.ranged != 0;
    }
    for (int level = 0; level < LEVELS; ++level) {
        EXPECT_EQ(sets[level].size(), 2u) << "level " << level << " shows one half of its monster picture";
        EXPECT_GT(ranged[level], 0) << "nothing shoots on level " << level;
    }
    const auto mean = [&](int from, int to) {
        int hp = 0, n = 0;
        for (int level = from; level <= to; ++level) hp += hitPoints[level], n += count[level];
        return n ? hp / n : 0;
    };
    EXPECT_GT(mean(0, 0), mean(1, 3)) << "the crown hall's guards are the deep's strongest";
    EXPECT_GT(mean(1, 3), mean(4, 6)) << "the deep halls are harder than those about the gate";

    std::set<int> classes, spells, keyIcons;
    for (size_t k = 1; k < b().items.size(); ++k) {
        const data_set::ItemRecord& i = b().items[k];
        if (i.icon == 0 && i.nameIndex == 0) continue;  // no item
        EXPECT_LE(k, 255u) << "item " << k << " does not fit the inventory's byte";
        classes.insert(i.itemClass);
        if (i.itemClass == ITEM_CLASS_SCROLL) spells.insert(i.value);
        if (i.icon >= 48 && i.icon <= 55) keyIcons.insert(i.icon);
    }
    for (int c : {ITEM_CLASS_WATER, ITEM_CLASS_FOOD, ITEM_CLASS_ANTIDOTE, ITEM_CLASS_MAGIC_POTION,
                  ITEM_CLASS_HEALING_POTION, ITEM_CLASS_CURE_DISEASE, ITEM_CLASS_WEAPON, ITEM_CLASS_WEAR_0,
                  ITEM_CLASS_WEAR_1, ITEM_CLASS_WEAR_4, ITEM_CLASS_WEAR_5, ITEM_CLASS_SHIELD})
        EXPECT_TRUE(classes.count(c)) << "no item of class " << c;
    for (int spell = 1; spell <= 15; ++spell) EXPECT_TRUE(spells.count(spell)) << "no scroll of spell " << spell;
    EXPECT_EQ(keyIcons.size(), 8u) << "every key picture opens something";
}

// The party file carries what a new game keeps from it: living members in three distinct
// free portrait slots, and a teleport target the party can stand on.
TEST_F(DungeonTest, ThePartyFileHoldsLivingMembersAndATeleportTargetOnFloor) {
    const Bytes party = readFileBytes(dataPath(b().dir, PARTY_FILE_NAME));
    ASSERT_EQ(party.size(), PARTY_FILE_SIZE);
    std::set<int> slots;
    for (size_t k = 0; k < PARTY_SIZE; ++k) {
        const size_t at = k * PARTY_MEMBER_SIZE;
        const std::string who = "member " + std::to_string(k);
        EXPECT_GT(getI16At(party, at + party_offset::HIT_POINTS), 0) << who;
        const int slot = party[at + party_offset::PORTRAIT_SLOT];
        EXPECT_NE(std::find(FREE_PORTRAIT_SLOTS.begin(), FREE_PORTRAIT_SLOTS.end(), slot), FREE_PORTRAIT_SLOTS.end())
            << who << ": slot " << slot;
        slots.insert(slot);
        const int level = party[at + party_offset::TELEPORT_LEVEL];
        const int cell = getI16At(party, at + party_offset::TELEPORT_CELL);
        ASSERT_TRUE(onMap(level, cell)) << who;
        EXPECT_TRUE(partyEnters(b().maps[level][cell])) << who << ": teleport target " << place(level, cell);
    }
    EXPECT_EQ(slots.size(), PARTY_SIZE) << "the portraits share a slot";
}

}  // namespace

namespace {

// The most a trap of the first level does to one member, by the game's rules: the trapped
// chest hits every member for 25..44, the falling strike one for 25..44, a trap's missile
// one by its type (1..6 as the missile spells, any other type 0..14).
constexpr int CHEST_TRAP_MOST = 44, FALLING_STRIKE_MOST = 44;
constexpr int MISSILE_MOST[] = {14, 29, 64, 99, 134, 179, 449};
int trapMost(const Event& e) {
    if (e.kind == 5 && e.p[0] == 2) return CHEST_TRAP_MOST;
    if (e.kind == 16 && e.p[0] == 1) return FALLING_STRIKE_MOST;
    if (e.kind == 4) return MISSILE_MOST[e.p[2] >= 1 && e.p[2] <= 6 ? e.p[2] : 0];
    return 0;
}

// A monster's strike is 10..24, doubled below level 4: the road's deep halls.
constexpr int DEEP_STRIKE_MOST = 2 * 24;

int weakestStartingMember(const Bytes& party) {
    int weakest = 0x7FFF;
    for (size_t k = 0; k < PARTY_SIZE; ++k)
        weakest = std::min(weakest, int(getI16At(party, k * PARTY_MEMBER_SIZE + party_offset::MAX_HIT_POINTS)));
    return weakest;
}

// The first level's traps are warned of, but a party as it starts must live through any
// one of them at full health.
TEST_F(DungeonTest, TheFirstLevelsTrapsLeaveAFullHealthStartingPartyAlive) {
    const Bytes party = readFileBytes(dataPath(b().dir, PARTY_FILE_NAME));
    ASSERT_EQ(party.size(), PARTY_FILE_SIZE);
    const int weakest = weakestStartingMember(party);
    int traps = 0;
    for (const Event& e : b().events) {
        if (e.level != START_LEVEL || trapMost(e) == 0) continue;
        ++traps;
        EXPECT_LT(trapMost(e), weakest) << "the trap of " << place(e.level, e.cell) << ", kind " << e.kind
                                        << ", kills a member of " << weakest << " hit points";
    }
    EXPECT_GT(traps, 0);
}

// However slowly the party grows, a rested member of it lives through one blow of the
// deep halls.
TEST_F(DungeonTest, TheStartingPartyOutlivesOneStrikeOfTheDeepHalls) {
    const Bytes party = readFileBytes(dataPath(b().dir, PARTY_FILE_NAME));
    ASSERT_EQ(party.size(), PARTY_FILE_SIZE);
    EXPECT_GT(weakestStartingMember(party), DEEP_STRIKE_MOST);
}

}  // namespace

namespace {

// The crown hall's road as its level describes it, corner by corner: in through the bone
// gate, west along the hall's south side, north up to the crown's door and on to the crown.
constexpr int CROWN_LEVEL = 0;
constexpr int CROWN_ROAD_CORNERS[] = {532, 442, 433, 193, 73};
constexpr int CROWN_DOOR_CELL = 163;

struct RoadStep {
    int cell, facing;  // facing as a step: -1, -30, 1 or 30
};
std::vector<RoadStep> crownRoad() {
    std::vector<RoadStep> road;
    for (size_t k = 0; k + 1 < std::size(CROWN_ROAD_CORNERS); ++k) {
        const int from = CROWN_ROAD_CORNERS[k], to = CROWN_ROAD_CORNERS[k + 1];
        const int step = from / WIDTH == to / WIDTH ? (to > from ? 1 : -1) : (to > from ? WIDTH : -WIDTH);
        for (int c = from; c != to; c += step) road.push_back({c, step});
    }
    road.push_back({CROWN_ROAD_CORNERS[std::size(CROWN_ROAD_CORNERS) - 1], -WIDTH});
    return road;
}

// The cells around a party on `cell` facing `facing` where a monster moves: four ahead to
// three behind and two to either side, and five ahead; not the party's own cell nor the
// two corners four ahead and three aside, from which no move leads.
bool inView(int cell, int facing, int monster) {
    const int right = facing == -WIDTH ? 1 : facing == WIDTH ? -1 : facing == 1 ? WIDTH : -WIDTH;
    for (int ahead = -3; ahead <= 5; ++ahead)
        for (int side = -2; side <= 2; ++side) {
            if ((ahead == 5 && side != 0) || (ahead == 0 && side == 0)) continue;
            const int c = cell + ahead * facing + side * right;
            if (c == monster && std::abs(c % WIDTH - (cell % WIDTH)) <= 5) return true;
        }
    return false;
}

// Morgrath's guard: every monster in the hall behind the bone gate wakes as the party
// goes its way to the crown, and has a way to it.
TEST_F(DungeonTest, TheCrownHallsGuardMeetsThePartyOnItsWayToTheCrown) {
    const auto& map = b().maps[CROWN_LEVEL];
    const std::vector<RoadStep> road = crownRoad();
    for (const RoadStep& s : road)
        ASSERT_TRUE(partyPassesDoorsOpen(map[s.cell]) || map[s.cell] == 140 || map[s.cell] == 141)
            << "the road crosses " << place(CROWN_LEVEL, s.cell);
    // The hall: what the party reaches from the gate without going back through it.
    std::set<int> hall;
    std::vector<int> todo = {CROWN_ROAD_CORNERS[1]};
    while (!todo.empty()) {
        const int c = todo.back();
        todo.pop_back();
        if (!hall.insert(c).second) continue;
        for (int step : STEPS) {
            const int n = c + step;
            if (n >= 0 && n < CELLS && n != CROWN_ROAD_CORNERS[0] && partyPassesDoorsOpen(map[n])) todo.push_back(n);
        }
    }
    int guards = 0;
    for (size_t k = 1; k < b().monsters.size(); ++k) {
        const data_set::MonsterRecord& m = b().monsters[k];
        if (m.level != CROWN_LEVEL || m.hitPoints <= 0 || !hall.count(m.cell)) continue;
        ++guards;
        const std::string what = cat("monster ", num(int(k)), " on ", place(m.level, m.cell));
        bool wakes = false;
        for (const RoadStep& s : road) {
            if (s.cell == CROWN_DOOR_CELL) break;
            wakes = wakes || inView(s.cell, s.facing, m.cell);
        }
        EXPECT_TRUE(wakes) << what << " sleeps while the party passes";
        // A way on floor monsters cross to a cell of the road.
        std::set<int> seen;
        std::vector<int> from = {m.cell};
        bool reaches = false;
        while (!from.empty() && !reaches) {
            const int c = from.back();
            from.pop_back();
            if (!seen.insert(c).second) continue;
            for (const RoadStep& s : road) reaches = reaches || s.cell == c;
            for (int step : STEPS)
                if (c + step >= 0 && c + step < CELLS && monsterStands(map[c + step])) from.push_back(c + step);
        }
        EXPECT_TRUE(reaches) << what << " has no way to the road";
    }
    EXPECT_GT(guards, 0) << "Morgrath has no guard";
}

}  // namespace
