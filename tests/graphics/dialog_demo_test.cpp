// The file dialog end to end in the headless host: three save games listed, one picked,
// and the save dialog asking for a new name, each compared with its golden picture. The
// pointer reaches each place before the button goes down: the click wait reads position
// and buttons in two driver calls.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "program_run.h"

namespace {

void makeSaveGames(const std::string& dir) {
    for (const char* name : {"SPIEL1.RGM", "abenteur.rgm", "HOEHLE.RGM"})
        std::ofstream(dir + "/" + name) << "x";
}

TEST(FileDialogDemo, LoadDialogListsThreeFilesAndPicksTheClickedOne) {
    std::string dir = freshTestDir("graphics-dialog-demo-load");
    makeSaveGames(dir);
    ProgramRun run = runProgram("qor_dialog_demo", "",
                                "at 250 move 100 45\n"   // list row 1
                                "at 300 press left\n"
                                "at 380 release left\n"
                                "at 600 snap load\n"
                                "at 750 move 30 130\n"   // load
                                "at 800 press left\n"
                                "at 880 release left\n",
                                dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(
        matchesGolden(dir + "/snaps/load.png", sourcePath("tests/graphics/golden/file_dialog_load.png")));
    EXPECT_NE(run.output.find("DIALOG 1 HOEHLE.RGM"), std::string::npos) << run.output;
}

TEST(FileDialogDemo, SaveDialogAsksForANewName) {
    std::string dir = freshTestDir("graphics-dialog-demo-save");
    makeSaveGames(dir);
    ProgramRun run = runProgram("qor_dialog_demo", "save",
                                "at 250 move 90 130\n"   // new name
                                "at 300 press left\n"
                                "at 380 release left\n"
                                "at 600 type neu 2\n"
                                "at 1100 snap save\n"
                                "at 1200 key enter\n",
                                dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(
        matchesGolden(dir + "/snaps/save.png", sourcePath("tests/graphics/golden/file_dialog_save.png")));
    EXPECT_NE(run.output.find("DIALOG 1 NEU_2"), std::string::npos) << run.output;
}

}  // namespace
