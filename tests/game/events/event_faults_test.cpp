// The events' guards: records naming cells off the map dropped when a level's events
// load (and nothing else of the file changed), the lower of two records for one cell,
// the cell ahead as the last frame saw it, the view cells following a moved party, and
// the event sample's number kept only for a sample that is really in its slot.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "cell_events.h"
#include "data_files.h"
#include "ems_slots.h"
#include "event_kinds.h"
#include "events_fixture.h"
#include "messages.h"
#include "records_io.h"
#include "view_cells.h"

namespace {

// Feeds hand-made event records to loadLevelEvents and runCellEvent and checks the record table,
// the level map and the played samples afterwards. The load tests go through a file: record()
// builds the entries, writeEvents() encodes them and loadLevelEvents() fills levelEvents from it.
// The other tests put their records straight into the table with setEvent(), which goes round the
// loading. Events that look ahead go by the view cells, so the moment a test calls
// computeViewCells() decides what they see.
EventRecord record(int16_t cell, uint8_t kind, std::vector<int16_t> p, int16_t level = EVENT_LEVEL) {
    EventRecord e{};
    e.level = level;
    e.cell = cell;
    e.kind = kind;
    // Parameters left out stay 0 from the e{} above. The list must fit into e.p, since the loop
    // goes by the list's size alone.
    for (size_t k = 0; k < p.size(); ++k) e.p[k] = p[k];
    return e;
}

// The file has its full size however few records are given: record k lies at k * EVENT_RECORD_SIZE
// and the rest is zero bytes, which load as empty records. The records must fit into
// EVENT_FILE_SIZE.
void writeEvents(const std::string& name, const std::vector<EventRecord>& records) {
    std::vector<uint8_t> bytes(EVENT_FILE_SIZE, 0);
    for (size_t k = 0; k < records.size(); ++k) encodeEventRecord(records[k], bytes.data() + k * EVENT_RECORD_SIZE);
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Compared field by field, so padding between the fields cannot make equal records differ.
bool sameRecord(const EventRecord& a, const EventRecord& b) {
    return a.level == b.level && a.cell == b.cell && a.kind == b.kind && std::memcmp(a.p, b.p, sizeof a.p) == 0;
}

using EventFaults = EventTest;

// Each case stands in slot 1 between two good records, so a drop that shifted or changed a
// neighbour would show.
TEST_F(EventFaults, RecordsWithCellsOffTheMapAreDroppedWhenTheEventsLoad) {
    struct Case {
        const char* name;
        EventRecord e;
        bool kept;
    };
    // Cells run from 0 to 899, thirty to a row, so 899 is kept and 900 dropped. Which parameters
    // are cells depends on the kind and at times on another parameter: message 4 with p6 = 900 is
    // dropped when p5 is 1 and kept when p5 is 0. Doors differ again, as 0 and -4 pass there and
    // only a cell past the map drops the record.
    const Case cases[] = {
        {"toggle p1 900", record(313, EVENT_TOGGLE_CELL, {900, 1, 2}), false},
        {"toggle p1 -1", record(313, EVENT_TOGGLE_CELL, {-1, 1, 2}), false},
        {"toggle: values past the map are values", record(313, EVENT_TOGGLE_CELL, {306, 900, -1}), true},
        {"rotate p4 900", record(313, EVENT_ROTATE_CELLS, {305, 306, 307, 900}), false},
        {"rotate p2 -30", record(313, EVENT_ROTATE_CELLS, {305, -30, 307, 308}), false},
        {"match p3 1000", record(313, EVENT_MATCH_CELLS, {305, 306, 1000, 6, 320, 1, 2}), false},
        {"match target p5 900", record(313, EVENT_MATCH_CELLS, {305, 306, 307, 6, 900, 1, 2}), false},
        {"match: p6, p7 are values", record(313, EVENT_MATCH_CELLS, {305, 306, 307, 6, 320, 900, 901}), true},
        {"missile start 900", record(313, EVENT_MISSILE_TRAP, {900, 1, 2, 0, 5}), false},
        {"icon lock 899", record(313, EVENT_ICON_LOCK, {899, 1, 0, 130}), true},
        {"icon lock 900", record(313, EVENT_ICON_LOCK, {900, 1, 0, 130}), false},
        {"message 4 p6 900 with p5 1", record(313, EVENT_MESSAGE, {4, 5, 0, 0, 1, 900}), false},
        {"message 6 p6 -2 with p5 1", record(313, EVENT_MESSAGE, {6, 5, 0, 0, 1, -2}), false},
        {"message 4 p6 900 with p5 0: p6 unused", record(313, EVENT_MESSAGE, {4, 5, 0, 0, 0, 900}), true},
        {"message 2 p6 900: unused", record(313, EVENT_MESSAGE, {2, 5, 0, 0, 1, 900}), true},
        {"three toggles p2 900", record(313, EVENT_TOGGLE_THREE, {305, 900, 307, 1, 2}), false},
        {"item lock -1", record(313, EVENT_ITEM_LOCK, {-1, 9, 0, 130}), false},
        {"riddle cell 950", record(313, EVENT_RIDDLE, {950, 1, 2, 398, 5, 0}), false},
        {"puzzle cell 900", record(313, EVENT_PUZZLE, {1, 900, 1, 2, 3}), false},
        {"puzzle: codes are values", record(313, EVENT_PUZZLE, {1, 320, 900, 2000, 3}), true},
        {"doors: cell C 900", record(313, EVENT_DOORS, {3, 305, 306, 900}), false},
        {"doors: cells 0 and below mean none", record(313, EVENT_DOORS, {3, 0, -4, 307}), true},
        {"trade reward 2 on cell 900", record(313, EVENT_TRADE, {4, 7, 3, 0, 2, 900, 1}), false},
        {"trade reward 2 on cell -1", record(313, EVENT_TRADE, {4, 7, 3, 0, 2, -1, 1}), false},
        {"trade reward 1: A is an item", record(313, EVENT_TRADE, {4, 7, 3, 0, 1, 900, 1}), true},
        {"trigger cell 900", record(900, EVENT_TOGGLE_CELL, {306, 1, 2}), false},
        {"teleport 2000 is its own refusal", record(313, EVENT_TELEPORT, {2000, 1, 1}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EventRecord before = record(305, EVENT_TOGGLE_CELL, {306, 1, 2});
        // A record of level 4 in the file of level 3 has to come through the load unchanged too.
        const EventRecord after = record(320, EVENT_SOUND, {0, 7, 1, 1}, 4);
        writeEvents("RACT3.DUN", {before, c.e, after});
        loadLevelEvents("RACT3.DUN");
        EXPECT_TRUE(sameRecord(levelEvents[0], before)) << "the record before";
        EXPECT_TRUE(sameRecord(levelEvents[2], after)) << "the record after";
        // A drop clears the kind alone: the toggle {900, 1, 2} on cell 313 is expected back with
        // its level, cell and parameters, but as EVENT_NONE.
        EventRecord wanted = c.e;
        if (!c.kept) wanted.kind = EVENT_NONE;
        EXPECT_TRUE(sameRecord(levelEvents[1], wanted)) << (c.kept ? "kept whole" : "dropped, all else as read");
        // An ASSERT, so that a spoiled table is reported once and not again for every slot left.
        for (int k = 3; k < int(EVENT_RECORD_COUNT); ++k) ASSERT_TRUE(sameRecord(levelEvents[k], EventRecord{}));
    }
}

// The dropped record keeps level 3 and cell 313, so the search still finds it first. The second
// record is valid and would turn cell 306 to 7 if the search went on, which the comparison of the
// whole map would catch.
TEST_F(EventFaults, ADroppedRecordStaysItsCellsFirstAndDoesNothing) {
    writeEvents("RACT3.DUN", {record(313, EVENT_TOGGLE_CELL, {900, 1, 2}), record(313, EVENT_TOGGLE_CELL, {306, 0, 7})});
    loadLevelEvents("RACT3.DUN");
    const std::vector<uint8_t> before(levelMap, levelMap + MAP_CELLS);
    runCellEvent(EVENT_LEVEL, 313);
    EXPECT_EQ(std::vector<uint8_t>(levelMap, levelMap + MAP_CELLS), before) << "no later record of the cell runs";
}

// Each record would leave its own trace: 7 on cell 306 from slot 4, 8 on 306 from slot 5, 9 on 307
// from slot 6. An 8 with 307 still 0 therefore means that slot 5 ran alone.
TEST_F(EventFaults, OfTwoRecordsForOneCellTheLowerRuns) {
    setEvent(4, 313, EVENT_TOGGLE_CELL, {306, 0, 7}, 2);   // another level's never matches
    setEvent(5, 313, EVENT_TOGGLE_CELL, {306, 0, 8});
    setEvent(6, 313, EVENT_TOGGLE_CELL, {307, 0, 9});
    runCellEvent(EVENT_LEVEL, 313);
    EXPECT_EQ(levelMap[306], 8);
    EXPECT_EQ(levelMap[307], 0);
    runCellEvent(EVENT_LEVEL, 314);
    EXPECT_EQ(levelMap[306], 8) << "no record for the cell: nothing";
}

// "The cell ahead" is the last frame's: an event started as a step forward is counted
// sees the view of the cell just left, whose cell ahead is the party's own cell now.
TEST_F(EventFaults, TheCellAheadIsTheLastFramesAfterAStep) {
    writeMessageFile("R5.MES", {"FREI#"});
    struct Case {
        const char* name;
        uint8_t kind;
        std::vector<int16_t> p;
        std::string script;
        // What cell 311 holds after the event: the cell ahead in the old view and, after the step,
        // the party's own.
        uint8_t partyCellAfter;
    };
    const Case cases[] = {
        {"message 4", EVENT_MESSAGE, {4, 5, 0, 0, 1, 320}, "at 200 click 100 100\n", 0},
        {"message 6 answered yes", EVENT_MESSAGE, {6, 5, 0, 0, 1, 320},
         "at 200 click 100 100\nat 500 click 100 140\n", 0},
        {"transform with a wall ahead", EVENT_TRANSFORM_ITEM, {6, 6, 20, 1}, "", cell::WALL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because the case before left the party on 311 and changed the
        // map. Cells 310, 311 and 312 get three different values, so a write to the wrong one is
        // noticed.
        partyCell = PARTY_AT;
        levelMap[PARTY_AT] = cell::STEP_EVENT_A;
        levelMap[AHEAD] = cell::MARKED_FLOOR_A;
        levelMap[AHEAD + 1] = cell::OBJECT;
        items[9] = {0, CARRIED_CELL, 6, 1, 1, 0};
        heldItem = 9;
        heldItemIcon = 6;
        computeViewCells();
        // The view must be computed before this line and not again after it. It was taken from
        // cell 310, so its cell ahead stays 311 while the party now stands there; a fresh view
        // would give 312.
        ++partyCell;   // the step
        std::vector<int16_t> p = c.p;
        // setEvent() takes an initializer list, which cannot be made from a vector, so the
        // parameters are filled up with zeros and then written out one by one.
        p.resize(EVENT_PARAMETERS, 0);
        setEvent(0, 313, c.kind, {p[0], p[1], p[2], p[3], p[4], p[5], p[6]});
        ASSERT_TRUE(runScripted(c.script, [] { runCellEvent(EVENT_LEVEL, 313); }));
        EXPECT_EQ(levelMap[AHEAD], c.partyCellAfter) << "the last frame's cell ahead, where the party stands";
        EXPECT_EQ(levelMap[AHEAD + 1], cell::OBJECT) << "the cell ahead of the party where it stands now";
        EXPECT_EQ(levelMap[PARTY_AT], cell::STEP_EVENT_A) << "the cell left";
    }
}

TEST_F(EventFaults, TheViewCellsFollowATeleportWithItsEffects) {
    computeViewCells();
    // The party starts on 310 facing east and lands on 318 with facing 1, west, so the cell ahead
    // becomes 317. Had the old facing stayed, it would be 319.
    setEvent(0, 313, EVENT_TELEPORT, {cellAt(CORRIDOR_ROW, 18), 1, 0});
    ASSERT_TRUE(runScripted("", [] { runCellEvent(EVENT_LEVEL, 313); }));
    EXPECT_EQ(viewCells[SLOT_PARTY], cellAt(CORRIDOR_ROW, 18));
    EXPECT_EQ(viewCells[SLOT_AHEAD], cellAt(CORRIDOR_ROW, 17));
}

TEST_F(EventFaults, TheEventSampleIsReadOnceAndItsNumberKeptOnlyWhenRead) {
    // No slot of the fixture holds a sample of 3700 bytes, so playedSlots() reports it as -3700,
    // which tells the file's own sample from the ones loaded at set-up.
    writeSoundFile("R7.REV", 3700);
    setEvent(0, 313, EVENT_SOUND, {0, 7, 1, 0});
    setEvent(1, 314, EVENT_SOUND, {0, 9, 1, 0});   // no R9.REV
    setEvent(2, 315, EVENT_SOUND, {0, 3, 1, 0});
    playedSlots();

    runCellEvent(EVENT_LEVEL, 313);
    EXPECT_EQ(playedSlots(), std::vector<int>{-3700});
    // The file changes its length under the same number, so the length played next tells whether
    // the slot's old sample or a new read was used.
    writeSoundFile("R7.REV", 3800);
    runCellEvent(EVENT_LEVEL, 313);
    EXPECT_EQ(playedSlots(), std::vector<int>{-3700}) << "the same number again: the file is not read again";

    // The order matters: sample 9 must fail while 7 is the number kept. The next event with 7 then
    // plays 3800 bytes, which shows that a matching number alone does not save the read once the
    // slot is empty.
    runCellEvent(EVENT_LEVEL, 314);
    EXPECT_EQ(loadedEventSound, 7) << "a missing file records nothing";
    EXPECT_EQ(playedSlots(), std::vector<int>{});
    runCellEvent(EVENT_LEVEL, 313);
    EXPECT_EQ(playedSlots(), std::vector<int>{-3800}) << "the failed read emptied the slot: sample 7 is read again";

    // The teleport's own sample shares the slot and its number.
    writeSoundFile("R3.REV", 3300);
    // A different number whose file exists replaces both the sample in the slot and the number
    // kept.
    runCellEvent(EVENT_LEVEL, 315);
    EXPECT_EQ(loadedEventSound, 3);
    EXPECT_EQ(playedSlots(), std::vector<int>{-3300});
}

}  // namespace
