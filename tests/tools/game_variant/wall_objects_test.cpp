// The wall objects a player is sent to by the texts: each level's fixture cell, through
// its family (160, 180, 210) and the wall kit its level loads, shows what the text calls
// it, so a keyhole is found as a keyhole and a face as a face; and the gates likewise.
#include <gtest/gtest.h>

#include <string>

#include "cell_values.h"
#include "dungeon_compiler.h"
#include "dungeon_levels.h"
#include "level_looks.h"
#include "levels.h"

namespace {

// One expectation: the cell marked `mark` in the level's source must show `shows`; `what` only
// labels a failure.
struct Sight {
    int level;
    char mark;
    WallObject shows;
    const char* what;
};
// A mark has meaning only within its level: 'k' is a FaceKeyhole on level 0 but a plain Keyhole on
// level 3. Each mark listed must stand on exactly one cell of its level, or the test stops at that
// row.
constexpr Sight SIGHTS[] = {
    {0, 'k', WallObject::FaceKeyhole, "the keyhole of the bone gate"},
    {0, 'w', WallObject::ChainHole, "the dark well"},
    {1, 'R', WallObject::StoneFace, "the stone mask asking the watchword"},
    {1, 'J', WallObject::Book, "the high priest's book"},
    {2, 'I', WallObject::Tablet, "the bridge's tablet"},
    {3, 'l', WallObject::Scratches, "the letter scratched into the wall"},
    {3, 'k', WallObject::Keyhole, "the keyhole of the cistern door"},
    {3, 'R', WallObject::StoneFace, "the stone face with the riddle"},
    {4, 'k', WallObject::Keyhole, "the keyhole of Borin's gate"},
    {4, 'C', WallObject::Lock, "the lock"},
    {4, 'W', WallObject::WireBoard, "the wire board"},
    {5, 'q', WallObject::ChainHole, "the rusty chain out of its hole"},
    {5, 'i', WallObject::Inscription, "the warning carved above the chests"},
    {5, 'k', WallObject::FaceKeyhole, "the keyhole of the oak door"},
    {5, 'R', WallObject::FaceKeyhole, "the stone face with the riddle"},
    {6, 'I', WallObject::Runes, "the wall of runes"},
    {6, 'T', WallObject::Tablet, "the tablet of the pits"},
    {7, 'M', WallObject::Map, "the old map"},
    {7, 'J', WallObject::Book, "the captain's journal"},
    {8, 'k', WallObject::Keyhole, "the keyhole"},
    {9, 'Z', WallObject::Inscription, "the slab of the sealed tomb"},
    {10, 'N', WallObject::Book, "the smith's notes"},
    {10, 'k', WallObject::Keyhole, "the keyhole"},
    {10, 'C', WallObject::Lock, "the lock before the stairs"},
    {12, 'I', WallObject::Tablet, "the knights' tomb"},
    {12, 'C', WallObject::Lock, "the armoury's lock"},
    {12, 'k', WallObject::Keyhole, "the keyhole of the crystal door"},
    {13, 'U', WallObject::Throne, "the usurper's golden throne"},
    {13, 'Q', WallObject::Throne, "Aldric's empty throne"},
    {13, 'R', WallObject::FaceKeyhole, "the first king's stone face"},
    {14, 'k', WallObject::FaceKeyhole, "the keyhole of the crypt door"},
    {14, 'J', WallObject::Book, "the lich's journal"},
    {14, 'L', WallObject::Book, "the lectern"},
    {15, 'Y', WallObject::Throne, "the throne of the last king"},
};

// Goes from the level to its table column, from there to a kit letter, and then to the kit with
// that letter. Only the first character is compared, so the kit with an empty letter matches a
// '\0' entry. The loop doesn't stop at a match: with two kits of one letter the later would win,
// and with none the default fittings come back.
KitFittings fittingsOf(int level) {
    KitFittings fittings;
    for (const WallKitLook& k : WALL_KIT_LOOKS)
        if (k.letter[0] == LEVEL_WALL_KIT_LETTERS[levelTableColumn(level)]) fittings = k.fittings;
    return fittings;
}

// The families are tested from the highest down, so the order matters: 183 is not above 210 but is
// above 180, giving at180. Anything lower falls through to at160, even a value that is no wall
// object, so callers must check the range first.
WallObject shownBy(int level, int value) {
    const KitFittings fittings = fittingsOf(level);
    if (value > cell::WALL_OBJECT_C) return fittings.at210;
    return value > cell::WALL_OBJECT_B ? fittings.at180 : fittings.at160;
}

TEST(WallObjectTest, EachShowsWhatItsTextCallsIt) {
    // Indexed by Sight::level, so the entries must stay in level order without gaps.
    dungeon::LevelSource (*const SOURCES[])() = {dungeon::level0,  dungeon::level1,  dungeon::level2,  dungeon::level3,
                                        dungeon::level4,  dungeon::level5,  dungeon::level6,  dungeon::level7,
                                        dungeon::level8,  dungeon::level9,  dungeon::level10, dungeon::level11,
                                        dungeon::level12, dungeon::level13, dungeon::level14, dungeon::level15};
    for (const Sight& s : SIGHTS) {
        SCOPED_TRACE(testing::Message() << "level " << s.level << ", " << s.what);
        const dungeon::CompiledLevel level = dungeon::compileLevel(SOURCES[s.level]());
        const auto cells = level.marks.find(s.mark);
        // A failed ASSERT leaves the whole test, so later rows go unchecked, while a wrong object
        // below is only recorded and the loop goes on.
        ASSERT_TRUE(cells != level.marks.end() && cells->second.size() == 1);
        const int value = level.map[size_t(cells->second[0])];
        // Each family covers its base plus 1 to 4, one value per facing: with base 160, 161 to 164
        // pass, while 160 and 165 don't. This guards shownBy, which would give an object for any
        // number.
        const bool object = (value > cell::WALL_OBJECT && value <= cell::WALL_OBJECT + 4) ||
                            (value > cell::WALL_OBJECT_B && value <= cell::WALL_OBJECT_B + 4) ||
                            (value > cell::WALL_OBJECT_C && value <= cell::WALL_OBJECT_C + 4);
        ASSERT_TRUE(object) << "value " << value;
        // Compared as int so that a failure prints the enumerators' numbers.
        EXPECT_EQ(int(shownBy(s.level, value)), int(s.shows));
    }
}

// The cult's crown hall is shut by a gate of bones, not by the iron grating of the halls
// above.
TEST(WallObjectTest, TheCrownHallsGateIsOfBones) {
    // The cell marked 'K' must be this kind of locked door before the look of its gate is worth
    // comparing. A missing mark makes at() throw, which fails the test.
    const dungeon::CompiledLevel level = dungeon::compileLevel(dungeon::level0());
    ASSERT_EQ(level.map[size_t(level.marks.at('K').at(0))], cell::LOCKED_DOOR_B);
    EXPECT_EQ(int(fittingsOf(0).gate), int(Gate::Bone));
}

}  // namespace
