// What the sound tests share: a machine with the sound library back at its program-start
// values, a record of every write the FM chip receives, songs placed in the music buffer
// or written as files into a directory of the test's own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "machine_fixture.h"
#include "program_run.h"
#include "work_dir.h"

struct FmWrite {
    MachineNs atNs;
    uint8_t reg;
    uint8_t value;
};

class SoundTest : public MachineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The writes the chip received since the last clear, optionally of one register.
    const std::vector<FmWrite>& writes() const;
    std::vector<FmWrite> writesTo(uint8_t reg) const;
    void clearWrites();

    // Copies the file into the music buffer; its length, for startCmfSong.
    uint32_t placeSong(const std::vector<uint8_t>& file);

    // A fresh working directory (the programs find their files in the current one) until
    // the test ends; songs go into it with writeBytes.
    void enterFreshDirectory(const std::string& name);

private:
    std::optional<WorkDir> workDir_;
};

// Every global of the driver, the sequencer and the music control at its start value.
void resetSoundLibrary();

// Sets BLASTER for the test's time; nullptr removes it (the machine then gives its default).
class ScopedBlaster {
public:
    explicit ScopedBlaster(const char* value);
    ~ScopedBlaster();
    ScopedBlaster(const ScopedBlaster&) = delete;
    ScopedBlaster& operator=(const ScopedBlaster&) = delete;

private:
    bool hadValue_ = false;
    std::string oldValue_;
};
