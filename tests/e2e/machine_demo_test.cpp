// The headless host end to end: script in, snapshot and console out, bad settings refused.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "program_run.h"

namespace {

TEST(HeadlessHost, ScriptedClickAndKeyGiveTheGoldenPictureAndConsole) {
    std::string dir = freshTestDir("machine-demo");
    // The order of events matters. The demo polls for the click, paints its mark and then waits
    // for a key, so the snapshot has to fall between the two: after the key the program switches
    // to text mode and the picture is gone.
    ProgramRun run = runProgram("qor_machine_demo", "",
                                "at 500 click 100 50\n"
                                "+200 snap marked\n"
                                "+10 key x\n",
                                dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_TRUE(matchesGolden(dir + "/snaps/marked.png", sourcePath("tests/e2e/golden/machine_demo_marked.png")));
    // The key x has the code 120. The program prints the byte 9A, which is Ü in the DOS code page,
    // and the host's output carries it as UTF-8.
    EXPECT_NE(run.output.find("TASTE 120 GEDRÜCKT."), std::string::npos) << run.output;
}

// A developer runs one test binary by hand, without the variable CTest sets: its goldens
// are found all the same.
TEST(HeadlessHost, GoldensAreFoundWithoutTheVariableCTestSets) {
    const char* set = std::getenv("QOR_SOURCE_DIR");
    // Copied before unsetenv, which may invalidate the pointer from getenv. Afterwards set serves
    // only as a flag for whether there was a value to restore.
    const std::string saved = set ? set : "";
    unsetenv("QOR_SOURCE_DIR");
    const bool found = fileExists(sourcePath("tests/e2e/golden/machine_demo_marked.png"));
    if (set) setenv("QOR_SOURCE_DIR", saved.c_str(), 1);
    // Checked after the variable is restored, so a failure here leaves the environment as later
    // tests expect it.
    EXPECT_TRUE(found);
}

TEST(HeadlessHost, ProgramEndsByItsExitPathWhenTheScriptIsUsedUp) {
    std::string dir = freshTestDir("machine-demo-end");
    // The script holds no click, so the demo would poll for one for ever; exit code 0 shows that
    // the host ends it once the events run out.
    ProgramRun run = runProgram("qor_machine_demo", "", "at 100 move 5 5\n", dir);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

TEST(HeadlessHost, MalformedScriptLineStopsTheStart) {
    std::string dir = freshTestDir("machine-demo-bad-script");
    // The first line is well formed, so the error has to count lines and name the second.
    ProgramRun run = runProgram("qor_machine_demo", "", "at 100 click 1 2\nat 200 clack 3 4\n", dir);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("line 2: unknown event 'clack'"), std::string::npos) << run.errors;
}

TEST(HeadlessHost, UnwritableSnapshotDirectoryIsReported) {
    std::string dir = freshTestDir("machine-demo-no-snaps");
    // The directory above it exists but the last part does not; the host must refuse with 2 and
    // name the setting instead of creating it.
    ProgramRun run = runProgram("qor_machine_demo", "", "at 100 snap x\n", dir,
                                {{"QOR_SNAPSHOT_DIR", dir + "/does-not-exist"}});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find("QOR_SNAPSHOT_DIR"), std::string::npos) << run.errors;
}

}  // namespace

namespace {

// The start script passes the launch token: intro starts instead of printing its refusal.
TEST(StartScript, RunsTheProgramsInItsOwnDirectoryWithTheToken) {
    std::string dir = freshTestDir("start-script");
    std::string script = dir + "/qorstart";
    std::string copy = "cp '" + std::string(QOR_BINARY_DIR) + "/data/qorstart' '" + script + "'";
    ASSERT_EQ(std::system(copy.c_str()), 0);
    {
        // The unnamed stream closes at the end of this statement, so the script is complete on
        // disk before the command below reads it.
        std::ofstream(dir + "/input.txt") << "at 200 quit\n";
    }
    // The command does not change directory: the script is called by its path and has to find its
    // own place. Standard error joins out.txt, so a refusal is seen on either stream.
    std::string command = "env QOR_HOST=headless QOR_SCRIPT='" + dir + "/input.txt' QOR_SNAPSHOT_DIR='" + dir +
                          "' '" + script + "' >'" + dir + "/out.txt' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(readTextFile(dir + "/out.txt").find("QORSTART.BAT"), std::string::npos) << readTextFile(dir + "/out.txt");
}

}  // namespace
