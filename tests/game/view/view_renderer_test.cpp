// The renderer's slot rules, checked by comparing renders with each other or with a
// piece's source pixels: what a wall hides, fixtures on the faces they turn to the
// party, doors, floor marks and items, objects, the alternate floor, and that only
// buffer 5 is written.
#include <gtest/gtest.h>

#include <cstring>

#include "ems_store.h"
#include "game_state.h"
#include "projectiles.h"
#include "screen_buffers.h"
#include "view_fixture.h"
#include "view_monsters.h"
#include "view_renderer.h"
#include "wall_pieces.h"

namespace {

class ViewRendererTest : public ViewTest {
protected:
    // The render of the place as it is, with piece n drawn over it.
    static std::vector<uint8_t> renderWithPiece(uint8_t n) {
        // The render has to come first: it draws buffer 5 anew, and the piece is then laid over
        // the finished picture, as the last thing drawn.
        render();
        drawWallPiece(n);
        return planeCopy(5);
    }
    static int projectilesInFlight() {
        int n = 0;
        for (const Projectile& p : projectiles) n += p.cell != 0;
        return n;
    }
};

// The left column, then the right one, each from three cells ahead to one. CENTRE_SLOTS keeps the
// same order of distance.
constexpr int SIDE_SLOTS[] = {6, 11, 16, 8, 13, 18};
constexpr int CENTRE_SLOTS[] = {7, 12, 17};
constexpr int DOOR_SLOTS[] = {6, 11, 16, 8, 13, 18, 7, 12, 17};

TEST_F(ViewRendererTest, WallTwoAheadHidesEverythingBeyond) {
    setSlot(12, 150);
    const std::vector<uint8_t> wall = render();
    // Monsters, shots and a second wall are put three and four cells ahead, behind the wall in
    // slot 12. The picture must not change by a single byte.
    monsterAt(7, 1, 0, 0, 1);
    monsterAt(2, 2, 0, 0, 1);
    projectileAt(0, 7, 1);
    projectileAt(1, 2, 2);
    setSlot(7, 151);
    EXPECT_EQ(render(), wall);

}

// A slot's check reads only the cell in front of it: the ranged monster four ahead
// shoots over a wall two ahead when the cell three ahead is open, and the shot ends at
// that wall.
TEST_F(ViewRendererTest, TheMonsterFourAheadShootsPastAWallTwoAheadAndItsShotEndsThere) {
    setSlot(12, 150);
    monsterAt(2, 2, 0, 0, 1);
    monsterAttackThreshold = -1;   // whatever the roll
    setSlot(7, 151);
    render();
    EXPECT_EQ(projectilesInFlight(), 0) << "the cell three ahead a wall: no shot";
    EXPECT_EQ(monsterAttackCooldown, 0);

    // Opening the cell three ahead is the only change, so the shot that follows is due to that
    // cell; the wall two ahead stays where it is.
    setSlot(7, 0);
    render();
    ASSERT_EQ(projectilesInFlight(), 1);
    EXPECT_EQ(projectiles[0].cell, slotCell(2)) << "it starts in the monster's cell";
    EXPECT_EQ(monsterAttackCooldown, MONSTER_ATTACK_COOLDOWN);
    // Each update moves the shot one cell: from slot 2 to slot 7, then into the wall's cell at
    // slot 12, where its record is freed by setting the cell to 0.
    updateProjectilesAndDoors();
    EXPECT_EQ(projectiles[0].cell, slotCell(7));
    updateProjectilesAndDoors();
    EXPECT_EQ(projectiles[0].cell, 0) << "ended at the wall two ahead";
    EXPECT_EQ(partyHitTimer, 0);
}

TEST_F(ViewRendererTest, WallAheadIsPieceOneOverTheSideSlots) {
    setSlot(16, 150);
    setSlot(18, 150);
    setSlot(17, 150);
    const std::vector<uint8_t> view = render();
    // The three rectangles join without a gap: 32 + 24 = 56, 56 + 128 = 184 and 184 + 24 = 208,
    // the full width of the view. The side strips are the right and left ends of the same wall
    // picture.
    EXPECT_TRUE(sameRect(view, 56, 8, 128, 96, plane(1), 0, 0));
    EXPECT_TRUE(sameRect(view, 32, 8, 24, 96, plane(1), 104, 0));    // piece 3 of slot 16 beside it
    EXPECT_TRUE(sameRect(view, 184, 8, 24, 96, plane(1), 0, 0));     // piece 2 of slot 18
    // Nothing of slots 12, 7 and 2 shows.
    setSlot(12, 130);
    // A door, a plate and two monsters behind the wall, one of them ranged, must leave the picture
    // as it was.
    setSlot(7, 111);
    monsterAt(12, 1);
    monsterAt(2, 2, 0, 0, 1);
    EXPECT_EQ(render(), view);
}

TEST_F(ViewRendererTest, FixtureShowsOnTheFaceItTurnsToTheParty) {
    // With 30 cells to a row, 338 is the cell to the south, 278 the one to the north and 309 the
    // one to the east.
    const int16_t fixture = 308;
    levelMap[fixture] = 182;   // the 180 family, seen head-on facing north
    struct Case {
        const char* what;
        int16_t cell;
        uint8_t facing;
        int slot;
        uint8_t piece;   // 0: the plain wall
    };
    const Case cases[] = {
        {"head-on from the south", 338, 2, 17, 60},
        {"side face from one east and one south, facing west", 339, 1, 18, 75},
        {"from the east facing west", 309, 1, 17, 0},
        {"from the north facing south", 278, 4, 17, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.facing, c.cell);
        // Guards the geometry of the table: from cell 339 facing west the cell ahead is 338, and
        // the fixture lies to the right of that, in slot 18. A wrong cell here would make the
        // comparison below meaningless.
        ASSERT_EQ(slotCell(c.slot), fixture);
        const std::vector<uint8_t> seen = render();
        // The expected picture is built from a plain wall in the fixture's cell with the fixture's
        // piece on top. The value 182 goes back in afterwards for the next case.
        levelMap[fixture] = 150;
        const std::vector<uint8_t> plain = c.piece ? renderWithPiece(c.piece) : render();
        levelMap[fixture] = 182;
        EXPECT_EQ(seen, plain);
    }
}

TEST_F(ViewRendererTest, LockedDoorsLookLikeClosedOnes) {
    for (int slot : DOOR_SLOTS) {
        SCOPED_TRACE(slot);
        clearPlace();
        setSlot(slot, 130);
        const std::vector<uint8_t> closed1 = render();
        // Values 130 and 140 must look alike, and so must 135 and 141. The two pairs differ from
        // each other, so a door that is not drawn at all would fail the test.
        setSlot(slot, 140);
        EXPECT_EQ(render(), closed1);
        setSlot(slot, 135);
        const std::vector<uint8_t> closed2 = render();
        EXPECT_NE(closed2, closed1);
        setSlot(slot, 141);
        EXPECT_EQ(render(), closed2);
    }
}

TEST_F(ViewRendererTest, MoversInADoorwayShowOnlyWhileTheDoorIsOpen) {
    for (int slot : DOOR_SLOTS)
        for (uint8_t door = 130; door <= 141; ++door) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " door " << int(door));
            clearPlace();
            setSlot(slot, door);
            const std::vector<uint8_t> empty = render();
            monsterAt(slot, 1);
            const std::vector<uint8_t> monster = render();
            // Clearing the map cell takes the monster out of the view, although its record stays,
            // so the next render shows the projectile alone.
            monsterMap[slotCell(slot)] = 0;
            projectileAt(0, slot, 1);
            const std::vector<uint8_t> projectile = render();
            // Of the twelve door values only 134 and 139 are open, one for each of the two door
            // looks; the other ten must hide monster and projectile alike.
            const bool open = door == 134 || door == 139;
            EXPECT_EQ(monster != empty, open);
            EXPECT_EQ(projectile != empty, open);
        }
}

