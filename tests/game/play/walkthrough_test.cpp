// The walkthrough: a new game on our data set as built, played from the start on level 5
// down to the crown on level 0, fighting and solving what stands in the way, and the
// ending that then plays and ends the program. The road is a list of steps per hall;
// saves along it say where the party stands and what it carries.
#include <gtest/gtest.h>

#include <array>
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
constexpr int16_t SILVER_KEY = 30, FROST_SCROLL = 35, AMULET = 20, BONE_KEY = 10;
constexpr Point MUSIC_FIELD{150, 45}, CLOSE_FIELD{50, 100}, ANY_CLICK{160, 100};

// What comes from ahead is met with Alwine's frost and the blows of all three, then
// a rest.
void battle(Road& r, int casts) {
    for (int k = 0; k < casts; ++k)
        r.cast(1).fight(4000);
    r.fight(4000).rest(90000);
}

// The same, then blows to every side in turn for what came up beside the party (it
// strikes from there, out of reach of blows ahead); the party ends facing as it began.
void battleAround(Road& r, int casts) {
    const int16_t facing = r.facing();
    for (int k = 0; k < casts; ++k)
        r.cast(1).fight(3000);
    for (int round = 0; round < 2; ++round)
        for (int16_t d : {WEST, NORTH, EAST, SOUTH})
            r.face(d).fight(1500);
    r.face(facing).rest(90000);
}

// A pack coming down a corridor one by one: Alwine's and Finno's poison balls, the blows
// of all three, then a short rest (the script waits it out even when a monster wakes the
// party, so only once the pack is down).
constexpr int PACK_REST_MS = 12000;
void volley(Road& r, int rounds) {
    for (int k = 0; k < rounds; ++k)
        r.cast(1).cast(2).fight(1500);
    r.fight(3000).rest(PACK_REST_MS);
}

// Guards that come from ahead and from the sides: both casters shoot ahead, all three
// strike, then blows to every side in turn; a rest once all is quiet.
void stand(Road& r, int rounds) {
    const int16_t facing = r.facing();
    for (int k = 0; k < rounds; ++k)
        r.cast(1).cast(2).fight(1500);
    for (int round = 0; round < 2; ++round)
        for (int16_t d : {WEST, NORTH, EAST, SOUTH})
            r.face(d).fight(1500);
    r.face(facing).rest(PACK_REST_MS);
}

// Level 5, the gate hall, before the temple: the scroll, the hermit, the key, the chain,
// the oak door and the stairs up.
void gateHallNorth(Road& r) {
    r.walk(308).read(2);                        // the opening scroll
    r.walk(218).read(3);                        // Ansgar
    r.pickUp().useOn(1).pickUp().useOn(2).readySpell(1).readySpell(2);  // his scrolls: poison balls
    r.walk(128).face(WEST);                     // the pack by the chests
    volley(r, 2);
    r.walk(92).face(NORTH).openChest().take();  // the left chest: the iron key in hand
    r.face(WEST).useFixture().yes();            // the chain: the wall south opens
    r.changes(91, cell::FLOOR)
        .changes(308, cell::FLOOR)
        .changes(278, cell::DOOR1_CLOSED)
        .changes(368, cell::FLOOR);
    r.walk(130).read(1).changes(130, cell::FLOOR);                        // the door's hint
    r.walk(131).face(NORTH).useFixture().changes(132, cell::DOOR1_OPEN);  // the key in its hole
    r.walk(134).face(EAST).check("WALK5A", {IRON_KEY}, {132, 368}).stairs();
}

// Level 6, the rune temple: the stone behind the rune wall, the three pits, the altar.
void runeTemple(Road& r) {
    r.walk(136).read(1).changes(136, cell::FLOOR);  // the welcome
    r.walk(138).face(NORTH).useFixture().read(1).changes(108, cell::FLOOR).changes(78, cell::FLOOR);
    r.walk(50).pickUp();                                           // the plain stone in hand
    r.walk(139).face(EAST);                                        // the galleries' packs
    volley(r, 3);
    r.walk(146).face(SOUTH);
    volley(r, 2);
    r.walk(258).face(NORTH).useSwitch();                           // flip
    r.walk(260).face(NORTH).useSwitch().useSwitch();               // turn, turn
    r.walk(262).face(NORTH).useLever().changes(350, cell::FLOOR);  // the gate of runes opens
    r.check("WALK6A", {STONE}, {108, 78, 350});
    r.walk(407).walk(406).read(1).changes(406, cell::FLOOR);  // before the altar
    r.walk(404).check("WALK6B", {STONE});                     // facing it: the stone becomes the rune stone
    r.walk(135).face(WEST).stairs();
}

