// "RPGSOU.INF": defaults without a file, values kept as read, the exact 6 bytes written,
// and a failed save that keeps the old file and says so on the console.
#include <gtest/gtest.h>

#include <filesystem>

#include "dos.h"
#include "intro_test_support.h"
#include "machine_fixture.h"
#include "sound_settings.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SoundSettingsTest : public MachineTest {};

// The lambda captures nothing, so it needs a string with static storage; clearing it first keeps
// the text of an earlier call out of the result.
std::string consoleText() {
    static std::string text;
    text.clear();
    dosConsoleDump([](const char* line) { text += std::string(line) + "\n"; });
    return text;
}

TEST_F(SoundSettingsTest, WithoutAFileTheDefaultsAreWritten) {
    WorkDir dir("intro-settings-default");
    // None of these is a default, so the 1, 7 and 220 below must come from readSoundSettings.
    soundSettings = {9, 9, 9};
    readSoundSettings();
    EXPECT_EQ(soundSettings.soundEnabled, 1);
    EXPECT_EQ(soundSettings.irq, 7);
    EXPECT_EQ(soundSettings.portCode, 220);
    writeSoundSettings();
    // Three 16-bit words, low byte first: 220 is 0x00DC and is stored as DC 00.
    EXPECT_EQ(readBytes("RPGSOU.INF"), (Bytes{0x01, 0x00, 0x07, 0x00, 0xDC, 0x00}));
    EXPECT_FALSE(std::filesystem::exists("RPGSOU.TMP"));
    EXPECT_EQ(soundSettingsSaveFailed, 0);
}

// The bytes written differ from the file's when its length is not 6. With the three bytes 0, 0, 2
// the last one replaces the low byte of the default irq 0x0007, giving 0x0002, and the port stays
// 220.
struct RoundTripCase {
    const char* name;
    Bytes file;
    SoundSettings expected;
    Bytes written;
};

// Nothing is validated: what the file holds is kept; a short file replaces only the
// bytes it has; bytes after the record are never looked at.
const RoundTripCase ROUND_TRIPS[] = {
    {"sound 5 kept", {5, 0, 3, 0, 0x04, 0x01}, {5, 3, 260}, {5, 0, 3, 0, 0x04, 0x01}},
    {"port 300 kept", {0, 0, 2, 0, 0x2C, 0x01}, {0, 2, 300}, {0, 0, 2, 0, 0x2C, 0x01}},
    {"negative words", {0xFF, 0xFF, 0xFE, 0xFF, 0, 0x80}, {-1, -2, -32768}, {0xFF, 0xFF, 0xFE, 0xFF, 0, 0x80}},
    {"long file", {0, 0, 5, 0, 0xE6, 0, 0x77, 0x77}, {0, 5, 230}, {0, 0, 5, 0, 0xE6, 0}},
    {"three bytes", {0, 0, 2}, {0, 0x0002, 220}, {0, 0, 2, 0, 0xDC, 0}},
    {"empty file", {}, {1, 7, 220}, {1, 0, 7, 0, 0xDC, 0}},
};

TEST_F(SoundSettingsTest, WhatTheFileHoldsIsReadAndWrittenBackUnchanged) {
    for (const RoundTripCase& c : ROUND_TRIPS) {
        SCOPED_TRACE(c.name);
        WorkDir dir("intro-settings-round-trip");
        writeBytes("RPGSOU.INF", c.file);
        // Nothing resets the settings between cases, so the read must start from the defaults each
        // time: the three-byte case expects port 220 right after a case that left 230.
        readSoundSettings();
        EXPECT_EQ(soundSettings.soundEnabled, c.expected.soundEnabled);
        EXPECT_EQ(soundSettings.irq, c.expected.irq);
        EXPECT_EQ(soundSettings.portCode, c.expected.portCode);
        writeSoundSettings();
        EXPECT_EQ(readBytes("RPGSOU.INF"), c.written);
    }
}

TEST_F(SoundSettingsTest, AFileOnlyDiffersInLetterCaseIsStillRead) {
    WorkDir dir("intro-settings-case");
    // All three values differ from the defaults, so a file that was not found cannot pass for one
    // that was read.
    writeBytes("rpgsou.inf", {0, 0, 3, 0, 0xFA, 0});
    readSoundSettings();
    EXPECT_EQ(soundSettings.soundEnabled, 0);
    EXPECT_EQ(soundSettings.irq, 3);
    EXPECT_EQ(soundSettings.portCode, 250);
}

TEST_F(SoundSettingsTest, AFailedSaveKeepsTheOldFileAndIsReported) {
    WorkDir dir("intro-settings-failed");
    const Bytes old = {1, 0, 5, 0, 0xD2, 0};
    writeBytes("RPGSOU.INF", old);
    std::filesystem::create_directory("RPGSOU.TMP");   // the temporary file cannot be created
    soundSettings = {0, 2, 260};
    writeSoundSettings();
    // The save goes through RPGSOU.TMP, so a failure there has not touched the old file.
    EXPECT_EQ(readBytes("RPGSOU.INF"), old);
    EXPECT_EQ(soundSettingsSaveFailed, 1);

    // A failed save only sets the flag; the text appears when reportSoundSettingsFailure is
    // called.
    EXPECT_EQ(consoleText().find("RPGSOU.INF"), std::string::npos);
    reportSoundSettingsFailure();
    EXPECT_NE(consoleText().find("RPGSOU.INF GESPEICHERT"), std::string::npos) << consoleText();

    std::filesystem::remove("RPGSOU.TMP");
    // The settings in memory outlive the failed save, so a second try writes them, 260 as 04 01,
    // and success sets the flag back to 0.
    writeSoundSettings();
    EXPECT_EQ(soundSettingsSaveFailed, 0);
    EXPECT_EQ(readBytes("RPGSOU.INF"), (Bytes{0, 0, 2, 0, 0x04, 0x01}));
}

}  // namespace
