// listFiles: names in directory order into the slots, ">" in the rest, 19 at most.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "file_list.h"
#include "machine_fixture.h"
#include "work_dir.h"

namespace {

// Each test lists files it has just written itself, so the expected slots follow from the names in
// its body alone.
class FileListTest : public MachineTest {
protected:
    // The name comes from the running test, so no two tests of this fixture share a directory
    // name.
    WorkDir dir{std::string("graphics-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(FileListTest, MatchingNamesFillTheFirstSlotsAndTheRestHoldTheMark) {
    // Written in the order zwei, EINS, DREI and expected back as DREI, EINS, ZWEI, so neither
    // creation order nor the lower-case spelling may show in the slots.
    for (const char* name : {"zwei.rgm", "EINS.RGM", "DREI.RGM", "ANDERS.TXT"}) writeBytes(name, {1});
    listFiles("*.RGM");
    EXPECT_EQ(fileCount, 3);
    EXPECT_STREQ(fileNames[0], "DREI.RGM");
    EXPECT_STREQ(fileNames[1], "EINS.RGM");
    EXPECT_STREQ(fileNames[2], "ZWEI.RGM");
    for (int i = 3; i < FILE_SLOTS; ++i) EXPECT_STREQ(fileNames[i], ">") << i;
}

TEST_F(FileListTest, NoMatchLeavesEverySlotMarkedAndTheCountZero) {
    // Puts a name into slot 0 first; the empty listing below must then replace it with the mark,
    // not merely leave the slots alone.
    writeBytes("A.RGM", {1});
    listFiles("*.RGM");
    ASSERT_EQ(fileCount, 1);
    listFiles("*.XYZ");
    EXPECT_EQ(fileCount, 0);
    for (int i = 0; i < FILE_SLOTS; ++i) EXPECT_STREQ(fileNames[i], ">") << i;
}

TEST_F(FileListTest, KeepsNineteenNamesAndTheLastSlotStaysMarked) {
    for (int i = 0; i < 25; ++i) {
        char name[16];
        // Two digits make name order equal number order, so slot 18 must hold S18.
        std::snprintf(name, sizeof name, "S%02d.RGM", i);
        writeBytes(name, {1});
    }
    listFiles("S*.RGM");
    EXPECT_EQ(fileCount, 19);
    EXPECT_STREQ(fileNames[18], "S18.RGM");
    EXPECT_STREQ(fileNames[19], ">");
}

}  // namespace
