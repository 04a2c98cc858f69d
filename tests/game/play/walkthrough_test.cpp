// The walkthrough: a new game on our data set as built, played from the start on level 5
// to the stairs down to level 3, fighting and solving what stands in the way. The road
// is a list of steps per hall; saves along it say where the party stands and what it
// carries. The next stage (levels 3 .. 0, the crown and the ending) follows as more steps.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "cell_values.h"
#include "machine_fixture.h"
#include "road.h"
#include "sound_settings_layout.h"

namespace {

using namespace play;

class Walkthrough : public MachineTest {};

// Items of our data set the road needs (tools/dungeon/levels).
constexpr int16_t IRON_KEY = 55, STONE = 64, BRASS_KEY = 44;
constexpr uint8_t RUNE_STONE_ICON = 66;
constexpr Point MUSIC_FIELD{150, 45}, CLOSE_FIELD{50, 100};

// Level 5, the gate hall, before the temple: the scroll, the hermit, the key, the chain,
// the oak door and the stairs up.
void gateHallNorth(Road& r) {
    r.walk(308).read(2);                         // the opening scroll
    r.walk(218).read(3);                         // Ansgar
    r.walk(92).face(NORTH).openChest().take();   // the left chest: the iron key in hand
    r.face(WEST).useFixture().yes();             // the chain: the wall south opens
    r.changes(91, cell::FLOOR).changes(308, cell::FLOOR).changes(278, cell::DOOR1_CLOSED).changes(368, cell::FLOOR);
    r.walk(130).read(1).changes(130, cell::FLOOR);   // the door's hint
    r.walk(131).face(NORTH).useFixture().changes(132, cell::DOOR1_OPEN);   // the key in its hole
    r.walk(134).face(EAST).check("WALK5A").stairs();
}

// Level 6, the rune temple: the stone behind the rune wall, the three pits, the altar.
void runeTemple(Road& r) {
    r.walk(136).read(1).changes(136, cell::FLOOR);                  // the welcome
    r.walk(138).face(NORTH).useFixture().read(1).changes(108, cell::FLOOR).changes(78, cell::FLOOR);
    r.walk(50).pickUp();                                            // the plain stone in hand
    r.walk(258).face(NORTH).useSwitch();                            // flip
    r.walk(260).face(NORTH).useSwitch().useSwitch();                // turn, turn
    r.walk(262).face(NORTH).useLever().changes(350, cell::FLOOR);   // the gate of runes opens
    r.check("WALK6A");
}

}  // namespace

TEST_F(Walkthrough, FromTheStartToTheStairsDownToLevelThree) {
    const std::string dir = freshDataSetDir("play-walkthrough");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    // Sound effects off, and the music switched off in the options box: a faster run.
    writeBytes(dir + "/" + SOUND_SETTINGS_FILE, {0, 0, 7, 0, 220, 0});
    Road r(dir, 1500);
    ASSERT_TRUE(r.loaded());
    Script& s = r.script();
    s.click(OPTIONS_BUTTON.x, OPTIONS_BUTTON.y, 400).click(MUSIC_FIELD.x, MUSIC_FIELD.y, 300);
    s.click(CLOSE_FIELD.x, CLOSE_FIELD.y, 600).park();

    gateHallNorth(r);
    runeTemple(r);
    r.script().optionsQuit();

    const auto t0 = std::chrono::steady_clock::now();
    const ProgramRun run = runGame(dir, r.script());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("walkthrough run: %.1f s wall, %d ms machine\n", seconds, r.script().now());
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    for (const RoadCheck& c : r.checks()) {
        const auto saved = readSave(dir + "/" + c.save + ".RGM");
        ASSERT_TRUE(saved) << c.save;
        EXPECT_EQ(saved->currentLevel, c.level) << c.save;
        EXPECT_EQ(saved->partyCell, c.cell) << c.save;
        for (const PartyMember& m : saved->partyMembers) EXPECT_GT(m.hitPoints, 0) << c.save;
    }
}
