// The options box in a run: music and sound switched, a save under a typed name loaded
// back equal block for block, quit; damaged saves and a save that cannot be written
// refused with their status lines and the game unchanged; the game over after the party
// dies, its replay on a right click and the new game after a left one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "cell_values.h"
#include "event_kinds.h"
#include "game_main.h"
#include "game_over.h"
#include "machine_fixture.h"
#include "party_file_layout.h"
#include "picture_files.h"
#include "play_world.h"
#include "take_or_leave.h"

namespace {

using namespace play;

class SavesRun : public MachineTest {};

constexpr Point MUSIC_FIELD{150, 45}, SOUND_FIELD{150, 70}, CLOSE_FIELD{50, 100};

// Times (µs) of the FM writes that start a note.
std::vector<long> noteStarts(const std::string& logPath) {
    std::istringstream log(readTextFile(logPath));
    std::vector<long> starts;
    long time = 0;
    std::string reg, value;
    while (log >> time >> reg >> value) {
        const long r = std::stol(reg, nullptr, 16), v = std::stol(value, nullptr, 16);
        if (r >= 0xB0 && r <= 0xB8 && (v & 0x20)) starts.push_back(time);
    }
    return starts;
}

TEST_F(SavesRun, OptionsBoxSwitchesMusicAndSound) {
    World world;
    world.set(START_LEVEL, START_CELL, 0);
    const std::string dir = world.write("play-options");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    Script s(2000);
    s.click(OPTIONS_BUTTON.x, OPTIONS_BUTTON.y).snap("box");
    const int musicOff = s.now();
    s.click(MUSIC_FIELD.x, MUSIC_FIELD.y).snap("musicOff").click(SOUND_FIELD.x, SOUND_FIELD.y).snap("soundFlipped");
    s.click(CLOSE_FIELD.x, CLOSE_FIELD.y, 2000).snap("game");
    s.optionsQuit();
    const ProgramRun run = runGame(dir, s, {{"QOR_OPL_LOG", "opl.log"}});
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const std::string font = dir + "/Z66.FNT";
    const ScreenImage box = readSnap(run, "box"), off = readSnap(run, "musicOff"), flipped = readSnap(run, "soundFlipped");
    EXPECT_TRUE(showsText(box, font, "AN", 158, 41, 10)) << "music on at the start";
    EXPECT_TRUE(showsText(off, font, "AUS", 155, 41, 10));
    // Sound effects start as our data set's settings say; the field turns them round.
    const bool soundOn = showsText(box, font, "AN", 158, 66, 10);
    EXPECT_TRUE(soundOn || showsText(box, font, "AUS", 155, 66, 10));
    EXPECT_TRUE(soundOn ? showsText(flipped, font, "AUS", 155, 66, 10) : showsText(flipped, font, "AN", 158, 66, 10));

    const std::vector<long> notes = noteStarts(dir + "/opl.log");
    ASSERT_FALSE(notes.empty()) << "the level's song played";
    EXPECT_LT(notes.front(), musicOff * 1000L);
    EXPECT_LT(notes.back(), (musicOff + 100) * 1000L) << "no note after the music was switched off";
}

TEST_F(SavesRun, ASavedGameLoadsBackBlockForBlock) {
    World world;
    world.line(START_LEVEL, START_CELL, NORTH, 4);
    world.item(START_LEVEL, 308, 20, 2, 10, "BROT");
    const std::string dir = world.write("play-save-load");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    constexpr Point FEET{120, 100};
    Script s;
    s.key("up").click(FEET.x, FEET.y).key("right").save("FIRST");
    // Then elsewhere with the bread dropped; the load takes all of it back.
    s.key("left").key("up").key("up").click(FEET.x, FEET.y);
    s.load(0).save("AGAIN").optionsQuit().wait(500).snap("late");
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(fileExists(dir + "/snaps/late.png")) << "the quit field ended the program";

    const auto first = readSave(dir + "/FIRST.RGM"), again = readSave(dir + "/AGAIN.RGM");
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->partyCell, 308);
    EXPECT_EQ(first->partyFacing, 3);
    EXPECT_EQ(first->heldItem, 1) << "the bread in the hand";
    // Monsters' frames turn with time, whether or not a monster lives: the rest is equal.
    for (auto* g : {first.get(), again.get()})
        for (MonsterRecord& m : g->monsters) m.frame = 0;
    EXPECT_EQ(std::memcmp(first->monsters, again->monsters, sizeof first->monsters), 0);
    // The loaded place counts as a step just taken.
    EXPECT_EQ(again->stepCounter, first->stepCounter + 1);
    const std::string differing = differingBlocks(dir + "/FIRST.RGM", dir + "/AGAIN.RGM");
    EXPECT_TRUE(differing == "stepCounter" || differing == "stepCounter monsters") << differing;
}

