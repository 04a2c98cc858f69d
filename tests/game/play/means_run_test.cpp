// The party's means in a run: bread taken from the floor and eaten from the hand, a flask
// filled at a fountain and drunk, a helmet worn on the sheet, and a spell learned from a
// scroll, made ready on the sheet and cast at a monster.
#include <gtest/gtest.h>

#include "cell_values.h"
#include "machine_fixture.h"
#include "play_world.h"

namespace {

using namespace play;

// Each start of the game costs a whole run, so the test below plays all the means in one script.
// Every step relies on the cell, the facing and the held item that the step before left, and a
// step added or dropped shifts all that follow.
class MeansRun : public MachineTest {};

// On the sheet: the food value and its bar, the first worn slot.
constexpr Point SHEET_FOOD{116, 84};
constexpr int FOOD_BAR_X = 116, FOOD_BAR_Y = 91;
constexpr Point SHEET_HEAD_SLOT{30, 20}, SHEET_SPELL_PAGE{230, 50}, SHEET_NEXT_SPELL{237, 50};
constexpr Point FOUNTAIN{118, 55};
constexpr uint8_t SHEET_TEXT = 0;

TEST_F(MeansRun, EatDrinkWearAndCastAMissile) {
    World world;
    world.line(START_LEVEL, START_CELL, NORTH, 4);        // 338 .. 248
    // The corridor turns east at 248, the last cell of the walk north, and gives the missile a
    // free line: 249, 250, then the target at 251.
    world.line(START_LEVEL, 249, EAST, 4);                // 249 .. 252
    world.set(START_LEVEL, 307, cell::FOUNTAIN + 1);      // seen facing west from 308
    const int16_t bread = world.item(START_LEVEL, 338, 1, 2, 5, "BROT");
    const int16_t flask = world.item(START_LEVEL, 308, 10, 1, 1, "WASSERFLASCHE");
    // The last number is the helmet's value, 4, which the saved defence must equal once it is
    // worn.
    const int16_t helmet = world.item(START_LEVEL, 278, 21, 11, 4, "EISENHELM");
    const int16_t scroll = world.item(START_LEVEL, 248, 65, 20, 1, "SPRUCHROLLE");
    const int16_t target = world.monster(START_LEVEL, 251, 500);
    const std::string dir = world.write("play-means");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";

    const Point me = PORTRAITS[0];
    Script s(700);
    s.click(me.x, me.y).snap("sheetBefore").rclick(me.x, me.y);
    // With a thing in the hand and the view up, the right click on the portrait uses it on the
    // member; with the sheet open it closes the sheet. So the bread is eaten first and the sheet
    // opened only to be snapped.
    s.click(FEET.x, FEET.y).rclick(me.x, me.y).click(me.x, me.y).snap("sheetFed").rclick(me.x, me.y);
    s.key("up").click(FEET.x, FEET.y).key("left").click(FOUNTAIN.x, FOUNTAIN.y).snap("filled").key("right");
    // One draught, then the flask goes down on 308: the hand must be empty to take the helmet one
    // cell on.
    s.rclick(me.x, me.y).click(FEET.x, FEET.y);
    s.key("up").click(FEET.x, FEET.y).click(me.x, me.y).click(SHEET_HEAD_SLOT.x, SHEET_HEAD_SLOT.y);
    s.snap("sheetWorn").rclick(me.x, me.y);
    s.key("up").click(FEET.x, FEET.y).rclick(me.x, me.y).click(me.x, me.y);
    s.click(SHEET_SPELL_PAGE.x, SHEET_SPELL_PAGE.y).click(SHEET_NEXT_SPELL.x, SHEET_NEXT_SPELL.y).snap("spells");
    s.rclick(me.x, me.y).key("right");
    // No gap after the click, so the snapshots run from the press itself to 475 ms later and catch
    // the missile, the damage and the text whenever they come.
    s.click(SPELL_BUTTONS[0].x, SPELL_BUTTONS[0].y, 0).snaps("cast", 20, 25);
    s.save("MEANS").optionsQuit();
    const ProgramRun run = runGame(dir, s);
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const auto saved = readSave(dir + "/MEANS.RGM");
    ASSERT_TRUE(saved);
    const PartyMember& m = saved->partyMembers[0];
    const std::string font = dir + "/Z66.FNT";
    const ScreenImage before = readSnap(run, "sheetBefore"), fed = readSnap(run, "sheetFed");
    const int foodBefore = shownNumber(before, font, 100, SHEET_FOOD.x, SHEET_FOOD.y, SHEET_TEXT);
    const int foodAfter = shownNumber(fed, font, 100, SHEET_FOOD.x, SHEET_FOOD.y, SHEET_TEXT);
    // shownNumber gives -1 when no number matches, and the sums below would then mean nothing.
    ASSERT_GT(foodBefore, 0) << "the sheet shows the food";
    EXPECT_GE(foodAfter, foodBefore + 5) << "the bread's 5 and up to 5 more";
    EXPECT_LE(foodAfter, foodBefore + 10);
    EXPECT_EQ(m.food, foodAfter);
    // Two points of food make one column of the bar: from 40 to 46 only columns 136 to 138 change,
    // and just that strip is compared.
    EXPECT_GT(differingPixels(before, fed, FOOD_BAR_X + foodBefore / 2, FOOD_BAR_Y, FOOD_BAR_X + foodAfter / 2 - 1,
                              FOOD_BAR_Y + 3),
              0)
        << "the food bar grew";
    EXPECT_NE(saved->items[bread].cell, 308) << "eaten, never put down";

    // Filled to the full flask, one draught taken, put down again.
    const int waterBefore = shownNumber(fed, font, 100, SHEET_FOOD.x, 99, SHEET_TEXT);
    EXPECT_GT(m.water, waterBefore);
    EXPECT_EQ(saved->items[flask].icon, 8);
    EXPECT_EQ(saved->items[flask].itemClass, 1);
    EXPECT_EQ(saved->items[flask].cell, 308);

    EXPECT_EQ(m.equipment[0], helmet);
    EXPECT_EQ(m.defence, 4);
    EXPECT_GT(differingPixels(before, readSnap(run, "sheetWorn"), 22, 13, 39, 30), 50) << "the helmet in its slot";

    EXPECT_EQ(saved->items[scroll].cell, CARRIED_CELL);
    EXPECT_EQ(m.spells[1], 1) << "learned from the scroll";
    EXPECT_EQ(m.selectedSpell, 1);
    // Counted from the maximum, so the energy must have been full before this single cast.
    EXPECT_EQ(m.magicEnergy, m.maxMagicEnergy - 10) << "the poison ball's cost";
    EXPECT_LT(saved->monsters[target].hitPoints, 500) << "the missile hit the monster";
    bool number = false, said = false;
    for (int k = 0; k < 20; ++k) {
        const ScreenImage image = readSnap(run, "cast" + std::to_string(k));
        number = number || showsNumberUpTo(image, font, 30, 135, 12);
        said = said || showsText(image, font, "GRIMBART ZAUBERT GIFTBALL", 5, 126);
    }
    EXPECT_TRUE(number) << "the damage shown over the view";
    EXPECT_TRUE(said);
}

}  // namespace
