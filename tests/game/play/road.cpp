// The road's steps as script lines, and its model of the maps: which cells a walk may
// cross, found breadth-first (event cells and traps only when no other way is left).
#include "road.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>

#include "cell_values.h"

namespace play {

namespace {

// A map is 30 rows of 30 cells, 30 * 30 = 900, and a cell number is row * 30 + column, so 338 is
// row 11, column 8.
constexpr size_t CELLS = 900;
constexpr int LEVELS = 16;
// The order is clockwise, which turnsRight relies on when it subtracts positions in this table.
// Each value is also the offset that one step adds to a cell number.
constexpr int16_t DIRECTIONS[4] = {WEST, NORTH, EAST, SOUTH};  // the game's facings 1 .. 4

// Fixtures and buttons where a click meets them (inside the game's regions).
constexpr Point WALL_OBJECT_AT{119, 45}, SWITCH_AT{120, 45}, LEVER_AT{121, 46}, DOOR_BUTTON{166, 40};
// A click any screen takes as "go on", and that the game screen leaves alone.
constexpr Point OBJECT_AT{122, 73}, ANY{260, 60}, GIVE_AT{120, 60}, YES_AT{120, 140}, TAKE_AT{68, 104};
constexpr int LOCK_Y = 88, LOCK_BUTTON_X[3] = {62, 118, 173};
constexpr int WIRES = 5, LEFT_TERMINAL_X = 43, RIGHT_TERMINAL_X = 111;
// Terminals 0..4 lie 9 pixels apart, from y 76 down to 112, the same on both sides of the board.
constexpr int terminalY(int k) { return 76 + 9 * k; }
constexpr Point BOARD_EXIT{305, 105};
constexpr Point SHEET_SPELL_PAGE{230, 50}, SHEET_NEXT_SPELL{237, 50};

constexpr int KEY_MS = 250, TURN_MS = 200, STAIRS_MS = 1500, READ_MS = 1800, CLICK_MS = 300;
constexpr int PAGE_MS = 9000;
constexpr int PUZZLE_CLICK_MS = 160, DOOR_MS = 1200;
// A strike's press waits for the pointer: with the short lead some presses were lost.
constexpr int STRIKE_MS = 150, STRIKE_LEAD_MS = 200, SPELL_MS = 1500;

// Quarter turns to the right, 0..3. From SOUTH to WEST the positions are 3 and 0, so (0 - 3 + 4) %
// 4 = 1. Adding 4 keeps the remainder from going negative. A value outside DIRECTIONS counts as
// position 0, so callers pass only the four facings.
int turnsRight(int16_t from, int16_t to) {
    int a = 0, b = 0;
    for (int k = 0; k < 4; ++k) {
        if (DIRECTIONS[k] == from) a = k;
        if (DIRECTIONS[k] == to) b = k;
    }
    return (b - a + 4) % 4;
}

// Keeps a step from wrapping round the map's edge: cells 29 and 30 differ by 1, but lie in rows 0
// and 1, columns 29 and 0, so dr + dc = 30 and they are no neighbours.
bool neighbours(int a, int b) {
    const int dr = std::abs(a / 30 - b / 30), dc = std::abs(a % 30 - b % 30);
    return dr + dc == 1;
}

// Cells a walk may cross; pits of every kind are left out (a false pit is drawn as one).
bool walkable(uint8_t v) {
    return partyMayEnter(v) && v != cell::PIT && v != cell::HIDDEN_PIT && v != cell::FALSE_PIT;
}
// Open doors are let through by their own values, so the value that openDoor writes into the model
// is enough for later walks to pass the doorway.
bool walkableDoor(uint8_t v) { return v == cell::DOOR1_OPEN || v == cell::DOOR2_OPEN; }

// Cells that do something when entered or left: crossed only when the way needs them.
bool eventful(uint8_t v) {
    return v == cell::STEP_EVENT_A || v == cell::STEP_EVENT_B || v == cell::STEP_EVENT_C ||
           v == cell::ARRIVAL_EVENT || v == cell::POISON_TRAP || v == cell::DISEASE_TRAP ||
           v == cell::PLATE || v == cell::TURNING || v == cell::OBJECT;
}

}  // namespace

Road::Road(const std::string& dataDir, int startMs) : s_(startMs) {
    const std::vector<uint8_t> bytes = readBytes(dataDir + "/RDUN.DAT");
    // The maps get their full size before the file is judged, so a level from 0 to 15 can still be
    // indexed after a failed load; loaded() tells the two cases apart.
    maps_.assign(LEVELS, {});
    // At least 16 * 900 = 14400 bytes are needed; bytes beyond that are ignored.
    loaded_ = bytes.size() >= CELLS * LEVELS;
    if (!loaded_) return;
    // The levels follow one another without gaps: level 5, cell 338 is byte 5 * 900 + 338 = 4838.
    for (int l = 0; l < LEVELS; ++l)
        for (size_t c = 0; c < CELLS; ++c)
            maps_[size_t(l)][c] = bytes[size_t(l) * CELLS + c];
}

// Map changes, place, facing, member level and step number carry over, so step snaps go on
// counting in the new run. The checks are emptied because they belong to saves the earlier script
// made.
Road Road::continuedFrom(int startMs) const {
    Road next = *this;
    next.s_ = Script(startMs);
    next.checks_.clear();
    return next;
}

// Breadth-first in two rounds: first over quiet cells, then (when that finds no way)
// over every cell the party may enter.
std::vector<int16_t> Road::way(int16_t to) const {
    const auto& map = maps_[size_t(level_)];
    for (int round = 0; round < 2; ++round) {
        // For each cell reached, the cell it was reached from; -1 marks a cell not reached yet.
        std::vector<int16_t> from(CELLS, -1);
        std::deque<int16_t> queue{cell_};
        // The start is its own predecessor, which marks it as visited and keeps the search from
        // entering it again.
        from[size_t(cell_)] = cell_;
        while (!queue.empty()) {
            const int16_t c = queue.front();
            queue.pop_front();
            if (c == to) break;
            for (int16_t d : DIRECTIONS) {
                const int16_t n = int16_t(c + d);
                // The range test has to come first, since n indexes the vectors after it. The
                // neighbour test then drops steps over the left or right edge.
                if (n < 0 || n >= int16_t(CELLS) || !neighbours(c, n) || from[size_t(n)] >= 0) continue;
                const uint8_t v = map[size_t(n)];
                if (!walkable(v) && !walkableDoor(v)) continue;
                // The destination itself may be eventful even in the quiet round; otherwise
                // walking onto an event cell would always fall through to the second round, which
                // may cross other events on the way.
                if (round == 0 && n != to && eventful(v)) continue;
                from[size_t(n)] = c;
                queue.push_back(n);
            }
        }
        if (from[size_t(to)] < 0) continue;
        std::vector<int16_t> cells;
        // Follows the predecessors back from the goal, putting each in front, so the list runs in
        // walking order. It leaves out the start and ends with `to`.
        for (int16_t c = to; c != cell_; c = from[size_t(c)])
            cells.insert(cells.begin(), c);
        return cells;
    }
    // Empty means no way was found, but a walk to the party's own cell gives an empty list too;
    // walk tells them apart by comparing `to` with cell_.
    return {};
}

// The number makes step names distinct and sorts them in order of play: the first step's snap
// after arriving at cell 308 of level 5 is "road001-5-308-at". Place and level are the model's, so
// methods update these before calling it.
void Road::stepSnap(const std::string& what) {
    ++stepNo_;
    char name[64];
    std::snprintf(name, sizeof name, "road%03d-%d-%d-%s", stepNo_, level_, cell_, what.c_str());
    s_.snap(name);
}

Road& Road::walk(int16_t to) {
    const std::vector<int16_t> cells = way(to);
    if (cells.empty() && to != cell_) {
        ADD_FAILURE() << "no way on level " << level_ << " from " << cell_ << " to " << to;
        return *this;
    }
    for (int16_t next : cells) {
        // The turn is worked out anew for each step from facing_, because forward may have
        // reversed it on a turning floor.
        face(int16_t(next - cell_));
        forward();
    }
    stepSnap("at");
    return *this;
}

// Three turns right become one turn left; a half turn is two to the right.
Road& Road::face(int16_t direction) {
    const int turns = turnsRight(facing_, direction);
    if (turns == 3)
        s_.key("left", TURN_MS);
    else
        for (int k = 0; k < turns; ++k)
            s_.key("right", TURN_MS);
    facing_ = direction;
    return *this;
}

Road& Road::forward() {
    // Read before cell_ moves on, since the reversal depends on the cell being left. The step
    // itself is not checked against the map: the caller must know that the way ahead is free.
    const uint8_t left = maps_[size_t(level_)][size_t(cell_)];
    s_.key("up", KEY_MS);
    cell_ = int16_t(cell_ + facing_);
    // The turning floor reverses the facing as the party steps off it.
    if (left == cell::TURNING) facing_ = int16_t(-facing_);
    return *this;
}

Road& Road::slide(int16_t direction, int steps) {
    face(direction);
    const auto& map = maps_[size_t(level_)];
    for (int k = 0; k < steps; ++k) {
        s_.key("up", KEY_MS);
        const int16_t n = int16_t(cell_ + facing_);
        // A blocked step leaves the model where it is, but the loop goes on pressing the key. With
        // three free cells ahead and `steps` 5, the model moves three cells and the last two
        // presses only serve a party that started further back.
        if (n < 0 || n >= int16_t(CELLS) || !neighbours(cell_, n)) continue;
        const uint8_t v = map[size_t(n)];
        if (walkable(v) || walkableDoor(v)) cell_ = n;
    }
    stepSnap("slid");
    return *this;
}

Road& Road::stairs() {
    // The party must already face the stairs. If they are not ahead, the test fails here and no
    // key is pressed.
    const uint8_t v = maps_[size_t(level_)][size_t(cell_ + facing_)];
    if (v != cell::STAIRS_UP && v != cell::STAIRS_DOWN) {
        ADD_FAILURE() << "no stairs ahead of level " << level_ << ", cell " << cell_;
        return *this;
    }
    s_.key("up", STAIRS_MS);
    // The party keeps its cell number across levels: it arrives on the new level at the cell where
    // the stairs stood on the old one. Stairs up raise the level number, stairs down lower it.
    cell_ = int16_t(cell_ + facing_);
    level_ += v == cell::STAIRS_UP ? 1 : -1;
    stepSnap("stairs");
    return *this;
}

Road& Road::movedTo(int16_t c, int16_t facing) {
    cell_ = c;
    // Zero is no direction's offset, so it can stand for "facing unchanged".
    if (facing != 0) facing_ = facing;
    return *this;
}

Road& Road::useFixture() {
    s_.click(WALL_OBJECT_AT.x, WALL_OBJECT_AT.y, READ_MS);
    stepSnap("fixture");
    return *this;
}

Road& Road::useSwitch() {
    s_.click(SWITCH_AT.x, SWITCH_AT.y, CLICK_MS * 2);
    stepSnap("switch");
    return *this;
}

Road& Road::useLever() {
    s_.click(LEVER_AT.x, LEVER_AT.y, CLICK_MS * 2);
    stepSnap("lever");
    return *this;
}

Road& Road::openDoor() {
    s_.click(DOOR_BUTTON.x, DOOR_BUTTON.y, DOOR_MS);
    auto& v = maps_[size_t(level_)][size_t(cell_ + facing_)];
    // Without this change later walks would still plan with the closed door. Anything but
    // DOOR2_CLOSED becomes DOOR1_OPEN, so the party has to face a closed door when this is called.
    v = v == cell::DOOR2_CLOSED ? cell::DOOR2_OPEN : cell::DOOR1_OPEN;
    stepSnap("door");
    return *this;
}

Road& Road::openChest() {
    s_.click(OBJECT_AT.x, OBJECT_AT.y, READ_MS);
    stepSnap("chest");
    return *this;
}

Road& Road::take() {
    s_.click(TAKE_AT.x, TAKE_AT.y, READ_MS);
    stepSnap("taken");
    return *this;
}

Road& Road::pickUp() {
    s_.click(FEET.x, FEET.y, CLICK_MS);
    stepSnap("picked");
    return *this;
}

Road& Road::useOn(int member) {
    s_.rclick(PORTRAITS[member].x, PORTRAITS[member].y, CLICK_MS * 2).park();
    stepSnap("used");
    return *this;
}

Road& Road::read(int pages) {
    // The text is typed a column at a time: a click before the page is full is lost.
    for (int k = 0; k < pages; ++k) {
        s_.wait(PAGE_MS);
        stepSnap("page");
        s_.click(ANY.x, ANY.y, CLICK_MS);
    }
    s_.park();
    return *this;
}

Road& Road::yes() {
    s_.wait(PAGE_MS).click(ANY.x, ANY.y, READ_MS);
    stepSnap("question");
    s_.click(YES_AT.x, YES_AT.y, READ_MS).park();
    stepSnap("answered");
    return *this;
}

Road& Road::answer(const std::string& word) {
    // Waits a page and a half, 13500 ms, before typing; the time for typing grows with the word,
    // 800 ms for five letters.
    s_.wait(PAGE_MS + PAGE_MS / 2).type(word, 100 * int(word.size()) + 300);
    stepSnap("riddle");
    s_.key("enter", READ_MS);
    stepSnap("answered");
    return *this;
}

Road& Road::trade(int pages) {
    read(pages);
    s_.click(GIVE_AT.x, GIVE_AT.y, READ_MS * 2).park();
    stepSnap("traded");
    return *this;
}

Road& Road::lock(const std::array<int, 3>& places) {
    stepSnap("lock");
    // Places count from 1, so {2, 3, 1} clicks at x 118, 173 and 62; a 0 would index before the
    // array.
    for (int p : places)
        s_.click(LOCK_BUTTON_X[p - 1], LOCK_Y, PUZZLE_CLICK_MS);
    s_.wait(READ_MS).park();
    stepSnap("unlocked");
    return *this;
}

Road& Road::wires(const std::array<int, 5>& terminals) {
    stepSnap("board");
    for (int k = 0; k < WIRES; ++k) {
        if (terminals[size_t(k)] == k) continue;  // already on its own
        s_.click(LEFT_TERMINAL_X, terminalY(k), PUZZLE_CLICK_MS);
        s_.click(RIGHT_TERMINAL_X, terminalY(terminals[size_t(k)]), PUZZLE_CLICK_MS);
    }
    // The board shows its power rising before the way opens.
    s_.wait(4 * READ_MS).park();
    stepSnap("wired");
    return *this;
}

Road& Road::tryWires(const std::string& prefix) {
    for (int k = 0; k < WIRES; ++k) {
        s_.click(LEFT_TERMINAL_X, terminalY(k), PUZZLE_CLICK_MS);
        for (int t = 0; t < WIRES; ++t) {
            s_.click(RIGHT_TERMINAL_X, terminalY(t), PUZZLE_CLICK_MS)
                .snap(prefix + std::to_string(k) + std::to_string(t));
            // Each drop on a terminal lets go of the wire, so it is picked up again before the
            // next try. After the last terminal the outer loop picks up the next wire instead.
            if (t < WIRES - 1) s_.click(LEFT_TERMINAL_X, terminalY(k), PUZZLE_CLICK_MS);
        }
    }
    return *this;
}

Road& Road::leaveBoard() {
    s_.click(BOARD_EXIT.x, BOARD_EXIT.y, READ_MS).park();
    return *this;
}

void Road::strike(int ms) {
    // A round over the buttons counts as 450 ms, without the pointer's lead: `ms` 1000 gives
    // rounds at 0, 450 and 900. A round once begun is finished.
    for (int t = 0; t < ms; t += 3 * STRIKE_MS)
        for (const Point& b : ATTACK_BUTTONS)
            s_.click(b.x, b.y, STRIKE_MS, STRIKE_LEAD_MS);
    s_.park();
}

Road& Road::fight(int ms) {
    stepSnap("fight");
    strike(ms);
    stepSnap("fought");
    return *this;
}

Road& Road::readySpell(int member) {
    const Point me = PORTRAITS[member];
    s_.click(me.x, me.y, READ_MS, STRIKE_LEAD_MS).click(SHEET_SPELL_PAGE.x, SHEET_SPELL_PAGE.y, READ_MS, STRIKE_LEAD_MS);
    s_.click(SHEET_NEXT_SPELL.x, SHEET_NEXT_SPELL.y, READ_MS, STRIKE_LEAD_MS);
    stepSnap("sheet");
    s_.rclick(me.x, me.y, READ_MS).park();
    return *this;
}

Road& Road::cast(int member, int times) {
    for (int k = 0; k < times; ++k)
        s_.click(SPELL_BUTTONS[member].x, SPELL_BUTTONS[member].y, SPELL_MS, STRIKE_LEAD_MS);
    s_.park();
    stepSnap("cast");
    return *this;
}

Road& Road::rest(int ms) {
    // The second click wakes the party if it still sleeps after `ms`; if it is up already, the
    // click falls where the game screen ignores it.
    s_.click(REST_BUTTON.x, REST_BUTTON.y, ms).click(ANY.x, ANY.y, CLICK_MS * 2).park();
    stepSnap("rested");
    return *this;
}

Road& Road::changes(int16_t c, uint8_t value) {
    // Only the current level's map can be changed, so this has to be called while the party is on
    // that level.
    maps_[size_t(level_)][size_t(c)] = value;
    return *this;
}

Road& Road::snap(const std::string& name) {
    s_.snap(name);
    return *this;
}

Road& Road::check(const std::string& saveName, std::vector<int16_t> carried, std::vector<int16_t> opened) {
    s_.save(saveName);
    // Level and cell are copied as the model has them now, so later steps do not alter what this
    // save is compared with.
    checks_.push_back({saveName, level_, cell_, std::move(carried), std::move(opened), memberLevel_, clearArea_});
    // The area holds for one check only, while memberLevel_ stays in force for those that follow.
    clearArea_ = {-1, -1};
    return *this;
}

Road& Road::clearOfMonsters(const std::array<int16_t, 2>& corners) {
    clearArea_ = corners;
    return *this;
}

Road& Road::membersAtLeast(int level) {
    memberLevel_ = level;
    return *this;
}

Road& Road::wait(int ms) {
    s_.wait(ms);
    return *this;
}

}  // namespace play
