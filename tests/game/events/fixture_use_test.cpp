// A click on a lever or a switch whose event moves the party: the fixture still takes its
// next state, as long as the party stays on the level.
#include <gtest/gtest.h>

#include "cell_events.h"
#include "events_fixture.h"
#include "input_dispatch.h"
#include "mouse.h"
#include "view_cells.h"

namespace {

using FixtureUse = EventTest;

// Reads the pointer as the frame loop does and dispatches until the click has acted.
void clickUntilUsed() {
    while (partyMoved == 0) {
        readMousePosition();
        dispatchInput();
    }
}

TEST_F(FixtureUse, AnEventThatMovesThePartyOnTheLevelKeepsTheFixturesNextState) {
    struct Case {
        const char* name;
        uint8_t value;   // facing east: base + 3
        int x, y;
        uint8_t next;
    };
    const Case cases[] = {
        {"lever 214 on plain floor", 217, 120, 42, 221},
        {"switch 150", 153, 120, 45, 157},
        {"low switch 172", 175, 115, 94, 171},
    };
    const int16_t away = cellAt(CORRIDOR_ROW, 15);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        partyCell = PARTY_AT;
        partyMoved = 0;
        levelMap[AHEAD] = c.value;
        setEvent(0, AHEAD, EVENT_TELEPORT, {away, 0, 1});   // quiet: no effects
        computeViewCells();
        ASSERT_TRUE(runScripted("at 100 click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n",
                                clickUntilUsed));
        EXPECT_EQ(partyCell, away) << "the event ran";
        EXPECT_EQ(levelMap[AHEAD], c.next);
    }
}

}  // namespace
