// Every event kind and screen mode run on the test level, each case checking all that it
// leaves: the whole map against the cells it should change, the party's place and facing,
// the hand, the samples played, the status line and faces, the world ticks and, through
// looks at the screen, what was shown.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "address_space.h"
#include "cell_values.h"
#include "ems_slots.h"
#include "cell_events.h"
#include "ems_store.h"
#include "event_kinds.h"
#include "events_fixture.h"
#include "messages.h"
#include "palette.h"
#include "party_panel.h"
#include "view_cells.h"

namespace {

using Looks = std::map<std::string, Plane>;

// Three cells east of the party at 310 in the same row. Events are run on it directly, so the
// party never has to step there.
constexpr int16_t TRIGGER = cellAt(CORRIDOR_ROW, 13);   // 313, a step event
constexpr uint8_t TRIGGER_VALUE = cell::STEP_EVENT_A;
// Not zero, so that a message screen which clears the party's cell leaves a visible change.
constexpr uint8_t PARTY_CELL_VALUE = cell::ARRIVAL_EVENT;
// Record numbers and icons are kept different on purpose: item 9 has icon 6 and item 5 has icon 4.
// A lock that compared the wrong one of the two would fail its case.
constexpr int16_t HELD = 9, HELD_ICON = 6, TEMPLATE = 20, FIND = 5, FIND_ICON = 4;
// Neither length belongs to a sample slot, so playedSlots reports these sounds as negative
// lengths, and the two values tell a teleport's sound from an event sound.
constexpr uint16_t TELEPORT_SOUND_LENGTH = 3333, EVENT_SOUND_LENGTH = 3700;
const char* const MESSAGE_LINE_0 = "DER ERSTE SATZ";

// Untouched expects face timers of 0, except for the box, trade and special effect kinds, where
// the test skips that check. Unchecked leaves the faces to the case's own check.
enum class Face : uint8_t { Untouched, Happy, Serious, Unchecked };

// One run of an event and what it must leave behind. The defaults describe an event that changes
// nothing, so a case names just what differs and a forgotten effect shows up as a failure. The
// cases use designated initialisers, which must follow the order of these fields.
struct Case {
    std::string name{};
    uint8_t kind = 0;
    // The event's parameters p1 to p7. A shorter list is filled up with zeros before the event is
    // set.
    std::vector<int16_t> p{};
    // Runs after the trigger and party cells are filled in and before the expected map is copied,
    // so what it writes counts as the starting state.
    std::function<void()> arrange = [] {};
    // Timed mouse and keyboard steps. When left empty, the event has to end without input.
    std::string script{};
    std::vector<std::pair<int16_t, uint8_t>> cells{};   // the only cells that change
    int16_t partyCell = PARTY_AT;
    uint8_t facing = PARTY_FACING;
    std::optional<std::pair<int16_t, int16_t>> hand{};   // item and icon; unset: as arranged
    std::optional<std::vector<int>> sounds = std::vector<int>{};   // unset: not checked
    std::string status{};
    Face face = Face::Untouched;
    std::optional<int> ticks = 0;   // unset: not checked
    // Runs after the common checks, for what the fields cannot express. Looks is keyed by the
    // names given to snap in the script.
    std::function<void(const Looks&)> check = [](const Looks&) {};
};

// The icon is copied from the record, so the record must be filled in before this is called. A
// later change to the record does not reach heldItemIcon by itself.
void hold(int16_t item) {
    heldItem = item;
    heldItemIcon = items[item].icon;
}

// Maps the slot into the load page and returns the start of that page. The next call maps another
// slot into the same page, so use the pointer before calling again.
uint8_t* emsSlotAt(uint8_t slot) {
    mapEmsPage(slot, EMS_LOAD_PAGE);
    return memoryAt(FarPtr{physicalPageSegment(EMS_LOAD_PAGE), 0});
}

void writeBytesFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    // Relative names land in the current directory. Binary mode keeps bytes such as 10 from being
    // altered in pictures and palettes.
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The message of file 5 the screens show: record 0 of one line.
void writeMessage5() { writeMessageFile("R5.MES", {std::string(MESSAGE_LINE_0) + "#"}); }

// Returns a check rather than checking at once, since the looks do not exist until the event has
// run. The flag is captured by value because the check outlives this call.
std::function<void(const Looks&)> boxShown(bool withText = true) {
    return [withText](const Looks& looks) {
        // Stops this check with a clear failure when the script took no look named page; at()
        // would throw instead.
        ASSERT_EQ(looks.count("page"), 1u);
        const Plane& page = looks.at("page");
        EXPECT_EQ(pixel(page, 0, 121), BOX_COLOUR) << "the box over the view";
        EXPECT_EQ(pixel(page, 319, 178), BOX_COLOUR);
        if (withText) {
            EXPECT_EQ(textOnRow(page, 126, TEXT_COLOUR), MESSAGE_LINE_0);
        }
    };
}

void expectViewCellsAt(int16_t at, uint8_t facing) {
    // Indexed by facing: 1 west, 2 north, 3 east, 4 south, in a map 30 cells wide. At cell 315
    // with facing 4 the cell ahead is 345. Entry 0 is filler.
    constexpr int16_t STEP[5] = {0, -1, -30, 1, 30};
    EXPECT_EQ(viewCells[SLOT_PARTY], at) << "the view cells follow the party";
    EXPECT_EQ(viewCells[SLOT_AHEAD], at + STEP[facing]);
}

// Takes a look at the open screen, then closes it with a click. The looks are named because the
// checks fetch them by name.
const std::string CLICK = "at 200 snap page\nat 300 click 100 100\n";
// The same pair of steps at a later time, for messages 5 and 7, whose checks want the message box
// on the page as well.
const std::string AFTER_PORTRAIT = "at 1500 snap page\nat 1600 click 100 100\n";
// The first click leaves the text and the question follows. A click at height 140 means yes.
const std::string YES = CLICK + "at 600 snap question\nat 700 click 100 140\n";
// A click at height 155 means no. The refusal text then needs a click of its own before the event
// ends.
const std::string NO = CLICK + "at 700 click 100 155\nat 900 snap refusal\nat 1000 click 100 100\n";

// gtest calls this while it registers the tests, before a fixture is set up. Nothing here may
// touch the map, the items or files directly; such work belongs inside the arrange and check
// functions, which run within the test.
std::vector<Case> cases() {
    std::vector<Case> all;
    auto add = [&](Case c) { all.push_back(std::move(c)); };
    // Makes an arrange function that puts one value into one cell, for cases that need no more.
    const auto set = [](int16_t c, uint8_t v) { return [c, v] { levelMap[c] = v; }; };

    // ---- 0, 1, 2, 8: cells.
    add({.name = "toggle: value A becomes B", .kind = EVENT_TOGGLE_CELL, .p = {306, 5, 7}, .arrange = set(306, 5),
         .cells = {{306, 7}}});
    add({.name = "toggle: value B becomes A", .kind = EVENT_TOGGLE_CELL, .p = {306, 5, 7}, .arrange = set(306, 7),
         .cells = {{306, 5}}});
    add({.name = "toggle: neither becomes A", .kind = EVENT_TOGGLE_CELL, .p = {306, 5, 7}, .arrange = set(306, 9),
         .cells = {{306, 5}}});
    // The parameter is 0x107, or 263, and the byte written is its low part, 7. The cell starts at
    // 0 and so matches neither parameter.
    add({.name = "toggle: a value past a byte never matches, its low byte written", .kind = EVENT_TOGGLE_CELL,
         .p = {306, 0x107, 8}, .arrange = set(306, 0), .cells = {{306, 7}}});
    // The cells start as 1, 2, 3, 4. Each takes the value of the one before it and the first takes
    // the last one's, giving 4, 1, 2, 3.
    add({.name = "rotate: every value one cell on", .kind = EVENT_ROTATE_CELLS, .p = {305, 306, 307, 308},
         .arrange = [] { for (int k = 0; k < 4; ++k) levelMap[305 + k] = uint8_t(1 + k); },
         .cells = {{305, 4}, {306, 1}, {307, 2}, {308, 3}}});
    // Three cells are compared with p4, then p5 gets p6 on a match and p7 otherwise. Cells 305 to
    // 307 are listed with the values arrange gave them, because the event must not alter them.
    add({.name = "match: all three hold the value", .kind = EVENT_MATCH_CELLS, .p = {305, 306, 307, 6, 320, 11, 12},
         .arrange = [] { levelMap[305] = levelMap[306] = levelMap[307] = 6; },
         .cells = {{305, 6}, {306, 6}, {307, 6}, {320, 11}}});
    add({.name = "match: one differs", .kind = EVENT_MATCH_CELLS, .p = {305, 306, 307, 6, 320, 11, 12},
         .arrange = [] { levelMap[305] = levelMap[306] = 6; }, .cells = {{305, 6}, {306, 6}, {320, 12}}});
    // With the values 5 and 6, a cell holding 5 becomes 6, one holding 6 becomes 5, and 9, which
    // is neither, becomes 5.
    add({.name = "three toggles: each by its own value", .kind = EVENT_TOGGLE_THREE, .p = {305, 306, 307, 5, 6},
         .arrange = [] { levelMap[305] = 5, levelMap[306] = 6, levelMap[307] = 9; },
         .cells = {{305, 6}, {306, 5}, {307, 5}}});

    // ---- 3: teleport.
    const auto viewAt = [](int16_t at, uint8_t facing) { return [=](const Looks&) { expectViewCellsAt(at, facing); }; };
    // p1 is the target cell, p2 the new facing, and 1 in p3 makes the teleport quiet. The defaults
    // of no sounds and 0 ticks do the rest of the checking.
    add({.name = "teleport quiet: at once, no sound, no tick", .kind = EVENT_TELEPORT, .p = {315, 1, 1},
         .partyCell = 315, .facing = 1, .check = viewAt(315, 1)});
    add({.name = "teleport quiet, facing 0 kept", .kind = EVENT_TELEPORT, .p = {315, 0, 1}, .partyCell = 315,
         .check = viewAt(315, PARTY_FACING)});
    add({.name = "teleport: a facing above 4 is kept", .kind = EVENT_TELEPORT, .p = {315, 5, 1}, .partyCell = 315,
         .check = viewAt(315, PARTY_FACING)});
    add({.name = "teleport: facing 4", .kind = EVENT_TELEPORT, .p = {315, 4, 1}, .partyCell = 315, .facing = 4,
         .check = viewAt(315, 4)});
    // The sound file has to exist for its length to be reported. Ticks are checked as a lower
    // limit, and the faces are left to the check because the bursts change them.
    add({.name = "teleport with effects: its sound, bursts and a tick", .kind = EVENT_TELEPORT, .p = {315, 2, 0},
         .arrange = [] { writeSoundFile("R3.REV", TELEPORT_SOUND_LENGTH); }, .partyCell = 315, .facing = 2,
         .sounds = std::vector<int>{-TELEPORT_SOUND_LENGTH}, .face = Face::Unchecked, .ticks = std::nullopt, .check = [](const Looks&) {
             EXPECT_EQ(loadedEventSound, 3);
             EXPECT_GT(worldTicks, 40) << "two bursts of twenty frames and the tick between";
             EXPECT_EQ(partyMoved, 0);
             EXPECT_EQ(partyMembers[0].faceX, 32 * FACE_STARTLED) << "the bursts startle";
         }});
    // 30 and 899 lie just outside the permitted range of 31 to 898. The sound file is written all
    // the same and effects are switched on, so a teleport that started would be noticed by
    // loadedEventSound.
    for (int16_t target : {30, 899, -5}) {
        add({.name = "teleport to " + std::to_string(target) + ": nothing at all", .kind = EVENT_TELEPORT,
             .p = {target, 1, 0}, .arrange = [] { writeSoundFile("R3.REV", TELEPORT_SOUND_LENGTH); },
             .check = [](const Looks&) { EXPECT_EQ(loadedEventSound, 0); }});
    }

    // ---- 4: missile trap.
    add({.name = "missile trap: a projectile from the start cell", .kind = EVENT_MISSILE_TRAP, .p = {312, 1, 2, 9, 6},
         .sounds = std::vector<int>{30}, .check = [](const Looks&) {
             const Projectile& p = projectiles[0];
             EXPECT_EQ(p.cell, 312);
             EXPECT_EQ(p.direction, 1);
             EXPECT_EQ(p.spare, 9);
             EXPECT_EQ(p.range, 6);
             EXPECT_EQ(p.type, 2);
             EXPECT_EQ(p.item, 0);
         }});

    // ---- 5: take-or-leave box.
    const auto box = [] {
        writeCodedRect("RBOX9.QXB", Picture(PORTRAIT_COLOUR), 176, 120);
        // The record's fields are level, cell, icon, name index, class and value, in that order.
        // This find therefore has icon 4 and name index 3.
        items[FIND] = {0, 100, FIND_ICON, 3, 0, 0};
    };
    // The click at x 60 takes the item and the one at x 150 leaves it. The trigger is cleared on
    // taking, so the same box cannot hand out its item twice.
    add({.name = "box taken: the trigger cleared", .kind = EVENT_TAKE_OR_LEAVE, .p = {1, FIND}, .arrange = box,
         .script = "at 200 click 60 104\n", .cells = {{TRIGGER, 0}}, .hand = std::pair<int16_t, int16_t>{FIND, FIND_ICON},
         .sounds = std::nullopt, .ticks = std::nullopt});
    add({.name = "box left: the trigger stays", .kind = EVENT_TAKE_OR_LEAVE, .p = {1, FIND}, .arrange = box,
         .script = "at 200 click 150 104\n", .sounds = std::nullopt, .ticks = std::nullopt});

    // ---- 6 and 9: locks on the cell ahead.
    const auto lockAhead = [](uint8_t v) {
        return [v] {
            levelMap[AHEAD] = v;
            items[HELD] = {2, CARRIED_CELL, HELD_ICON, 4, 1, 3};
            hold(HELD);
        };
    };
    using Hand = std::pair<int16_t, int16_t>;
    // p1 is the cell, p2 the wanted icon, and 0 in p3 uses the key up. The hand then holds 0 and
    // 0. The value 130 written here is the one the door cases below start from as a closed door,
    // so the lock frees the door without swinging it open.
    add({.name = "icon lock: the icon opens it and is used up", .kind = EVENT_ICON_LOCK, .p = {AHEAD, HELD_ICON, 0, 130},
         .arrange = lockAhead(140), .cells = {{AHEAD, 130}}, .hand = Hand{0, 0}, .sounds = std::vector<int>{33},
         .status = LOCK_FITS, .face = Face::Happy,
         .check = [](const Looks&) { EXPECT_EQ(items[HELD].cell, CARRIED_CELL) << "the record keeps its cell"; }});
    add({.name = "icon lock: kept in the hand", .kind = EVENT_ICON_LOCK, .p = {AHEAD, HELD_ICON, 1, 130},
         .arrange = lockAhead(140), .cells = {{AHEAD, 130}}, .sounds = std::vector<int>{33}, .status = LOCK_FITS,
         .face = Face::Happy});
    add({.name = "icon lock: another icon refused", .kind = EVENT_ICON_LOCK, .p = {AHEAD, 7, 0, 130},
         .arrange = lockAhead(140), .status = LOCK_REFUSES, .face = Face::Serious});
    // The cell already holds p4. The icon lock answers with the refusal and a serious face, where
    // the item lock in the same state stays silent.
    add({.name = "icon lock: already open refuses even the right icon", .kind = EVENT_ICON_LOCK,
         .p = {AHEAD, HELD_ICON, 0, 130}, .arrange = lockAhead(130), .status = LOCK_REFUSES, .face = Face::Serious});
    add({.name = "item lock: the item opens it and is used up", .kind = EVENT_ITEM_LOCK, .p = {AHEAD, HELD, 0, 130},
         .arrange = lockAhead(140), .cells = {{AHEAD, 130}}, .hand = Hand{0, 0}, .sounds = std::vector<int>{33},
         .status = LOCK_FITS, .face = Face::Happy});
    add({.name = "item lock: kept in the hand", .kind = EVENT_ITEM_LOCK, .p = {AHEAD, HELD, 1, 130},
         .arrange = lockAhead(140), .cells = {{AHEAD, 130}}, .sounds = std::vector<int>{33}, .status = LOCK_FITS,
         .face = Face::Happy});
    // The wanted record is 8 while the hand holds 9. The default of no sounds also proves that the
    // opening sample is not played.
    add({.name = "item lock: another item refused", .kind = EVENT_ITEM_LOCK, .p = {AHEAD, 8, 0, 130},
         .arrange = lockAhead(140), .status = LOCK_REFUSES, .face = Face::Serious});
    add({.name = "item lock: already open does nothing at all", .kind = EVENT_ITEM_LOCK, .p = {AHEAD, HELD, 0, 130},
         .arrange = lockAhead(130)});

    // ---- 7: the message screens.
    const auto message = [](std::function<void()> more = [] {}) {
        return [more] {
            writeMessage5();
            levelMap[AHEAD] = cell::OBJECT;
            levelMap[320] = cell::STEP_EVENT_B;
            more();
        };
    };
    add({.name = "message 1: the scroll", .kind = EVENT_MESSAGE, .p = {1, 5, 0}, .arrange = message(), .script = CLICK,
         .check = [](const Looks& looks) {
             const Plane& page = looks.at("page");
             EXPECT_EQ(pixel(page, 0, 0), SCROLL_COLOUR);
             EXPECT_EQ(textOnRow(page, 24, TEXT_COLOUR), MESSAGE_LINE_0);
         }});
    add({.name = "message 2: the box", .kind = EVENT_MESSAGE, .p = {2, 5, 0}, .arrange = message(), .script = CLICK,
         .check = boxShown()});
    // This screen clears the cell the party stands on, not the trigger at 313. The next case shows
    // that p4 decides it.
    add({.name = "message 3 with p4 1: the party's cell cleared", .kind = EVENT_MESSAGE, .p = {3, 5, 0, 1},
         .arrange = message(), .script = CLICK, .cells = {{PARTY_AT, 0}}, .check = boxShown()});
    add({.name = "message 3 with p4 0: no change", .kind = EVENT_MESSAGE, .p = {3, 5, 0, 0}, .arrange = message(),
         .script = CLICK, .check = boxShown()});
    // p4 picks the world change, p5 permits the clearing and p6 names the second cell to clear.
    // World change 1 accounts for cells 278 and 368, which the following case gets even with p5 at
    // 0.
    add({.name = "message 4: the cell ahead and p6 cleared, then world change 1", .kind = EVENT_MESSAGE,
         .p = {4, 5, 0, 1, 1, 320}, .arrange = message(), .script = CLICK,
         .cells = {{AHEAD, 0}, {320, 0}, {278, cell::DOOR1_CLOSED}, {368, 0}}, .check = boxShown()});
    add({.name = "message 4 with p5 0: only the world change", .kind = EVENT_MESSAGE, .p = {4, 5, 0, 1, 0, 320},
         .arrange = message(), .script = CLICK, .cells = {{278, cell::DOOR1_CLOSED}, {368, 0}}, .check = boxShown()});
    // The party ends at 356 facing south, and the view cells are compared at that place, so a move
    // that left the old view behind would fail.
    add({.name = "message 4 with world change 10: the party moved and the view cells with it", .kind = EVENT_MESSAGE,
         .p = {4, 5, 0, 10, 0, 0}, .arrange = message(), .script = CLICK, .partyCell = 356, .facing = 4,
         .check = [](const Looks& looks) {
             boxShown()(looks);
             expectViewCellsAt(356, 4);
         }});
    // Here partyMoved is also checked: this change has to count as a move, not just put the party
    // elsewhere.
    add({.name = "message 4 with world change 11: moved as a step", .kind = EVENT_MESSAGE, .p = {4, 5, 0, 11, 0, 0},
         .arrange = message(), .script = CLICK, .partyCell = 102, .facing = 4,
         .check = [](const Looks&) { EXPECT_EQ(partyMoved, 1); }});
    // World change 2 has no effect. The party fields keep their defaults, so an unexpected move
    // would fail here as well.
    add({.name = "message 4 with world change 2: nothing", .kind = EVENT_MESSAGE, .p = {4, 5, 0, 2, 0, 0},
         .arrange = message(), .script = CLICK});
    // p4 is the portrait's number, p5 clears the party's cell and p6 turns the skip colour on.
    add({.name = "message 5: the portrait, the party's cell cleared first", .kind = EVENT_MESSAGE,
         .p = {5, 5, 0, 7, 1, 0}, .arrange = message([] {
             // The portrait's colour is confined to its left part and the rest is 0. Screen x 32
             // falls in the coloured part, while x 100 is column 68 of the picture and so tests
             // what colour 0 does.
             writeCodedRect("RC7.QXB", Picture(0).fill(0, 0, 50, 120, PORTRAIT_COLOUR), 177, 121);
             // Colour 9 marks what was on the screen before. The view spans x 32 to 208, so
             // columns 31 and 209 must still show it afterwards.
             std::memset(bufferPlane(0), 9, SCREEN_BYTES);
         }),
         .script = AFTER_PORTRAIT, .cells = {{PARTY_AT, 0}}, .check = [](const Looks& looks) {
             boxShown()(looks);
             const Plane& page = looks.at("page");
             EXPECT_EQ(pixel(page, 32, 0), PORTRAIT_COLOUR);
             EXPECT_EQ(pixel(page, 100, 50), 0) << "skip colour 0 off: colour 0 replaces the view";
             EXPECT_EQ(pixel(page, 31, 50), 9) << "left of the view";
             EXPECT_EQ(pixel(page, 209, 50), 9) << "right of the view";
         }});
    // The same picture with p6 at 1: column 68 is still colour 0, but the 9 beneath it has to
    // remain.
    add({.name = "message 5 with skip colour: the view shows through", .kind = EVENT_MESSAGE,
         .p = {5, 5, 0, 7, 0, 1}, .arrange = message([] {
             writeCodedRect("RC7.QXB", Picture(0).fill(0, 0, 50, 120, PORTRAIT_COLOUR), 177, 121);
             std::memset(bufferPlane(0), 9, SCREEN_BYTES);
         }),
         .script = CLICK, .check = [](const Looks& looks) {
             const Plane& page = looks.at("page");
             EXPECT_EQ(pixel(page, 32, 0), PORTRAIT_COLOUR);
             EXPECT_EQ(pixel(page, 100, 50), 9);
         }});
    // Yes has the effects of mode 4, cleared cells and world change together. messageAnswer must
    // be back at 0 afterwards, after a no as well, so the next question starts afresh.
    add({.name = "message 6 answered yes: as mode 4", .kind = EVENT_MESSAGE, .p = {6, 5, 0, 1, 1, 320},
         .arrange = message(), .script = YES, .cells = {{AHEAD, 0}, {320, 0}, {278, cell::DOOR1_CLOSED}, {368, 0}},
         .check = [](const Looks& looks) {
             boxShown()(looks);
             EXPECT_EQ(pixel(looks.at("question"), 0, 121), BUTTONS_COLOUR);
             EXPECT_EQ(messageAnswer, 0);
         }});
    // The other button is accepted on the same spot. With p4 at 0 there is no world change, so
    // just the two cleared cells are expected.
    add({.name = "message 6 answered with the right button on yes", .kind = EVENT_MESSAGE, .p = {6, 5, 0, 0, 1, 320},
         .arrange = message(), .script = CLICK + "at 700 rclick 100 140\n", .cells = {{AHEAD, 0}, {320, 0}},
         .check = [](const Looks&) { EXPECT_EQ(messageAnswer, 0); }});
    // The parameters are those of the yes case, yet no cell is listed: a no must leave the map
    // whole and show its two lines of refusal.
    add({.name = "message 6 answered no: nothing changes", .kind = EVENT_MESSAGE, .p = {6, 5, 0, 1, 1, 320},
         .arrange = message(), .script = NO, .check = [](const Looks& looks) {
             EXPECT_EQ(textOnRow(looks.at("refusal"), 130, 255), "SCHADE - ABER ICH HAETTE ES");
             EXPECT_EQ(textOnRow(looks.at("refusal"), 140, 255), "MIR JA FAST DENKEN KOENNEN !");
             EXPECT_EQ(messageAnswer, 0);
         }});
    // Heights 148 and 50 are on neither button and must not answer. The click at 134 is still on
    // yes and ends the event.
    add({.name = "message 6: a click beside the buttons asks on", .kind = EVENT_MESSAGE, .p = {6, 5, 0, 0, 1, 320},
         .arrange = message(), .script = CLICK + "at 700 click 100 148\nat 1000 click 100 50\nat 1300 click 100 134\n",
         .cells = {{AHEAD, 0}, {320, 0}}});
    // Differs from message 5 in what it clears: the trigger at 313 goes and the party's own cell
    // keeps its value.
    add({.name = "message 7: the trigger cleared first", .kind = EVENT_MESSAGE, .p = {7, 5, 0, 7, 1, 0},
         .arrange = message([] { writeCodedRect("RC7.QXB", Picture(PORTRAIT_COLOUR), 177, 121); }),
         .script = AFTER_PORTRAIT,
         .cells = {{TRIGGER, 0}}, .check = boxShown()});
    // For mode 8, p2 chooses a picture or an animation and p3 is its number, so 0 and 4 lead to
    // RE4.QXB. The corner at 208, 120 is the last pixel of the 177 by 121 view.
    add({.name = "message 8: the event picture over the view", .kind = EVENT_MESSAGE, .p = {8, 0, 4},
         .arrange = [] { writeCodedRect("RE4.QXB", Picture(PICTURE_COLOUR), 177, 121); },
         .script = "at 700 snap page\nat 800 click 100 100\n", .check = [](const Looks& looks) {
             EXPECT_EQ(pixel(looks.at("page"), 32, 0), PICTURE_COLOUR);
             EXPECT_EQ(pixel(looks.at("page"), 208, 120), PICTURE_COLOUR);
             EXPECT_EQ(pixel(looks.at("page"), 209, 120), 0);
             EXPECT_TRUE(filled(1, 0, 0, 320, 200, KIT1_COLOUR)) << "wall kit 1 back";
         }});
    // With p2 at 1 the file is RP4.QXP and it fills the whole screen, corner to corner, not just
    // the view.
    add({.name = "message 8: the event animation over the screen", .kind = EVENT_MESSAGE, .p = {8, 1, 4},
         .arrange = [] { writeCodedPicture("RP4.QXP", Picture(ANIMATION_COLOUR)); },
         .script = "at 1500 snap page\nat 1600 click 100 100\n", .check = [](const Looks& looks) {
             EXPECT_EQ(pixel(looks.at("page"), 0, 0), ANIMATION_COLOUR);
             EXPECT_EQ(pixel(looks.at("page"), 319, 199), ANIMATION_COLOUR);
             EXPECT_TRUE(filled(0, 0, 0, 320, 200, 0)) << "dissolved to black";
             EXPECT_TRUE(filled(1, 0, 0, 320, 200, KIT1_COLOUR)) << "wall kit 1 back";
         }});
    // One past the last mode. The parameters would clear cells and change the world under mode 4,
    // so treating 9 as a known mode would be seen.
    add({.name = "message 9: nothing", .kind = EVENT_MESSAGE, .p = {9, 5, 0, 1, 1, 320}, .arrange = message()});

    // ---- 10: the riddle, answer code 398 ("ABC").
    const auto riddleAt320 = [](uint8_t v) {
        return [v] {
            writeMessageFile("R5.MES", {"WAS IST ES#", "ZWEITE#"});
            levelMap[320] = v;
        };
    };
    // Typed in small letters, which must count the same as ABC.
    const std::string typed = "at 300 snap page\nat 400 type abc\nat 800 key enter\n";
    add({.name = "riddle answered right", .kind = EVENT_RIDDLE, .p = {320, 11, 12, 398, 5, 1}, .arrange = riddleAt320(5),
         .script = typed, .cells = {{320, 12}}, .status = RIDDLE_RIGHT, .face = Face::Happy,
         .check = [](const Looks& looks) {
             EXPECT_EQ(pixel(looks.at("page"), 300, 10), RIDDLE_COLOUR);
             EXPECT_EQ(textOnRow(looks.at("page"), 10, TEXT_COLOUR), "ZWEITE") << "record p6 of file p5";
         }});
    add({.name = "riddle answered wrong", .kind = EVENT_RIDDLE, .p = {320, 11, 12, 398, 5, 1},
         .arrange = riddleAt320(5), .script = "at 400 type abd\nat 800 key enter\n", .cells = {{320, 11}},
         .status = RIDDLE_WRONG, .face = Face::Serious});
    // The cell starts with the solved value 12. The wrong answer still brings its status line and
    // serious faces, but 11 must not be written over 12.
    add({.name = "riddle solved before: a wrong answer leaves it solved", .kind = EVENT_RIDDLE,
         .p = {320, 11, 12, 398, 5, 1}, .arrange = riddleAt320(12), .script = "at 400 type x\nat 800 key enter\n",
         .status = RIDDLE_WRONG, .face = Face::Serious});
    // Leaving with Esc yields code 0 whatever was typed before it. The riddle asks for code 0, so
    // here leaving is the right answer and the cell becomes 12.
    add({.name = "riddle left with Esc: code 0", .kind = EVENT_RIDDLE, .p = {320, 11, 12, 0, 5, 1},
         .arrange = riddleAt320(5), .script = "at 400 type ab\nat 800 key esc\n", .cells = {{320, 12}},
         .status = RIDDLE_RIGHT, .face = Face::Happy});

    // ---- 11: scene pictures.
    const auto scene = [](std::vector<uint8_t> bytes) {
        return [bytes] {
            writeBytesFile("RSC77.PEM", bytes);
            // 0xEE marks the first byte of each slot as untouched. It differs from the bytes the
            // picture files begin with, so any load leaves a trace.
            for (uint8_t slot = 0; slot <= 2; ++slot) emsSlotAt(slot)[0] = 0xEE;
            // The slots start with picture numbers other than 77, so the request really has to
            // load. The third entry stands behind the two usable ones and must keep its 3.
            sceneSlotPictures[0] = 50;
            sceneSlotPictures[1] = 1;
            sceneSlotPictures[2] = 3;
        };
    };
    // Expects the given first byte in one slot and the marker in the others, then compares the
    // recorded picture number. For slot 0 with 0x42 and 77, slots 1 and 2 still have to start with
    // 0xEE. A slot above 1 looks at the record of slot 0 instead.
    const auto slotHolds = [](uint8_t slot, uint8_t first, uint8_t picture) {
        return [=](const Looks&) {
            for (uint8_t s = 0; s <= 2; ++s) EXPECT_EQ(emsSlotAt(s)[0], s == slot ? first : 0xEE) << "EMS slot " << int(s);
            EXPECT_EQ(sceneSlotPictures[slot < 2 ? slot : 0], picture);
            EXPECT_EQ(sceneSlotPictures[2], 3);
        };
    };
    add({.name = "scene picture into slot 0", .kind = EVENT_SCENE_PICTURE, .p = {77, 0}, .arrange = scene({0x42, 1}),
         .check = slotHolds(0, 0x42, 77)});
    add({.name = "scene picture into slot 1", .kind = EVENT_SCENE_PICTURE, .p = {77, 1}, .arrange = scene({0x43, 1}),
         .check = slotHolds(1, 0x43, 77)});
    add({.name = "scene picture: slot 2 refused", .kind = EVENT_SCENE_PICTURE, .p = {77, 2}, .arrange = scene({0x44}),
         .check = slotHolds(2, 0xEE, 50)});
    // 9 stands for no slot at all: the loop then wants the marker everywhere, and slot 0 must
    // still record picture 50.
    add({.name = "scene picture: slot -1 refused", .kind = EVENT_SCENE_PICTURE, .p = {77, -1}, .arrange = scene({0x44}),
         .check = slotHolds(9, 0xEE, 50)});
    // Slot 0 is already recorded as holding picture 50. The file on disk starts with another byte,
    // so the marker surviving proves that it was not loaded again.
    add({.name = "scene picture already there: not read again", .kind = EVENT_SCENE_PICTURE, .p = {50, 0},
         .arrange = [] {
             writeBytesFile("RSC50.PEM", {0x45});
             emsSlotAt(0)[0] = 0xEE;
             sceneSlotPictures[0] = 50;
         },
         .check = [](const Looks&) { EXPECT_EQ(emsSlotAt(0)[0], 0xEE); }});

    // ---- 12: the held item transformed.
    const auto transformable = [] {
        items[HELD] = {2, CARRIED_CELL, HELD_ICON, 4, 1, 3};
        items[TEMPLATE] = {7, 300, 30, 5, 2, 44};
        hold(HELD);
    };
    // Icon, name index, class and value come from record 20. The item stays the same record 9,
    // with its own level and cell.
    const auto transformed = [](const Looks&) {
        const ItemRecord& i = items[HELD];
        EXPECT_EQ(i.icon, 30);
        EXPECT_EQ(i.nameIndex, 5);
        EXPECT_EQ(i.itemClass, 2);
        EXPECT_EQ(i.value, 44);
        EXPECT_EQ(i.level, 2) << "level and cell stay";
        EXPECT_EQ(i.cell, CARRIED_CELL);
    };
    // Either p1 or p2 may match the held icon, p3 is the template and p4 puts a wall ahead. The
    // icon in the hand must follow the record and become 30.
    add({.name = "transform by icon A", .kind = EVENT_TRANSFORM_ITEM, .p = {HELD_ICON, 8, TEMPLATE, 0},
         .arrange = transformable, .hand = Hand{HELD, 30}, .check = transformed});
    add({.name = "transform by icon B with a wall ahead", .kind = EVENT_TRANSFORM_ITEM, .p = {8, HELD_ICON, TEMPLATE, 1},
         .arrange = transformable, .cells = {{AHEAD, cell::WALL}}, .hand = Hand{HELD, 30}, .check = transformed});
    add({.name = "transform: another icon, nothing", .kind = EVENT_TRANSFORM_ITEM, .p = {7, 8, TEMPLATE, 1},
         .arrange = transformable, .check = [](const Looks&) { EXPECT_EQ(items[HELD].icon, HELD_ICON); }});
    // An empty hand is item 0 with icon 0, which would match the zeros in p1 and p2. Without a
    // guard the event would rewrite record 0 and raise a wall, so both must stay away.
    add({.name = "transform: an empty hand never rewrites record 0", .kind = EVENT_TRANSFORM_ITEM,
         .p = {0, 0, TEMPLATE, 1}, .arrange = [] { items[TEMPLATE] = {7, 300, 30, 5, 2, 44}; },
         .check = [](const Looks&) { EXPECT_EQ(items[0].icon, 0); }});

    // ---- 13 and past 19: nothing.
    for (uint8_t kind : {uint8_t(EVENT_NONE), uint8_t(20), uint8_t(255)})
        add({.name = "kind " + std::to_string(kind) + ": nothing", .kind = kind, .p = {AHEAD, 1, 1, 1, 1, 1, 1}});

    // ---- 14: puzzles.
    const auto lockPuzzle = [](uint8_t v) {
        return [v] {
            writeRawPicture("REXT1.PIC", Picture(20));
            levelMap[320] = v;
        };
    };
    // The three clicks have to hit the right spots in the right order. The cell named by p2 is
    // cleared, not the trigger.
    add({.name = "lock puzzle solved: its cell cleared", .kind = EVENT_PUZZLE, .p = {1, 320, 2, 3, 1, 0, 0},
         .arrange = lockPuzzle(12), .script = "at 200 click 170 88\nat 900 click 60 88\nat 1600 click 118 88\n",
         .cells = {{320, 0}}, .sounds = std::nullopt, .ticks = std::nullopt});
    add({.name = "lock puzzle given up: its cell stays", .kind = EVENT_PUZZLE, .p = {1, 320, 2, 3, 1, 0, 0},
         .arrange = lockPuzzle(12), .script = "at 200 rclick 250 150\n", .sounds = std::nullopt, .ticks = std::nullopt});
    // Screen plane 0 must remain black throughout, which shows that the puzzle never opened.
    add({.name = "puzzle already solved: no screen", .kind = EVENT_PUZZLE, .p = {1, 320, 1, 2, 3, 0, 0},
         .arrange = lockPuzzle(0), .check = [](const Looks&) { EXPECT_TRUE(filled(0, 0, 0, 320, 200, 0)); }});
    add({.name = "puzzle 3: nothing", .kind = EVENT_PUZZLE, .p = {3, 320, 1, 2, 3, 0, 0}, .arrange = lockPuzzle(12)});

    // ---- 15: push.
    const auto onTick = [](uint8_t tick, std::function<void()> more = [] {}) {
        return [tick, more] {
            projectileTick = tick;
            stepCounter = 5;
            more();
        };
    };
    // A push that moves, or waits for its tick, marks a move; a refused one marks none.
    const auto pushed = [](int16_t steps, uint8_t moved = 1) {
        return [steps, moved](const Looks&) {
            EXPECT_EQ(partyMoved, moved);
            EXPECT_EQ(stepCounter, steps);
        };
    };
    // A refusal costs no step and sets no flag, hence 5 and 0.
    const auto refused = [pushed] { return pushed(5, 0); };
    add({.name = "push east", .kind = EVENT_PUSH, .p = {3}, .arrange = onTick(2), .partyCell = AHEAD,
         .check = [pushed](const Looks& l) {
             pushed(4)(l);
             expectViewCellsAt(AHEAD, PARTY_FACING);
         }});
    // Direction 0 stands for the party's own facing, which is east here, so the result equals that
    // of direction 3.
    add({.name = "push along the facing", .kind = EVENT_PUSH, .p = {0}, .arrange = onTick(2), .partyCell = AHEAD,
         .check = pushed(4)});
    add({.name = "push west", .kind = EVENT_PUSH, .p = {1}, .arrange = onTick(2), .partyCell = PARTY_AT - 1,
         .check = pushed(4)});
    // The counter goes down by one per push but must stop at 0 and not turn negative.
    add({.name = "push: the step counter stays at 0", .kind = EVENT_PUSH, .p = {3},
         .arrange = onTick(2, [] { stepCounter = 0; }), .partyCell = AHEAD, .check = pushed(0)});
    add({.name = "push into a wall refused", .kind = EVENT_PUSH, .p = {2}, .arrange = onTick(2), .check = refused()});
    add({.name = "push into a closed door refused", .kind = EVENT_PUSH, .p = {3},
         .arrange = onTick(2, [] { levelMap[AHEAD] = cell::DOOR1_CLOSED; }), .check = refused()});
    // The monster is entered both in its own record and in the monster map, so the two agree about
    // the cell.
    add({.name = "push onto a monster refused", .kind = EVENT_PUSH, .p = {3},
         .arrange = onTick(2, [] {
             monsters[4] = {EVENT_LEVEL, AHEAD, 0, 50, 0, 0, 0, 0};
             monsterMap[AHEAD] = 4;
         }),
         .check = refused()});
    add({.name = "push into an illusory wall", .kind = EVENT_PUSH, .p = {4},
         .arrange = onTick(2, [] { levelMap[PARTY_AT + 30] = cell::ILLUSORY_WALL; }), .partyCell = PARTY_AT + 30,
         .check = pushed(4)});
    add({.name = "push: direction 5 refused", .kind = EVENT_PUSH, .p = {5}, .arrange = onTick(2), .check = refused()});
    // From cell 32 north leads to cell 2, which is below 31. Both cells are set to 0 first, so
    // neither a wall nor a door can be the reason for the refusal.
    add({.name = "push off 31..898 refused", .kind = EVENT_PUSH, .p = {2}, .arrange = onTick(2, [] {
             partyCell = 32;
             levelMap[32] = levelMap[2] = 0;
         }),
         .partyCell = 32, .check = refused()});
    // Only on tick 2 does a push move the party. On the other ticks place and counter stay as they
    // were, but the move flag is set.
    for (uint8_t tick : {0, 1, 3})
        add({.name = "push on projectile tick " + std::to_string(tick) + ": only the move flag", .kind = EVENT_PUSH,
             .p = {3}, .arrange = onTick(tick), .check = pushed(5)});

    // ---- 16: special effects.
    add({.name = "special effect 1: the strike", .kind = EVENT_SPECIAL_EFFECT, .p = {1, 0}, .sounds = std::nullopt,
         .ticks = 9, .check = [](const Looks&) {
             int struck = 0;
             for (const PartyMember& m : partyMembers) {
                 if (m.hitPoints == 100) continue;
                 ++struck;
                 EXPECT_GE(m.hitPoints, 100 - 44);
                 EXPECT_LE(m.hitPoints, 100 - 25);
             }
             EXPECT_EQ(struck, 1);
         }});
    add({.name = "special effect 20: the red palette, the trigger cleared", .kind = EVENT_SPECIAL_EFFECT, .p = {20, 1},
         .arrange = [] {
             std::vector<uint8_t> red(768);
             // Red is 63 for each of the 256 colours and the other bytes follow their position.
             // Byte 601, the green of colour 200, must therefore be 601 % 7 = 6, which shows that
             // the file arrived in order and not just as plain red.
             for (size_t k = 0; k < red.size(); ++k) red[k] = uint8_t(k % 3 == 0 ? 63 : k % 7);
             writeBytesFile("RHELL.PAL", red);
         },
         .cells = {{TRIGGER, 0}}, .check = [](const Looks&) {
             const uint8_t* p = reinterpret_cast<const uint8_t*>(&paletteBuffer);
             EXPECT_EQ(p[0], 63);
             EXPECT_EQ(p[3 * 200], 63);
             EXPECT_EQ(p[3 * 200 + 1], (3 * 200 + 1) % 7);
         }});
    add({.name = "special effect 5: nothing", .kind = EVENT_SPECIAL_EFFECT, .p = {5, 0}});

    // ---- 17: doors, each by the value read before any started.
    const auto doorsAt = [](uint8_t a, uint8_t b, uint8_t c) {
        return [=] { levelMap[305] = a, levelMap[306] = b, levelMap[307] = c; };
    };
    // Compares every slot, and those beyond the wanted list must be empty, so an extra animation
    // fails too. An entry is cell, mode and door kind, where mode 1 opens and mode 2 closes.
    const auto animations = [](std::vector<DoorAnimation> wanted) {
        return [wanted](const Looks&) {
            for (size_t k = 0; k < DOOR_ANIMATION_SLOTS; ++k) {
                const DoorAnimation want = k < wanted.size() ? wanted[k] : DoorAnimation{};
                EXPECT_EQ(doorAnimations[k].cell, want.cell) << "slot " << k;
                EXPECT_EQ(doorAnimations[k].mode, want.mode) << "slot " << k;
                EXPECT_EQ(doorAnimations[k].doorKind, want.doorKind) << "slot " << k;
            }
        };
    };
    // p1 at 3 reverses each door: 134 is open and closes, 130 and 135 are closed and open. Sample
    // 31 is heard once per door that starts.
    add({.name = "doors toggled: the open one closes, the closed ones open", .kind = EVENT_DOORS, .p = {3, 305, 306, 307},
         .arrange = doorsAt(134, 130, 135), .sounds = std::vector<int>{31, 31, 31},
         .check = animations({{305, 2, 1}, {306, 1, 1}, {307, 1, 2}})});
    // 134 is open already and 140 is the locked value used above, so just the door in 306 starts,
    // with one sample.
    add({.name = "doors opened: only closed ones", .kind = EVENT_DOORS, .p = {1, 305, 306, 307},
         .arrange = doorsAt(134, 130, 140), .sounds = std::vector<int>{31}, .check = animations({{306, 1, 1}})});
    // Cell 0 means no door was named. 139 is an open door of kind 2 and closes, and 132 starts
    // nothing.
    add({.name = "doors closed: kind 2 and a cell 0 skipped", .kind = EVENT_DOORS, .p = {2, 0, 306, 307},
         .arrange = doorsAt(134, 139, 132), .sounds = std::vector<int>{31}, .check = animations({{306, 2, 2}})});

    // ---- 18: event sounds.
    const auto sound7 = [] { writeSoundFile("R7.REV", EVENT_SOUND_LENGTH); };
    // p2 is the number of the sound, p3 plays it and p4 clears the trigger. Loading and playing
    // are separate, as the next case shows.
    add({.name = "sound loaded and played", .kind = EVENT_SOUND, .p = {0, 7, 1, 0}, .arrange = sound7,
         .sounds = std::vector<int>{-EVENT_SOUND_LENGTH},
         .check = [](const Looks&) { EXPECT_EQ(loadedEventSound, 7); }});
    add({.name = "sound loaded, not played, the trigger cleared", .kind = EVENT_SOUND, .p = {0, 7, 0, 1},
         .arrange = sound7, .cells = {{TRIGGER, 0}}, .check = [](const Looks&) { EXPECT_EQ(loadedEventSound, 7); }});
    // 263 is 256 + 7, so cut to a byte it would pass for sound 7. The file exists, which means a
    // missing file cannot be what stops it.
    add({.name = "sound above 255 refused", .kind = EVENT_SOUND, .p = {0, 263, 1, 0},
         .arrange = [] { writeSoundFile("R263.REV", EVENT_SOUND_LENGTH); },
         .check = [](const Looks&) { EXPECT_EQ(loadedEventSound, 0); }});
    // R9.REV is never written here. The number must stay 0, or a later request for sound 9 could
    // take it for loaded.
    add({.name = "sound missing: its number not recorded", .kind = EVENT_SOUND, .p = {0, 9, 1, 0},
         .check = [](const Looks&) { EXPECT_EQ(loadedEventSound, 0); }});

    // ---- 19: the trade (wanted icon 4, portrait 7, file 3).
    const auto trader = [] {
        writeCodedRect("RC7.QXB", Picture(PORTRAIT_COLOUR), 176, 120);
        writeMessageFile("R3.MES", {"SEID GEGRUESST#"});
        writeCodedPicture("RKIT0.QXP", Picture(63));
        items[FIND] = {0, CARRIED_CELL, FIND_ICON, 3, 0, 0};
        hold(FIND);
    };
    // After the first click a left click on the view hands the item over. The hand is emptied, p7
    // is written into cell p6, here 17 into 320, and the trigger goes.
    add({.name = "trade made: the trigger cleared", .kind = EVENT_TRADE, .p = {FIND_ICON, 7, 3, 0, 2, 320, 17},
         .arrange = trader, .script = "at 1500 click 250 150\nat 2000 click 100 60\n",
         .cells = {{TRIGGER, 0}, {320, 17}}, .hand = Hand{0, 0}, .sounds = std::nullopt, .ticks = std::nullopt});
    // The same steps with a right click at the end. The hand is expected as arranged, so the item
    // must not be lost.
    add({.name = "trade refused: the trigger stays", .kind = EVENT_TRADE, .p = {FIND_ICON, 7, 3, 0, 2, 320, 17},
         .arrange = trader, .script = "at 1500 click 250 150\nat 2000 rclick 100 60\n", .sounds = std::nullopt,
         .ticks = std::nullopt});
    return all;
}

// gtest finds this by the type of its argument, so it has to stay in the same namespace as Case.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EveryKind : public EventTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EveryKind, LeavesTheStateItShould) {
    const Case& c = GetParam();
    // Trigger and party cells are filled before arrange, so a case may still overwrite them.
    levelMap[TRIGGER] = TRIGGER_VALUE;
    levelMap[PARTY_AT] = PARTY_CELL_VALUE;
    c.arrange();
    // Follows arrange because some cases move the party or change the map, and the view has to
    // match before the event starts.
    computeViewCells();
    // Taken after arrange, as hold puts the item in the hand there. These are the values expected
    // when a case names no hand.
    const int16_t handItem = heldItem, handIcon = heldItemIcon;
    // The expected map is the arranged one with the listed cells replaced, so a change to any
    // other cell fails the test.
    std::vector<uint8_t> mapAfter(levelMap, levelMap + MAP_CELLS);
    for (auto [cellNumber, value] : c.cells) mapAfter[size_t(cellNumber)] = value;
    std::vector<int16_t> p = c.p;
    // Seven parameters are read from the list below, so a short one has to be lengthened first.
    p.resize(EVENT_PARAMETERS, 0);
    setEvent(0, TRIGGER, c.kind, {p[0], p[1], p[2], p[3], p[4], p[5], p[6]});
    // The result is dropped on purpose: samples played before the event must not be counted among
    // its own. The tick counter is reset for the same reason.
    playedSlots();
    worldTicks = 0;

