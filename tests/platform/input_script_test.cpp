// The headless host's script language.
#include <gtest/gtest.h>

#include "input_script.h"
#include "mouse_driver.h"

namespace {

// Parses one good script and follows its events by index, then feeds in bad scripts one at a time
// and checks the message. The event list is ordered by time, not by script line, so the release of
// a click can land between events of later lines.
TEST(InputScript, ParsesTimelineWithRelativeTimesAndComments) {
    std::vector<ScriptEvent> events;
    std::string error;
    ASSERT_TRUE(parseInputScript("# set-up\n"
                                 "at 100 click 10 20\n"
                                 "+50 key up   # arrow\n"
                                 "\n"
                                 "+0 type ab\n"
                                 "at 1000 snap shot-1\n"
                                 "+5 quit\n",
                                 events, error))
        << error;
    // The click gives three events, the text two, and key, snap and quit one each. A relative time
    // counts from the time written on the line before: +50 after 100 is 150, however long the
    // click lasts.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].action, ScriptAction::Move);
    EXPECT_EQ(events[0].x, 10);
    EXPECT_EQ(events[1].action, ScriptAction::Press);
    EXPECT_EQ(events[1].button, MOUSE_LEFT);
    EXPECT_EQ(events[1].atMs, 100u + CLICK_SETTLE_MS);
    EXPECT_EQ(events[2].atMs, 150u);   // the arrow key
    EXPECT_EQ(events[2].key.scan, 0x48);
    EXPECT_EQ(events[3].atMs, 150u);   // 'a'
    EXPECT_EQ(events[4].action, ScriptAction::Release);   // the click's, at 185
    EXPECT_EQ(events[4].atMs, 100u + CLICK_SETTLE_MS + CLICK_HOLD_MS);
    EXPECT_EQ(events[5].key.ascii, 'b');
    EXPECT_EQ(events[5].atMs, 150u + TYPE_INTERVAL_MS);
    EXPECT_EQ(events[6].name, "shot-1");
    EXPECT_EQ(events[7].atMs, 1005u);
}

TEST(InputScript, MalformedLinesNameTheirLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    // A column of 320 is one past the edge of a picture 320 pixels wide. Equal times are allowed,
    // but a smaller one is refused at the line that steps back.
    for (Case c : {Case{"at 1 click 10\n", "line 1:"}, Case{"at 0 quit\nat x quit\n", "line 2:"},
                   Case{"at 5 quit\nat 4 quit\n", "line 2: time goes backwards"},
                   Case{"at 1 click 320 0\n", "line 1:"}, Case{"at 1 key nosuchkey\n", "line 1: unknown key"},
                   Case{"at 1 snap ../x\n", "line 1:"}, Case{"at 1 dance\n", "line 1: unknown event 'dance'"},
                   Case{"soon quit\n", "line 1:"}, Case{"at 1 press middle\n", "line 1:"}}) {
        SCOPED_TRACE(c.script);
        std::vector<ScriptEvent> events;
        std::string error;
        EXPECT_FALSE(parseInputScript(c.script, events, error));
        // Finding the text at position 0 is a prefix test, so the wording after it may vary.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

}  // namespace
