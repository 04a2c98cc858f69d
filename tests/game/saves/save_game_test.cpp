// saveGame and loadGame: the file's blocks and their places, a save and load that give
// back the same game, files refused for their size or any value out of range with the
// running game untouched, unreadable files named so, values of the data files that
// save and load back once mended, doors saved at rest, saves that fail or that the load
// would refuse keeping the old file, DOS device names, and what a load puts back beside
// the blocks.
#include <sys/stat.h>

#include <functional>

#include "cell_values.h"
#include "items.h"
#include "party_panel.h"
#include "records_io.h"
#include "saves_fixture.h"

namespace {

// Stores the low byte first: 900 is 0x0384 and becomes 84 03, and -1 becomes FF FF. Going through
// uint16_t keeps the sign out of the shift. The caller must leave room for two bytes.
void poke16(std::vector<uint8_t>& image, std::size_t at, int16_t value) {
    image[at] = uint8_t(uint16_t(value) & 0xFF);
    image[at + 1] = uint8_t(uint16_t(value) >> 8);
}
// Reverses poke16: 84 03 gives 0x84 | 0x03 << 8 = 900. The last cast brings the sign back, so FF
// FF reads as -1.
int16_t peek16(const std::vector<uint8_t>& image, std::size_t at) {
    return int16_t(uint16_t(image[at] | image[at + 1] << 8));
}

// Offset of a member's field in the whole file. Members are 87 bytes apart from 311 on, so field
// 24 of member 1 lies at 311 + 87 + 24 = 422.
std::size_t memberField(int member, std::size_t field) {
    return saveBlockOffset(SAVE_PARTY_MEMBERS) + std::size_t(member) * PARTY_MEMBER_SIZE + field;
}
// Monster records are 16 bytes each from 34392 on: field 14 of monster 499 is at 34392 + 7984 + 14
// = 42390, the last word before the items.
std::size_t monsterField(int k, std::size_t field) {
    return saveBlockOffset(SAVE_MONSTERS) + std::size_t(k) * MONSTER_RECORD_SIZE + field;
}
// Item records are 12 bytes each from 42392 on: field 6 of item 299 is at 42392 + 3588 + 6 =
// 45986.
std::size_t itemField(int k, std::size_t field) {
    return saveBlockOffset(SAVE_ITEMS) + std::size_t(k) * ITEM_RECORD_SIZE + field;
}
// The cases pass plain byte offsets here, 0 for the cell and 10 for the item. Slot 11 starts at
// 34072 + 176 = 34248.
std::size_t projectileField(int k, std::size_t field) {
    return saveBlockOffset(SAVE_PROJECTILES) + std::size_t(k) * PROJECTILE_SIZE + field;
}

// Names the first block in which two images differ, or "" when they are equal.
std::string firstDifferentBlock(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                                int skipped = SAVE_BLOCK_COUNT) {
    // Walks the block table in file order, so a failing test names a block instead of a byte
    // offset. Both images must have the full save size, since the lengths are not compared here.
    for (int block = 0; block < SAVE_BLOCK_COUNT; ++block) {
        // The default for skipped is one past the last block and matches no index, so without that
        // argument every block is compared.
        if (block == skipped) continue;
        const std::size_t at = saveBlockOffset(block), bytes = SAVE_BLOCKS[block].bytes;
        if (std::memcmp(a.data() + at, b.data() + at, bytes) != 0) return SAVE_BLOCKS[block].name;
    }
    return "";
}

// What the file does not hold and a refused load must not touch either.
struct OutsideTheFile {
    DoorAnimation doors[DOOR_ANIMATION_SLOTS];
    // Holds four timers and, as the fifth byte, monsterKilled, in the order that outsideTheFile
    // fills in.
    uint8_t timers[5];
    uint8_t moved;
    int16_t firstEventCell;
    // The door slots are compared as raw bytes. That works because outsideTheFile copies the whole
    // array with memcpy into a zeroed object.
    bool operator==(const OutsideTheFile& o) const {
        return std::memcmp(doors, o.doors, sizeof doors) == 0 && std::memcmp(timers, o.timers, sizeof timers) == 0 &&
               moved == o.moved && firstEventCell == o.firstEventCell;
    }
};
OutsideTheFile outsideTheFile() {
    OutsideTheFile o{};
    std::memcpy(o.doors, doorAnimations, sizeof o.doors);
    const uint8_t timers[5] = {partyHitTimer, monsterHitTimer, partyBangTimer, impactBangTimer, monsterKilled};
    std::memcpy(o.timers, timers, sizeof timers);
    o.moved = partyMoved;
    // The first event's cell stands for the event table: reading the table anew would replace the
    // marker that startSomethingRunning puts there.
    o.firstEventCell = levelEvents[0].cell;
    return o;
}

// Gives the state beside the blocks values that a load would visibly change: running doors and
// timers are non-zero, and partyMoved is 0 because a good load sets it to 1. Call it after
// makeGame, since the doors are placed relative to partyCell.
void startSomethingRunning() {
    doorAnimations[0] = {int16_t(partyCell + 30), 1, 1};
    doorAnimations[2] = {int16_t(partyCell - 30), 2, 2};
    partyHitTimer = 9;
    monsterHitTimer = 8;
    partyBangTimer = 7;
    impactBangTimer = 6;
    monsterKilled = 1;
    partyMoved = 0;
    // A marker in memory only; it does not come from an event file, so it survives only as long as
    // the table is not read again.
    levelEvents[0].cell = 555;
}

class SaveGameTest : public SavesTest {};

TEST_F(SaveGameTest, SaveThenLoadGivesTheSameGameBlockForBlock) {
    makeGame(1);
    const std::vector<uint8_t> saved = encodedGame();
    ASSERT_TRUE(saveGame("GAME1.RGM"));
    const std::vector<uint8_t> file = readBytes(dir.path() + "/GAME1.RGM");
    ASSERT_EQ(file.size(), 46032u);
    EXPECT_EQ(firstDifferentBlock(file, saved), "") << "the file holds the game";
    EXPECT_FALSE(fileExists(dir.path() + "/GAME1.$$$")) << "no temporary file is left";

    makeGame(2);
    // Without a real difference between the two seeds, the comparison after the load would pass
    // even if nothing had been loaded.
    ASSERT_NE(firstDifferentBlock(encodedGame(), saved), "");
    startSomethingRunning();
    statusText[0] = '\0';
    ASSERT_TRUE(loadGame("game1.rgm")) << "names match whatever their case";
    EXPECT_EQ(firstDifferentBlock(encodedGame(), saved), "");
    EXPECT_EQ(projectiles[0].item, 77) << "a thrown item flies on";
    // An item in flight has no cell of its own on the map. It keeps the carried marker while
    // projectile slot 0 refers to it by number.
    EXPECT_EQ(items[77].cell, CARRIED_CELL);

    for (const DoorAnimation& door : doorAnimations) EXPECT_EQ(door.cell, 0) << "door animations end";
    EXPECT_EQ(partyHitTimer, 0);
    EXPECT_EQ(monsterHitTimer, 0);
    EXPECT_EQ(partyBangTimer, 0);
    EXPECT_EQ(impactBangTimer, 0);
    EXPECT_EQ(monsterKilled, 0);
    EXPECT_EQ(partyMoved, 1) << "the loaded place counts as a step just taken";
    EXPECT_EQ(viewCells[SLOT_PARTY], partyCell) << "the view cells are those of the loaded place";
    // The view values are not in the file; they must have been read again from the loaded map
    // through the new view cells.
    EXPECT_EQ(viewValues[SLOT_AHEAD], levelMap[viewCells[SLOT_AHEAD]]);
    EXPECT_STREQ(statusText, "") << "a good load says nothing";
}

// Uses plain numbers instead of saveBlockOffset. A block moved or resized in the table would still
// save and load back consistently, but it would no longer fit files written before, and this test
// would fail.
TEST_F(SaveGameTest, TheBlocksLieWhereTheFileLayoutPutsThem) {
    makeGame(3);
    ASSERT_TRUE(saveGame("LAYOUT.RGM"));
    const std::vector<uint8_t> f = readBytes(dir.path() + "/LAYOUT.RGM");
    ASSERT_EQ(f.size(), 46032u);
    EXPECT_EQ(f[0], inventory[0]);
    // Blocks are probed at or near their last element where possible, which catches a wrong length
    // as well as a wrong start.
    EXPECT_EQ(f[299], inventory[299]);
    EXPECT_EQ(peek16(f, 300), stepCounter);
    EXPECT_EQ(peek16(f, 302), partyCell);
    EXPECT_EQ(f[304], partyFacing);
    EXPECT_EQ(f[305], currentLevel);
    EXPECT_EQ(f[306], fixtureFacing);
    // An odd offset: the fields follow each other without padding, so words need not be aligned
    // and are read bytewise. The single values fill 300 to 310, and the members start at 311.
    EXPECT_EQ(peek16(f, 307), heldItem);
    EXPECT_EQ(peek16(f, 309), heldItemIcon);
    EXPECT_EQ(f[311 + 1], uint8_t(partyMembers[0].name[0]));
    EXPECT_EQ(peek16(f, 311 + 87 + 24), partyMembers[1].faceX);
    EXPECT_EQ(f[311 + 2 * 87 + 81], partyMembers[2].selectedSpell);
    // Three members of 87 bytes take 261 bytes, and 311 + 261 = 572.
    EXPECT_EQ(f[572], levelMap[0]);
    // The monster map holds one word per cell, so its 900 cells take 1800 bytes and the next block
    // starts at 3272.
    EXPECT_EQ(peek16(f, 1472 + 2 * 899), monsterMap[899]);
    EXPECT_EQ(f[3272 + 5], cellHasItems[5]);
    EXPECT_EQ(f[4172 + 6], automapFlags[6]);
    EXPECT_EQ(f[5072 + 14499], automapStore[14499]);
    EXPECT_EQ(f[19572 + 14499], dungeonMaps[14499]);
    EXPECT_EQ(peek16(f, 34072 + 16 * 19 + 14), projectiles[19].unused14);
    EXPECT_EQ(peek16(f, 34392 + 16 * 499 + 14), monsters[499].frame);
    EXPECT_EQ(peek16(f, 42392 + 12 * 299 + 6), items[299].nameIndex);
    // 45992 + 39 = 46031 is the last byte of the 46032.
    EXPECT_EQ(f[45992 + 39], sceneSlotPictures[39]);
}

// Every rule of the load, just outside its range (refused, naming the rule) and at its
// edge (taken).
TEST_F(SaveGameTest, AFileIsTakenOnlyWhenWholeAndEveryValueInRange) {
    using Edit = std::function<void(std::vector<uint8_t>&)>;
    // The edit captures offset and value by copy, because it runs long after this helper has
    // returned.
    auto at16 = [](std::size_t at, int16_t v) { return Edit([=](std::vector<uint8_t>& f) { poke16(f, at, v); }); };
    auto at8 = [](std::size_t at, uint8_t v) { return Edit([=](std::vector<uint8_t>& f) { f[at] = v; }); };
    // Sets the class together with the value: the spell rule concerns scrolls, so the number alone
    // would not reliably trigger it on whatever item makeGame put in the slot.
    auto scroll = [](int k, int16_t spell) {
        return Edit([=](std::vector<uint8_t>& f) {
            poke16(f, itemField(k, item_offset::ITEM_CLASS), ITEM_CLASS_SCROLL);
            poke16(f, itemField(k, item_offset::VALUE), spell);
        });
    };
    // The fault is the name of the broken rule as saveGameFault returns it, so a file refused for
    // some other reason fails the case.
    struct Case {
        const char* name;
        Edit edit;
        const char* fault;   // nullptr: taken
    };
    const std::size_t cell = saveBlockOffset(SAVE_PARTY_CELL), level = saveBlockOffset(SAVE_CURRENT_LEVEL),
                      facing = saveBlockOffset(SAVE_PARTY_FACING), fixture = saveBlockOffset(SAVE_FIXTURE_FACING),
                      held = saveBlockOffset(SAVE_HELD_ITEM), icon = saveBlockOffset(SAVE_HELD_ITEM_ICON),
                      map = saveBlockOffset(SAVE_MONSTER_MAP);
    // Limits are mostly tested in pairs, such as partyCell 30 refused and 31 taken, or 898 taken
    // and 899 refused. The size cases cut or extend the image itself, so the check must look at
    // the size before it reads any field.
    const Case cases[] = {
        {"one byte short", [](std::vector<uint8_t>& f) { f.pop_back(); }, "size"},
        {"one byte over", [](std::vector<uint8_t>& f) { f.push_back(0); }, "size"},
        {"empty", [](std::vector<uint8_t>& f) { f.clear(); }, "size"},
        {"half a game", [](std::vector<uint8_t>& f) { f.resize(f.size() / 2); }, "size"},
        {"currentLevel 16", at8(level, 16), "currentLevel"},
        {"currentLevel 15", at8(level, 15), nullptr},
        {"partyFacing 0", at8(facing, 0), "partyFacing"},
        {"partyFacing 5", at8(facing, 5), "partyFacing"},
        {"partyFacing 4", at8(facing, 4), nullptr},
        {"fixtureFacing 5", at8(fixture, 5), "fixtureFacing"},
        {"partyCell 30", at16(cell, 30), "partyCell"},
        {"partyCell 899", at16(cell, 899), "partyCell"},
        {"partyCell 31", at16(cell, 31), nullptr},
        {"partyCell 898", at16(cell, 898), nullptr},
        {"heldItem 300", at16(held, 300), "heldItem"},
        {"heldItem -1", at16(held, -1), "heldItem"},
        {"heldItem 299", at16(held, 299), nullptr},
        {"heldItemIcon 96", at16(icon, 96), "heldItemIcon"},
        {"heldItemIcon 95", at16(icon, 95), nullptr},
        {"portrait 6", at8(memberField(1, party_offset::PORTRAIT), 6), "portrait"},
        {"faceX 290", at16(memberField(0, party_offset::FACE_X), 290), "faceX"},
        {"faceX -1", at16(memberField(2, party_offset::FACE_X), -1), "faceX"},
        {"faceX 289", at16(memberField(2, party_offset::FACE_X), 289), nullptr},
        {"spell 16", at8(memberField(1, party_offset::SPELLS + 15), 16), "spells"},
        {"selectedSpell 16", at8(memberField(0, party_offset::SELECTED_SPELL), 16), "selectedSpell"},
        {"selectedSpell 15", at8(memberField(0, party_offset::SELECTED_SPELL), 15), nullptr},
        {"teleportLevel 16", at8(memberField(2, party_offset::TELEPORT_LEVEL), 16), "teleportLevel"},
        {"teleportCell 900", at16(memberField(2, party_offset::TELEPORT_CELL), 900), "teleportCell"},
        {"portraitSlot 9 holds an explosion", at8(memberField(0, party_offset::PORTRAIT_SLOT), 9), "portraitSlot"},
        {"portraitSlot 34 is past the pages", at8(memberField(0, party_offset::PORTRAIT_SLOT), 34), "portraitSlot"},
        {"two members in one portrait slot",
         [](std::vector<uint8_t>& f) {
             // Both slots hold values that are valid alone; only a comparison between the members
             // can find this fault.
             f[memberField(1, party_offset::PORTRAIT_SLOT)] = f[memberField(0, party_offset::PORTRAIT_SLOT)];
         },
         "portraitSlot"},
        {"portraitSlot 18", at8(memberField(0, party_offset::PORTRAIT_SLOT), 18), nullptr},
        {"monsterMap 500", at16(map + 2 * 450, 500), "monsterMap"},
        {"monsterMap -1", at16(map, -1), "monsterMap"},
        {"monsterMap 499", at16(map + 2 * 899, 499), nullptr},
        {"projectile cell 900", at16(projectileField(11, 0), 900), "projectile cell"},
        {"projectile cell in an unused slot", at16(projectileField(19, 0), -5), "projectile cell"},
        {"projectile item 300", at16(projectileField(0, 10), 300), "projectile item"},
        {"monster cell 900", at16(monsterField(250, monster_offset::CELL), 900), "monster cell"},
        {"monster frame 4", at16(monsterField(499, monster_offset::FRAME), 4), "monster frame"},
        {"monster frame -1", at16(monsterField(1, monster_offset::FRAME), -1), "monster frame"},
        {"monster frame 3", at16(monsterField(1, monster_offset::FRAME), 3), nullptr},
        {"item icon 96", at16(itemField(299, item_offset::ICON), 96), "item icon"},
        {"item nameIndex 100", at16(itemField(5, item_offset::NAME_INDEX), 100), "item nameIndex"},
        {"item cell 900", at16(itemField(6, item_offset::CELL), 900), "item cell"},
        {"item cell 2000 is carried", at16(itemField(6, item_offset::CELL), 2000), nullptr},
        {"scroll of spell 16", scroll(8, 16), "scroll spell"},
        {"scroll of spell -1", scroll(8, -1), "scroll spell"},
        {"scroll of spell 15", scroll(8, 15), nullptr},
        {"scroll of spell 0", scroll(8, 0), nullptr},
    };
    makeGame(4);
    ASSERT_TRUE(saveGame("GOOD.RGM"));
    const std::vector<uint8_t> good = readBytes(dir.path() + "/GOOD.RGM");
    // The unedited file must pass, so that any fault found below comes from the case's single
    // edit.
    ASSERT_EQ(saveGameFault(good.data(), good.size()), nullptr);
    for (const Case& c : cases) {
        // Each case edits a fresh copy, so the faults do not add up.
        std::vector<uint8_t> file = good;
        c.edit(file);
        writeBytes(dir.path() + "/TEST.RGM", file);
        // The running game comes from another seed than the file. A refused load that had copied
        // even some blocks would therefore show up in the comparison.
        makeGame(5);
        startSomethingRunning();
        // An old message and a short timer show that the refusal really writes both.
        std::strcpy(statusText, "vorher");
        statusTextTimer = 3;
        const std::vector<uint8_t> running = encodedGame();
        const OutsideTheFile outside = outsideTheFile();

        // Asked directly as well, because loadGame reports just true or false and gives the same
        // status text whichever rule is broken.
        const char* fault = saveGameFault(file.data(), file.size());
        EXPECT_STREQ(fault, c.fault) << c.name;
        const bool taken = loadGame("TEST.RGM");
        EXPECT_EQ(taken, c.fault == nullptr) << c.name;
        if (taken) {
            // The party's new cell and its neighbours are marked explored on arrival.
            EXPECT_EQ(firstDifferentBlock(encodedGame(), file, SAVE_AUTOMAP_FLAGS), "") << c.name;
            continue;
        }
        EXPECT_EQ(firstDifferentBlock(encodedGame(), running), "") << c.name << ": the game is unchanged";
        EXPECT_TRUE(outsideTheFile() == outside) << c.name << ": nothing outside the file changes either";
        EXPECT_STREQ(statusText, "SPIELSTAND BESCHAEDIGT") << c.name;
        EXPECT_EQ(statusTextTimer, SAVE_STATUS_FRAMES) << c.name;
    }
}

// A value the data files bring that the save check would refuse: the loaders make it
// the safe one, so the game saves and loads back.
TEST_F(SaveGameTest, OutOfRangeValuesOfTheDataFilesSaveAndLoadBack) {
    enum File { PARTY, MONSTERS };
    // record and field locate the value in the chosen data file. word selects two bytes, low byte
    // first, or a single byte.
    struct Case {
        const char* name;
        File file;
        std::size_t record, field;
        bool word;
        int16_t value;
        std::function<void()> expect;   // on the loaded table, and again after the save is loaded
    };
    // A bad level or a bad cell resets the pair: level 16 with the valid cell 899 ends as
    // START_LEVEL and START_CELL, not as a mix of old and new.
    constexpr int16_t GATE_LEVEL = START_LEVEL, GATE_CELL = START_CELL;
    auto portrait = [](uint8_t want) { return [=] { EXPECT_EQ(partyMembers[1].portrait, want); }; };
    auto teleport = [](int16_t level, int16_t cell) {
        return [=] {
            EXPECT_EQ(partyMembers[2].teleportLevel, level);
            EXPECT_EQ(partyMembers[2].teleportCell, cell);
        };
    };
    // A bad cell empties the whole record, so its other fields must be zero too.
    auto noMonster = [] {
        const MonsterRecord& m = monsters[7];
        const int16_t fields[] = {m.level, m.cell, m.unused4, m.hitPoints, m.missileType, m.spriteSet, m.ranged, m.frame};
        for (int16_t f : fields) EXPECT_EQ(f, 0);
    };
    // A bad frame is milder: the frame becomes 0 while the monster keeps its cell 123.
    auto monster = [](int16_t cell, int16_t frame) {
        return [=] {
            EXPECT_EQ(monsters[7].cell, cell);
            EXPECT_EQ(monsters[7].frame, frame);
        };
    };
    using namespace party_offset;
    // Values at the edge, such as portrait 5 and cell 899, must come through unchanged, which
    // shows that the loaders mend no more than they need to.
    const Case cases[] = {
        {"portrait 6", PARTY, 1, PORTRAIT, false, 6, portrait(0)},
        {"portrait 255", PARTY, 1, PORTRAIT, false, 255, portrait(0)},
        {"portrait 5", PARTY, 1, PORTRAIT, false, 5, portrait(5)},
        {"teleportLevel 16", PARTY, 2, TELEPORT_LEVEL, false, 16, teleport(GATE_LEVEL, GATE_CELL)},
        {"teleportCell 900", PARTY, 2, TELEPORT_CELL, true, 900, teleport(GATE_LEVEL, GATE_CELL)},
        {"teleportCell -1", PARTY, 2, TELEPORT_CELL, true, -1, teleport(GATE_LEVEL, GATE_CELL)},
        {"monster cell -1", MONSTERS, 7, monster_offset::CELL, true, -1, noMonster},
        {"monster cell 900", MONSTERS, 7, monster_offset::CELL, true, 900, noMonster},
        {"monster cell 899", MONSTERS, 7, monster_offset::CELL, true, 899, monster(899, 2)},
        {"monster frame 4", MONSTERS, 7, monster_offset::FRAME, true, 4, monster(123, 0)},
        {"monster frame -1", MONSTERS, 7, monster_offset::FRAME, true, -1, monster(123, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeGame(20);
        // Valid values at the upper edge. They are set before the tables are encoded, so each case
        // has exactly one bad field in a known record.
        partyMembers[2].teleportLevel = 15;
        partyMembers[2].teleportCell = 899;
        monsters[7].cell = 123;
        monsters[7].frame = 2;
        std::vector<uint8_t> party(PARTY_FILE_SIZE), table(MONSTER_FILE_SIZE);
        for (std::size_t m = 0; m < PARTY_SIZE; ++m) encodePartyMember(partyMembers[m], &party[m * PARTY_MEMBER_SIZE]);
        for (std::size_t k = 0; k < MONSTER_RECORD_COUNT; ++k)
            encodeMonsterRecord(monsters[k], &table[k * MONSTER_RECORD_SIZE]);
        std::vector<uint8_t>& file = c.file == PARTY ? party : table;
        // For the monster cases this is 7 * 16 = 112 plus the field's offset.
        const std::size_t at = c.record * (c.file == PARTY ? PARTY_MEMBER_SIZE : MONSTER_RECORD_SIZE) + c.field;
        if (c.word)
            poke16(file, at, c.value);
        else
            file[at] = uint8_t(c.value);
        // Both files are written in each case, so the table that is not being tested loads back as
        // the game had it.
        writeBytes(dir.path() + "/" + PARTY_FILE_NAME, party);
        writeBytes(dir.path() + "/RMON.DAT", table);
        loadParty();
        loadMonsterTable("RMON.DAT");
        // Checked before any save, so it is the loaders that must have mended the value.
        c.expect();
        EXPECT_TRUE(saveGame("ROUND.RGM"));
        // Replaces the mended tables with those of another seed; the second check can then pass
        // only on values read from the save.
        makeGame(21);
        if (!loadGame("ROUND.RGM")) {
            ADD_FAILURE() << "the save is refused: " << statusText;
            // Skips just this case's second check. An ASSERT would leave the test and hide the
            // remaining cases.
            continue;
        }
        c.expect();
    }
}

// The file holds no door animations: a door in mid-swing is saved at its end value,
// while the running game keeps its animation.
TEST_F(SaveGameTest, ADoorInMidSwingIsSavedAtRest) {
    struct Case {
        const char* name;
        int16_t kind, mode;
        uint8_t value, saved;
    };
    // The saved value follows from kind and direction, not from how far the door has swung. The
    // last case still holds the closed value on the map but is saved as open, because its
    // animation is an opening one.
    const Case cases[] = {
        {"kind 1 opening", 1, DOOR_OPENING, 131, cell::DOOR1_OPEN},
        {"kind 1 closing", 1, DOOR_CLOSING, 133, cell::DOOR1_CLOSED},
        {"kind 2 opening", 2, DOOR_OPENING, 138, cell::DOOR2_OPEN},
        {"kind 2 closing", 2, DOOR_CLOSING, 136, cell::DOOR2_CLOSED},
        {"kind 1 just started opening", 1, DOOR_OPENING, cell::DOOR1_CLOSED, cell::DOOR1_OPEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeGame(30);
        const int16_t door = int16_t(partyCell + 1), other = int16_t(partyCell - 1);
        levelMap[door] = c.value;
        levelMap[other] = 132;   // stopped mid-way with no animation: saved as it is
        std::memset(doorAnimations, 0, sizeof doorAnimations);
        // The order is cell, mode, kind. The entry sits in slot 2 with the slots before it empty,
        // so a search that stopped at the first free slot would miss it.
        doorAnimations[2] = {door, c.mode, c.kind};
        const std::vector<uint8_t> image = encodedGame();
        EXPECT_EQ(image[saveBlockOffset(SAVE_LEVEL_MAP) + std::size_t(door)], c.saved);
        EXPECT_EQ(image[saveBlockOffset(SAVE_LEVEL_MAP) + std::size_t(other)], 132);
        // The end value belongs in the encoded image only; writing it to levelMap would make the
        // door jump in the running game.
        EXPECT_EQ(levelMap[door], c.value) << "the running game's door swings on";
        EXPECT_EQ(doorAnimations[2].cell, door);

        ASSERT_TRUE(saveGame("DOOR.RGM"));
        EXPECT_EQ(levelMap[door], c.value);
        ASSERT_TRUE(loadGame("DOOR.RGM"));
        EXPECT_EQ(levelMap[door], c.saved) << "the loaded door is at rest";
    }
}

// A file that cannot be read is not called damaged.
TEST_F(SaveGameTest, AnUnreadableFileIsSaidToBeSoAndChangesNothing) {
    // A directory under a valid save name: the name exists, but its content cannot be read as a
    // file.
    ASSERT_EQ(mkdir((dir.path() + "/FOLDER.RGM").c_str(), 0755), 0);
    // Covers a missing file, a directory, a path leading out of the folder, an empty name and a
    // name longer than eight characters. All must give the same message, distinct from the one for
    // damaged files.
    const char* names[] = {"NOTHERE.RGM", "FOLDER.RGM", "../GAME.RGM", "", "AVERYLONGNAME.RGM"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        makeGame(6);
        startSomethingRunning();
        const std::vector<uint8_t> running = encodedGame();
        const OutsideTheFile outside = outsideTheFile();
        // The name before this one left the same message behind, so it is cleared to prove that
        // this load sets it.
        statusText[0] = '\0';
        EXPECT_FALSE(loadGame(name));
        EXPECT_EQ(firstDifferentBlock(encodedGame(), running), "");
        EXPECT_TRUE(outsideTheFile() == outside);
        EXPECT_STREQ(statusText, "SPIELSTAND NICHT LESBAR");
        EXPECT_EQ(statusTextTimer, SAVE_STATUS_FRAMES);
    }
}

// The checks ask only whether a value names something that exists: a game of another
// data set, with other maps, monsters and items in every block, is taken.
TEST_F(SaveGameTest, AGameOfAnotherDataSetStaysLoadable) {
    applyDataSetLetter('S');
    for (uint32_t seed : {11u, 12u, 13u}) {
        makeGame(seed);
        ASSERT_TRUE(saveGame("OTHER.SGM")) << seed;
        const std::vector<uint8_t> other = readBytes(dir.path() + "/OTHER.SGM");
        // The game is written under one letter and loaded under another. The letter changes before
        // the second makeGame, so the running game belongs to the other set.
        applyDataSetLetter('R');
        makeGame(seed + 100);
        EXPECT_TRUE(loadGame("OTHER.SGM")) << seed;
        EXPECT_EQ(firstDifferentBlock(encodedGame(), other), "") << seed;
        // The next seed must again be made and saved under the first letter.
        applyDataSetLetter('S');
    }
}

TEST_F(SaveGameTest, ASaveThatFailsKeepsTheOldFile) {
    const std::vector<uint8_t> old = {'A', 'L', 'T'};
    struct Case {
        const char* name;
        const char* fileName;
        // A directory makes the file operation fail at a chosen stage. Under the temporary name it
        // stops the writing; under the save's own name it stops the final replacement.
        const char* blocker;   // a directory in the way
        bool oldFile;          // the save would replace a file
    };
    const Case cases[] = {
        {"the temporary file cannot be written", "GAME1.RGM", "GAME1.$$$", true},
        {"the file cannot be replaced", "GAME2.RGM", "GAME2.RGM", false},
        {"a name with a directory", "../GAME3.RGM", nullptr, false},
        {"an empty name", "", nullptr, false},
    };
    makeGame(7);
    for (const Case& c : cases) {
        if (c.oldFile) writeBytes(dir.path() + "/" + c.fileName, old);
        if (c.blocker) {
            ASSERT_EQ(mkdir((dir.path() + "/" + c.blocker).c_str(), 0755), 0) << c.name;
        }
        statusText[0] = '\0';
        EXPECT_FALSE(saveGame(c.fileName)) << c.name;
        EXPECT_STREQ(statusText, "SPEICHERN FEHLGESCHLAGEN") << c.name;
        EXPECT_EQ(statusTextTimer, SAVE_STATUS_FRAMES) << c.name;
        if (c.oldFile) {
            EXPECT_EQ(readBytes(dir.path() + "/" + c.fileName), old) << c.name << ": the old file stays";
        }
        // Here the temporary file could be written and only the last step failed, so the save must
        // remove it again and leave the directory in place.
        if (c.blocker && std::strcmp(c.blocker, c.fileName) == 0) {
            struct stat info {};
            EXPECT_EQ(stat((dir.path() + "/" + c.fileName).c_str(), &info), 0) << c.name;
            EXPECT_TRUE(S_ISDIR(info.st_mode)) << c.name;
            EXPECT_FALSE(fileExists(dir.path() + "/GAME2.$$$")) << c.name << ": the temporary file goes";
        }
    }
    EXPECT_FALSE(fileExists(dir.path() + "/../GAME3.RGM"));
    // A save that can go through replaces the old file whole.
    writeBytes(dir.path() + "/GAME4.RGM", old);
    EXPECT_TRUE(saveGame("GAME4.RGM"));
    // The three old bytes are far shorter than a save, so equality shows the new content in full
    // length with nothing left of the old.
    EXPECT_EQ(readBytes(dir.path() + "/GAME4.RGM"), encodedGame());
}

// A save is checked as the load will check it: one the load would refuse is not written.
TEST_F(SaveGameTest, AGameTheLoadWouldRefuseIsNotWritten) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas below capture nothing and change
        // the global game directly.
        void (*spoil)();
    };
    const Case cases[] = {
        {"partyFacing 0", [] { partyFacing = 0; }},
        {"a member's spell 16", [] { partyMembers[1].spells[3] = 16; }},
        {"a scroll of spell 200", [] { items[40] = {1, 100, 5, 5, ITEM_CLASS_SCROLL, 200}; }},
        {"a monster's frame 7", [] { monsters[9].frame = 7; }},
        {"heldItemIcon 96", [] { heldItemIcon = 96; }},
        {"a projectile off the map", [] { projectiles[3].cell = 900; }},
    };
    const std::vector<uint8_t> old = {'A', 'L', 'T'};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeGame(40);
        // Proves that the seed's game is accepted, so the refusals below come from the one spoiled
        // value.
        ASSERT_TRUE(saveGame("FINE.RGM")) << "the game before it is spoiled saves";
        c.spoil();
        writeBytes(dir.path() + "/GAME.RGM", old);
        statusText[0] = '\0';
        EXPECT_FALSE(saveGame("GAME.RGM"));
        EXPECT_EQ(readBytes(dir.path() + "/GAME.RGM"), old) << "the old save stays";
        // Tried under a new name too: a refusal must not create a file where none was before.
        EXPECT_FALSE(saveGame("NEW.RGM"));
        EXPECT_FALSE(fileExists(dir.path() + "/NEW.RGM"));
        EXPECT_FALSE(fileExists(dir.path() + "/GAME.$$$"));
        EXPECT_STREQ(statusText, "SPEICHERN FEHLGESCHLAGEN");
    }
}

// A scroll of no spell number cannot poison the member it is used on: once it is out of
// play every later save loads.
TEST_F(SaveGameTest, AScrollOfNoSpellLeavesTheGameSaveable) {
    constexpr int16_t SCROLL = 40;
    // 0 lies within the range that a save accepts but teaches no spell; 16, 200 and -1 are outside
    // it.
    for (int16_t spell : {int16_t(0), int16_t(16), int16_t(200), int16_t(-1)}) {
        SCOPED_TRACE("spell " + std::to_string(spell));
        makeGame(50);
        PartyMember& m = partyMembers[0];
        m.hitPoints = 50;
        std::memset(m.spells, 0, sizeof m.spells);
        // One known spell in place 1 leaves place 2 as the next free one, which is where a wrongly
        // learned number would appear.
        m.spells[1] = 3;
        items[SCROLL] = {int16_t(currentLevel), CARRIED_CELL, 5, 5, ITEM_CLASS_SCROLL, spell};
        heldItem = SCROLL;
        heldItemIcon = 5;
        useHeldItemOnMember(0);
        EXPECT_EQ(m.spells[2], 0) << "nothing learned";
        // While the scroll is still held, its own value decides: 0 saves, and the other three are
        // refused by the scroll rule.
        EXPECT_EQ(saveGame("SCROLL.RGM"), spell == 0) << "only a scroll of a spell number can be saved";
        // Clearing the record also clears its class, so the scroll rule no longer applies to it.
        // The hand is emptied along with it.
        items[SCROLL] = {};
        heldItem = heldItemIcon = 0;
        // With the scroll gone, a refusal here would mean that the bad number had reached the
        // member.
        ASSERT_TRUE(saveGame("LATER.RGM"));
        EXPECT_TRUE(loadGame("LATER.RGM")) << statusText;
    }
}

TEST_F(SaveGameTest, DosDeviceNamesAreRefused) {
    makeGame(8);
    struct Case {
        const char* name;
        bool device;
    };
    // The part before the dot decides, in either case and also without an extension. It must match
    // whole, so CONS and ACON are ordinary names, and the numbers end at COM4 and LPT3.
    const Case cases[] = {
        {"CON.RGM", true},   {"con.rgm", true},   {"NUL.RGM", true},   {"PRN.RGM", true},   {"AUX.RGM", true},
        {"COM1.RGM", true},  {"COM2.RGM", true},  {"COM3.RGM", true},  {"COM4.RGM", true},  {"LPT1.RGM", true},
        {"LPT2.RGM", true},  {"LPT3.RGM", true},  {"NUL", true},       {"COM5.RGM", false}, {"LPT4.RGM", false},
        {"CONS.RGM", false}, {"ACON.RGM", false}, {"COM.RGM", false},  {"NULL.RGM", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isDosDeviceName(c.name), c.device) << c.name;
        statusText[0] = '\0';
        EXPECT_EQ(saveGame(c.name), !c.device) << c.name;
        EXPECT_EQ(fileExists(dir.path() + "/" + c.name), !c.device) << c.name;
        if (c.device) {
            EXPECT_STREQ(statusText, "SPEICHERN FEHLGESCHLAGEN") << c.name;
        }
    }
}

// Beside the blocks a load puts back the level's event table and monster picture, the
// portraits in EMS and the party panel drawn from them with the remembered faces.
TEST_F(SaveGameTest, ALoadPutsBackWhatBelongsToTheLoadedLevel) {
    makeGame(9);
    currentLevel = 7;
    partyMembers[0].portrait = 4;
    partyMembers[0].faceX = 64;
    // The level was changed by hand after makeGame, so the view cells are computed again before
    // the game is saved.
    computeViewCells();
    ASSERT_TRUE(saveGame("LEVEL7.RGM"));

    std::vector<uint8_t> events(EVENT_FILE_SIZE, 0);
    poke16(events, event_offset::LEVEL, 7);
    poke16(events, event_offset::CELL, 321);
    // Written after the save, so these events can reach the game only if the load reads the
    // level's file from disk.
    writeBytes(dir.path() + "/RACT7.DUN", events);
    std::vector<uint8_t> portrait(SCREEN_BYTES);
    // Paints each 32-pixel column of the picture in its own colour: x 0 to 31 gives 50, 32 to 63
    // gives 51, and 64 to 95 gives 52.
    for (std::size_t k = 0; k < portrait.size(); ++k) portrait[k] = uint8_t(k % 320 / 32 + 50);
    writeBytes(dir.path() + "/CHARA4.PIC", portrait);
    writeBytes(dir.path() + "/RMON5.PIC", std::vector<uint8_t>(SCREEN_BYTES, 77));   // level 7's monsters

    makeGame(10);
    // The running game stands on another level, so data left over from it could not pass for that
    // of level 7.
    currentLevel = 2;
    ASSERT_TRUE(loadGame("LEVEL7.RGM"));
    EXPECT_EQ(levelEvents[0].level, 7);
    EXPECT_EQ(levelEvents[0].cell, 321);
    EXPECT_EQ(bufferPlane(3)[1234], 77);
    const int16_t x = partyPanelColumns.portraitX[0];
    // The saved faceX of 64 selects the column with 64 / 32 + 50 = 52. A panel drawn with a face
    // other than the remembered one would show another colour.
    EXPECT_EQ(bufferPlane(4)[PORTRAIT_Y * SCREEN_WIDTH + x], 52) << "frame 2 of the loaded portrait";
    // Near the opposite corner the source column is 64 + 30 = 94, still colour 52, so the portrait
    // was copied down to row 31 and not just begun.
    EXPECT_EQ(bufferPlane(4)[(PORTRAIT_Y + 31) * SCREEN_WIDTH + x + 30], 52);
}

}  // namespace
