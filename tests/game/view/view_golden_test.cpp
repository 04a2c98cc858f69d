// Golden contact sheets of the view drawn from the synthetic kit, exact pixels and
// palette: each facing with its compass, corridors and openings, doors at every stage,
// every fixture family on front and side faces, floor marks, heaps and objects, monsters
// of both sprite sets at each distance, projectiles and the overlays.
// QOR_UPDATE_GOLDEN=1 rewrites the sheets in tests/game/view/golden/.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_state.h"
#include "png_file.h"
#include "program_run.h"
#include "view_fixture.h"

namespace {

struct Monster {
    int slot;
    int16_t frame, set;
};

// A default scene is an empty floor seen facing north with no timer running, so a test names only
// what differs.
struct Scene {
    std::vector<std::pair<int, uint8_t>> cells;
    std::vector<int> items;
    std::vector<Monster> monsters;
    std::vector<std::pair<int, int16_t>> projectiles;   // slot, type
    uint8_t facing = 2;
    uint8_t stepFrame = 0;
    uint8_t partyBang = 0, impactBang = 0, monsterHit = 0;
};

class ViewGoldenTest : public ViewTest {
protected:
    // Builds the whole state from the scene. The facing is set before any slot is filled, because
    // slots are turned into cells relative to it, and the timers are written even when 0, so
    // nothing carries over from the scene before.
    static std::vector<uint8_t> draw(const Scene& s) {
        clearPlace();
        place(s.facing);
        for (auto [slot, value] : s.cells) setSlot(slot, value);
        for (int slot : s.items) itemsAt(slot);
        // Starts at 1, because 0 in the monster map stands for no monster.
        int16_t record = 1;
        for (const Monster& m : s.monsters) monsterAt(m.slot, record++, m.frame, m.set);
        int k = 0;
        for (auto [slot, type] : s.projectiles) projectileAt(k++, slot, type);
        stepFrameCounter = s.stepFrame;
        partyBangTimer = s.partyBang;
        impactBangTimer = s.impactBang;
        monsterHitTimer = s.monsterHit;
        lastDamageDealt = 38;
        return render();
    }

    // Draws the scenes in order, so their order in the list is the layout of the sheet. The sheet
    // is saved before the comparison and remains in the build directory when it does not match.
    static void expectSheet(const std::string& name, const std::vector<Scene>& scenes, int columns) {
        std::vector<std::vector<uint8_t>> renders;
        for (const Scene& s : scenes) renders.push_back(draw(s));
        const std::string dir = std::string(QOR_BINARY_DIR) + "/tests/game/view/snaps";
        std::filesystem::create_directories(dir);
        const std::string actual = dir + "/" + name + ".png";
        // A failed write leaves only this function; a test that calls it several times goes on
        // with its next sheet.
        ASSERT_TRUE(writePng(actual, contactSheet(renders, columns)));
        EXPECT_TRUE(matchesGolden(actual, goldenPath(name)));
    }
};

// Takes the list by value and returns it extended, so calls can be nested to combine several
// values. If a slot is named twice, the later entry wins, as draw writes them in order.
std::vector<std::pair<int, uint8_t>> with(std::vector<std::pair<int, uint8_t>> cells, std::vector<int> slots, uint8_t value) {
    for (int slot : slots) cells.push_back({slot, value});
    return cells;
}

TEST_F(ViewGoldenTest, FacingsWithAWallAhead) {
    std::vector<Scene> scenes;
    for (uint8_t f = 1; f <= 4; ++f) {
        Scene s;
        s.facing = f;
        // Slots 17, 21 and 23 are ahead, left and right of the party. They turn with the facing,
        // so the four scenes have the same walls around the party.
        s.cells = with({}, {17, 21, 23}, 150);
        scenes.push_back(s);
    }
    expectSheet("facings", scenes, 4);
}

TEST_F(ViewGoldenTest, CorridorsAndOpenings) {
    // Walls on both sides from the party's cell (21, 23) to three ahead (6, 8), slots 5 and 9
    // beyond those, and slot 2 closing the end four ahead.
    const auto corridor = with({}, {5, 9, 6, 8, 11, 13, 16, 18, 21, 23, 2}, 150);
    std::vector<Scene> scenes(5);
    scenes[0].cells = corridor;
    // Slot 16, one ahead on the left, is missing.
    scenes[1].cells = with({}, {5, 9, 6, 8, 11, 13, 18, 21, 23, 2}, 150);                 // opening left, one ahead
    // Slots 16 and 18 are both open, and walls two to each side in the row behind them (10, 14)
    // are added.
    scenes[2].cells = with({}, {5, 9, 6, 8, 11, 13, 21, 23, 2, 10, 14}, 150);            // junction one ahead
    // Here 11 and 13 are open, and slot 7 closes the corridor three ahead.
    scenes[3].cells = with({}, {5, 9, 10, 14, 6, 8, 16, 18, 21, 23, 7}, 150);            // openings two ahead
    scenes[4].cells = corridor;
    scenes[4].stepFrame = 1;                                                               // the alternate floor
    expectSheet("corridors", scenes, 5);
}

// Each value gives three scenes, with a row of three doors one, two and three cells ahead. Six
// values make 18 tiles, so a sheet of six columns shows two values to a row.
void doorSheet(std::vector<Scene>& scenes, const std::vector<uint8_t>& values) {
    for (uint8_t v : values) {
        Scene nearDoors, middleDoors, farDoors;
        nearDoors.cells = with({}, {16, 17, 18}, v);
        middleDoors.cells = with({}, {11, 12, 13}, v);
        farDoors.cells = with({}, {6, 7, 8}, v);
        for (Scene* s : {&nearDoors, &middleDoors, &farDoors}) scenes.push_back(*s);
    }
}

TEST_F(ViewGoldenTest, DoorsOfTheFirstKind) {
    std::vector<Scene> scenes;
    doorSheet(scenes, {130, 131, 132, 133, 134, 140});
    expectSheet("doors_kind1", scenes, 6);
}

TEST_F(ViewGoldenTest, DoorsOfTheSecondKind) {
    std::vector<Scene> scenes;
    doorSheet(scenes, {135, 136, 137, 138, 139, 141});
    expectSheet("doors_kind2", scenes, 6);
}

// For the party facing north (2): the front value, and the values seen from the left (1)
// and right (3) column's side faces. One sheet row per family: near, middle and far front
// faces, then the side faces.
void fixtureRow(std::vector<Scene>& scenes, uint8_t front, uint8_t left, uint8_t right) {
    Scene nearFront, middleFront, farFront, sides;
    nearFront.cells = with({}, {6, 8, 11, 13, 17}, front);
    middleFront.cells = with({}, {6, 8, 11, 12, 13}, front);
    farFront.cells = with({}, {6, 7, 8}, front);
    sides.cells = with(with({}, {6, 11, 16}, left), {8, 13, 18}, right);
    for (Scene* s : {&nearFront, &middleFront, &farFront, &sides}) scenes.push_back(*s);
}

TEST_F(ViewGoldenTest, FixtureFamiliesFrontAndSide) {
    struct Sheet {
        const char* name;
        std::vector<uint8_t> bases;
    };
    const Sheet sheets[] = {
        {"fixtures_switches", {150, 154, 164, 168, 172}},
        {"fixtures_objects", {160, 180, 210}},
        {"fixtures_pictures", {240, 244}},
    };
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        std::vector<Scene> scenes;
        // For base 150 the left column gets 151, the front 152 and the right column 153.
        for (uint8_t base : sheet.bases) fixtureRow(scenes, uint8_t(base + 2), uint8_t(base + 1), uint8_t(base + 3));
        expectSheet(sheet.name, scenes, 4);
    }
    std::vector<Scene> lever;
    // The lever values are shifted by one against the other families: the first row is 215, 216,
    // 217 and the last 227, 228, 229.
    for (int k = 0; k < 4; ++k) fixtureRow(lever, uint8_t(216 + 4 * k), uint8_t(215 + 4 * k), uint8_t(217 + 4 * k));
    expectSheet("fixtures_lever", lever, 4);
    std::vector<Scene> stairs;
    for (uint8_t v : {201, 202}) fixtureRow(stairs, v, v, v);
    expectSheet("fixtures_stairs", stairs, 4);
}

