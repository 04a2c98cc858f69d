// The whole-file writer: blocks written in order, committed to the disk around the
// rename, and every failure (a temporary file that cannot be written, a rename that
// fails) keeps the old file and leaves no temporary one behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dos.h"
#include "machine_fixture.h"
#include "program_run.h"
#include "whole_file.h"
#include "work_dir.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

void writeBytes(const char* name, const Bytes& bytes) {
    std::FILE* f = std::fopen(name, "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

class WholeFileTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        const std::string name =
            "whole-file-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name());
        dir_.emplace(name);
        ASSERT_FALSE(dir_->path().empty()) << "cannot enter the fresh directory " << name;
    }
    void TearDown() override {
        dir_.reset();
        MachineTest::TearDown();
    }
    std::optional<WorkDir> dir_;
};

const Bytes OLD = {9, 9, 9};

TEST_F(WholeFileTest, BlocksReplaceTheOldFileInOrder) {
    writeBytes("SAVE.DAT", OLD);
    const uint8_t head[] = {1, 2};
    const uint8_t body[] = {3, 4, 5, 6};
    EXPECT_TRUE(
        writeWholeFile("SAVE.DAT", "SAVE.TMP", {{head, sizeof head}, {nullptr, 0}, {body, sizeof body}}));
    EXPECT_EQ(readBytes("SAVE.DAT"), (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(fs::exists("SAVE.TMP"));

    const uint8_t one = 7;
    EXPECT_TRUE(writeWholeFile("NEW.DAT", "NEW.TMP", &one, 1)) << "no old file is needed";
    EXPECT_EQ(readBytes("NEW.DAT"), (Bytes{7}));
}

// What the disk held at each commit: the name committed and the final file's bytes.
struct Commit {
    std::string name;
    Bytes finalFile;
    bool operator==(const Commit& o) const { return name == o.name && finalFile == o.finalFile; }
};
std::ostream& operator<<(std::ostream& out, const Commit& c) {
    out << c.name << " with the final file {";
    for (uint8_t b : c.finalFile) out << ' ' << int(b);
    return out << " }";
}
std::vector<Commit> commits;

void recordCommit(const char* name) { commits.push_back({name, readBytes("SAVE.DAT")}); }

// The new bytes reach the disk before the rename can make them the file, and the
// rename reaches it after.
TEST_F(WholeFileTest, TheBytesAreCommittedBeforeTheRenameAndTheDirectoryAfter) {
    writeBytes("SAVE.DAT", OLD);
    commits.clear();
    setCommitObserver(recordCommit);
    const uint8_t bytes[] = {1, 2, 3};
    EXPECT_TRUE(writeWholeFile("SAVE.DAT", "SAVE.TMP", bytes, sizeof bytes));
    setCommitObserver(nullptr);
    EXPECT_EQ(commits, (std::vector<Commit>{{"SAVE.TMP", OLD}, {".", Bytes{1, 2, 3}}}));
}

TEST_F(WholeFileTest, EveryFailureKeepsTheOldFileAndRemovesTheTemporaryOne) {
    struct Case {
        const char* what;
        void (*prepare)();
        const char* tempName;
        bool oldIsFile;   // the final name holds OLD before the write
    };
    const Case cases[] = {
        {"temporary name is a directory", [] { fs::create_directory("SAVE.TMP"); }, "SAVE.TMP", true},
        {"temporary name is not a plain name", [] {}, "../SAVE.TMP", true},
        {"final name is a directory", [] { fs::create_directories("SAVE.DAT/KEEP"); }, "SAVE.TMP", false},
    };
    const uint8_t bytes[] = {1, 2, 3, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("SAVE.DAT");
        fs::remove_all("SAVE.TMP");
        if (c.oldIsFile) writeBytes("SAVE.DAT", OLD);
        c.prepare();
        EXPECT_FALSE(writeWholeFile("SAVE.DAT", c.tempName, bytes, sizeof bytes));
        if (c.oldIsFile)
            EXPECT_EQ(readBytes("SAVE.DAT"), OLD);
        else
            EXPECT_TRUE(fs::is_directory("SAVE.DAT/KEEP"));
        EXPECT_FALSE(fs::is_regular_file("SAVE.TMP")) << "no temporary file is left";
    }
}

}  // namespace
