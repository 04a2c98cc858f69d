// The event screens of messages in a run: a box and a scroll read, a question answered
// no and yes, a riddle solved and failed; each screen snapped, the world's changes read
// from the save.
#include <gtest/gtest.h>

#include "cell_events.h"
#include "cell_values.h"
#include "event_kinds.h"
#include "machine_fixture.h"
#include "message_screens.h"
#include "play_world.h"

namespace {

using namespace play;

class MessagesRun : public MachineTest {};

constexpr int MESSAGES = 10;   // "R10.MES"
constexpr Point ANY{120, 60}, YES{120, 140}, NO{120, 156};
constexpr uint8_t TEXT_COLOUR = 31, ANSWER_COLOUR = 255;
// 65 + 132 + 201 = 398. The wrong answer ABD sums to 65 + 132 + 204 = 401, so one changed letter
// is enough to miss the code.
constexpr int16_t ABC_CODE = 398;   // 'A' + 2 'B' + 3 'C'
// Walls far from the walk that the answers open or change.
constexpr int16_t NO_CELL = 100, RIGHT_CELL = 101, WRONG_CELL = 102, YES_CELL = 103;

TEST_F(MessagesRun, BoxScrollQuestionsAndRiddles) {
    World world;
    world.line(START_LEVEL, START_CELL, NORTH, 7, cell::ARRIVAL_EVENT);   // 338 .. 158
    // The line marks the start cell as well, but no event belongs to it; the six cells from 308 to
    // 158 keep theirs, one for each step north.
    world.set(START_LEVEL, START_CELL, 0);
    world.event(START_LEVEL, 308, EVENT_MESSAGE, {2, MESSAGES, 0, 0, 0, 0, 0});
    world.event(START_LEVEL, 278, EVENT_MESSAGE, {1, MESSAGES, 1, 0, 0, 0, 0});
    // Same message and numbers as the event on 158 but for the cell, so a difference between the
    // two cells in the save comes from the answer alone.
    world.event(START_LEVEL, 248, EVENT_MESSAGE, {6, MESSAGES, 2, 0, 1, NO_CELL, 0});
    // Solved, the riddle sets the named cell to 0; failed, to 140. Both cells start as walls of
    // 150, so either outcome shows as a change.
    world.event(START_LEVEL, 218, EVENT_RIDDLE, {RIGHT_CELL, 140, 0, ABC_CODE, MESSAGES, 3, 0});
    world.event(START_LEVEL, 188, EVENT_RIDDLE, {WRONG_CELL, 140, 0, ABC_CODE, MESSAGES, 3, 0});
    world.event(START_LEVEL, 158, EVENT_MESSAGE, {6, MESSAGES, 2, 0, 1, YES_CELL, 0});
    // The events pick a message by its place in this list, counted from 0: the question is 2 and
    // the riddle 3, each used twice. A message put in between would shift them.
    world.messages[MESSAGES] = {
        Message{{"EINE KLEINE TAFEL HAENGT HIER.", "SIE IST STAUBIG."}},
        Message{{"HOERT, IHR WANDERER:", "DER WEG NACH UNTEN IST LANG", "UND VOLLER GEFAHREN."}},
        Message{{"WOLLT IHR DIE WAND OEFFNEN ?"}, false, true},
        Message{{"WELCHE DREI ZEICHEN", "STEHEN AM ANFANG ?"}},
    };
    const std::string dir = world.write("play-messages");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";

    constexpr int READ_MS = 1500;
    Script s(700);
    s.key("up", READ_MS).snap("box").click(ANY.x, ANY.y, 400);
    s.key("up", READ_MS).snap("scroll").click(ANY.x, ANY.y, 400);
    // The first click only leaves the text and brings up the two answers; the second gives the no.
    // The click on the next line closes the reply, without which the step north would not be
    // taken.
    s.key("up", READ_MS).click(ANY.x, ANY.y, 400).snap("question").click(NO.x, NO.y, 1600).snap("no");
    s.click(ANY.x, ANY.y, 400);
    s.key("up", READ_MS).type("ABC", 400).snap("riddle").key("enter", 300).snap("right");
    s.key("up", READ_MS).type("ABD", 400).key("enter", 300).snap("wrong");
    s.key("up", READ_MS).click(ANY.x, ANY.y, 400).click(YES.x, YES.y, 400).snap("yes");
    s.save("MESSAGES").optionsQuit();
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const auto saved = readSave(dir + "/MESSAGES.RGM");
    ASSERT_TRUE(saved);
    // The last event's cell: reached only if all six steps were taken and no screen was left open
    // to swallow a key.
    EXPECT_EQ(saved->partyCell, 158);
    EXPECT_EQ(saved->levelMap[NO_CELL], cell::WALL) << "no opens nothing";
    EXPECT_EQ(saved->levelMap[YES_CELL], 0) << "yes opens the named cell";
    // 158 - 30 = 128 is the cell north of the party, walled by the world since the line of seven
    // ends at 158.
    EXPECT_EQ(saved->levelMap[128], 0) << "and the wall ahead";
    EXPECT_EQ(saved->levelMap[RIGHT_CELL], 0);
    EXPECT_EQ(saved->levelMap[WRONG_CELL], 140);

    const std::string font = dir + "/Z66.FNT";
    EXPECT_GT(pixelsOfColour(readSnap(run, "box"), TEXT_COLOUR, 6, 121, 316, 178), 100) << "the box's text";
    EXPECT_GT(pixelsOfColour(readSnap(run, "scroll"), TEXT_COLOUR, 25, 20, 300, 60), 100) << "the scroll's text";
    EXPECT_GT(pixelsOfColour(readSnap(run, "no"), ANSWER_COLOUR, 0, 128, 319, 150), 100) << "the answer to a no";
    EXPECT_TRUE(showsText(readSnap(run, "right"), font, RIDDLE_RIGHT, 5, 126));
    EXPECT_TRUE(showsText(readSnap(run, "wrong"), font, RIDDLE_WRONG, 5, 126));
}

}  // namespace
