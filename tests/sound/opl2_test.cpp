// The FM chip model: its timers and status byte on the machine clock, the second port
// pair, an absent chip, the sound it renders and the register log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "audio.h"
#include "fm_driver.h"
#include "opl2.h"
#include "ports.h"
#include "program_run.h"
#include "sound_test_support.h"

namespace {

class Opl2Test : public SoundTest {};

void chipWrite(uint8_t reg, uint8_t value, uint16_t indexPort = FM_INDEX_PORT) {
    outPort(indexPort, reg);
    outPort(uint16_t(indexPort + 1), value);
}

uint8_t status() { return inPort(FM_INDEX_PORT); }

void waitNs(MachineNs ns) { spendTime(ns); }

TEST_F(Opl2Test, TimersRaiseTheirFlagsAfterTheirPeriods) {
    struct Case {
        const char* name;
        uint8_t presetReg;
        uint8_t preset;
        uint8_t start;
        uint8_t flag;
        MachineNs periodNs;
    };
    const Case cases[] = {
        {"timer 1, one step", 0x02, 0xFF, 0x01, 0x40, 80 * NS_PER_US},
        {"timer 1, full count", 0x02, 0x00, 0x01, 0x40, 256 * 80 * NS_PER_US},
        {"timer 2, 64 steps", 0x03, 0xC0, 0x02, 0x20, 64 * 320 * NS_PER_US},
        {"timer 2, full count", 0x03, 0x00, 0x02, 0x20, 256 * 320 * NS_PER_US},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chipWrite(0x04, 0x00);
        chipWrite(0x04, 0x80);
        chipWrite(c.presetReg, c.preset);
        chipWrite(0x04, c.start);
        MachineNs started = machineTimeNs();
        EXPECT_EQ(status() & 0xE0, 0);
        waitNs(started + c.periodNs - 2 * NS_PER_US - machineTimeNs());
        EXPECT_EQ(status() & 0xE0, 0);   // one bus access short of the overflow
        waitNs(2 * NS_PER_US);
        EXPECT_EQ(status() & 0xE0, 0x80 | c.flag);
    }
}

TEST_F(Opl2Test, ResetClearsFlagsAndARunningTimerKeepsItsPhase) {
    chipWrite(0x03, 0xC0);
    chipWrite(0x04, 0x02);
    MachineNs started = machineTimeNs();
    MachineNs period = 64 * 320 * NS_PER_US;
    waitNs(period + 100 * NS_PER_US);
    ASSERT_EQ(status() & 0xE0, 0xA0);
    chipWrite(0x04, 0x80);   // clears the flags; start and mask bits stay as they were
    EXPECT_EQ(status() & 0xE0, 0);
    chipWrite(0x04, 0x02);   // already running: no restart
    waitNs(started + 2 * period - 2 * NS_PER_US - machineTimeNs());
    EXPECT_EQ(status() & 0xE0, 0);
    waitNs(2 * NS_PER_US);
    EXPECT_EQ(status() & 0xE0, 0xA0);
}

TEST_F(Opl2Test, MaskedTimerNeverRaisesItsFlagAndAStoppedOneStops) {
    chipWrite(0x02, 0xFF);
    chipWrite(0x03, 0xFF);
    chipWrite(0x04, 0x40 | 0x03);   // timer 1 masked, both running
    waitNs(400 * NS_PER_US);
    EXPECT_EQ(status() & 0xE0, 0xA0);
    chipWrite(0x04, 0x80);
    chipWrite(0x04, 0x40);   // both stopped
    waitNs(2 * NS_PER_MS);
    EXPECT_EQ(status() & 0xE0, 0);
}

TEST_F(Opl2Test, StatusCarriesTheOpl2MarkBitsAndAnAbsentChipReadsFF) {
    EXPECT_EQ(status(), 0x06);
    setFmChipPresent(false);
    EXPECT_EQ(status(), 0xFF);
    chipWrite(0xA0, 0x55);
    EXPECT_EQ(fmChipRegister(0xA0), 0);
    setFmChipPresent(true);
    chipWrite(0xA0, 0x55);
    EXPECT_EQ(fmChipRegister(0xA0), 0x55);
}

TEST_F(Opl2Test, SecondPortPairReachesTheSameChip) {
    connectFmChipAt(0x228);
    chipWrite(0xB4, 0x31, 0x228);
    EXPECT_EQ(fmChipRegister(0xB4), 0x31);
    chipWrite(0x02, 0xFF, 0x228);
    chipWrite(0x04, 0x01, 0x228);
    waitNs(100 * NS_PER_US);
    EXPECT_EQ(inPort(0x228) & 0xE0, 0xC0);
    EXPECT_EQ(status() & 0xE0, 0xC0);
}

// Renders the machine's mix into a WAV capture and gives back its samples.
class CapturedAudio {
public:
    explicit CapturedAudio(const std::string& name) : path_(freshTestDir(name) + "/out.wav") {
        audioCatchUp();   // what came before is not part of the capture
        openAudioCapture(path_.c_str());
    }
    std::vector<int16_t> finish() {
        finishAudio();
        std::string bytes = readTextFile(path_);
        std::vector<int16_t> samples;
        for (size_t i = 44; i + 1 < bytes.size(); i += 2)
            samples.push_back(int16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
        return samples;
    }

private:
    std::string path_;
};

int peak(const std::vector<int16_t>& samples, size_t from, size_t to) {
    int most = 0;
    for (size_t i = from; i < to && i < samples.size(); ++i) most = std::max(most, std::abs(int(samples[i])));
    return most;
}

void loadTestInstrument(uint8_t waveform, uint8_t releaseRate = 0) {
    FarPtr record = reserveConventional(16);
    const uint8_t bytes[16] = {0x21, 0x21, 0x3F, 0x00, 0xF0, 0xF0, releaseRate, releaseRate, waveform, waveform, 0x01};
    for (int i = 0; i < 16; ++i) memoryAt(record)[i] = bytes[i];
    setVoiceInstrument(0, record);
}

void strikeTestNote(uint8_t waveform, uint8_t releaseRate = 0) {
    loadTestInstrument(waveform, releaseRate);
    playVoiceNote(0, 69, 0);
}

TEST_F(Opl2Test, NoteSoundsFromTheSampleOfItsKeyOn) {
    CapturedAudio audio("opl2-note");
    spendTime(100 * NS_PER_MS);
    strikeTestNote(0);
    size_t keyOn = size_t(machineTimeNs() * AUDIO_RATE_HZ / NS_PER_S);
    spendTime(100 * NS_PER_MS);
    std::vector<int16_t> samples = audio.finish();
    ASSERT_GE(samples.size(), AUDIO_RATE_HZ / 5 - 2);
    EXPECT_EQ(peak(samples, 0, keyOn - 4), 0);
    EXPECT_GT(peak(samples, keyOn, samples.size()), 2000);
}

TEST_F(Opl2Test, NoteSoundsAgainAfterALongSilence) {
    CapturedAudio audio("opl2-silence");
    strikeTestNote(0, 0x0F);
    spendTime(50 * NS_PER_MS);
    setVoiceFrequency(0, 69, 0);   // fast release: silent within milliseconds
    spendTime(500 * NS_PER_MS);
    size_t quietFrom = size_t(machineTimeNs() * AUDIO_RATE_HZ / NS_PER_S) - AUDIO_RATE_HZ / 5;
    playVoiceNote(0, 69, 0);
    size_t keyOn = size_t(machineTimeNs() * AUDIO_RATE_HZ / NS_PER_S);
    spendTime(50 * NS_PER_MS);
    std::vector<int16_t> samples = audio.finish();
    EXPECT_GT(peak(samples, 0, AUDIO_RATE_HZ / 20), 2000);
    EXPECT_EQ(peak(samples, quietFrom, keyOn - 1), 0) << "released operators hum at a sample or two until the chip rests";
    EXPECT_GT(peak(samples, keyOn, samples.size()), 2000);
    EXPECT_EQ(samples.size(), size_t(machineTimeNs() * AUDIO_RATE_HZ / NS_PER_S)) << "silence is still audio";
}

// A lone carrier with the half-sine (waveform 1) never swings below zero; without the
// enable bit an OPL2 plays it as a full sine, whenever the bit was set or cleared: the
// waveform register keeps its value and counts again once the bit is back.
TEST_F(Opl2Test, WaveformsSoundOnlyWithWaveSelectEnabled) {
    struct Case {
        const char* name;
        uint8_t testRegisterAtWrite;   // register 1 while the instrument is written
        uint8_t testRegisterAtNote;    // and when the note is struck
        bool fullSwing;
    };
    const Case cases[] = {
        {"enabled", 0x20, 0x20, false},
        {"not enabled", 0x00, 0x00, true},
        {"enabled, then cleared", 0x20, 0x00, true},
        {"enabled after the write", 0x00, 0x20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetFmChip();
        CapturedAudio audio(std::string("opl2-wave-") + (c.fullSwing ? "sine" : "half"));
        writeFmRegister(0x01, c.testRegisterAtWrite);
        loadTestInstrument(1);
        writeFmRegister(0x01, c.testRegisterAtNote);
        playVoiceNote(0, 69, 0);
        spendTime(50 * NS_PER_MS);
        setVoiceFrequency(0, 69, 0);
        std::vector<int16_t> samples = audio.finish();
        int most = peak(samples, 0, samples.size());
        int lowest = 0;
        for (int16_t s : samples) lowest = std::min(lowest, int(s));
        ASSERT_GT(most, 2000);
        if (c.fullSwing)
            EXPECT_LT(lowest, -most / 2);
        else
            EXPECT_GT(lowest, -most / 10);
    }
}

// One voice at full level swings to about an eighth of the 16-bit range, as an OPL2's
// DAC gives it, so nine voices and the sample card share the mix without clipping. An
// emulator that scales otherwise (or sums both sides of a stereo core) changes every
// song's loudness against the sound effects.
TEST_F(Opl2Test, OneVoiceAtFullLevelPeaksAtAnEighthOfTheRange) {
    CapturedAudio audio("opl2-level");
    strikeTestNote(0);
    spendTime(100 * NS_PER_MS);
    std::vector<int16_t> samples = audio.finish();
    int most = peak(samples, 0, samples.size());
    EXPECT_GT(most, 3800);
    EXPECT_LT(most, 4400);
}

// Snare and hi-hat in rhythm mode, both made of the chip's noise.
void strikeDrums() {
    const uint8_t writes[][2] = {
        {0x31, 0x01}, {0x51, 0x00}, {0x71, 0xF0}, {0x91, 0x05},   // hi-hat: channel 7's modulator
        {0x34, 0x01}, {0x54, 0x00}, {0x74, 0xF0}, {0x94, 0x05},   // snare: channel 7's carrier
        {0xA7, 0x57}, {0xB7, 0x09}, {0xA8, 0x21}, {0xB8, 0x0A},   // the channels' pitches
        {0xBD, 0x20 | 0x08 | 0x01},
    };
    for (const auto& w : writes) chipWrite(w[0], w[1]);
}

// The drums' noise is a function of the writes since the reset alone: the WAVs that
// tests compare must not change with what ran before them in the process.
TEST_F(Opl2Test, DrumsSoundAlikeAfterEveryReset) {
    std::vector<int16_t> first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        resetFmChip();
        constexpr MachineNs GRID_NS = 10 * NS_PER_MS;   // 441 samples: the writes fall on the same ones
        spendTime(GRID_NS - machineTimeNs() % GRID_NS);
        CapturedAudio audio(std::string("opl2-drums-") + char('0' + run));
        strikeDrums();
        spendTime(100 * NS_PER_MS);
        std::vector<int16_t> samples = audio.finish();
        ASSERT_GT(peak(samples, 0, samples.size()), 500);
        if (run == 0)
            first = samples;
        else
            EXPECT_TRUE(samples == first) << "the drums differ from the first run's";
        std::rand();   // another user of the C library's generator
    }
}

TEST_F(Opl2Test, LogHasEveryWriteWithItsMachineTime) {
    std::string path = freshTestDir("opl2-log") + "/opl.log";
    setenv("QOR_OPL_LOG", path.c_str(), 1);
    resetFmChip();
    spendTime(123456 * NS_PER_US - machineTimeNs());
    outPort(FM_INDEX_PORT, 0xA0);
    outPort(FM_DATA_PORT, 0x41);   // the data access lands at 123456 + 2 us
    outPort(FM_INDEX_PORT, 0xB0);
    outPort(FM_DATA_PORT, 0x32);
    resetFmChip();   // closes the log
    unsetenv("QOR_OPL_LOG");
    EXPECT_EQ(readTextFile(path), "123458 A0 41\n123460 B0 32\n");
}

}  // namespace
