// `creator` run whole in the headless host with our data set: a scripted edit of one
// member written to "RPARTY.DAT" with every other byte as it was, a window closed
// mid-edit that keeps the old file, and a failed save reported at the end.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <vector>

#include "dos.h"
#include "program_run.h"

namespace {

constexpr size_t MEMBER_SIZE = 87;
constexpr const char* TIME_OF_DAY = "1234";   // the generator's seed

ProgramRun runCreator(const std::string& script, const std::string& dir) {
    return runProgram("creator", "", script, dir, {{"QOR_TIME_OF_DAY", TIME_OF_DAY}});
}

// Goldens of our shipped art as the program shows it: they change when the art does.
std::string artGolden(const std::string& name) { return sourcePath("tests/creator/art_golden/" + name + ".png"); }

// The title waits for a click after its blinds; the party screen is up well before 2.5 s.
constexpr const char* EDIT_MEMBER_ONE =
    "at 1000 click 160 100\n"   // past the title
    "at 2500 snap party\n"
    "at 2600 click 50 20\n"     // name
    "at 3100 type kurt\n"
    "at 3300 key enter\n"
    "at 3700 click 200 70\n"    // female
    "at 3900 click 135 70\n"    // next portrait
    "at 4100 click 170 24\n"    // roll
    "at 4400 snap edited\n";

TEST(CreatorRun, AnEditedMemberIsWrittenAndEveryOtherByteStays) {
    std::string dir = freshDataSetDir("creator-edit");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    const std::vector<uint8_t> before = readBytes(dir + "/RPARTY.DAT");
    ASSERT_EQ(before.size(), 3 * MEMBER_SIZE);
    ASSERT_EQ(before[0], 1) << "the data set's first member is male";
    ASSERT_EQ(before[22], 0) << "with portrait 0";

    std::string script = EDIT_MEMBER_ONE;
    script += "at 4600 click 300 190\n"   // the exit corner
              "at 6000 snap late\n";
    ProgramRun run = runCreator(script, dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(fileExists(dir + "/snaps/late.png")) << "the exit corner ended the program";
    EXPECT_FALSE(fileExists(dir + "/RPARTY.TMP"));

    // The first two draws after seeding with the time of day are the roll's.
    dosSrand(1234);
    const int a = dosRand() * 20 / 32768, b = dosRand() * 60 / 32768;
    ASSERT_EQ(a, 2);
    ASSERT_EQ(b, 3);   // 32 < 40: magic 33 + 10 = 43; below 50: hit points 47

    std::vector<uint8_t> expected = before;
    expected[0] = 0;                                       // gender
    for (size_t i = 0; i < 5; ++i) expected[1 + i] = uint8_t("KURT"[i]);   // name and terminator
    expected[22] = 1;                                      // portrait
    expected[42] = 47;                                     // maxHitPoints
    expected[43] = 0;
    expected[46] = 43;                                     // maxMagicEnergy
    expected[47] = 0;
    EXPECT_EQ(readBytes(dir + "/RPARTY.DAT"), expected);

    EXPECT_TRUE(matchesGolden(dir + "/snaps/party.png", artGolden("party")));
    EXPECT_TRUE(matchesGolden(dir + "/snaps/edited.png", artGolden("edited")));
}

TEST(CreatorRun, ClosingTheWindowMidEditKeepsTheOldFile) {
    std::string dir = freshDataSetDir("creator-quit");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    const std::vector<uint8_t> before = readBytes(dir + "/RPARTY.DAT");
    std::string script = EDIT_MEMBER_ONE;
    script += "at 4600 quit\n";
    ProgramRun run = runCreator(script, dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(readBytes(dir + "/RPARTY.DAT"), before);
    EXPECT_FALSE(fileExists(dir + "/RPARTY.TMP"));
}

TEST(CreatorRun, ClosingTheWindowDuringTheNameEntryKeepsTheOldFile) {
    std::string dir = freshDataSetDir("creator-quit-name");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    const std::vector<uint8_t> before = readBytes(dir + "/RPARTY.DAT");
    ProgramRun run = runCreator("at 1000 click 160 100\nat 2600 click 50 20\nat 3100 type ab\nat 3300 quit\n", dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(readBytes(dir + "/RPARTY.DAT"), before);
}

TEST(CreatorRun, AFailedSaveKeepsTheOldFileAndIsReportedAtTheEnd) {
    std::string dir = freshDataSetDir("creator-save-fails");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    const std::vector<uint8_t> before = readBytes(dir + "/RPARTY.DAT");
    mkdir((dir + "/RPARTY.TMP").c_str(), 0755);   // the temporary file cannot be created
    std::string script = EDIT_MEMBER_ONE;
    script += "at 4600 click 300 190\n";
    ProgramRun run = runCreator(script, dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(readBytes(dir + "/RPARTY.DAT"), before);
    EXPECT_NE(run.output.find("NICHT IN RPARTY.DAT GESPEICHERT"), std::string::npos) << run.output;
}

TEST(CreatorRun, WithoutAPartyFileLeavingWritesAZeroParty) {
    std::string dir = freshDataSetDir("creator-no-party");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    ASSERT_EQ(std::remove((dir + "/RPARTY.DAT").c_str()), 0);
    ProgramRun run = runCreator("at 1000 click 160 100\nat 2500 snap empty\nat 2600 click 300 190\n", dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(readBytes(dir + "/RPARTY.DAT"), std::vector<uint8_t>(3 * MEMBER_SIZE, 0));
    EXPECT_TRUE(matchesGolden(dir + "/snaps/empty.png", artGolden("empty")));
}

}  // namespace