// Level 5 again, south: the door the chain shut, the passage it opened, the stone face.
void gateHallSouth(Road& r) {
    r.walk(248).face(SOUTH).openDoor();
    r.walk(398).read(1).changes(398, cell::FLOOR);               // the passage opened
    r.walk(428).face(EAST).fight(8000).face(SOUTH).fight(4000);  // the spiders of the hall
    battleAround(r, 2);  // and what came beside
    // On the way the plate's poison bolt strikes one member for 10..29.
    r.walk(504).face(EAST).useFixture().answer("SCHATTEN").changes(505, cell::FLOOR);
    r.check("WALK5B", {STONE}, {278, 505});
    r.walk(536).face(SOUTH);  // the pack in the way to the stairs
    volley(r, 3);
    r.walk(742).face(WEST).stairs();
}

// Level 4, Borin's tunnels: the trade, his gate, the turning floor, the dark chamber.
void dwarfTunnels(Road& r) {
    r.walk(739);                                     // a sound
    r.walk(736).read(1).changes(736, cell::FLOOR);   // Borin calls
    r.walk(704).trade(3).changes(704, cell::FLOOR);  // the rune stone for the brass key
    r.walk(732).face(SOUTH).useFixture().changes(731, cell::DOOR2_OPEN);
    r.face(WEST);  // the pack behind Borin's gate
    volley(r, 3);
    r.walk(605).walk(575).read(1);       // the warning, as the party steps on
    r.face(NORTH);                       // a pack beyond the turning floor
    volley(r, 3);
    r.walk(305).face(EAST).fight(6000);  // the rat of the dark chamber, woken by the pack's fight
    r.walk(306).movedTo(307);            // the gust pushes the party east
    r.check("WALK4A", {BRASS_KEY}, {731});
    r.face(NORTH).fight(12000).rest(40000);                    // the rats of the dark chamber
    r.walk(251).wait(4000).movedTo(410, NORTH);                // the glowing circle: to the lock
    r.useFixture().lock({3, 1, 2}).changes(380, cell::FLOOR);  // right, left, the middle: Borin's counsel
    r.check("WALK4B", {}, {380});
    r.face(NORTH);  // the pack behind the lock
    volley(r, 3);
    r.walk(170).face(NORTH);
}

// The rest of level 4 once the board is solved: the corridor to the stairs down.
void toLevelThree(Road& r) {
    r.face(NORTH);  // the last pack comes round the corner through the board's gap
    volley(r, 4);
    r.walk(110).face(WEST);
    volley(r, 3);
    r.walk(95).face(WEST).stairs();
    r.check("WALK3A", {BRASS_KEY, STONE});
}

// Level 3, the drowned galleries: the bats of the flooded hall, the dead adventurer's key,
// the cistern door, the frost scroll for Alwine, the stone face's riddle.
void drownedGalleries(Road& r) {
    r.walk(93).read(1).changes(93, cell::FLOOR);  // the welcome
    r.walk(153).changes(153, cell::FLOOR);        // dripping water
    // The bats of the flooded hall come one by one as the party goes east: each fought,
    // then a rest.
    r.walk(273).face(SOUTH).fight(15000).rest(60000);
    r.check("WALK3B", {BRASS_KEY, STONE});
    r.walk(275).face(EAST).fight(15000).rest(90000);
    r.walk(277).face(EAST).fight(15000).rest(90000);
    r.walk(279).face(EAST).fight(15000).rest(90000);
    r.walk(284).face(EAST).fight(8000).rest(90000);
    r.walk(134).read(1).changes(134, cell::FLOOR);   // the dead adventurer
    r.walk(104).pickUp();                            // his key in hand
    r.face(NORTH).useFixture().read(2);              // his letter
    r.walk(288).face(NORTH).useFixture().changes(289, cell::DOOR1_OPEN);
    r.check("WALK3C", {SILVER_KEY}, {289});
    // The frost scroll: Alwine learns it, makes it ready and meets the wraiths with it.
    r.walk(173).face(NORTH).openChest().take().useOn(1).readySpell(1);
    r.face(SOUTH);
    volley(r, 4);
    r.walk(593).face(SOUTH).useFixture().answer("ECHO").changes(623, cell::FLOOR);
    r.check("WALK3D", {FROST_SCROLL}, {623});
    // The packs of the upper halls and the galleries' fights have made every member
    // stronger before the chasm.
    r.walk(806).face(WEST).stairs();
    r.membersAtLeast(2).check("WALK2A");
}

