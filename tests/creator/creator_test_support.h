// What creator's unit tests share: a fixture with a fresh machine, a working directory
// of the test's own (the program opens plain names in the current directory) and the
// program's party state cleared, and a packed copy of the party.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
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
#include "work_dir.h"

class CreatorTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string("creator-") + info->test_suite_name() + "-" + info->name();
        workDir_.emplace(name);
        ASSERT_FALSE(workDir_->path().empty()) << "cannot enter the fresh directory " << name;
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
        workDir_.reset();
        MachineTest::TearDown();
    }

private:
    std::optional<WorkDir> workDir_;
};

inline std::vector<uint8_t> encodedParty() {
    uint8_t bytes[PARTY_FILE_SIZE];
    encodeParty(bytes);
    return {bytes, bytes + PARTY_FILE_SIZE};
}