TEST_F(ViewRendererTest, ItemsInADoorwayAtTheSidesOnlyWhileOpen) {
    for (int slot : SIDE_SLOTS)
        for (uint8_t door : {130, 133, 134, 139, 140}) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " door " << int(door));
            clearPlace();
            setSlot(slot, door);
            const std::vector<uint8_t> without = render();
            itemsAt(slot);
            // At the sides a door that is not open hides the items too, whether it is closed,
            // locked or in between as 133 is.
            EXPECT_EQ(render() != without, door == 134 || door == 139);
        }
    // In the centre the heap lies under the leaf and shows through the open door.
    for (int slot : CENTRE_SLOTS) {
        SCOPED_TRACE(slot);
        clearPlace();
        setSlot(slot, 134);
        const std::vector<uint8_t> without = render();
        itemsAt(slot);
        EXPECT_NE(render(), without);
    }
}

TEST_F(ViewRendererTest, ItemsOnAFalsePitShowNearAndAtTheSidesOnly) {
    for (int slot : {6, 11, 16, 8, 13, 18, 7, 12, 17}) {
        SCOPED_TRACE(slot);
        clearPlace();
        setSlot(slot, 109);
        const std::vector<uint8_t> pit = render();
        itemsAt(slot);
        // On value 109 the heap is missing only in the centre at two and three cells ahead; one
        // cell ahead and in all six side slots it shows.
        EXPECT_EQ(render() != pit, slot != 7 && slot != 12);
    }
}