TEST_F(ViewGoldenTest, FloorMarksHeapsAndObjects) {
    // The left, middle and right cells of the three rows ahead.
    const std::vector<int> all = {6, 7, 8, 11, 12, 13, 16, 17, 18};
    std::vector<Scene> scenes(7);
    scenes[0].cells = with({}, all, 109);
    scenes[1].cells = with({}, all, 110);
    // Slot 22 is the party's own cell, which the list above does not contain; the heaps below add
    // it too.
    scenes[2].cells = with(with({}, all, 111), {22}, 111);
    scenes[3].items = all;
    scenes[3].items.push_back(22);
    scenes[4].cells = with({}, {7, 12, 17}, 7);
    scenes[5].cells = with({}, {7, 12, 17}, 124);
    scenes[6].cells = with(with({}, {16, 18, 21, 23}, 150), {17}, 150);   // in an open doorway, a wall ahead
    // The doorway value goes into the party's own cell.
    scenes[6].cells.push_back({22, 134});
    expectSheet("floor", scenes, 4);
}

TEST_F(ViewGoldenTest, MonstersOfBothSetsAtEachDistance) {
    std::vector<Scene> scenes;
    for (int16_t set : {0, 1}) {
        Scene sides0, sides3, far, middle, nearIdle, nearAttack;
        for (int slot : {6, 8, 11, 13, 16, 18}) {
            // Monsters stand only in the side columns here, so none in the middle hides them; the
            // middle column gets scenes of its own, one distance at a time.
            sides0.monsters.push_back({slot, 0, set});
            sides3.monsters.push_back({slot, 3, set});
        }
        far.monsters = {{7, 0, set}};
        middle.monsters = {{12, 1, set}};
        nearIdle.monsters = {{17, 2, set}};
        nearAttack.monsters = {{17, 3, set}};
        for (Scene* s : {&sides0, &sides3, &far, &middle, &nearIdle, &nearAttack}) scenes.push_back(*s);
    }
    // Six scenes per set, so each row of the sheet is one sprite set.
    expectSheet("monsters", scenes, 6);
}

TEST_F(ViewGoldenTest, ProjectilesAndOverlays) {
    std::vector<Scene> scenes(8);
    scenes[0].projectiles = {{2, 1}, {12, 1}, {22, 1}};
    scenes[1].projectiles = {{7, 2}, {17, 2}};
    scenes[2].projectiles = {{6, 10}, {8, 10}, {16, 10}, {18, 10}};
    // Slot 11 is named twice on purpose of the list's form: projectiles are separate entries, not
    // map values, so two of different types can share a cell.
    scenes[3].projectiles = {{11, 1}, {11, 2}, {13, 3}, {21, 4}, {23, 6}};
    scenes[4].partyBang = 1;
    scenes[5].partyBang = 3;
    scenes[6].impactBang = 2;
    // Both timers run at once here, so the sheet also fixes how the two overlays combine.
    scenes[7].monsterHit = 1;
    scenes[7].impactBang = 1;
    expectSheet("projectiles_overlays", scenes, 4);
}

}  // namespace