// Level 2, the chasm of the wraiths: the amulet from the crypt, Sigrun's trade, the bridge,
// the lever of the gate.
void wraithChasm(Road& r) {
    r.walk(799).face(NORTH);  // a swarm of bats in the way north
    volley(r, 2);
    r.walk(589).walk(587).face(WEST).openDoor().wait(1500);
    r.walk(585).changes(585, cell::FLOOR);                      // the crypt's sound
    r.walk(584).read(1).changes(584, cell::FLOOR).face(WEST);   // its sight
    // The crypt's dead, once seen, follow the party back into the doorway, where they
    // come one at a time.
    r.wait(1500).walk(586).face(WEST);
    battle(r, 2);
    battle(r, 2);
    r.walk(669).pickUp().check("WALK2B", {AMULET});
    r.walk(592).walk(562).read(1).changes(562, cell::FLOOR);  // the chasm
    r.walk(472).read(2).changes(472, cell::FLOOR);            // Sigrun calls
    r.walk(442).face(NORTH);                                   // a bat of the ledge
    battleAround(r, 1);
    r.walk(412).read(1).changes(412, cell::FLOOR);  // the bridge's ban
    r.walk(292).trade(3).wait(4000).changes(410, cell::FLOOR).check("WALK2C", {}, {410});
    r.walk(215).face(WEST).useLever().changes(185, cell::FLOOR).check("WALK2D", {}, {185});
    r.walk(123).face(WEST).stairs().check("WALK1A");
}

// Level 1, the shadow cult's halls: the stone mask's watchword, the priest's chest with
// the bone key, the black altar, the plate before the stairs.
void cultHalls(Road& r) {
    r.walk(362).walk(365).read(1).changes(365, cell::FLOOR);  // the bone field
    r.walk(411).face(EAST).useFixture().answer("MORGRATH").changes(412, cell::FLOOR).check("WALK1B", {}, {412});
    r.walk(201).face(WEST).openDoor().wait(2500);
    r.walk(197).face(WEST).openChest().take().check("WALK1C", {BONE_KEY}, {200});  // the key in hand
    r.face(EAST);  // the temple's guard met in the priest's chamber
    battleAround(r, 2);
    r.slide(EAST, 12);
    r.face(NORTH);  // the demon of the temple's corner
    battleAround(r, 2);
    r.walk(234).read(1).changes(234, cell::FLOOR);  // the altar's warning
    r.face(NORTH).forward().movedTo(615, EAST).wait(3000).check("WALK1D", {BONE_KEY});
    r.walk(686).walk(687).changes(717, cell::FLOOR);  // the plate opens the wall
    r.walk(777).face(WEST).stairs().check("WALK0A", {BONE_KEY});
}

// Level 0, the crown hall: the bone gate, Morgrath and his guard, the crown. The hall
// between its corners is where his guard waits.
constexpr std::array<int16_t, 2> CROWN_HALL_CORNERS = {188, 446};
void crownHall(Road& r) {
    r.walk(775).read(1).changes(775, cell::FLOOR);  // the welcome
    r.walk(772).face(NORTH);  // acolytes in the way north
    volley(r, 3);
    r.walk(712).face(NORTH);
    volley(r, 3);
    r.walk(562).face(WEST).useFixture().changes(532, cell::DOOR2_OPEN).wait(2500).check("WALK0B", {}, {532});
    r.walk(502).read(1).changes(502, cell::FLOOR);  // Morgrath rises
    r.walk(472).read(3).changes(472, cell::FLOOR);  // he speaks
    // His guard wakes: two cultists come along the hall's south side, then his shadow and
    // a demon down the way to the crown.
    r.walk(442).face(WEST);
    stand(r, 3);
    r.check("GUARDS1");
    r.walk(433).face(NORTH);
    stand(r, 4);
    r.clearOfMonsters(CROWN_HALL_CORNERS).check("GUARDS2");
    r.walk(193).face(NORTH).openDoor().wait(2500);
    r.walk(133).read(1).changes(133, cell::FLOOR);  // the crown on its pedestal
    // The acolytes, the last pack of the tunnels and the guard have raised every member to
    // level 3 before the crown.
    r.walk(73).clearOfMonsters(CROWN_HALL_CORNERS).membersAtLeast(3).check("WALK0C", {}, {163}).snap("beforeCrown");
}