TEST_F(ViewRendererTest, FloorMarksAndWhatTheyEnd) {
    // Whether the monster of a centre slot still shows on the mark.
    struct Case {
        int slot;
        uint8_t value;
        bool monsterShows;
    };
    // In the centre a pit, 110, ends the slot at every distance, a false pit, 109, only at two and
    // three cells ahead, and a plate, 111, at none. The side slots tried here still show their
    // monster.
    const Case cases[] = {
        {7, 109, false},  {7, 110, false},  {7, 111, true},  {12, 109, false}, {12, 110, false},
        {12, 111, true},  {17, 109, true},  {17, 110, false}, {17, 111, true},  {6, 110, true},
        {13, 109, true},  {18, 111, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " value " << int(c.value));
        clearPlace();
        const std::vector<uint8_t> floor = render();
        setSlot(c.slot, c.value);
        const std::vector<uint8_t> mark = render();
        EXPECT_NE(mark, floor);
        // The monster is compared with the picture that already has the mark, so a difference can
        // come only from the monster.
        monsterAt(c.slot, 1);
        EXPECT_EQ(render() != mark, c.monsterShows);
    }
}

TEST_F(ViewRendererTest, ObjectsShowInTheCentreOnly) {
    for (uint8_t value : {7, 124}) {
        for (int slot : SIDE_SLOTS) {
            SCOPED_TRACE(testing::Message() << "side slot " << slot << " value " << int(value));
            clearPlace();
            const std::vector<uint8_t> floor = render();
            setSlot(slot, value);
            EXPECT_EQ(render(), floor);
        }
        for (int slot : CENTRE_SLOTS) {
            SCOPED_TRACE(testing::Message() << "centre slot " << slot << " value " << int(value));
            clearPlace();
            const std::vector<uint8_t> floor = render();
            setSlot(slot, value);
            const std::vector<uint8_t> object = render();
            // The sprite number grows with distance: 0 at one cell ahead, 1 at two, 2 at three.
            const int sprite = slot == 17 ? 0 : slot == 12 ? 1 : 2;
            const int x = slot == 17 ? (value == 7 ? 104 : 100) : slot == 12 ? 105 : 111;
            const int y = slot == 17 ? 19 : slot == 12 ? 22 : 26;
            const uint8_t emsSlot = value == 7 ? 22 : 0;
            // The sprite's middle at its place, in its own colour.
            const int w = value == 7 ? 36 - 10 * sprite : 40 - 10 * sprite, h = value == 7 ? 24 - 6 * sprite : 50 - 12 * sprite;
            // Sizes shrink with the sprite number: value 7 gives 36 x 24, 26 x 18 and 16 x 12. In
            // slot 12 its sprite is 26 x 18 at (105, 22), so the tested pixel is (118, 31).
            EXPECT_EQ(object[(y + h / 2) * 320 + x + w / 2], spriteColour(emsSlot, sprite));
            // The pixel just left of the sprite must still be floor, which pins its left edge.
            EXPECT_EQ(object[(y + h / 2) * 320 + x - 1], floor[(y + h / 2) * 320 + x - 1]);
        }
    }
}

