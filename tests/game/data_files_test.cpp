// The game's five loaders against the data-set writers: every table written by tools/
// reads back field by field; short files fill only the start of a table and missing
// ones leave it; the command line's quest item and data-set letter; and the mends of the
// party file (portrait slots, unterminated names).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "data_files.h"
#include "game_main.h"
#include "game_tables.h"
#include "game_test_support.h"
#include "launch_token.h"
#include "levels.h"
#include "party_file.h"

namespace {

// Values that use both bytes and the sign, different for every record and field.
int16_t fieldValue(size_t record, int field) { return int16_t(record * 37 + field * 1001 - (record % 3) * 20000); }

// A value of `field` that stays inside 0 .. limit - 1, the range the game checks.
int16_t indexValue(size_t record, int field, int limit) { return int16_t((record * 37 + field * 11) % size_t(limit)); }

// Places, icons and names stay in the ranges the loader accepts; the rest uses both
// bytes and the sign.
std::vector<data_set::ItemRecord> sampleItems() {
    // Each seventh record, from 0 on, is a carried item, and the others lie on the map. Record 1
    // gets cell (1 * 37 + 1 * 11) = 48, while its level is 37 - 20000 = -19963, so both halves of
    // a word and its sign are exercised.
    std::vector<data_set::ItemRecord> items(ITEM_RECORD_COUNT);
    for (size_t k = 0; k < items.size(); ++k) {
        const int16_t cell = k % 7 == 0 ? CARRIED_CELL : indexValue(k, 1, int(MAP_CELLS));
        // A computed class of 20 becomes 21, so no sample item has class 20, whatever the formula
        // in fieldValue gives.
        const int16_t itemClass = fieldValue(k, 4) == 20 ? 21 : fieldValue(k, 4);
        items[k] = {fieldValue(k, 0), cell, indexValue(k, 2, 96), indexValue(k, 3, int(ITEM_NAME_COUNT)), itemClass,
                    fieldValue(k, 5)};
    }
    return items;
}

std::vector<std::string> sampleNames() {
    std::vector<std::string> names;
    for (size_t k = 0; k < ITEM_NAME_COUNT; ++k) {
        // The number makes every name different, and the run of X varies the length from record to
        // record: name 17 is "DING 17X", and name 15 has fifteen of them.
        std::string name = "DING " + std::to_string(k) + std::string(k % 16, 'X');
        // One byte of the slot is left for the terminating zero. A name that filled the whole slot
        // would come back shortened and fail the comparison.
        name.resize(std::min(name.size(), ITEM_NAME_SIZE - 1));
        names.push_back(name);
    }
    return names;
}

// Cells and frames stay in the ranges the loader accepts.
std::vector<data_set::MonsterRecord> sampleMonsters() {
    // Field number 2 is left out because the writer's record has no member for the unused word.
    // The frame is kept to 0..3 by the limit of 4.
    std::vector<data_set::MonsterRecord> monsters(MONSTER_RECORD_COUNT);
    for (size_t k = 0; k < monsters.size(); ++k)
        monsters[k] = {fieldValue(k, 0), indexValue(k, 1, int(MAP_CELLS)), fieldValue(k, 3), fieldValue(k, 4),
                       fieldValue(k, 5), fieldValue(k, 6), indexValue(k, 7, 4)};
    return monsters;
}

// The salt shifts the record numbers that go into the values, so tables made with different salts
// differ from their first record on.
std::vector<data_set::EventRecord> sampleEvents(size_t count, unsigned salt) {
    std::vector<data_set::EventRecord> events(count);
    for (size_t k = 0; k < count; ++k) {
        events[k].level = fieldValue(k + salt, 0);
        events[k].cell = indexValue(k + salt, 1, int(MAP_CELLS));
        // The kind wraps at one byte: with salt 5, record 19 has 252 and record 20 has 265 - 256 =
        // 9.
        events[k].kind = uint8_t(k * 13 + salt);
        // Every parameter a cell on the map, so no kind's cell check drops the record.
        for (size_t p = 0; p < EVENT_PARAMETERS; ++p)
            events[k].parameters[p] = indexValue(k + salt, int(p) + 3, int(MAP_CELLS));
    }
    return events;
}

// Builds three members whose fields differ from each other and between members, so a field read
// from the wrong offset or the wrong record shows. Signed words include negative values and both
// ends of the range.
data_set::Party sampleParty() {
    data_set::Party party;
    // Three distinct slots that the loader accepts, out of order and unlike the fallback 8, 13,
    // 14. If the loader fell back or sorted them, the read-back test would fail.
    const uint8_t slots[PARTY_SIZE] = {15, 8, 18};
    for (size_t m = 0; m < PARTY_SIZE; ++m) {
        data_set::PartyMember& p = party[m];
        p.gender = uint8_t(m % 2);
        p.name = "HELD NUMMER " + std::to_string(m) + "ABCDEFG";
        // With a one-digit member number the text is already 20 characters long: 12 for "HELD
        // NUMMER ", one digit and seven letters. This fixes the length should the text change.
        p.name.resize(20);
        // Portraits run 5, 4, 3, so they match neither the member's index nor its slot, and mixing
        // up any two of these numbers shows.
        p.portrait = uint8_t(5 - m);
        p.portraitSlot = slots[m];
        p.faceX = int16_t(64 + m);
        p.faceTimer = int16_t(-300 + int(m));
        // Values from 200 up have the top bit set, so a byte taken as signed would read back
        // negative.
        for (size_t e = 0; e < PARTY_EQUIPMENT_SLOTS; ++e) p.equipment[e] = uint8_t(200 + e + m);
        p.hitPoints = int16_t(1000 + m);
        // A negative maximum below the current hit points is deliberate test data: the loader must
        // pass the word through without clamping it.
        p.maxHitPoints = int16_t(-2 - int(m));
        p.magicEnergy = int16_t(0x1234 + m);
        p.maxMagicEnergy = int16_t(0x7FFF - m);
        p.defence = int16_t(-0x8000 + int(m));
        p.attack = int16_t(0x0102 + m);
        p.level = uint8_t(17 - m);
        p.food = uint8_t(99 - m);
        p.water = uint8_t(1 + m);
        p.poison = int16_t(-5 - int(m));
        p.disease = int16_t(0x0A0B + m);
        p.cooldown = uint8_t(250 + m);
        // All four bytes change with the member: 0x12345678, 0x13355779, 0x1436587A. A swapped or
        // lost half of the 32-bit value can't go unnoticed.
        p.experience = int32_t(0x12345678 + m * 0x01010101);
        // Entry 0 keeps the value a new record has. The read-back test still compares it, so its
        // loop starts at 0 and not at 1.
        for (size_t s = 1; s < PARTY_SPELL_ENTRIES; ++s) p.spells[s] = uint8_t(s * 3 + m);
        p.selectedSpell = uint8_t(7 + m);
        p.teleportLevel = uint8_t(11 + m);
        p.teleportCell = int16_t(0x0300 + int(m));
        p.teleportScenes = {uint8_t(40 + m), uint8_t(90 + m)};
    }
    return party;
}

class DataFilesTest : public GameTest {};

TEST_F(DataFilesTest, ItemTableReadsBackFieldByField) {
    const auto items = sampleItems();
    const auto names = sampleNames();
    writeBytes("RGEG.DAT", data_set::encodeItemFile(items, names));
    loadItemTable("RGEG.DAT");
    for (size_t k = 0; k < ITEM_RECORD_COUNT; ++k) {
        SCOPED_TRACE("item " + std::to_string(k));
        // The local `items` hides the game's table of the same name, so the `::` is needed:
        // without it the line would compare the samples with themselves.
        EXPECT_EQ(::items[k].level, items[k].level);
        EXPECT_EQ(::items[k].cell, items[k].cell);
        EXPECT_EQ(::items[k].icon, items[k].icon);
        EXPECT_EQ(::items[k].nameIndex, items[k].nameIndex);
        EXPECT_EQ(::items[k].itemClass, items[k].itemClass);
        EXPECT_EQ(::items[k].value, items[k].value);
    }
    for (size_t k = 0; k < ITEM_NAME_COUNT; ++k) EXPECT_EQ(std::string(itemNames[k]), names[k]) << "name " << k;
}

TEST_F(DataFilesTest, MonsterTableReadsBackFieldByField) {
    const auto monsters = sampleMonsters();
    // The 99 is there to be overwritten. If the loader skipped the word, the 99 would still stand
    // after the load, where the test expects the file's zero.
    for (MonsterRecord& m : ::monsters) m.unused4 = 99;
    writeBytes("RMON.DAT", data_set::encodeMonsterFile(monsters));
    loadMonsterTable("RMON.DAT");
    for (size_t k = 0; k < MONSTER_RECORD_COUNT; ++k) {
        SCOPED_TRACE("monster " + std::to_string(k));
        const MonsterRecord& got = ::monsters[k];
        EXPECT_EQ(got.level, monsters[k].level);
        EXPECT_EQ(got.cell, monsters[k].cell);
        EXPECT_EQ(got.unused4, 0) << "the unused word comes from the file too";
        EXPECT_EQ(got.hitPoints, monsters[k].hitPoints);
        EXPECT_EQ(got.missileType, monsters[k].missileType);
        EXPECT_EQ(got.spriteSet, monsters[k].spriteSet);
        EXPECT_EQ(got.ranged, monsters[k].ranged);
        EXPECT_EQ(got.frame, monsters[k].frame);
    }
}

TEST_F(DataFilesTest, DungeonMapsReadBackAndLevelZeroIsTheCurrentMap) {
    // Cells step by 3 and levels by 17, modulo 256: cell 0 is 0 on level 0 and 17 on level 1. A
    // map copied from the wrong level or shifted by a cell therefore fails.
    std::vector<data_set::LevelMap> levels(LEVEL_COUNT);
    for (size_t k = 0; k < LEVEL_COUNT; ++k)
        for (size_t c = 0; c < MAP_CELLS; ++c) levels[k][c] = uint8_t((c * 3 + k * 17) & 0xFF);
    // Every explored flag is set beforehand, so the zeros checked at the end can come only from
    // the load.
    std::memset(automapStore, 1, sizeof automapStore);
    writeBytes("RDUN.DAT", data_set::encodeDungeonFile(levels));
    loadDungeonMaps("RDUN.DAT");
    for (size_t k = 0; k < LEVEL_COUNT; ++k)
        for (size_t c = 0; c < MAP_CELLS; ++c)
            ASSERT_EQ(dungeonMaps[k * MAP_CELLS + c], levels[k][c]) << "level " << k << " cell " << c;
    // The file is longer than its maps. The writer fills the rest with zeros, and the loader must
    // take those bytes over as well.
    for (size_t b = MAP_CELLS * LEVEL_COUNT; b < DUNGEON_FILE_SIZE; ++b) EXPECT_EQ(dungeonMaps[b], 0) << b;
    // Loading the maps also makes level 0 the current map, without a call to changeLevel. Code
    // that wants another level has to change to it afterwards.
    for (size_t c = 0; c < MAP_CELLS; ++c) ASSERT_EQ(levelMap[c], levels[0][c]) << "cell " << c;
    for (size_t b = 0; b < MAP_CELLS * LEVEL_COUNT; ++b) ASSERT_EQ(automapStore[b], 0) << "explored flag " << b;
}

TEST_F(DataFilesTest, LevelEventsReadBackAndUnusedRecordsMatchNoLevel) {
    // Fewer events than the table holds, so that the records the writer pads with are tested too.
    const auto events = sampleEvents(150, 5);
    writeBytes("RACT5.DUN", data_set::encodeLevelEventFile(events));
    loadLevelEvents("RACT5.DUN");
    for (size_t k = 0; k < EVENT_RECORD_COUNT; ++k) {
        SCOPED_TRACE("event " + std::to_string(k));
        const EventRecord& got = levelEvents[k];
        // A padding record must have level -1, which is no level's number, so its other fields
        // don't matter and are not compared.
        if (k >= events.size()) {
            EXPECT_EQ(got.level, -1);
            continue;
        }
        EXPECT_EQ(got.level, events[k].level);
        EXPECT_EQ(got.cell, events[k].cell);
        EXPECT_EQ(got.kind, events[k].kind);
        for (size_t p = 0; p < EVENT_PARAMETERS; ++p) EXPECT_EQ(got.p[p], events[k].parameters[p]) << "p" << p + 1;
    }
}

TEST_F(DataFilesTest, PartyReadsBackFieldByFieldWithItsPortraitsInTheirSlots) {
    // The portraits are loaded into EMS slots, so EMS has to be up before loadParty runs.
    startEms();
    const data_set::Party party = sampleParty();
    writeBytes(PARTY_FILE_NAME, data_set::encodeParty(party));
    // Each picture file has a pattern of its own, seeded with 40 plus its number, so the bytes
    // found in a slot tell which portrait was loaded there.
    for (int n = 0; n < PORTRAIT_COUNT; ++n)
        writeBytes("CHARA" + std::to_string(n) + ".PIC", patternBytes(SCREEN_BYTES, 40 + n));
    loadParty();
    for (size_t m = 0; m < PARTY_SIZE; ++m) {
        SCOPED_TRACE("member " + std::to_string(m));
        const data_set::PartyMember& want = party[m];
        const PartyMember& got = partyMembers[m];
        EXPECT_EQ(got.gender, want.gender);
        EXPECT_EQ(std::string(got.name), want.name);
        EXPECT_EQ(got.portrait, want.portrait);
        EXPECT_EQ(got.portraitSlot, want.portraitSlot);
        EXPECT_EQ(got.faceX, want.faceX);
        EXPECT_EQ(got.faceTimer, want.faceTimer);
        for (size_t e = 0; e < PARTY_EQUIPMENT_SLOTS; ++e) EXPECT_EQ(got.equipment[e], want.equipment[e]) << e;
        EXPECT_EQ(got.hitPoints, want.hitPoints);
        EXPECT_EQ(got.maxHitPoints, want.maxHitPoints);
        EXPECT_EQ(got.magicEnergy, want.magicEnergy);
        EXPECT_EQ(got.maxMagicEnergy, want.maxMagicEnergy);
        EXPECT_EQ(got.defence, want.defence);
        EXPECT_EQ(got.attack, want.attack);
        EXPECT_EQ(got.level, want.level);
        EXPECT_EQ(got.food, want.food);
        EXPECT_EQ(got.water, want.water);
        EXPECT_EQ(got.poison, want.poison);
        EXPECT_EQ(got.disease, want.disease);
        EXPECT_EQ(got.cooldown, want.cooldown);
        EXPECT_EQ(got.experience, want.experience);
        for (size_t s = 0; s < PARTY_SPELL_ENTRIES; ++s) EXPECT_EQ(got.spells[s], want.spells[s]) << s;
        EXPECT_EQ(got.selectedSpell, want.selectedSpell);
        EXPECT_EQ(got.teleportLevel, want.teleportLevel);
        EXPECT_EQ(got.teleportCell, want.teleportCell);
        EXPECT_EQ(got.teleportScenes[0], want.teleportScenes[0]);
        EXPECT_EQ(got.teleportScenes[1], want.teleportScenes[1]);
        // Ties the portrait number and the slot together: member 0 has portrait 5 and slot 15, so
        // slot 15 must hold the pattern seeded with 45.
        EXPECT_EQ(emsSlotBytes(want.portraitSlot, EMS_PIECE_SIZE), patternBytes(EMS_PIECE_SIZE, 40 + want.portrait))
            << "CHARA" << int(want.portrait) << ".PIC in slot " << int(want.portraitSlot);
    }
}

// A loader given a short file or none, over a table already holding other values.
struct PartialCase {
    const char* name;
    const char* fileName;
    size_t fileSize;                        // full size of the layout
    std::function<void()> fillTable;        // the values before the load
    // Runs the loader under test. The file name is written out again inside the lambda and must be
    // the same as `fileName`, which is the name the test writes and removes.
    std::function<void()> load;
    std::function<std::vector<uint8_t>()> image;   // the table as file bytes
};

// Lays the game's item table out as the file does, six words a record and then the block of names.
// The field order has to follow encodeItemFile, because the short-file test lays encoded bytes
// over this image and compares byte by byte.
std::vector<uint8_t> itemImage() {
    Bytes bytes(ITEM_FILE_SIZE);
    for (size_t k = 0; k < ITEM_RECORD_COUNT; ++k) {
        const ItemRecord& r = items[k];
        const int16_t f[] = {r.level, r.cell, r.icon, r.nameIndex, r.itemClass, r.value};
        for (int i = 0; i < 6; ++i) putI16At(bytes, k * ITEM_RECORD_SIZE + 2 * i, f[i]);
    }
    std::memcpy(bytes.data() + ITEM_RECORDS_BYTES, itemNames, ITEM_NAMES_BYTES);
    return bytes;
}

std::vector<uint8_t> monsterImage() {
    Bytes bytes(MONSTER_FILE_SIZE);
    for (size_t k = 0; k < MONSTER_RECORD_COUNT; ++k) {
        const MonsterRecord& r = monsters[k];
        // The unused word is part of the image, so the test also sees whether a short file
        // replaced it or left it.
        const int16_t f[] = {r.level, r.cell, r.unused4, r.hitPoints, r.missileType, r.spriteSet, r.ranged, r.frame};
        for (int i = 0; i < 8; ++i) putI16At(bytes, k * MONSTER_RECORD_SIZE + 2 * i, f[i]);
    }
    return bytes;
}

std::vector<uint8_t> eventImage() {
    Bytes bytes(EVENT_FILE_SIZE);
    for (size_t k = 0; k < EVENT_RECORD_COUNT; ++k) {
        const EventRecord& r = levelEvents[k];
        putI16At(bytes, k * EVENT_RECORD_SIZE, r.level);
        putI16At(bytes, k * EVENT_RECORD_SIZE + 2, r.cell);
        // The kind and the unused byte share the third word of the record, at offsets 4 and 5, and
        // the parameters follow from offset 6: parameter index 2 lies at 10.
        bytes[k * EVENT_RECORD_SIZE + 4] = r.kind;
        bytes[k * EVENT_RECORD_SIZE + 5] = r.unused5;
        for (size_t p = 0; p < EVENT_PARAMETERS; ++p) putI16At(bytes, k * EVENT_RECORD_SIZE + 6 + 2 * p, r.p[p]);
    }
    return bytes;
}

void fillItems() {
    // Valid records, so the loader's check keeps each one a short file half reaches.
    for (size_t k = 0; k < ITEM_RECORD_COUNT; ++k) items[k] = {-1, int16_t(k % 900), 95, int16_t(k % 100), -5, -6};
    std::memset(itemNames, 'Q', sizeof itemNames);
    // The names already end in a zero, so the loader's cutting of unterminated names changes
    // nothing here and the expected image stays a plain overlay of the file's bytes.
    for (auto& name : itemNames) name[ITEM_NAME_SIZE - 1] = '\0';
}
void fillMonsters() {
    // Valid cells and frames, as for the items.
    for (size_t k = 0; k < MONSTER_RECORD_COUNT; ++k)
        monsters[k] = {-1, int16_t(k % 900), -3, int16_t(k), -5, -6, -7, int16_t(k % 4)};
}
void fillEvents() {
    // The level gives each record its own value, and 0xEE and 0xDD mark the two single bytes, so a
    // file that ends inside a record shows exactly which bytes it replaced.
    for (size_t k = 0; k < EVENT_RECORD_COUNT; ++k) levelEvents[k] = {int16_t(k), 898, 0xEE, 0xDD, {1, 2, 3, 4, 5, 6, 7}};
}

// Short files of odd lengths end inside a record, so a loader that decodes whole
// records from a half-read one, or clears the rest, shows.
TEST_F(DataFilesTest, ShortFilesFillOnlyTheStartAndMissingFilesLeaveTheTable) {
    const auto newItems = data_set::encodeItemFile(sampleItems(), sampleNames());
    const auto newMonsters = data_set::encodeMonsterFile(sampleMonsters());
    const auto newEvents = data_set::encodeLevelEventFile(sampleEvents(EVENT_RECORD_COUNT, 9));
    const PartialCase cases[] = {
        {"items", "RGEG.DAT", ITEM_FILE_SIZE, fillItems, [] { loadItemTable("RGEG.DAT"); }, itemImage},
        {"monsters", "RMON.DAT", MONSTER_FILE_SIZE, fillMonsters, [] { loadMonsterTable("RMON.DAT"); }, monsterImage},
        {"events", "RACT3.DUN", EVENT_FILE_SIZE, fillEvents, [] { loadLevelEvents("RACT3.DUN"); }, eventImage},
    };
    // In the same order as `cases`, since the loop below pairs the two by index.
    const std::vector<uint8_t>* full[] = {&newItems, &newMonsters, &newEvents};
    for (size_t c = 0; c < std::size(cases); ++c) {
        const PartialCase& k = cases[c];
        // From an empty file to one that lacks a single byte. With eight words to a monster, 19
        // bytes are one whole record, the next one's level and half of its cell, so even a word
        // may be half replaced.
        for (size_t length : {size_t(0), size_t(1), size_t(19), size_t(45), k.fileSize / 2 + 3, k.fileSize - 1}) {
            SCOPED_TRACE(std::string(k.name) + ", " + std::to_string(length) + " bytes");
            k.fillTable();
            // Taken after the fill and before the load: the old table with the first `length`
            // bytes of the new file laid over it is what the loader must leave behind.
            std::vector<uint8_t> expected = k.image();
            std::copy(full[c]->begin(), full[c]->begin() + long(length), expected.begin());
            writeBytes(k.fileName, {full[c]->begin(), full[c]->begin() + long(length)});
            k.load();
            // Read back from the game's table through the same function as the expected bytes, so
            // an index reported as failing is also the offset in the file.
            const std::vector<uint8_t> got = k.image();
            for (size_t b = 0; b < got.size(); ++b) ASSERT_EQ(got[b], expected[b]) << "byte " << b;
        }
        SCOPED_TRACE(std::string(k.name) + ", no file");
        // The file of the last length is still in the directory, so it has to go before the loader
        // can meet a missing one.
        std::remove(k.fileName);
        k.fillTable();
        const std::vector<uint8_t> before = k.image();
        k.load();
        EXPECT_EQ(k.image(), before);
    }
}

TEST_F(DataFilesTest, ShortOrMissingDungeonFileKeepsTheRestButClearsEveryExploredFlag) {
    for (size_t length : {size_t(0), size_t(450), MAP_CELLS + 10, size_t(DUNGEON_FILE_SIZE - 1)}) {
        SCOPED_TRACE(std::to_string(length) + " bytes");
        // Three different marks, 0xAB for the stored maps, 0xCD for the current map and 1 for the
        // explored flags, so a byte found later tells where it came from.
        std::memset(dungeonMaps, 0xAB, sizeof dungeonMaps);
        std::memset(levelMap, 0xCD, sizeof levelMap);
        std::memset(automapStore, 1, sizeof automapStore);
        writeBytes("RDUN.DAT", std::vector<uint8_t>(length, 7));
        loadDungeonMaps("RDUN.DAT");
        for (size_t b = 0; b < DUNGEON_FILE_SIZE; ++b) ASSERT_EQ(dungeonMaps[b], b < length ? 7 : 0xAB) << b;
        // Past the end of the file the current map holds 0xAB and not its own 0xCD: it is copied
        // from the stored level 0 after the read, even when the file is empty. With 450 bytes,
        // cell 449 is 7 and cell 450 is 0xAB.
        for (size_t c = 0; c < MAP_CELLS; ++c) ASSERT_EQ(levelMap[c], c < length ? 7 : 0xAB) << "cell " << c;
        for (size_t b = 0; b < MAP_CELLS * LEVEL_COUNT; ++b) ASSERT_EQ(automapStore[b], 0) << b;
    }
    // Without a file the outcome differs from that of an empty one: level 0 is not copied to the
    // current map, yet the explored flags are still cleared. The marks are set again because the
    // last round overwrote them.
    std::remove("RDUN.DAT");
    std::memset(dungeonMaps, 0xAB, sizeof dungeonMaps);
    std::memset(levelMap, 0xCD, sizeof levelMap);
    std::memset(automapStore, 1, sizeof automapStore);
    loadDungeonMaps("RDUN.DAT");
    EXPECT_EQ(dungeonMaps[0], 0xAB);
    EXPECT_EQ(levelMap[0], 0xCD) << "without a file the current map stays";
    for (size_t b = 0; b < MAP_CELLS * LEVEL_COUNT; ++b) ASSERT_EQ(automapStore[b], 0) << b;
}

// ---- Command line -------------------------------------------------------------------

void takeArguments(std::vector<std::string> args) {
    // The pointers go into `args`, which is this function's own copy, so they are valid only until
    // it returns.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    // As for a real main, argv ends with a null pointer that the count leaves out.
    argv.push_back(nullptr);
    takeCommandLine(int(args.size()), argv.data());
}

// Any character a DOS file name can hold is a data-set letter, digits among them; 0 and
// the characters no name can hold leave "R".
TEST_F(DataFilesTest, DataSetLetterIsAnyCharacterOfADosNameFoldedToCapitals) {
    struct Case {
        const char* code;
        char letter;
    };
    // The code is reduced to one byte before it is judged: 339 - 256 and -173 + 256 are both 83,
    // 'S', and 256 becomes 0, which leaves "R". Only a to z are folded, so 96 and 123, on either
    // side of them, stay as they are. Text that is no number, such as "S", also leaves "R".
    const Case cases[] = {
        {"83", 'S'},  {"115", 'S'}, {"65", 'A'},  {"90", 'Z'},  {"97", 'A'},  {"122", 'Z'}, {"339", 'S'},
        {"48", '0'},  {"57", '9'},  {"51", '3'},  {"64", '@'},  {"95", '_'},  {"33", '!'},  {"45", '-'},
        {"126", '~'}, {"96", '`'},  {"123", '{'}, {"-173", 'S'}, {"0", 'R'},  {"S", 'R'},   {"256", 'R'},
        {"1", 'R'},   {"31", 'R'},  {"32", 'R'},  {"127", 'R'}, {"34", 'R'},  {"42", 'R'},  {"43", 'R'},
        {"44", 'R'},  {"46", 'R'},  {"47", 'R'},  {"58", 'R'},  {"59", 'R'},  {"60", 'R'},  {"61", 'R'},
        {"62", 'R'},  {"63", 'R'},  {"91", 'R'},  {"92", 'R'},  {"93", 'R'},  {"124", 'R'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("letter code ") + c.code);
        // Starts from the default names again. Otherwise a letter set by one case could still be
        // there in a later case that expects "R".
        resetGameState();
        takeArguments({"game", LAUNCH_TOKEN, "100", c.code});
        const std::string l(1, c.letter);
        EXPECT_EQ(std::string(dataFileNames[ITEM_FILE]), l + "GEG.DAT");
        EXPECT_EQ(std::string(dataFileNames[MONSTER_FILE]), l + "MON.DAT");
        EXPECT_EQ(std::string(dataFileNames[DUNGEON_FILE]), l + "DUN.DAT");
        EXPECT_EQ(std::string(dataFileNames[EVENT_FILE_BASE]), l + "ACT");
        // In the save names the letter is the first one of the extension, not of the name: 'S'
        // gives "*.SGM" and ".SGM".
        EXPECT_EQ(std::string(dataFileNames[SAVE_PATTERN]), "*." + l + "GM");
        EXPECT_EQ(std::string(dataFileNames[SAVE_EXTENSION]), "." + l + "GM");
    }
}

TEST_F(DataFilesTest, QuestItemOutsideTheTableGivesTheDefault) {
    struct Case {
        const char* number;
        int16_t questItem;
    };
    // The number is cut to 16 bits before its range is checked: 65636 - 65536 = 100 is accepted,
    // while 65535 becomes -1 and 32768 becomes -32768, and both give the default. The accepted
    // range runs from 1 to 299, so 0 is refused as well.
    const Case cases[] = {{"1", 1},     {"299", 299},  {"42", 42},   {"0", 215},  {"300", 215},
                          {"-5", 215},  {"65636", 100}, {"65535", 215}, {"32768", 215}, {"abc", 215}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("quest item ") + c.number);
        resetGameState();
        takeArguments({"game", LAUNCH_TOKEN, c.number, "83"});
        EXPECT_EQ(questItem, c.questItem);
    }
}