// The crown taken up: the ending's pictures, each waiting for a click, then the program
// ends by itself. A snapshot asked for long after the last click must never be taken.
constexpr int ENDING_CLICKS = 12, ENDING_CLICK_MS = 4000;
void takeTheCrown(Road& r) {
    r.pickUp();
    for (int k = 0; k < ENDING_CLICKS; ++k) {
        r.wait(ENDING_CLICK_MS).snap("ending" + std::to_string(k));
        r.script().click(ANY_CLICK.x, ANY_CLICK.y, 200, 200);
    }
    r.wait(20000).snap("afterTheEnd");
}

// Sound effects off, and the music switched off in the options box: a faster run.
Road quietStart(const std::string& dir) {
    writeBytes(dir + "/" + SOUND_SETTINGS_FILE, {0, 0, 7, 0, 220, 0});
    Road r(dir, 1500);
    r.script().click(OPTIONS_BUTTON.x, OPTIONS_BUTTON.y, 400).click(MUSIC_FIELD.x, MUSIC_FIELD.y, 300);
    r.script().click(CLOSE_FIELD.x, CLOSE_FIELD.y, 600).park();
    return r;
}

Road quietContinuation(const Road& from) {
    Road r = from.continuedFrom(1500);
    r.script().click(OPTIONS_BUTTON.x, OPTIONS_BUTTON.y, 400).click(MUSIC_FIELD.x, MUSIC_FIELD.y, 300);
    r.script().click(CLOSE_FIELD.x, CLOSE_FIELD.y, 600).park();
    return r;
}

bool open(uint8_t v) { return partyMayEnter(v) || v == cell::DOOR1_OPEN || v == cell::DOOR2_OPEN; }

// Runs the road's script, then reads every check's save and removes it (the load dialog
// of a later run then lists only the save it continues from).
ProgramRun runRoad(const std::string& dir, Road& r, const std::string& keep = "", bool quit = true) {
    if (quit) r.script().optionsQuit();
    const auto t0 = std::chrono::steady_clock::now();
    const ProgramRun run = runGame(dir, r.script());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("road run: %.1f s wall, %d s machine\n", seconds, r.script().now() / 1000);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    for (const RoadCheck& c : r.checks()) {
        const std::string path = dir + "/" + c.save + ".RGM";
        const auto saved = readSave(path);
        if (c.save != keep) std::remove(path.c_str());
        if (!saved) {
            ADD_FAILURE() << "no save " << c.save;
            continue;
        }
        std::printf("%s: level %d cell %d", c.save.c_str(), saved->currentLevel, saved->partyCell);
        for (const PartyMember& m : saved->partyMembers)
            std::printf(" | %d/%d hit points, level %d, %d experience", m.hitPoints, m.maxHitPoints, m.level,
                        int(m.experience));
        std::printf("\n");
        // The living monsters of the level (record@cell:hit points), from the map that their
        // moves change (the records learn their cells only when the level is left).
        for (size_t at = 0; at < MAP_CELLS; ++at) {
            const int16_t k = saved->monsterMap[at];
            if (k > 0 && k < int16_t(MONSTER_RECORD_COUNT))
                std::printf(" %d@%zu:%d", k, at, saved->monsters[size_t(k)].hitPoints);
        }
        std::printf("\n");
        EXPECT_EQ(saved->currentLevel, c.level) << c.save;
        EXPECT_EQ(saved->partyCell, c.cell) << c.save;
        // The road is played well: rested between fights, no member falls on it.
        for (const PartyMember& m : saved->partyMembers) {
            EXPECT_GT(m.hitPoints, 0) << c.save << ": " << m.name;
            EXPECT_GE(int(m.level), c.memberLevel) << c.save << ": " << m.name;
        }
        if (c.clearArea[0] >= 0)
            for (size_t at = 0; at < MAP_CELLS; ++at) {
                const int row = int(at) / 30, column = int(at) % 30;
                const bool inside = row >= c.clearArea[0] / 30 && row <= c.clearArea[1] / 30 &&
                                    column >= c.clearArea[0] % 30 && column <= c.clearArea[1] % 30;
                EXPECT_FALSE(inside && saved->monsterMap[at] > 0) << c.save << ": a monster lives on " << at;
            }
        for (int16_t item : c.carried)
            EXPECT_EQ(saved->items[item].cell, CARRIED_CELL) << c.save << ": item " << item;
        for (int16_t cellNo : c.opened)
            EXPECT_TRUE(open(saved->levelMap[cellNo])) << c.save << ": cell " << cellNo << " still shut";
    }
    return run;
}

