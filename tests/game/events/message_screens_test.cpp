// The message screens under scripted clicks and keys: where the pages break in the box
// and the scroll, the continuation (past record 255, and its end when a record continues
// into itself or comes round again), the riddle's code, member speech with a name that
// fills its field, and the pictures that are missing.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "clock.h"
#include "events_fixture.h"
#include "message_screens.h"
#include "messages.h"
#include "pictures.h"

namespace {

// Runs the message, speech, riddle and picture screens in a scripted machine and checks them by
// their snapshots, their results or the clicks they take. The screen tests write a message file,
// hand the screen to runScripted as a callable with timed looks and inputs, then read text or
// pixels from the captured planes. pages() and clicksTaken() share one timetable and must change
// together. In the records `*` parts lines, `#` ends the record and `|` before it leads on to the
// next.
std::string lines(int count, const std::string& end = "#") {
    std::string record;
    for (int k = 0; k < count; ++k) record += std::string(k ? "*" : "") + "ZEILE " + char('A' + k);
    return record + end;
}

// `clicks` clicks 300 ms apart, a look before each (page1, page2, ...).
std::string pages(int clicks) {
    std::string script;
    for (int k = 0; k < clicks; ++k) {
        script += "at " + std::to_string(200 + 300 * k) + " snap page" + std::to_string(k + 1) + "\n";
        script += "at " + std::to_string(300 + 300 * k) + " click 100 100\n";
    }
    return script;
}

// How many clicks of pages(many) the screen took before it returned (-1: it never did).
int clicksTaken(const std::function<void()>& screen, std::map<std::string, Plane>* looks = nullptr, int many = 8) {
    MachineNs returnedNs = 0;
    const MachineNs startNs = machineTimeNs();
    if (!runScripted(pages(many), [&] {
            screen();
            returnedNs = machineTimeNs();
        }, looks))
        return -1;
    const long elapsedMs = long((returnedNs - startNs) / NS_PER_MS);
    // The clicks fall at 300, 600, 900 ms and so on: a return at 610 ms gives (610 - 300) / 300 +
    // 1 = 2. This holds only while a screen returns less than 300 ms after its last click.
    return elapsedMs < 300 ? 0 : int((elapsedMs - 300) / 300) + 1;
}

using MessageScreens = EventTest;

TEST_F(MessageScreens, PagesBreakAfterSixLinesInTheBoxAndNineInTheScroll) {
    struct Case {
        const char* name;
        bool scroll;
        int lineCount, clicks;
        int firstY;
    };
    const Case cases[] = {
        {"box of 6 lines: one page", false, 6, 1, 126},
        {"box of 7 lines: two pages", false, 7, 2, 126},
        {"box of 12 lines: two pages", false, 12, 2, 126},
        {"box of 13 lines: three pages", false, 13, 3, 126},
        {"scroll of 9 lines: one page", true, 9, 1, 24},
        {"scroll of 10 lines: two pages", true, 10, 2, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeMessageFile("R5.MES", {lines(c.lineCount)});
        const auto screen = [&] { c.scroll ? showScrollMessage(5, 0) : showMessageBox(5, 0); };
        std::map<std::string, Plane> looks;
        ASSERT_EQ(clicksTaken(screen, &looks), c.clicks);
        const int perPage = c.scroll ? 9 : 6, step = c.scroll ? 10 : 8;
        for (int line = 0; line < c.lineCount; ++line) {
            const Plane& page = looks.at("page" + std::to_string(line / perPage + 1));
            const int y = c.firstY + step * (line % perPage);
            EXPECT_EQ(textOnRow(page, y, TEXT_COLOUR), std::string("ZEILE ") + char('A' + line)) << "line " << line;
        }
        const int onLast = c.lineCount - perPage * (c.clicks - 1);
        // 13 lines leave 13 - 6 * 2 = 1 on page 3, so row 134 must be empty. A full last page has
        // no free text row to look at.
        if (onLast < perPage) {
            EXPECT_EQ(textOnRow(looks.at("page" + std::to_string(c.clicks)), c.firstY + step * onLast, TEXT_COLOUR), "")
                << "the last page shows its own lines only";
        }
    }
}

TEST_F(MessageScreens, ContinuationGoesOnFromRecord255ToRecord0) {
    // All 256 records exist, so 255 is a record of its own, and a wrong step from it shows
    // UNBENUTZT.
    std::vector<std::string> records(256, "UNBENUTZT#");
    records[0] = "VON VORN#";
    records[255] = "ZULETZT|#";
    writeMessageFile("R5.MES", records);
    std::map<std::string, Plane> looks;
    ASSERT_TRUE(runScripted(pages(2), [] { showMessageBox(5, 255); }, &looks));
    EXPECT_EQ(textOnRow(looks.at("page1"), 126, TEXT_COLOUR), "ZULETZT");
    EXPECT_EQ(textOnRow(looks.at("page2"), 126, TEXT_COLOUR), "VON VORN") << "the next record starts at the top";
    EXPECT_EQ(pixel(looks.at("page2"), 0, 121), BOX_COLOUR);
}

TEST_F(MessageScreens, ContinuationEndsWhenTheRecordDoesNotAdvanceOrComesRound) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        uint8_t first;
        int clicks;
    };
    std::vector<std::string> ring(256, "RUNDUM|#");
    // From record 0 the first case shows 0 and 1; number 2 would read record 1 again, so it ends
    // after 2 clicks. Started at 9, the second shows record 1 at once and 10 would repeat it: 1
    // click. The ring ends when record 0 is due a second time.
    const Case cases[] = {
        {"the last record continues", {"ERSTE|#", "LETZTE|#"}, 0, 2},
        {"a record past the last reads the last", {"ERSTE#", "LETZTE|#"}, 9, 1},
        {"every record continues: once round", ring, 0, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeMessageFile("R5.MES", c.records);
        EXPECT_EQ(clicksTaken([&] { showMessageBox(5, c.first); }, nullptr, c.clicks + 4), c.clicks);
    }
}

TEST_F(MessageScreens, TheRiddlesCodeSumsEachCharacterTimesItsPlaceCutToABytes) {
    // ABC is 65 * 1 + 66 * 2 + 67 * 3 = 398, so the sum may pass 255. The cut falls on each
    // product: the third Z of ZZZ is 270, counted as 14, which gives 90 + 180 + 14 = 284.
    const struct {
        const char* answer;
        int16_t code;
    } cases[] = {{"", 0}, {"A", 65}, {"ABC", 398}, {"ZZ", 270}, {"ZZZ", 284}, {"_", 95}};
    for (const auto& c : cases) EXPECT_EQ(riddleAnswerCode(c.answer), c.code) << c.answer;
}

TEST_F(MessageScreens, TheRiddleReadsTheTypedAnswerAndEscGivesCode0) {
    writeMessageFile("R300.MES", {"WER BIN ICH#"});
    // Small letters count as capitals, and a b gives 65 + 95 * 2 + 66 * 3 = 453. Before Esc the
    // typed ab would already be worth 197, so the 0 shows that it is dropped.
    const struct {
        const char* name;
        std::string keys;
        int16_t code;
    } cases[] = {
        {"abc", "at 300 type abc\nat 700 key enter\n", 398},
        {"a blank as _", "at 300 type a b\nat 700 key enter\n", 453},
        {"Esc", "at 300 type ab\nat 700 key esc\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int16_t code = -1;
        std::map<std::string, Plane> looks;
        ASSERT_TRUE(runScripted("at 200 snap riddle\n" + c.keys, [&] { code = askRiddle(300, 0); }, &looks));
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(textOnRow(looks.at("riddle"), 10, TEXT_COLOUR), "WER BIN ICH") << "file 300 read as 16-bit";
        EXPECT_TRUE(filled(1, 0, 0, 320, 200, KIT1_COLOUR)) << "wall kit 1 back";
    }
}

TEST_F(MessageScreens, SpeechNamesTheSpeakerOnEveryPageWhateverTheNameHolds) {
    // The first record has seven lines, one more than a page holds: page 1 has the speaker in
    // place of ICH, then A to E, page 2 only F. On page 3 the speaker takes the place of WEITER.
    writeMessageFile("R4.MES", {"ICH*" + lines(6, "|#"), "WEITER#"});
    std::memset(partyMembers[1].name, 'N', sizeof partyMembers[1].name);   // no terminator
    std::map<std::string, Plane> looks;
    ASSERT_TRUE(runScripted(pages(3), [] { showPartyMemberSpeech(4, 0, 1); }, &looks));
    const std::string speaker = std::string(20, 'N') + " SAGT:";
    for (const char* page : {"page1", "page3"}) {
        std::string said = textOnRow(looks.at(page), 126, TEXT_COLOUR);
        for (char& ch : said) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(said, speaker) << page;
    }
    EXPECT_EQ(textOnRow(looks.at("page2"), 126, TEXT_COLOUR), "ZEILE F") << "a page break of the same record";
    EXPECT_EQ(textOnRow(looks.at("page3"), 134, TEXT_COLOUR), "") << "the continued record's line 0 replaced";
}

TEST_F(MessageScreens, AMissingCodedPictureDecodesNothingStale) {
    writeMessageFile("R5.MES", {"OHNE BILD#"});
    writeCodedRect("OTHER.QXB", Picture(PICTURE_COLOUR), 177, 121);
    struct Case {
        const char* name;
        std::function<void()> screen;
        std::string script;
    };
    const Case cases[] = {
        {"portrait", [] { showPortraitMessage(5, 0, 9, 0); }, "at 1500 snap page\nat 1600 click 100 100\n"},
        {"event picture", [] { showEventPicture(9); }, "at 1500 snap page\nat 1600 click 100 100\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(loadPcxData(1, "OTHER.QXB"), 1);
        // Cleared after the load, so that PICTURE_COLOUR can get here only from the data of
        // OTHER.QXB still held in memory; no file is written for picture 9.
        std::memset(bufferPlane(0), 0, SCREEN_BYTES);
        std::memset(bufferPlane(5), 0, SCREEN_BYTES);
        std::map<std::string, Plane> looks;
        ASSERT_TRUE(runScripted(c.script, c.screen, &looks));
        for (int y = 0; y <= 120; ++y)
            for (int x = 32; x <= 208; ++x) ASSERT_NE(pixel(looks.at("page"), x, y), PICTURE_COLOUR) << x << ", " << y;
    }
}

}  // namespace