TEST_F(ViewRendererTest, AlternateFloorOnlyOnTheFirstStepFrame) {
    const uint8_t* page = nullptr;
    for (uint8_t counter : {0, 1, 2}) {
        SCOPED_TRACE(int(counter));
        stepFrameCounter = counter;
        const std::vector<uint8_t> view = render();
        mapEmsPage(23, 0);
        // The floor picture starts at an offset inside the page and is packed 176 bytes to a row,
        // unlike the view with its 320.
        page = memoryAt(FarPtr{emsPageFrame, 0}) + FLOOR_PAGE_PIXELS_OFFSET;
        int floorPixels = 0, backgroundPixels = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 176; ++x) {
                const uint8_t got = view[(60 + y) * 320 + 32 + x];
                floorPixels += got == page[y * 176 + x];
                // Counting both kinds tells a floor that was left alone from one drawn wrongly: at
                // counters 0 and 2 all 10560 pixels must be background, at counter 1 none.
                backgroundPixels += got == BACKGROUND;
            }
        EXPECT_EQ(floorPixels, counter == 1 ? 176 * 60 : 0);
        EXPECT_EQ(backgroundPixels, counter == 1 ? 0 : 176 * 60);
    }
}

TEST_F(ViewRendererTest, CompassShowsTheFacing) {
    for (uint8_t f = 1; f <= 4; ++f) {
        SCOPED_TRACE(int(f));
        place(f);
        const std::vector<uint8_t> view = render();
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x) {
                // The four pictures stand side by side in row 170 of buffer 2, 19 columns each, so
                // facing 3 starts at column 38. Colour 0 is left out in the view.
                const uint8_t source = plane(2)[(170 + y) * 320 + 19 * (f - 1) + x];
                ASSERT_EQ(view[(22 + y) * 320 + 5 + x], source ? source : BACKGROUND) << x << "," << y;
            }
    }
}

// A view with something in every slot, drawn with the screen and the other buffers watched.
TEST_F(ViewRendererTest, WritesBufferFiveOnly) {
    setSlot(6, 130);
    setSlot(8, 172);
    setSlot(11, 111);
    setSlot(13, 163);
    setSlot(16, 109);
    setSlot(18, 243);
    setSlot(7, 7);
    setSlot(12, 124);
    setSlot(21, 150);
    setSlot(22, 111);
    for (int slot : {6, 7, 8, 11, 12, 13, 16, 17, 18}) itemsAt(slot);
    itemsAt(22);
    monsterAt(7, 1);
    monsterAt(11, 2);
    monsterAt(17, 3, 1, 1);
    projectileAt(0, 12, 2);
    projectileAt(1, 22, 10);
    // The three timers are started so that the overlays are drawn as well and their writes are
    // covered by the comparison.
    partyBangTimer = 1;
    impactBangTimer = 1;
    monsterHitTimer = 1;
    stepFrameCounter = 1;
    fillBuffer(0x40, 0);   // something on the screen
    const std::vector<uint8_t> screen = screenCopy();
    std::vector<std::vector<uint8_t>> others;
    // Copy b goes to index b - 1. These copies are taken before the render, since they are what
    // the buffers must still hold after it.
    for (int b = 1; b <= 4; ++b) others.push_back(planeCopy(b));
    const std::vector<uint8_t> view = render();
    EXPECT_EQ(screenCopy(), screen);
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(planeCopy(b), others[size_t(b - 1)]) << "buffer " << b;
    // others[3] is buffer 4. The view must differ from it, so a render that draws nothing over a
    // plain copy would not pass.
    EXPECT_NE(view, others[3]);
}

}  // namespace
