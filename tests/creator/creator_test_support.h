// What creator's unit tests share: a fixture with a fresh machine, a working directory
// of the test's own (the program opens plain names in the current directory) and the
// program's party state cleared, plus file and key helpers.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "font.h"
#include "keyboard.h"
#include "machine_fixture.h"
#include "member_edits.h"
#include "messages.h"
#include "party_file.h"
#include "party_screen.h"
#include "program_run.h"

class CreatorTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        char here[4096];
        if (getcwd(here, sizeof here)) previousDir_ = here;
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        workDir_ = freshTestDir(std::string("creator-") + info->test_suite_name() + "-" + info->name());
        ASSERT_EQ(chdir(workDir_.c_str()), 0) << workDir_;
        std::memset(partyMembers, 0, sizeof partyMembers);
        std::memset(partyFileBytes, 0, sizeof partyFileBytes);
        partySaveFailed = 0;
        selectedMember = 0;
        rollDraw = randomBelow;
        messageLines[0][0] = '\0';
        // Every glyph a solid 5 x 8 block, so what is drawn can be found.
        for (uint16_t i = 0; i < FONT_BYTES; ++i) fontBitmap[i] = 0x1F;
    }
    void TearDown() override {
        if (!previousDir_.empty() && chdir(previousDir_.c_str()) != 0) previousDir_.clear();
        MachineTest::TearDown();
    }

private:
    std::string previousDir_;
    std::string workDir_;
};

inline void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
}

inline std::vector<uint8_t> readBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool fileExists(const std::string& name) { return std::ifstream(name).good(); }

inline std::vector<uint8_t> encodedParty() {
    uint8_t bytes[PARTY_FILE_SIZE];
    encodeParty(bytes);
    return {bytes, bytes + PARTY_FILE_SIZE};
}

// Queues keys by their script names; one character stands for itself.
inline void pressKeys(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        PcKey key;
        ASSERT_TRUE(pcKeyByName(name.c_str(), key)) << name;
        keyboardHostPress(key);
    }
}