TEST_F(DataFilesTest, OnlyTwoArgumentsAfterTheTokenOverride) {
    // One argument too few, one too many, and none at all. In each case nothing is taken over, not
    // even the quest item 100, which would be valid by itself.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"game", LAUNCH_TOKEN, "100"},
          std::vector<std::string>{"game", LAUNCH_TOKEN, "100", "83", "1"},
          std::vector<std::string>{"game", LAUNCH_TOKEN}}) {
        SCOPED_TRACE(std::to_string(args.size()) + " arguments");
        resetGameState();
        takeArguments(args);
        EXPECT_EQ(questItem, DEFAULT_QUEST_ITEM);
        EXPECT_EQ(std::string(dataFileNames[ITEM_FILE]), "RGEG.DAT");
    }
}

// The letter S reads the S files and the S event table of the start level, and still
// the one party file.
TEST_F(DataFilesTest, LetterSReadsTheSFilesThroughTheLoadersAndChangeLevel) {
    startEms();
    // Throughout this test 55 marks what belongs to the S files and 11 what belongs to the R
    // files, so one value shows which file a loader opened.
    data_set::ItemRecord sItem, rItem;
    sItem.icon = 55;
    rItem.icon = 11;
    // Record 0 is left blank and the marked one is record 1, which is why the checks below look at
    // index 1.
    writeBytes("SGEG.DAT", data_set::encodeItemFile({{}, sItem}, {"S"}));
    writeBytes("RGEG.DAT", data_set::encodeItemFile({{}, rItem}, {"R"}));
    data_set::MonsterRecord sMonster, rMonster;
    sMonster.hitPoints = 55;
    rMonster.hitPoints = 11;
    writeBytes("SMON.DAT", data_set::encodeMonsterFile({{}, sMonster}));
    writeBytes("RMON.DAT", data_set::encodeMonsterFile({{}, rMonster}));
    std::vector<data_set::LevelMap> sLevels(LEVEL_COUNT), rLevels(LEVEL_COUNT);
    // Only level 5, the start level, is marked. The 55 in the current map therefore proves that
    // changeLevel brought it in, as loadDungeonMaps alone leaves level 0 there.
    sLevels[5].fill(55);
    rLevels[5].fill(11);
    writeBytes("SDUN.DAT", data_set::encodeDungeonFile(sLevels));
    writeBytes("RDUN.DAT", data_set::encodeDungeonFile(rLevels));
    data_set::EventRecord sEvent, rEvent;
    sEvent.level = 5;
    sEvent.kind = 55;
    rEvent.level = 5;
    rEvent.kind = 11;
    writeBytes("SACT5.DUN", data_set::encodeLevelEventFile({sEvent}));
    writeBytes("RACT5.DUN", data_set::encodeLevelEventFile({rEvent}));

    // Has to come before the loaders, which get their file names from dataFileNames, the table
    // this call changes.
    takeArguments({"game", LAUNCH_TOKEN, "120", "83"});
    loadItemTable(dataFileNames[ITEM_FILE]);
    loadMonsterTable(dataFileNames[MONSTER_FILE]);
    loadDungeonMaps(dataFileNames[DUNGEON_FILE]);
    // Copies the level's map and reads its event table, whose name is put together from the
    // EVENT_FILE_BASE entry and the level's number: here "SACT5.DUN".
    changeLevel(START_LEVEL);
    EXPECT_EQ(items[1].icon, 55);
    EXPECT_EQ(std::string(itemNames[0]), "S");
    EXPECT_EQ(monsters[1].hitPoints, 55);
    EXPECT_EQ(levelMap[0], 55);
    EXPECT_EQ(levelMap[MAP_CELLS - 1], 55);
    EXPECT_EQ(levelEvents[0].kind, 55);
    EXPECT_EQ(questItem, 120);
}

