// DOS files, find-first, the generator, the environment and the wait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "clock.h"
#include "dos.h"
#include "machine_fixture.h"
#include "work_dir.h"

namespace fs = std::filesystem;

namespace {

// Runs the DOS calls against real files in a directory of the test's own, entered in SetUp and
// left in TearDown. Files are made or inspected with the C++ library on one side and reached
// through the DOS layer on the other, so a test sees both what the program is told and what is on
// disk. The generator, environment, delay and exit tests use the same fixture but touch no files.
class DosTest : public MachineTest {
protected:
    // The assertion is fatal, so when the directory cannot be entered the test body does not run
    // and writes no files elsewhere.
    void SetUp() override {
        MachineTest::SetUp();
        const std::string name =
            std::string("dos-") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        workDir_.emplace(name);
        ASSERT_FALSE(workDir_->path().empty()) << "cannot enter the fresh directory " << name;
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the directory goes before the machine.
        workDir_.reset();
        MachineTest::TearDown();
    }
    // The stream is a temporary, closed at the end of the statement, so the content is on disk
    // when make returns.
    static void make(const char* name, const char* content) { std::ofstream(name) << content; }

    std::optional<WorkDir> workDir_;
};

TEST_F(DosTest, NamesMatchWithoutRegardToCase) {
    make("Rparty.dat", "abc");
    DosFile* f = dosOpen("RPARTY.DAT", DosOpenMode::Read);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(dosFileLength(f), 3);
    char buffer[8] = {};
    // Eight bytes are asked for and three exist; the zeroed buffer supplies the terminator for the
    // string comparison.
    EXPECT_EQ(dosRead(f, buffer, sizeof buffer), 3u);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_TRUE(dosClose(f));
    EXPECT_TRUE(dosFileExists("rparty.DAT"));
    EXPECT_FALSE(dosFileExists("RPARTY.BAK"));
    EXPECT_EQ(dosOpen("MISSING.DAT", DosOpenMode::Read), nullptr);
}

TEST_F(DosTest, WritingAnExistingNameKeepsItsSpelling) {
    make("Save1.rgm", "old");
    DosFile* f = dosOpen("SAVE1.RGM", DosOpenMode::Write);
    ASSERT_NE(f, nullptr);
    dosWrite(f, "new!", 4);
    dosClose(f);
    EXPECT_EQ(fs::file_size("Save1.rgm"), 4u);
    // This tells the two spellings apart only on a file system that respects case.
    EXPECT_FALSE(fs::exists("SAVE1.RGM"));
}

TEST_F(DosTest, OnlyPlainNamesInTheCurrentDirectory) {
    for (const char* name : {"../x.dat", "/etc/passwd", "a\\b", "..", "", "C:X.DAT"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dosOpen(name, DosOpenMode::Write), nullptr);
        EXPECT_FALSE(dosFileExists(name));
    }
}

TEST_F(DosTest, FindFirstMatchesEightThreePatterns) {
    // Two names match *.RGM and fit eight-three: a.rgm, reported in capitals, and B.RGM. The
    // extension RGMX and the twelve-letter base name are too long, and DIR.RGM is a directory.
    for (const char* name : {"B.RGM", "a.rgm", "c.RGMX", "D.TXT", "verylongname.rgm", "E"}) make(name, "");
    fs::create_directory("DIR.RGM");
    std::set<std::string> found;
    DosFindData data;
    for (bool more = dosFindFirst("*.RGM", data); more; more = dosFindNext(data)) found.insert(data.name);
    EXPECT_EQ(found, (std::set<std::string>{"A.RGM", "B.RGM"}));
    EXPECT_TRUE(dosFindFirst("?.TXT", data));
    EXPECT_STREQ(data.name, "D.TXT");
    EXPECT_FALSE(dosFindFirst("*.XYZ", data));
}

TEST_F(DosTest, RenameReplacesTheTarget) {
    make("NEW.TMP", "fresh");
    make("RPARTY.DAT", "stale");
    EXPECT_TRUE(dosRename("NEW.TMP", "rparty.dat"));
    std::ifstream in("RPARTY.DAT");
    std::string content;
    in >> content;
    EXPECT_EQ(content, "fresh");
}

TEST_F(DosTest, GeneratorStaysInItsRangeAndRepeatsFromASeed) {
    dosSrand(1234);
    int first = dosRand();
    int low = DOS_RAND_MAX, high = 0;
    for (int i = 0; i < 100000; ++i) {
        int v = dosRand();
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 0);
    EXPECT_LE(high, DOS_RAND_MAX);
    EXPECT_GT(high, 32000);
    dosSrand(1234);
    EXPECT_EQ(dosRand(), first);
}

TEST_F(DosTest, BlasterDefaultsToTheModelledCard) {
    unsetenv("BLASTER");
    EXPECT_STREQ(dosGetenv("BLASTER"), "A220 I7 D1 T3");
    setenv("BLASTER", "A240 I5", 1);
    EXPECT_STREQ(dosGetenv("BLASTER"), "A240 I5");
    // The environment belongs to the whole process, so the setting must not reach later tests.
    unsetenv("BLASTER");
}

TEST_F(DosTest, DelayKeepsMachineTime) {
    MachineNs start = machineTimeNs();
    dosDelay(250);
    EXPECT_EQ(machineTimeNs() - start, 250 * NS_PER_MS);
}

TEST_F(DosTest, ExitIsObservable) {
    EXPECT_THROW(dosExit(3), ProgramExit);
}

}  // namespace
