// "RPARTY.DAT": the fields creator reads out of each record, the bytes it passes
// through, short and missing files, a name without terminator, and a failed save that
// keeps the old file and says so.
#include <sys/stat.h>

#include "creator_test_support.h"
#include "dos.h"

namespace {

// Every byte its own non-zero value, with a terminated name in each record.
std::vector<uint8_t> patternFile() {
    std::vector<uint8_t> bytes(PARTY_FILE_SIZE);
    // The product modulo 251 runs from 0 to 250, so the added 1 keeps zero out: i = 0 gives 1, i =
    // 35 gives 246, i = 36 gives 2. As 7 and 251 share no factor, a value comes back only after
    // 251 bytes, so a field taken from a slightly wrong offset shows up.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(1 + i * 7 % 251);
    // The zero ends each name after six characters. The bytes behind it stay non-zero, so a save
    // that cleared the rest of the name field would fail the whole-file comparisons.
    for (size_t m = 0; m < PARTY_SIZE; ++m) bytes[m * PARTY_MEMBER_SIZE + party_offset::NAME + 6] = 0;
    return bytes;
}

// Low byte first: the bytes FE FF give 0xFFFE, which the cast turns into -2. Both at and at + 1
// must lie inside the vector.
int16_t wordAt(const std::vector<uint8_t>& bytes, size_t at) { return int16_t(bytes[at] | (bytes[at + 1] << 8)); }

std::string consoleText() {
    // Static, so the lambda can append to it without a capture. It outlives the call, hence the
    // clear before each dump.
    static std::string text;
    text.clear();
    dosConsoleDump([](const char* line) { text += std::string(line) + "\n"; });
    return text;
}

using CreatorPartyFile = CreatorTest;

TEST_F(CreatorPartyFile, EachRecordGivesItsFieldsLittleEndian) {
    std::vector<uint8_t> file = patternFile();
    file[PARTY_MEMBER_SIZE + party_offset::MAX_HIT_POINTS] = 0xFE;   // member 1: -2
    file[PARTY_MEMBER_SIZE + party_offset::MAX_HIT_POINTS + 1] = 0xFF;
    writeBytes(PARTY_FILE_NAME, file);
    readParty();
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
        SCOPED_TRACE("member " + std::to_string(m));
        const size_t base = size_t(m) * PARTY_MEMBER_SIZE;
        EXPECT_EQ(partyMembers[m].gender, file[base + party_offset::GENDER]);
        // The left string ends at the first zero in the member's name, so this checks the
        // terminator's place as well as the six characters.
        EXPECT_EQ(std::string(partyMembers[m].name),
                  std::string(reinterpret_cast<const char*>(&file[base + party_offset::NAME]), 6));
        EXPECT_EQ(partyMembers[m].portrait, file[base + party_offset::PORTRAIT]);
        EXPECT_EQ(partyMembers[m].maxHitPoints, wordAt(file, base + party_offset::MAX_HIT_POINTS));
        EXPECT_EQ(partyMembers[m].maxMagicEnergy, wordAt(file, base + party_offset::MAX_MAGIC_ENERGY));
    }
    // A literal beside the loop's wordAt comparison: the sign must survive even if the helper and
    // the reader shared a mistake.
    EXPECT_EQ(partyMembers[1].maxHitPoints, -2);
}

TEST_F(CreatorPartyFile, WritingChangesOnlyTheEditedFields) {
    const std::vector<uint8_t> file = patternFile();
    writeBytes(PARTY_FILE_NAME, file);
    readParty();
    // Saving straight after reading must give the file back byte for byte, including the bytes
    // that have no field in partyMembers.
    writeParty();
    EXPECT_EQ(readBytes(PARTY_FILE_NAME), file) << "nothing edited, nothing changed";

    partyMembers[2].gender = 0;
    partyMembers[2].portrait = 4;
    partyMembers[2].maxHitPoints = 0x1234;
    partyMembers[2].maxMagicEnergy = -3;
    // Three bytes: the terminator goes along, otherwise the rest of the old six-character name
    // would follow "XY".
    std::memcpy(partyMembers[2].name, "XY", 3);
    writeParty();
    EXPECT_EQ(partySaveFailed, 0);
    // A save that succeeds leaves no temporary file behind.
    EXPECT_FALSE(fileExists(PARTY_TEMP_FILE));

    std::vector<uint8_t> expected = file;
    const size_t base = 2 * PARTY_MEMBER_SIZE;
    expected[base + party_offset::GENDER] = 0;
    expected[base + party_offset::PORTRAIT] = 4;
    expected[base + party_offset::MAX_HIT_POINTS] = 0x34;
    expected[base + party_offset::MAX_HIT_POINTS + 1] = 0x12;
    // -3 is 0xFFFD as a 16-bit word, so FD is stored first and FF after it.
    expected[base + party_offset::MAX_MAGIC_ENERGY] = 0xFD;
    expected[base + party_offset::MAX_MAGIC_ENERGY + 1] = 0xFF;
    // The name's terminator and all, the old bytes behind it stay.
    expected[base + party_offset::NAME] = 'X';
    expected[base + party_offset::NAME + 1] = 'Y';
    expected[base + party_offset::NAME + 2] = 0;
    EXPECT_EQ(readBytes(PARTY_FILE_NAME), expected);
}

