// Finds, a trade and the traps of the events in a run: a chest taken and one left, a
// trade of the wanted thing for a reward, a missile trap that hits the party and a
// teleport with its effects; each screen snapped, the outcome read from the save.
#include <gtest/gtest.h>

#include "cell_values.h"
#include "event_kinds.h"
#include "machine_fixture.h"
#include "play_world.h"
#include "take_or_leave.h"
#include "trade.h"

namespace {

using namespace play;

class FindsRun : public MachineTest {};

constexpr Point TAKE{60, 104}, LEAVE{150, 104}, ANY{120, 60};
constexpr int TALK = 11;   // "R11.MES"
constexpr int16_t RUBY = 44, AMULET = 43, KEY = 48;
constexpr int16_t FAR_AWAY = 0;   // the chests' things lie on no cell of the map
constexpr int16_t TELEPORT_TARGET = cellAt(11, 12);

TEST_F(FindsRun, ChestsTradeMissileTrapAndTeleport) {
    World world;
    world.line(START_LEVEL, START_CELL, NORTH, 6, cell::ARRIVAL_EVENT);   // 338 .. 188
    world.set(START_LEVEL, START_CELL, 0);
    world.line(START_LEVEL, 158, NORTH, 1);                               // the trap's cell
    world.set(START_LEVEL, TELEPORT_TARGET, 0);
    const int16_t ruby = world.item(15, FAR_AWAY, RUBY, 0, 0, "RUBIN");
    const int16_t key = world.item(15, FAR_AWAY, KEY, 0, 0, "EISENSCHLUESSEL");
    const int16_t amulet = world.item(15, FAR_AWAY, AMULET, 0, 0, "AMULETT");
    world.event(START_LEVEL, 308, EVENT_TAKE_OR_LEAVE, {BOX_FIND, ruby, 0, 0, 0, 0, 0});
    world.event(START_LEVEL, 278, EVENT_TAKE_OR_LEAVE, {BOX_FIND, key, 0, 0, 0, 0, 0});
    world.event(START_LEVEL, 248, EVENT_TRADE, {RUBY, 1, TALK, 0, REWARD_ITEM, amulet, AMULET});
    world.event(START_LEVEL, 218, EVENT_MISSILE_TRAP, {158, 4, 1, 1, 5, 0, 0});
    world.event(START_LEVEL, 188, EVENT_TELEPORT, {TELEPORT_TARGET, 3, 0, 0, 0, 0, 0});
    world.messages[TALK] = {Message{{"SEID GEGRUESST, FREMDE.", "HABT IHR EINEN RUBIN FUER MICH ?"}}};
    const std::string dir = world.write("play-finds");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";

    Script s(700);
    s.key("up", 600).snap("chest").click(TAKE.x, TAKE.y, 400);
    s.key("up", 600).click(LEAVE.x, LEAVE.y, 400).snap("left");
    s.key("up", 2500).snap("talk").click(ANY.x, ANY.y, 400).snap("offer").click(ANY.x, ANY.y, 1000).snap("thanks", 2000);
    s.key("up", 0).snaps("trap", 20, 30);
    s.key("up", 0).snaps("teleport", 10, 200);
    s.save("FINDS").optionsQuit();
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const auto saved = readSave(dir + "/FINDS.RGM");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelMap[308], 0) << "the chest taken is spent";
    EXPECT_EQ(saved->levelMap[278], cell::ARRIVAL_EVENT) << "the chest left stays";
    EXPECT_EQ(saved->items[key].cell, FAR_AWAY);
    EXPECT_EQ(saved->items[ruby].cell, CARRIED_CELL);
    EXPECT_EQ(saved->levelMap[248], 0) << "the trade is done";
    EXPECT_EQ(saved->heldItem, amulet) << "the reward in the hand";
    EXPECT_EQ(saved->heldItemIcon, AMULET);
    EXPECT_EQ(saved->items[amulet].cell, CARRIED_CELL);
    int lost = 0;
    for (const PartyMember& m : saved->partyMembers) lost += m.maxHitPoints - m.hitPoints;
    EXPECT_GT(lost, 0) << "the trap's missile hit";
    EXPECT_EQ(saved->partyCell, TELEPORT_TARGET);
    EXPECT_EQ(saved->partyFacing, 3);

    const std::string font = dir + "/Z66.FNT";
    bool thanked = false;
    for (int y = 135; y <= 145 && !thanked; ++y)
        thanked = pixelsOfColour(readSnap(run, "thanks"), 255, 0, y, 319, y) > 20;
    EXPECT_TRUE(thanked) << "the trader's thanks";
}

}  // namespace