// Wires on their own terminals, from the board's bar: 2 + 10 per wire + a flicker of 0..2.
constexpr int BAR_X = 227, BAR_ROW = 105;
constexpr uint8_t BAR_COLOUR = 8;
int wiresOnTarget(const ScreenImage& image) {
    int length = 0;
    while (BAR_X + length < 320 && image.indices[size_t(BAR_ROW * 320 + BAR_X + length)] == BAR_COLOUR)
        ++length;
    return length < 2 ? -1 : (length - 2) / 10;
}

}  // namespace

// The board's targets are drawn when it opens, from the generator the time of day seeds
// (runGame fixes it, so every run from the same save draws the same targets):
// a run from the save before the board tries every wire on every terminal, and a second
// run from the same save, alike up to the board, wires each to the one that raised the bar.
TEST_F(Walkthrough, FromTheStartToTheCrownAndTheEnding) {
    const std::string dir = freshDataSetDir("play-walkthrough");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    Road r = quietStart(dir);
    ASSERT_TRUE(r.loaded());
    gateHallNorth(r);
    runeTemple(r);
    gateHallSouth(r);
    dwarfTunnels(r);
    r.check("BOARD");
    runRoad(dir, r, "BOARD");

    Road trying = quietContinuation(r);
    trying.script().load(0);
    trying.face(NORTH).useFixture().tryWires("w").leaveBoard();
    const ProgramRun tried = runRoad(dir, trying);
    std::array<int, 5> target{};
    for (int k = 0; k < 5; ++k) {
        int bestCount = -1;
        for (int t = 0; t < 5; ++t) {
            const int n = wiresOnTarget(readSnap(tried, std::string("w").append(std::to_string(k)).append(std::to_string(t))));
            if (n > bestCount) target[size_t(k)] = t, bestCount = n;
        }
    }
    std::printf("the board's terminals: %d %d %d %d %d\n", target[0], target[1], target[2], target[3],
                target[4]);

    Road last = quietContinuation(r);
    last.script().load(0);
    last.face(NORTH).useFixture().wires(target).changes(140, cell::FLOOR);
    toLevelThree(last);
    drownedGalleries(last);
    runRoad(dir, last, "WALK2A");
    std::remove((dir + "/BOARD.RGM").c_str());  // the load dialog's first row is the next run's save

    // Each deep hall from the save at its top: the fights of one hall do not turn on
    // every step taken before it.
    Road chasm = quietContinuation(last);
    chasm.script().load(0);
    wraithChasm(chasm);
    runRoad(dir, chasm, "WALK1A");

    Road cult = quietContinuation(chasm);
    cult.script().load(0);
    cultHalls(cult);
    runRoad(dir, cult, "WALK0A");

    Road crown = quietContinuation(cult);
    crown.script().load(0);
    crownHall(crown);
    takeTheCrown(crown);
    const ProgramRun won = runRoad(dir, crown, "", false);
    const ScreenImage game = readSnap(won, "beforeCrown");
    int shown = 0;
    for (int k = 0; k < ENDING_CLICKS; ++k) {
        const ScreenImage ending = readSnap(won, "ending" + std::to_string(k));
        if (ending.width == 0) break;
        ++shown;
        if (k == 0) {
            EXPECT_GT(differingPixels(game, ending, 0, 0, 319, 199), 32000) << "the ending's first picture";
        }
    }
    std::printf("ending pictures snapped: %d\n", shown);
    EXPECT_GT(shown, 0);
    EXPECT_EQ(readSnap(won, "afterTheEnd").width, 0) << "the program ran on after the ending";
}