    Looks looks;
    ASSERT_TRUE(runScripted(c.script, [] { runCellEvent(EVENT_LEVEL, TRIGGER); }, &looks)) << "the event did not end";

    // ASSERT stops at the first wrong cell, since one misplaced write could otherwise report a
    // failure for each cell of the map.
    for (size_t k = 0; k < MAP_CELLS; ++k) ASSERT_EQ(levelMap[k], mapAfter[k]) << "cell " << k;
    EXPECT_EQ(partyCell, c.partyCell);
    EXPECT_EQ(partyFacing, c.facing);
    EXPECT_EQ(currentLevel, EVENT_LEVEL);
    // When the case names no hand, item and icon must be the same as before the event.
    const std::pair<int16_t, int16_t> hand = c.hand.value_or(std::pair<int16_t, int16_t>{handItem, handIcon});
    EXPECT_EQ(heldItem, hand.first);
    EXPECT_EQ(heldItemIcon, hand.second);
    if (c.sounds) {
        EXPECT_EQ(playedSlots(), *c.sounds) << "the samples played (negative: a length no slot holds)";
    }
    if (c.ticks) {
        EXPECT_EQ(worldTicks, *c.ticks);
    }
    // A status line is checked with its full time of 30. Without one the text must be empty,
    // unless the case changes faces or is a box or a trade, which are left unchecked here.
    if (!c.status.empty()) {
        EXPECT_STREQ(statusText, c.status.c_str());
        EXPECT_EQ(statusTextTimer, 30);
    } else if (c.face == Face::Untouched && c.kind != EVENT_TAKE_OR_LEAVE && c.kind != EVENT_TRADE) {
        EXPECT_STREQ(statusText, "") << "no status line";
    }
    for (const PartyMember& m : partyMembers) {
        if (c.face == Face::Unchecked) break;
        if (c.face == Face::Untouched) {
            if (c.kind != EVENT_TAKE_OR_LEAVE && c.kind != EVENT_TRADE && c.kind != EVENT_SPECIAL_EFFECT) {
                EXPECT_EQ(m.faceTimer, 0) << "no face";
            }
            continue;
        }
        // Faces lie 32 pixels apart in their picture, so the position is the face's number times
        // 32. Each member of the party has to show it.
        EXPECT_EQ(m.faceX, 32 * (c.face == Face::Happy ? FACE_HAPPY : FACE_SERIOUS));
        EXPECT_EQ(m.faceTimer, 30);
    }
    c.check(looks);
}

// gtest accepts only letters, digits and underscores in a name and wants each name once. Other
// characters become underscores and the index in front keeps similar names apart: the first case
// is 0_toggle__value_A_becomes_B.
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return std::to_string(info.index) + "_" + name;
}

// Each entry becomes a test of its own with a fresh fixture, so cases do not depend on their
// order. Inserting one shifts the numbers at the front of the names after it.
INSTANTIATE_TEST_SUITE_P(CellEvents, EveryKind, ::testing::ValuesIn(cases()), caseName);

}  // namespace