// ---- The party file's mends -----------------------------------------------------------

Bytes partyFileWithSlots(uint8_t a, uint8_t b, uint8_t c) {
    // Encodes the members with a valid slot and then patches the wanted bytes into the finished
    // records, so the writer isn't handed the repeated or out-of-range slots that the cases need.
    data_set::Party party = sampleParty();
    for (size_t m = 0; m < PARTY_SIZE; ++m) party[m].portraitSlot = 8;   // replaced below
    Bytes bytes;
    for (size_t m = 0; m < PARTY_SIZE; ++m) {
        Bytes record = data_set::encodePartyMember(party[m]);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    const uint8_t slots[] = {a, b, c};
    for (size_t m = 0; m < PARTY_SIZE; ++m) bytes[m * PARTY_MEMBER_SIZE + party_offset::PORTRAIT_SLOT] = slots[m];
    return bytes;
}

TEST_F(DataFilesTest, PortraitSlotsAreTakenOnlyWhenThreeDistinctFreeSlots) {
    struct Case {
        std::array<uint8_t, 3> file, used;
    };
    // One bad slot discards all three: {13, 14, 13} becomes 8, 13, 14, which moves even the first
    // member, whose slot was free. The accepted cases use 8 and 13 to 18 in any order; 7, 12 and
    // 19 test the edges of that set.
    const Case cases[] = {
        {{8, 13, 14}, {8, 13, 14}},   {{15, 16, 17}, {15, 16, 17}}, {{18, 8, 13}, {18, 8, 13}},
        {{14, 13, 8}, {14, 13, 8}},   {{8, 8, 13}, {8, 13, 14}},    {{13, 14, 13}, {8, 13, 14}},
        {{0, 13, 14}, {8, 13, 14}},   {{8, 13, 19}, {8, 13, 14}},   {{7, 13, 14}, {8, 13, 14}},
        {{8, 12, 14}, {8, 13, 14}},   {{24, 25, 26}, {8, 13, 14}},  {{8, 13, 40}, {8, 13, 14}},
        {{255, 13, 14}, {8, 13, 14}}, {{16, 16, 16}, {8, 13, 14}},
    };
    startEms();
    for (int n = 0; n < PORTRAIT_COUNT; ++n)
        writeBytes("CHARA" + std::to_string(n) + ".PIC", patternBytes(SCREEN_BYTES, 40 + n));
    for (const Case& c : cases) {
        SCOPED_TRACE("file slots " + std::to_string(c.file[0]) + ", " + std::to_string(c.file[1]) + ", " +
                     std::to_string(c.file[2]));
        // What the slots outside the portraits hold must survive the load.
        for (uint8_t slot : {uint8_t(0), uint8_t(7), uint8_t(12), uint8_t(24), uint8_t(25), uint8_t(26)})
            std::memset(emsSlot(slot), 0x5A, EMS_PIECE_SIZE);
        writeBytes(PARTY_FILE_NAME, partyFileWithSlots(c.file[0], c.file[1], c.file[2]));
        loadParty();
        for (size_t m = 0; m < PARTY_SIZE; ++m) {
            EXPECT_EQ(partyMembers[m].portraitSlot, c.used[m]) << "member " << m;
            // The first 64 bytes are enough to tell the patterns apart. The portrait number comes
            // from the loaded member, so this checks that the picture followed the member into the
            // slot actually used.
            EXPECT_EQ(emsSlotBytes(c.used[m], 64), patternBytes(64, 40 + partyMembers[m].portrait)) << "member " << m;
        }
        // These slots are not portrait slots, though some cases name them in the file. A loader
        // that copied a picture before checking its slot would overwrite the 0x5A.
        for (uint8_t slot : {uint8_t(0), uint8_t(7), uint8_t(12), uint8_t(24), uint8_t(25), uint8_t(26)})
            EXPECT_EQ(emsSlot(slot)[0], 0x5A) << "slot " << int(slot) << " was overwritten";
    }
}

TEST_F(DataFilesTest, MissingPartyFileGivesTheDefaultSlotsAndIsNotComplete) {
    startEms();
    // A slot number left at zero would send the portraits into slot 0, so that slot is marked
    // before the load.
    std::memset(emsSlot(0), 0x5A, EMS_PIECE_SIZE);
    writeBytes("CHARA0.PIC", patternBytes(SCREEN_BYTES, 40));
    EXPECT_FALSE(partyFileComplete());
    loadParty();
    for (size_t m = 0; m < PARTY_SIZE; ++m) EXPECT_EQ(partyMembers[m].portraitSlot, DEFAULT_PORTRAIT_SLOTS[m]);
    EXPECT_EQ(emsSlot(0)[0], 0x5A) << "the scene picture slot keeps its picture";
    // With no file the first member has portrait 0 and the default slot 8, so that slot must hold
    // CHARA0.PIC.
    EXPECT_EQ(emsSlotBytes(8, 64), patternBytes(64, 40));
}

TEST_F(DataFilesTest, PartyFileIsCompleteOnlyWithAllThreeRecords) {
    // Only the length counts, not the contents, which are all ones here. A file longer than the
    // three records is complete too, while one byte less is not.
    for (size_t length : {size_t(0), size_t(86), size_t(PARTY_FILE_SIZE - 1), size_t(PARTY_FILE_SIZE), size_t(400)}) {
        writeBytes(PARTY_FILE_NAME, std::vector<uint8_t>(length, 1));
        EXPECT_EQ(partyFileComplete(), length >= PARTY_FILE_SIZE) << length << " bytes";
    }
}

TEST_F(DataFilesTest, UnterminatedNamesEndAtTheirLastByte) {
    startEms();
    // The names are overwritten in the encoded bytes across their full width, terminator included.
    // The loader must put a zero in the last byte, which costs the name one character.
    Bytes party = data_set::encodeParty(sampleParty());
    for (size_t m = 0; m < PARTY_SIZE; ++m)
        std::memset(party.data() + m * PARTY_MEMBER_SIZE + party_offset::NAME, 'A' + int(m), PARTY_NAME_SIZE);
    writeBytes(PARTY_FILE_NAME, party);
    loadParty();
    for (size_t m = 0; m < PARTY_SIZE; ++m) {
        EXPECT_EQ(std::string(partyMembers[m].name), std::string(PARTY_NAME_SIZE - 1, char('A' + m))) << m;
        EXPECT_EQ(partyMembers[m].portrait, sampleParty()[m].portrait) << "the next field is untouched";
    }

    Bytes items = data_set::encodeItemFile(sampleItems(), sampleNames());
    // Name 3 has neighbours on both sides. Without a terminator it would run on into name 4, which
    // is checked to be unchanged.
    std::memset(items.data() + ITEM_RECORDS_BYTES + 3 * ITEM_NAME_SIZE, 'N', ITEM_NAME_SIZE);
    // The last name ends the file and the table, so nothing after it in the table could stop a
    // string that lacks its zero.
    std::memset(items.data() + ITEM_FILE_SIZE - ITEM_NAME_SIZE, 'L', ITEM_NAME_SIZE);
    writeBytes("RGEG.DAT", items);
    loadItemTable("RGEG.DAT");
    EXPECT_EQ(std::string(itemNames[3]), std::string(ITEM_NAME_SIZE - 1, 'N'));
    EXPECT_EQ(std::string(itemNames[4]), sampleNames()[4]);
    EXPECT_EQ(std::string(itemNames[ITEM_NAME_COUNT - 1]), std::string(ITEM_NAME_SIZE - 1, 'L'));
}

}  // namespace