TEST_F(CreatorPartyFile, AShortFileReplacesOnlyTheBytesItHolds) {
    // Both values are set before the read so that the two outcomes can be told apart: 77 must give
    // way to the file's 0x0909, while the 3 must survive because the file ends before member 1.
    partyMembers[0].maxMagicEnergy = 77;
    partyMembers[1].portrait = 3;
    writeBytes(PARTY_FILE_NAME, std::vector<uint8_t>(PARTY_MEMBER_SIZE, 9));   // member 0 only, no terminator
    readParty();
    EXPECT_EQ(partyMembers[0].maxMagicEnergy, 0x0909);
    EXPECT_EQ(partyMembers[1].portrait, 3) << "member 1 is beyond the file";
}

TEST_F(CreatorPartyFile, WithoutAFileThePartyStaysAndLeavingWritesZeros) {
    partyMembers[1].maxHitPoints = 50;
    readParty();
    EXPECT_EQ(partyMembers[1].maxHitPoints, 50);

    // Back to zero, so that the party in memory is blank again and the file written from it can be
    // compared with zeros throughout. The save has to produce the full PARTY_FILE_SIZE although no
    // file was there to read.
    partyMembers[1].maxHitPoints = 0;
    writeParty();
    EXPECT_EQ(readBytes(PARTY_FILE_NAME), std::vector<uint8_t>(PARTY_FILE_SIZE, 0));
}

TEST_F(CreatorPartyFile, ANameWithoutTerminatorIsKeptToTwentyCharacters) {
    std::vector<uint8_t> file = patternFile();
    // Fills the whole name field, overwriting the zero that patternFile put at its seventh byte,
    // so no terminator is left inside the field.
    for (size_t i = 0; i < PARTY_NAME_SIZE; ++i) file[party_offset::NAME + i] = uint8_t('A' + i);
    writeBytes(PARTY_FILE_NAME, file);
    readParty();
    EXPECT_EQ(std::string(partyMembers[0].name), "ABCDEFGHIJKLMNOPQRST");
    writeParty();
    std::vector<uint8_t> expected = file;
    // Here an unedited party does change the file: the field's last byte gives way to the
    // terminator, and the letters A to T before it stay.
    expected[party_offset::NAME + PARTY_NAME_SIZE - 1] = 0;
    EXPECT_EQ(readBytes(PARTY_FILE_NAME), expected);
}

TEST_F(CreatorPartyFile, AFailedSaveKeepsTheOldFileAndIsReported) {
    const std::vector<uint8_t> file = patternFile();
    writeBytes(PARTY_FILE_NAME, file);
    readParty();
    // An edit the file does not hold yet; without it, a save that went through would leave the
    // same bytes and the comparison below could not notice.
    partyMembers[0].portrait = 5;
    reportPartySaveFailure();
    EXPECT_EQ(consoleText().find("RPARTY.DAT"), std::string::npos) << "nothing failed yet";

    ASSERT_EQ(mkdir(PARTY_TEMP_FILE, 0755), 0);   // the temporary file cannot be created
    writeParty();
    EXPECT_EQ(partySaveFailed, 1);
    EXPECT_EQ(readBytes(PARTY_FILE_NAME), file);
    reportPartySaveFailure();
    EXPECT_NE(consoleText().find("NICHT IN RPARTY.DAT GESPEICHERT"), std::string::npos) << consoleText();
}

}  // namespace

namespace {

// The party our data set ships is what creator shows: read back by creator's own reader.
TEST_F(CreatorPartyFile, TheDataSetsStartingPartyReadsBack) {
    const std::string dataDir = freshDataSetDir("creator-starting-party");
    if (dataDir.empty()) GTEST_SKIP() << "qor_build_data is not built";
    // readParty looks for PARTY_FILE_NAME in the test's own directory, so the shipped file is
    // copied there first.
    writeBytes(PARTY_FILE_NAME, readBytes(dataDir + "/" + PARTY_FILE_NAME));
    readParty();
    struct Expected {
        const char* name;
        uint8_t gender, portrait;
    };
    constexpr Expected EXPECTED[PARTY_SIZE] = {{"GRIMBART", 1, 0}, {"ALWINE", 0, 1}, {"FINNO", 1, 2}};
    for (uint8_t m = 0; m < PARTY_SIZE; ++m) {
        SCOPED_TRACE(EXPECTED[m].name);
        EXPECT_STREQ(partyMembers[m].name, EXPECTED[m].name);
        // Compared as zero or non-zero, so the shipped byte may be any non-zero value where the
        // table says 1. The portrait number, in contrast, must match exactly.
        EXPECT_EQ(partyMembers[m].gender != 0, EXPECTED[m].gender != 0);
        EXPECT_EQ(partyMembers[m].portrait, EXPECTED[m].portrait);
        EXPECT_GT(partyMembers[m].maxHitPoints, 0);
    }
}

}  // namespace
