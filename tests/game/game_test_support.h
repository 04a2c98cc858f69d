// What the game's unit tests share: a fresh machine, a working directory of the test's
// own (the game opens plain names in the current directory), the game's tables and the
// sound and EMS globals at their power-on values, and small helpers that build files and
// read EMS slots and picture buffers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "address_space.h"
#include "ems_store.h"
#include "game_power_on.h"
#include "game_state.h"
#include "machine_fixture.h"
#include "music.h"
#include "program_run.h"
#include "sample_driver.h"
#include "screen_buffers.h"
#include "sound_effects.h"
#include "work_dir.h"

class GameTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("game-") + info->test_suite_name() + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '-';
        workDir_.emplace(name);
        ASSERT_FALSE(workDir_->path().empty()) << "cannot enter the fresh directory " << name;
        resetGameToPowerOn();
    }
    void TearDown() override {
        workDir_.reset();
        MachineTest::TearDown();
    }

    const std::string& dir() const { return workDir_->path(); }

    // The store with its 34 slots, as the start-up leaves it.
    static void startEms() {
        ASSERT_EQ(initEms(), 1);
        emsReady = 1;
    }

private:
    std::optional<WorkDir> workDir_;
};

// The first bytes of an EMS slot, mapped through physical page 0 (which every game
// load uses, so the mapping the test leaves behind is the one the game expects).
inline uint8_t* emsSlot(uint8_t slot) {
    mapEmsPage(slot, 0);
    return memoryAt(FarPtr{physicalPageSegment(0), 0});
}

inline std::vector<uint8_t> emsSlotBytes(uint8_t slot, size_t count) {
    const uint8_t* at = emsSlot(slot);
    return {at, at + count};
}

inline uint8_t pixel(ScreenBufferId buffer, int x, int y) { return bufferPlane(buffer)[y * SCREEN_WIDTH + x]; }

// Bytes that differ from position to position and from one `salt` to the next, so a
// slip of offset or a swapped file shows.
inline std::vector<uint8_t> patternBytes(size_t count, unsigned salt) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = uint8_t((i * 7 + salt * 31 + (i >> 8) * 3) & 0xFF);
    return bytes;
}
