// The writers whose readers live in `game` or `creator`, checked field by field at the
// offsets their layouts give: sprite pages, samples, sound settings, the party and the
// game's tables.
#include <gtest/gtest.h>

#include <string>

#include "game_tables.h"
#include "party_file.h"
#include "sound_files.h"
#include "sprite_page.h"

using namespace data_set;

namespace {

// A page opens with a table of 16-bit offsets, one per sprite. Each leads to a width byte, a
// height byte and then the pixels row after row without padding, so the sprites may differ in size
// and are found only through the table.
TEST(SpritePageTest, TableOffsetsPointAtEachSpriteHeaderAndPackedRows) {
    // Besides a small sprite, the two extremes: 127 is the largest width a signed byte holds, 255
    // the largest height an unsigned byte holds.
    const std::vector<Sprite> sprites = {
        {.width = 3, .height = 2, .pixels = {1, 2, 3, 4, 5, 6}},
        {.width = 127, .height = 1, .pixels = std::vector<uint8_t>(127, 9)},
        {.width = 1, .height = 255, .pixels = std::vector<uint8_t>(255, 7)},
    };
    const Bytes page = encodeSpritePage(sprites);
    ASSERT_LE(page.size(), EMS_SLOT_BYTES);
    for (size_t k = 0; k < sprites.size(); ++k) {
        const size_t at = getU16At(page, 2 * k);
        // The width is read back as a signed byte, the height below as an unsigned one; that is
        // why their limits differ.
        EXPECT_EQ(int8_t(page.at(at)), sprites[k].width) << k;
        EXPECT_EQ(page.at(at + 1), sprites[k].height) << k;
        EXPECT_EQ(Bytes(page.begin() + long(at) + 2, page.begin() + long(at + 2 + sprites[k].pixels.size())),
                  sprites[k].pixels)
            << k;
    }
    EXPECT_EQ(getU16At(page, 0), SPRITE_TABLE_SIZE);
    // Unused table entries repeat the offset of the first sprite, so an index past the last sprite
    // still leads to a complete header and not to stray bytes.
    for (size_t k = sprites.size(); k < SPRITE_TABLE_ENTRIES; ++k) EXPECT_EQ(getU16At(page, 2 * k), SPRITE_TABLE_SIZE) << k;
}

TEST(SpritePageTest, SpritesThePageCannotHoldAreRefused) {
    // Each case breaks one rule. In the slot case both sprites are acceptable alone, but at 2 +
    // 8000 bytes each they need 16004 bytes before the table is even counted.
    const struct {
        const char* why;
        std::vector<Sprite> sprites;
    } cases[] = {
        {"width 128 reads as negative", {{.width = 128, .height = 1, .pixels = std::vector<uint8_t>(128)}}},
        {"height 0", {{.width = 1, .height = 0, .pixels = {}}}},
        {"pixels of another size", {{.width = 2, .height = 2, .pixels = {1, 2, 3}}}},
        {"more than a slot", std::vector<Sprite>(2, {.width = 100, .height = 80, .pixels = std::vector<uint8_t>(8000)})},
        {"no sprite", {}},
    };
    for (const auto& c : cases) EXPECT_THROW(encodeSpritePage(c.sprites), std::invalid_argument) << c.why;
}

TEST(SpritePageTest, FloorPageHoldsItsPictureFromByte102) {
    std::vector<uint8_t> pixels(FLOOR_PAGE_WIDTH * FLOOR_PAGE_HEIGHT);
    // Neighbouring pixels differ by 7 and pixels one row apart by 176 * 7 modulo 256, which is
    // 208, so a picture shifted by a byte or a row would not match.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 7);
    const Bytes page = encodeFloorPage(pixels);
    ASSERT_EQ(page.size(), FLOOR_PAGE_PIXELS_OFFSET + pixels.size());
    // The last pixel of row 59, counted from 0; the check after it reads the first pixel of row 1,
    // which confirms a row stride of 176 without padding.
    EXPECT_EQ(page[102 + 176 * 59 + 175], pixels.back());
    EXPECT_EQ(page[102 + 176], pixels[176]);
}

TEST(SoundFileTest, SampleFollowsTwentySixHeaderBytes) {
    const std::vector<uint8_t> samples = {128, 200, 56, 128};
    const Bytes file = encodeSoundEffect(samples, 11000);
    ASSERT_EQ(file.size(), SOUND_EFFECT_HEADER_SIZE + samples.size());
    EXPECT_EQ(Bytes(file.begin() + 26, file.end()), samples);
    // The limit applies to the whole file, header included: one sample more than 16000 - 26 is
    // refused, while exactly that many fill the file to its maximum.
    EXPECT_THROW(encodeSoundEffect(std::vector<uint8_t>(16000 - 26 + 1, 128), 8000), std::invalid_argument);
    EXPECT_EQ(encodeSoundEffect(std::vector<uint8_t>(16000 - 26, 128), 8000).size(), SOUND_EFFECT_MAX_FILE);
}

TEST(SoundFileTest, SettingsAreThreeLittleEndianWords) {
    // An empty initializer yields the defaults 1, 7 and 220, low byte first. The second record
    // uses 260, or 0x0104, because its two bytes differ and would show a swapped order.
    EXPECT_EQ(encodeSoundSettingsRecord({}), (Bytes{0x01, 0x00, 0x07, 0x00, 0xDC, 0x00}));
    EXPECT_EQ(encodeSoundSettingsRecord({.soundEnabled = 0, .irq = 5, .portCode = 260}),
              (Bytes{0x00, 0x00, 0x05, 0x00, 0x04, 0x01}));
}

// Nearly every field gets a value of its own, and the two bytes of most words differ, so a field
// written at a neighbour's offset or with its bytes swapped fails. The -2 checks that the sign
// survives.
TEST(PartyFileTest, EveryFieldLandsAtItsOffset) {
    PartyMember m;
    m.gender = 1;
    m.name = "ABCDEFGHIJKLMNOPQRST";   // 20 characters and the terminator fill the field
    m.portrait = 5;
    m.portraitSlot = 18;
    m.faceX = 0x0102;
    m.faceTimer = -2;
    for (size_t k = 0; k < m.equipment.size(); ++k) m.equipment[k] = uint8_t(0x30 + k);
    m.hitPoints = 0x1112, m.maxHitPoints = 0x1314, m.magicEnergy = 0x1516, m.maxMagicEnergy = 0x1718;
    m.defence = 0x191A, m.attack = 0x1B1C;
    m.level = 17, m.food = 99, m.water = 98;
    m.poison = 0x2122, m.disease = 0x2324;
    m.cooldown = 60;
    m.experience = 0x31323334;
    // Entry 0 is left at its default and must come out as 0; entry 15 becomes 0x40 + 15 = 0x4F.
    for (size_t k = 1; k < m.spells.size(); ++k) m.spells[k] = uint8_t(0x40 + k);
    m.selectedSpell = 3, m.teleportLevel = 15, m.teleportCell = 899;
    m.teleportScenes = {50, 1};
    const Bytes r = encodePartyMember(m);
    ASSERT_EQ(r.size(), PARTY_MEMBER_SIZE);
    using namespace party_offset;
    EXPECT_EQ(r[GENDER], 1);
    // Building the string from a pointer reads up to the first zero byte, so this also proves that
    // the terminator follows the twentieth character; without it the name would run on into the
    // next field.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r[NAME])), m.name);
    EXPECT_EQ(r[PORTRAIT], 5);
    EXPECT_EQ(r[PORTRAIT_SLOT], 18);
    EXPECT_EQ(getI16At(r, FACE_X), 0x0102);
    EXPECT_EQ(getI16At(r, FACE_TIMER), -2);
    // Bytes 28 and 29, like byte 80 further down, belong to no field set above and must be written
    // as 0.
    EXPECT_EQ(r[28], 0);
    EXPECT_EQ(r[29], 0);
    for (size_t k = 0; k < 10; ++k) EXPECT_EQ(r[EQUIPMENT + k], 0x30 + k);
    const struct {
        size_t offset;
        int16_t value;
    } words[] = {{HIT_POINTS, 0x1112}, {MAX_HIT_POINTS, 0x1314}, {MAGIC_ENERGY, 0x1516}, {MAX_MAGIC_ENERGY, 0x1718},
                 {DEFENCE, 0x191A},    {ATTACK, 0x1B1C},         {POISON, 0x2122},       {DISEASE, 0x2324},
                 {TELEPORT_CELL, 899}};
    for (const auto& w : words) EXPECT_EQ(getI16At(r, w.offset), w.value) << w.offset;
    EXPECT_EQ(r[LEVEL], 17);
    EXPECT_EQ(r[FOOD], 99);
    EXPECT_EQ(r[WATER], 98);
    EXPECT_EQ(r[COOLDOWN], 60);
    EXPECT_EQ(getU32At(r, EXPERIENCE), 0x31323334u);
    EXPECT_EQ(r[SPELLS], 0);
    EXPECT_EQ(r[SPELLS + 15], 0x4F);
    EXPECT_EQ(r[80], 0);
    EXPECT_EQ(r[SELECTED_SPELL], 3);
    EXPECT_EQ(r[TELEPORT_LEVEL], 15);
    EXPECT_EQ(r[TELEPORT_SCENES], 50);
    EXPECT_EQ(r[TELEPORT_SCENES + 1], 1);
}

TEST(PartyFileTest, PartiesAGameCouldNotStartFromAreRefused) {
    // Returns a fresh acceptable party at each call, so every party below differs from it in one
    // respect only. The size check on the unchanged party shows that it is that one change which
    // causes the refusal.
    auto valid = [] {
        Party p;
        for (size_t k = 0; k < PARTY_SIZE; ++k) {
            p[k].name = "X";
            p[k].hitPoints = 10;
            p[k].portraitSlot = uint8_t(13 + k);
        }
        return p;
    };
    EXPECT_EQ(encodeParty(valid()).size(), PARTY_FILE_SIZE);
    Party dead = valid();
    dead[1].hitPoints = 0;
    Party sharedSlot = valid();
    // Slot 13 already belongs to member 0, since the valid party hands out 13 + k.
    sharedSlot[2].portraitSlot = 13;
    Party usedSlot = valid();
    usedSlot[0].portraitSlot = 9;
    Party portrait = valid();
    portrait[0].portrait = 6;
    Party longName = valid();
    // One character more than the 20 that fit beside the terminator.
    longName[0].name = std::string(21, 'N');
    for (const Party& p : {dead, sharedSlot, usedSlot, portrait, longName})
        EXPECT_THROW(encodeParty(p), std::invalid_argument);
}

// The item, monster, dungeon and event files have a fixed size however few records are passed in.
// Entries are placed behind empty ones where possible, so that the checks also confirm the record
// length.
TEST(GameTablesTest, FilesHaveTheirSizesAndRecordsTheirOffsets) {
    const Bytes items = encodeItemFile({{}, {.level = 3, .cell = 2000, .icon = 95, .nameIndex = 99, .itemClass = 11,
                                             .value = -4}},
                                       {"NICHTS", "SCHWERT"});
    ASSERT_EQ(items.size(), ITEM_FILE_SIZE);
    ASSERT_EQ(items.size(), 5700u);
    const int16_t item[] = {3, 2000, 95, 99, 11, -4};
    // Item records are six words, 12 bytes, so the second begins at 12. The names start at 3600,
    // 21 bytes apart, which puts the second at 3621.
    for (size_t k = 0; k < 6; ++k) EXPECT_EQ(getI16At(items, 12 + 2 * k), item[k]) << k;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&items[3600 + 21])), "SCHWERT");

    const Bytes monsters = encodeMonsterFile({{}, {}, {.level = 2, .cell = 95, .hitPoints = 40, .missileType = 3,
                                                       .spriteSet = 1, .ranged = 1, .frame = 2}});
    ASSERT_EQ(monsters.size(), 8000u);
    // The third word is a field the initializer leaves out, hence 0. With eight words to a record,
    // the third monster begins at 2 * 16 = 32.
    const int16_t monster[] = {2, 95, 0, 40, 3, 1, 1, 2};
    for (size_t k = 0; k < 8; ++k) EXPECT_EQ(getI16At(monsters, 32 + 2 * k), monster[k]) << k;

    LevelMap level1 = {};
    level1[31] = 150;
    level1[899] = 202;
    const Bytes dungeon = encodeDungeonFile({LevelMap{}, level1});
    ASSERT_EQ(dungeon.size(), 14500u);
    // Each level takes 900 bytes, one per cell, so cell 31 of the second level lies at 931 and its
    // last cell at 1799.
    EXPECT_EQ(dungeon[900 + 31], 150);
    EXPECT_EQ(dungeon[900 + 899], 202);

    const Bytes events = encodeLevelEventFile({{.level = 4, .cell = 400, .kind = 9, .parameters = {1, 2, 3, 4, 5, 6, -7}}});
    ASSERT_EQ(events.size(), 4000u);
    EXPECT_EQ(getI16At(events, 0), 4);
    EXPECT_EQ(getI16At(events, 2), 400);
    EXPECT_EQ(events[4], 9);
    EXPECT_EQ(events[5], 0);
    // Three words, level, cell and kind, precede the seven parameters, so the last parameter is at
    // 6 + 12 = 18 and closes the 20-byte record.
    EXPECT_EQ(getI16At(events, 6 + 2 * 6), -7);
    // Records without an event carry -1 where a used one has its level.
    for (size_t k = 1; k < EVENT_RECORD_COUNT; ++k) EXPECT_EQ(getI16At(events, 20 * k), -1) << k;
    EXPECT_EQ(levelEventFileName(5), "RACT5.DUN");
    EXPECT_EQ(levelEventFileName(12), "RACT12.DUN");
}

}  // namespace
