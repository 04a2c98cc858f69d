// `intro` run whole in the headless host with our data set: the launch check, the
// set-up screen and the file it writes, the logo and the scenes to the closing picture,
// the right-button skip, and a quit in the middle.
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "launch_token.h"
#include "program_run.h"

namespace {

// Goldens of our shipped art as the program shows it: they change when the art does.
std::string artGolden(const std::string& name) { return sourcePath("tests/intro/art_golden/" + name + ".png"); }

TEST(IntroRun, WithoutTheLaunchTokenItAsksForTheStartScriptAndEnds) {
    std::string lower = LAUNCH_TOKEN;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const std::string& args : {std::string(), lower, std::string(LAUNCH_TOKEN) + "X", std::string("X")}) {
        SCOPED_TRACE("arguments '" + args + "'");
        std::string dir = freshTestDir("intro-no-token");
        ProgramRun run = runProgram("intro", args, "at 300 key x\nat 5000 snap late\n", dir);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_NE(run.output.find("BITTE PROGRAMM QORSTART.BAT STARTEN !"), std::string::npos) << run.output;
        EXPECT_FALSE(fileExists(dir + "/RPGSOU.INF"));
        EXPECT_FALSE(fileExists(dir + "/snaps/late.png")) << "the key ended the program";
    }
}

// A click as a hand gives it: the mouse is there a moment before the button goes down.
std::string click(int ms, int x, int y, const char* kind = "click") {
    return "at " + std::to_string(ms - 50) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
           "at " + std::to_string(ms) + " " + kind + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
std::string snap(int ms, const std::string& name) { return "at " + std::to_string(ms) + " snap " + name + "\n"; }

// The set-up screen: sound off, port 240, interrupt 3, exit. The intro then waits for
// the click of the first scene from about 9.1 s on; the clicks below come 1.5 s or more
// after each wait has begun (S7 and S8 run some 4 s between two waits).
const std::string SETUP_CLICKS =
    snap(400, "setup") + click(500, 200, 80) + click(700, 180, 115) + click(900, 130, 135) + click(1100, 150, 160);

TEST(IntroRun, TheWholeIntroPlaysFromTheSetUpScreenToTheClosingPicture) {
    std::string dir = freshDataSetDir("intro-whole");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    const std::string script = SETUP_CLICKS + snap(5000, "logo") + snap(10500, "scene1") + click(10600, 160, 100) +
                               snap(12500, "scene2") + click(12600, 160, 100) + snap(14500, "scene3") +
                               click(14600, 160, 100) + click(16600, 160, 100) + click(18600, 160, 100) +
                               click(20600, 160, 100) +                       // S6, then S7 plays
                               snap(22000, "scene7") +                        // the speech bubble
                               snap(26500, "scene8") + click(26600, 160, 100) +
                               click(29600, 160, 100, "rclick") +             // S9: no skip
                               snap(34500, "scene10") + click(34600, 160, 100, "rclick") +
                               snap(37500, "closing") + click(37600, 160, 100) + snap(42000, "late");
    ProgramRun run = runProgram("intro", LAUNCH_TOKEN, script, dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(readBytes(dir + "/RPGSOU.INF"), (std::vector<uint8_t>{0, 0, 3, 0, 0xF0, 0}));
    for (const char* name : {"setup", "logo", "scene1", "scene2", "scene3", "scene7", "scene8", "scene10", "closing"})
        EXPECT_TRUE(matchesGolden(dir + "/snaps/" + name + ".png", artGolden(std::string("whole_") + name))) << name;
    EXPECT_FALSE(fileExists(dir + "/snaps/late.png")) << "the last click ended the program";
}

TEST(IntroRun, TheRightButtonAfterTheFirstSceneSkipsToTheClosingPicture) {
    std::string dir = freshDataSetDir("intro-skip");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    const std::string script = SETUP_CLICKS + click(10600, 160, 100, "rclick") + snap(12500, "closing") +
                               click(12600, 160, 100) + snap(15000, "late");
    ProgramRun run = runProgram("intro", LAUNCH_TOKEN, script, dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(matchesGolden(dir + "/snaps/closing.png", artGolden("whole_closing")));
    EXPECT_FALSE(fileExists(dir + "/snaps/late.png")) << "one click after the skip ended the program";
}

// Both pressed in the same millisecond, so the click wait sees the buttons 3.
TEST(IntroRun, BothButtonsTogetherDoNotSkip) {
    std::string dir = freshDataSetDir("intro-both-buttons");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    const std::string script = SETUP_CLICKS +
                               "at 10550 move 160 100\n"
                               "at 10600 press left\n"
                               "at 10600 press right\n"
                               "at 10700 release left\n"
                               "at 10700 release right\n" +
                               snap(12500, "scene2");
    ProgramRun run = runProgram("intro", LAUNCH_TOKEN, script, dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(matchesGolden(dir + "/snaps/scene2.png", artGolden("whole_scene2")));
}

// A song whose music starts at its end (14 bytes are enough) ends at once. Started
// again on every poll of the click wait, with the chip timed each time, it left the
// wait blind for 160 ms of every 270: a click of a hand that fell there was never seen.
// The clicks come at phases across that cycle.
class IntroSilentSong : public ::testing::TestWithParam<int> {};

TEST_P(IntroSilentSong, TheClickWaitStillAnswersAnEightyMillisecondClick) {
    std::string dir = freshDataSetDir("intro-silent-song-" + std::to_string(GetParam()));
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    std::vector<uint8_t> song(14, 0);
    song[8] = 14;   // the music offset: the end of the file
    writeBytes(dir + "/ZUMO0.CMF", song);
    const int press = 10600 + GetParam();
    const std::string script = SETUP_CLICKS + "at " + std::to_string(press - 50) + " move 160 100\n" + "at " +
                               std::to_string(press) + " press left\n" + "at " + std::to_string(press + 80) +
                               " release left\n" + snap(12500, "scene2");
    ProgramRun run = runProgram("intro", LAUNCH_TOKEN, script, dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(matchesGolden(dir + "/snaps/scene2.png", artGolden("whole_scene2")));
}
INSTANTIATE_TEST_SUITE_P(Phases, IntroSilentSong, ::testing::Values(0, 50, 100, 150, 200, 250));

TEST(IntroRun, ClosingTheIntroMidwayEndsItCleanly) {
    std::string dir = freshDataSetDir("intro-quit");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    std::string script = SETUP_CLICKS;
    script += "at 3000 quit\n";
    ProgramRun run = runProgram("intro", LAUNCH_TOKEN, script, dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(readBytes(dir + "/RPGSOU.INF"), (std::vector<uint8_t>{0, 0, 3, 0, 0xF0, 0}));
}

TEST(IntroRun, AFailedSettingsSaveIsReportedAtTheEnd) {
    std::string dir = freshDataSetDir("intro-save-fails");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    mkdir((dir + "/RPGSOU.TMP").c_str(), 0755);   // the temporary file cannot be created
    std::string script = SETUP_CLICKS;
    script += "at 3000 quit\n";
    ProgramRun run = runProgram("intro", LAUNCH_TOKEN, script, dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_FALSE(fileExists(dir + "/RPGSOU.INF"));
    EXPECT_NE(run.output.find("RPGSOU.INF GESPEICHERT"), std::string::npos) << run.output;
}

}  // namespace
