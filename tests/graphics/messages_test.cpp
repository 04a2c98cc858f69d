// The message reader: record selection, the line and flag rules of the parse, and what
// a missing file or a short file leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "machine_fixture.h"
#include "messages.h"
#include "work_dir.h"

namespace {

// A line the parse never reaches is filled with blanks to its full width of 74, so it differs from
// a line that was reached but stayed empty.
const std::string BLANK_LINE(74, ' ');

// A ".MES" file of equal-length records, each padded with '#'.
std::vector<uint8_t> messageFile(uint8_t count, uint16_t length, const std::vector<std::string>& records) {
    // The count byte comes first, then the record length with its low byte first: 500 is stored as
    // 0xF4, 0x01. The caller chooses the count freely; it need not match the number of records.
    std::vector<uint8_t> bytes = {count, uint8_t(length & 0xFF), uint8_t(length >> 8)};
    for (const std::string& r : records) {
        std::string padded = r;
        // resize also cuts, so a record longer than the given length loses its end, perhaps with
        // its '#'.
        padded.resize(length, '#');
        bytes.insert(bytes.end(), padded.begin(), padded.end());
    }
    return bytes;
}

class MessagesTest : public MachineTest {
protected:
    // Named after the running test, so the T.MES files of different tests do not get the same
    // directory name.
    WorkDir dir{std::string("graphics-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(MessagesTest, ParseRulesForLinesAndFlags) {
    struct Case {
        const char* name;
        std::string record;
        std::vector<std::string> lines;   // lines 0 to messageLastLine
        uint8_t continues, answer;
    };
    std::string forty;
    std::vector<std::string> thirtyEight;
    // Builds L0 to L39 with '*' between the lines and '#' after the last; only L0 to L37 are
    // expected back.
    for (int i = 0; i < 40; ++i) {
        const std::string line = 'L' + std::to_string(i);
        forty += line;
        forty += i < 39 ? '*' : '#';
        if (i < 38) thirtyEight.push_back(line);
    }
    // '*' ends a line and '#' the text, while '|' and '~' set their flag and vanish without
    // breaking the word. A line wraps as soon as it holds 74 letters, not when a further one
    // arrives, so 74 letters and a '#' leave an empty second line and messageLastLine at 1.
    const Case cases[] = {
        {"hash alone", "#", {""}, 0, 0},
        {"bar continues", "AB|CD*EF#", {"ABCD", "EF"}, 1, 0},
        {"80 letters wrap at 74",
         std::string(80, 'X') + "#",
         {std::string(74, 'X'), std::string(6, 'X')},
         0,
         0},
        {"74 letters then hash", std::string(74, 'X') + "#", {std::string(74, 'X'), ""}, 0, 0},
        {"40 lines keep 38", forty, thirtyEight, 0, 0},
        {"tilde inside a word", "FRA~GE#", {"FRAGE"}, 0, 1},
        {"empty lines between", "A**B#", {"A", "", "B"}, 0, 0},
    };
    for (const Case& c : cases) {
        // Count byte 0 still gives one readable record, number 0. The length equals the record's
        // size, so no padding follows the text.
        writeBytes("T.MES", messageFile(0, uint16_t(c.record.size()), {c.record}));
        ASSERT_EQ(loadMessageText(0, "T.MES"), 1) << c.name;
        ASSERT_EQ(messageLastLine, c.lines.size() - 1) << c.name;
        for (size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(messageLines[i], c.lines[i]) << c.name << " line " << i;
        // The case before may have filled these lines, so blanks here show that each load clears
        // what it does not use.
        for (size_t i = c.lines.size(); i < MESSAGE_LINES; ++i)
            EXPECT_EQ(messageLines[i], BLANK_LINE) << c.name << " " << i;
        EXPECT_EQ(messageContinues, c.continues) << c.name;
        EXPECT_EQ(messageAnswer, c.answer) << c.name;
    }
}

TEST_F(MessagesTest, ARecordWithoutHashEndsWhereItsBytesRunOut) {
    // Count 0 and length 5: the record is AB*CD, and its end closes the text as '#' would.
    writeBytes("T.MES", {0, 5, 0, 'A', 'B', '*', 'C', 'D', 'Z', 'Z'});   // the Z's lie beyond the record
    ASSERT_EQ(loadMessageText(0, "T.MES"), 1);
    EXPECT_EQ(messageLastLine, 1);
    EXPECT_STREQ(messageLines[0], "AB");
    EXPECT_STREQ(messageLines[1], "CD");
}

TEST_F(MessagesTest, RecordIndexIsClampedToTheCountByte) {
    // The count byte is the highest index, not the number of records: 2 admits records 0 to 2.
    // DREI, at index 3, is in the file but out of reach, and 3 and 255 both fall back to ZWEI.
    writeBytes("T.MES", messageFile(2, 8, {"NULL#", "EINS#", "ZWEI#", "DREI#"}));
    struct Case {
        uint8_t asked;
        const char* text;
    };
    for (Case c : {Case{0, "NULL"}, Case{1, "EINS"}, Case{2, "ZWEI"}, Case{3, "ZWEI"}, Case{255, "ZWEI"}}) {
        ASSERT_EQ(loadMessageText(c.asked, "T.MES"), 1);
        EXPECT_STREQ(messageLines[0], c.text) << int(c.asked);
    }
}

TEST_F(MessagesTest, MissingFileReturnsZeroAndKeepsTheLinesButClearsTheFlags) {
    // The bar and the tilde set both flags, so the zeros after the failed load are a change and
    // not left from before.
    writeBytes("T.MES", messageFile(0, 8, {"AL|T~#"}));
    ASSERT_EQ(loadMessageText(0, "T.MES"), 1);
    ASSERT_EQ(messageContinues, 1);
    EXPECT_EQ(loadMessageText(0, "NONE.MES"), 0);
    EXPECT_STREQ(messageLines[0], "ALT");
    EXPECT_EQ(messageLastLine, 0);
    EXPECT_EQ(messageContinues, 0);
    EXPECT_EQ(messageAnswer, 0);
}

TEST_F(MessagesTest, ARecordBeyondTheFileParsesTheBufferAsItWas) {
    // Six characters for a record length of 6, the length B.MES also gives, so the second parse
    // covers exactly the bytes this load left in the buffer.
    writeBytes("A.MES", messageFile(0, 6, {"ALT*X#"}));
    ASSERT_EQ(loadMessageText(0, "A.MES"), 1);
    // Record 3 would start at 3 + 3 * 6 = 21, far past the three bytes of this file. The read
    // brings nothing, yet the call returns 1.
    writeBytes("B.MES", {5, 6, 0});   // five records promised, none there
    ASSERT_EQ(loadMessageText(3, "B.MES"), 1);
    EXPECT_EQ(messageLastLine, 1);
    EXPECT_STREQ(messageLines[0], "ALT");
    EXPECT_STREQ(messageLines[1], "X");
}

TEST_F(MessagesTest, ARecordLongerThanTheBufferIsReadOnlyAsFarAsItHolds) {
    // 500-byte records of letters: only the first 402 bytes are read and parsed, which
    // makes five lines of 74 and one of 32.
    writeBytes("L.MES", messageFile(1, 500, {std::string(500, 'Q'), std::string(500, 'R')}));
    ASSERT_EQ(loadMessageText(1, "L.MES"), 1);
    EXPECT_EQ(messageLastLine, 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(messageLines[i], std::string(74, 'R')) << i;
    EXPECT_EQ(messageLines[5], std::string(32, 'R'));
}

TEST_F(MessagesTest, TheFileNameMayLieInLineZero) {
    writeBytes("R7.MES", messageFile(0, 6, {"HALLO#"}));
    // The name lies in memory the loader itself writes, so it must be done with the name before it
    // clears or fills the lines.
    std::strcpy(messageLines[0], "R7.MES");
    ASSERT_EQ(loadMessageText(0, messageLines[0]), 1);
    EXPECT_STREQ(messageLines[0], "HALLO");
}

}  // namespace