// A save from a first run, damaged in each way, offered as the only file to load.
TEST_F(SavesRun, DamagedSavesAreRefusedAndTheGameGoesOn) {
    World world;
    world.line(START_LEVEL, START_CELL, NORTH, 4);
    const std::string dir = world.write("play-refused");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    ASSERT_EQ(runGame(dir, Script().key("up").save("GOOD").optionsQuit()).exitCode, 0);
    const std::vector<uint8_t> good = readBytes(dir + "/GOOD.RGM");
    ASSERT_EQ(good.size(), SAVE_GAME_SIZE);

    std::vector<uint8_t> facing = good, level = good, cellOff = good;
    facing[saveBlockOffset(SAVE_PARTY_FACING)] = 9;
    level[saveBlockOffset(SAVE_CURRENT_LEVEL)] = 16;
    cellOff[saveBlockOffset(SAVE_PARTY_CELL) + 1] = 0x7F;
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {{"short", std::vector<uint8_t>(good.begin(), good.begin() + 1000)},
                 {"oversized", longer},
                 {"facing 9", facing},
                 {"level 16", level},
                 {"cell off the map", cellOff}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove((dir + "/GOOD.RGM").c_str());
        std::remove((dir + "/AFTER.RGM").c_str());
        writeBytes(dir + "/BAD.RGM", c.bytes);
        Script s;
        s.key("up").key("up").key("left").load(0).snap("refused", 100).save("AFTER").optionsQuit();
        const ProgramRun run = runGame(dir, s);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_TRUE(showsText(readSnap(run, "refused"), dir + "/Z66.FNT", "SPIELSTAND BESCHAEDIGT", 5, 126));
        const auto after = readSave(dir + "/AFTER.RGM");
        ASSERT_TRUE(after);
        EXPECT_EQ(after->partyCell, 278) << "where the party had walked";
        EXPECT_EQ(after->partyFacing, 1);
        EXPECT_EQ(readBytes(dir + "/BAD.RGM"), c.bytes) << "the file is left as it was";
    }
}

TEST_F(SavesRun, ASaveThatCannotBeWrittenKeepsTheOldFile) {
    World world;
    world.line(START_LEVEL, START_CELL, NORTH, 2);
    const std::string dir = world.write("play-save-fails");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    const std::vector<uint8_t> old(SAVE_GAME_SIZE, 7);
    writeBytes(dir + "/KEEP.RGM", old);
    // The temporary file's name is taken by a directory, so the save cannot be written.
    ASSERT_EQ(std::system(("mkdir '" + dir + "/KEEP.$$$'").c_str()), 0);
    Script s;
    s.key("up").save("KEEP").snap("failed", 100).save("CON").snap("device", 100).optionsQuit();
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(readBytes(dir + "/KEEP.RGM"), old);
    EXPECT_FALSE(fileExists(dir + "/CON.RGM"));
    EXPECT_TRUE(showsText(readSnap(run, "failed"), dir + "/Z66.FNT", "SPEICHERN FEHLGESCHLAGEN", 5, 126));
    EXPECT_TRUE(showsText(readSnap(run, "device"), dir + "/Z66.FNT", "SPEICHERN FEHLGESCHLAGEN", 5, 126));
}

