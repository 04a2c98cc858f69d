// Message files read back with the library's own reader: each record's lines and flags
// come out as they went in, the count byte keeps any index inside the file, and
// messages the reader would show differently are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine_fixture.h"
#include "message_file.h"
#include "messages.h"
#include "tool_test_support.h"

namespace {

using MessageFileTest = MachineTest;

// Copies the lines of the message loaded last out of the reader's globals. messageLastLine is the
// index of the last line, not a count, so the loop includes it.
std::vector<std::string> loadedLines() {
    std::vector<std::string> lines;
    for (int i = 0; i <= messageLastLine; ++i) lines.push_back(messageLines[i]);
    return lines;
}

TEST_F(MessageFileTest, EveryRecordReadsBackWithItsLinesAndFlags) {
    // The fourth message ends on 73 characters because a last line of 74 is refused, and the fifth
    // has 38 lines, the most accepted. The sixth checks that bytes above 0x7F pass through
    // unchanged.
    const std::vector<Message> messages = {
        {.lines = {"SEID GEGRUESST, FREMDE."}},
        {.lines = {"DIE TUER IST VERSCHLOSSEN.", "", "SUCHT DEN SCHLUESSEL."}, .continues = true},
        {.lines = {"WOLLT IHR EINTRETEN?"}, .asksAnswer = true},
        {.lines = {std::string(74, 'A'), std::string(73, 'B')}, .continues = true, .asksAnswer = true},
        {.lines = std::vector<std::string>(38, "ZEILE")},
        {.lines = {"\x8E\x99\x9A \x84\x94\x81 \xE1"}},
    };
    WorkDir dir("tools-messages");
    ASSERT_TRUE(writeMessageFile("R7.MES", messages));
    for (size_t k = 0; k < messages.size(); ++k) {
        ASSERT_EQ(loadMessageText(uint8_t(k), "R7.MES"), 1) << k;
        EXPECT_EQ(loadedLines(), messages[k].lines) << "record " << k;
        // The flags must be cleared as well as set: the fourth record raises both, and the fifth,
        // loaded right after it, expects 0 for each.
        EXPECT_EQ(messageContinues, messages[k].continues ? 1 : 0) << k;
        EXPECT_EQ(messageAnswer, messages[k].asksAnswer ? 1 : 0) << k;
    }
}

TEST_F(MessageFileTest, AnIndexBeyondTheLastRecordReadsTheLast) {
    WorkDir dir("tools-messages-clamp");
    ASSERT_TRUE(writeMessageFile("R1.MES", {{.lines = {"EINS"}}, {.lines = {"ZWEI"}}}));
    // With two records the count byte is 1, so index 200 is brought down to 1 and the second
    // message is read.
    ASSERT_EQ(loadMessageText(200, "R1.MES"), 1);
    EXPECT_STREQ(messageLines[0], "ZWEI");
}

TEST(MessageEncodingTest, HeaderGivesCountByteAndRecordLength) {
    const Bytes file = encodeMessageFile({{.lines = {"AB", "C"}}, {.lines = {"D"}}}, 100);
    ASSERT_EQ(file.size(), MESSAGE_HEADER_SIZE + 2 * 100);
    // The count byte holds the index of the last record, one less than their number.
    EXPECT_EQ(file[0], 1);
    EXPECT_EQ(getU16At(file, 1), 100);
    // A star separates the lines of a message and a hash ends it. The second record starts at 3 +
    // 100 = 103, whatever the length of the first text.
    EXPECT_EQ(std::string(file.begin() + 3, file.begin() + 8), "AB*C#");
    EXPECT_EQ(std::string(file.begin() + 103, file.begin() + 105), "D#");
}

TEST(MessageEncodingTest, MessagesTheReaderWouldChangeAreRefused) {
    // Each case breaks one rule. A star within the text would be taken for a line break, and the
    // ten lines of 60 are fine singly but make 600 bytes together.
    const struct {
        const char* why;
        std::vector<Message> messages;
        uint16_t recordLength;
    } cases[] = {
        {"a control character in the text", {{.lines = {"JA*NEIN"}}}, 0},
        {"a tilde in the text", {{.lines = {"~"}}}, 0},
        {"a line longer than 74", {{.lines = {std::string(75, 'X')}}}, 0},
        {"a last line of 74, which grows an empty line", {{.lines = {std::string(74, 'X')}}}, 0},
        {"39 lines", {{.lines = std::vector<std::string>(39, "X")}}, 0},
        {"no lines", {{.lines = {}}}, 0},
        {"a record beyond 402 bytes", {{.lines = std::vector<std::string>(10, std::string(60, 'X'))}}, 0},
        {"a record length shorter than a message", {{.lines = {"LANGER TEXT"}}}, 4},
    };
    for (const auto& c : cases) EXPECT_THROW(encodeMessageFile(c.messages, c.recordLength), std::invalid_argument) << c.why;
}

}  // namespace