// The options box opens while the door clicked just before still swings: the save holds
// it at rest, and after the load the party walks through it.
TEST_F(SavesRun, ADoorSavedWhileItSwingsLoadsAtRestAndWorks) {
    World world;
    world.set(START_LEVEL, START_CELL, 0);
    world.set(START_LEVEL, 308, cell::DOOR1_CLOSED);
    world.set(START_LEVEL, 278, 0);
    const std::string dir = world.write("play-door-save");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    constexpr Point DOOR_KNOB{166, 40};
    Script s;
    s.click(DOOR_KNOB.x, DOOR_KNOB.y, 60).save("SWING").wait(1000).load(0);
    s.key("up").key("up").save("THROUGH").optionsQuit();
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const auto swing = readSave(dir + "/SWING.RGM"), through = readSave(dir + "/THROUGH.RGM");
    ASSERT_TRUE(swing && through);
    EXPECT_EQ(swing->levelMap[308], cell::DOOR1_OPEN) << "saved at the value the opening ends at";
    EXPECT_EQ(through->partyCell, 278) << "the party walked through the loaded door";
}

constexpr uint8_t GAME_OVER_COLOUR = 77;

// Members of one hit point open a trapped chest: the game is over; a right click shows
// it again, a left click starts a new game.
TEST_F(SavesRun, GameOverAfterThePartyDiesReplayedOnARightClick) {
    World world;
    world.set(START_LEVEL, START_CELL, 0);
    world.set(START_LEVEL, 308, cell::ARRIVAL_EVENT);
    world.event(START_LEVEL, 308, EVENT_TAKE_OR_LEAVE, {BOX_TRAP, 0, 0, 0, 0, 0, 0});
    const std::string dir = world.write("play-game-over");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    std::vector<uint8_t> party = readBytes(dir + "/RPARTY.DAT");
    ASSERT_EQ(party.size(), PARTY_FILE_SIZE);
    for (size_t m = 0; m < PARTY_SIZE; ++m) {
        party[m * PARTY_MEMBER_SIZE + party_offset::HIT_POINTS] = 1;
        party[m * PARTY_MEMBER_SIZE + party_offset::HIT_POINTS + 1] = 0;
    }
    writeBytes(dir + "/RPARTY.DAT", party);
    ASSERT_TRUE(writeQxbPicture(dir + "/" + GAME_OVER_PICTURE, std::vector<uint8_t>(176 * 120, GAME_OVER_COLOUR), 176, 120));

    constexpr int SNAPS = 60, SNAP_MS = 150;
    Script s;
    s.key("up", 600).click(60, 104, 0);
    for (int k = 0; k < SNAPS; ++k) s.snap("over" + std::to_string(k), SNAP_MS);
    s.rclick(120, 60, 0);
    for (int k = 0; k < SNAPS; ++k) s.snap("again" + std::to_string(k), SNAP_MS);
    s.click(120, 60, 400).snap("new", 100).save("NEW").optionsQuit();
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    // Each showing: the curtain over the view's left part, then our picture from the
    // middle, the curtain's outer lines still there. (The curtain stands closed only for
    // an instant before the reveal starts in the middle, too short to catch every time.)
    auto curtainThenPicture = [&](const std::string& prefix) {
        int curtain = -1, picture = -1;
        for (int k = 0; k < SNAPS; ++k) {
            const ScreenImage image = readSnap(run, prefix + std::to_string(k));
            if (image.width != 320) continue;
            const uint8_t middle = image.indices[60 * 320 + 120], edge = image.indices[60 * 320 + VIEW_LEFT];
            if (curtain < 0 && image.indices[60 * 320 + 60] == CURTAIN_COLOUR) curtain = k;
            if (curtain >= 0 && picture < 0 && middle == GAME_OVER_COLOUR && edge == CURTAIN_COLOUR) picture = k;
        }
        EXPECT_GE(curtain, 0) << prefix << ": no curtain";
        EXPECT_GT(picture, curtain) << prefix << ": no picture after the curtain";
    };
    curtainThenPicture("over");
    curtainThenPicture("again");

    const auto fresh = readSave(dir + "/NEW.RGM");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->partyCell, START_CELL);
    EXPECT_EQ(fresh->currentLevel, START_LEVEL);
    for (const PartyMember& m : fresh->partyMembers) EXPECT_EQ(m.hitPoints, 1) << "the party file's";
    EXPECT_TRUE(showsText(readSnap(run, "new"), dir + "/Z66.FNT", GREETING, 5, 126));
}

}  // namespace
