// The game's sound effects on the modelled sample card: the settings file, the sample
// lengths a file gives, every slot at its rate, the event slot's swap, two effects in a
// row, a card whose start failed (nothing played, nothing shut down), no card at all,
// and one sample's rate measured in the audio capture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "audio.h"
#include "clock.h"
#include "game_test_support.h"
#include "interrupts.h"
#include "machine.h"
#include "opl2.h"
#include "pic.h"
#include "ports.h"
#include "sample_card.h"
#include "sound_files.h"

namespace {

// Drives the sound effects from file to card and checks each stage on the way. A test writes
// RPGSOU.INF and lets initSoundEffects look for the modelled card, writes a ".REV" file and loads
// it into an EMS slot, then plays the slot. What was played is read from the card's log of blocks
// and from the play buffer the effects share. The driver's state lives in globals such as
// soundCardType, digitalInitResult and sampleBusy, so tests that loop over several starts set them
// back by hand before each one.
constexpr size_t HEADER = 26;
// Indexed from FIRST_SAMPLE_SLOT, which is slot 24: slot 27 is entry 3 and plays at 14000 Hz, slot
// 30 is entry 6 and plays at 8000 Hz.
constexpr uint16_t SLOT_RATES_HZ[SAMPLE_SLOT_COUNT] = {11000, 11000, 11000, 14000, 11000,
                                                       11000, 8000,  8000,  11000, 11000};

// A ".REV" file of `bytes` bytes in all: a header of EEh, then samples by `salt`.
std::vector<uint8_t> revFile(size_t bytes, unsigned salt) {
    // The same size and salt have to give the same bytes each time, since some tests build the
    // expected file anew instead of keeping it.
    std::vector<uint8_t> file = patternBytes(bytes, salt);
    // The header differs from the samples so that a copy starting too early shows up as EEh bytes.
    // The second bound lets files shorter than a header, even empty ones, be built.
    for (size_t i = 0; i < HEADER && i < bytes; ++i) file[i] = 0xEE;
    return file;
}

// The file must hold at least HEADER + count bytes, as nothing is checked here. For a 10000-byte
// file a count of 9974 reaches exactly to its end.
std::vector<uint8_t> samplesOf(const std::vector<uint8_t>& file, size_t count) {
    return {file.begin() + long(HEADER), file.begin() + long(HEADER + count)};
}

// Takes a copy of what the last effect left in the buffer. The next effect overwrites it, so
// compare before playing another.
std::vector<uint8_t> playBufferBytes(size_t count) {
    const uint8_t* at = memoryAt(samplePlayBuffer);
    return {at, at + count};
}

// The port code is written in decimal digits that read like the hexadecimal port: 220 stands for
// 220h.
void writeSettings(int16_t enabled, int16_t irq, int16_t portCode) {
    SoundSettingsRecord settings;
    settings.soundEnabled = enabled;
    settings.irq = irq;
    settings.portCode = portCode;
    writeBytes("RPGSOU.INF", encodeSoundSettingsRecord(settings));
}

// Steps the machine one millisecond at a time until the driver clears sampleBusy. Reaching the
// limit is not reported, so a test that depends on the end checks sampleBusy itself. The longest
// sample waited for here takes about a second, well inside the five.
void runUntilSampleEnds(MachineNs limitNs = 5 * NS_PER_S) {
    const MachineNs end = machineTimeNs() + limitNs;
    while (sampleBusy && machineTimeNs() < end) runMachineFor(NS_PER_MS);
}

class SoundEffectsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Effects are loaded into EMS slots, so the store has to be up before any test loads one.
        startEms();
    }

    // The card at 220h line 7 and the game's settings switching effects on.
    static void startCard() {
        // The card has to be in place and the settings written before initSoundEffects, which
        // reads the file and probes for the card.
        configureSampleCard(SampleCardSettings{});
        writeSettings(1, 7, 220);
        initSoundEffects();
        ASSERT_EQ(digitalInitResult, 0);
        ASSERT_NE(soundCardType, 0);
    }
};

TEST_F(SoundEffectsTest, SettingsFileChoosesPortAndLineOrLeavesTheCardAlone) {
    struct Case {
        const char* name;
        std::vector<uint8_t> file;   // empty: no file
        uint16_t cardPort;
        uint8_t cardLine;
        uint8_t soundEnabled;
        uint16_t port;
        int16_t initResult;
    };
    const auto words = [](int16_t a, int16_t b, int16_t c) {
        SoundSettingsRecord s;
        s.soundEnabled = a, s.irq = b, s.portCode = c;
        return encodeSoundSettingsRecord(s);
    };
    const Case cases[] = {
        {"1, 5, 240", words(1, 5, 240), 0x240, 5, 1, 0x240, 0},
        {"1, 7, 215", words(1, 7, 215), 0x220, 7, 1, 0x220, 0},
        {"1, 3, 260", words(1, 3, 260), 0x260, 3, 1, 0x260, 0},
        {"0, 7, 220", words(0, 7, 220), 0x220, 7, 0, 0x220, DIGITAL_NOT_INITIALISED},
        {"2, 7, 220", words(2, 7, 220), 0x220, 7, 0, 0x220, DIGITAL_NOT_INITIALISED},
        {"no file", {}, 0x220, 7, 0, 0x220, DIGITAL_NOT_INITIALISED},
        {"only the first word", {1, 0}, 0x220, 7, 1, 0x220, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleCardSettings card;
        card.basePort = c.cardPort;
        card.line = c.cardLine;
        configureSampleCard(card);
        // All cases run in one test, so the results of the previous start are wiped here.
        // Otherwise a 0 left in digitalInitResult would make a case with effects off look started.
        soundCardType = 0;
        digitalInitResult = DIGITAL_NOT_INITIALISED;
        sbBasePort = 0x220;
        // Without this the "no file" case would read the settings of the case before it.
        std::remove("RPGSOU.INF");
        if (!c.file.empty()) writeBytes("RPGSOU.INF", c.file);
        initSoundEffects();
        EXPECT_EQ(soundEnabled, c.soundEnabled);
        EXPECT_EQ(digitalInitResult, c.initResult);
        if (c.initResult == 0) {
            EXPECT_EQ(sbBasePort, c.port);
            // In each case that starts, the card sits on the line the settings name, so the card's
            // line is also the expected driver line.
            EXPECT_EQ(sbIrq, c.cardLine);
            EXPECT_NE(soundCardType, 0);
            EXPECT_TRUE(sampleCardSpeakerOn());
        } else {
            EXPECT_EQ(soundCardType, 0) << "the card was never probed";
            EXPECT_FALSE(sampleCardSpeakerOn());
        }
    }
}

// With 0 in the settings the card is not started, yet loading still works because it only fills
// the EMS slot. Setting soundEnabled afterwards is not enough to play: a successful start is
// needed as well.
TEST_F(SoundEffectsTest, EffectsSwitchedOffLaterPlayNothing) {
    configureSampleCard(SampleCardSettings{});
    writeSettings(0, 7, 220);
    initSoundEffects();
    writeBytes("RPG1.REV", revFile(4000, 1));
    ASSERT_TRUE(loadSoundEffect(FIRST_SAMPLE_SLOT, 0, "RPG1.REV"));
    soundEnabled = 1;   // the options box turns effects on
    playSoundEffect(FIRST_SAMPLE_SLOT);
    EXPECT_EQ(sampleCardBlockCount(), 0);
    EXPECT_EQ(sampleBusy, 0);
}

TEST_F(SoundEffectsTest, PortCodesAndTheLowByteOfTheLine) {
    // With no card present the setup finds nothing, but it must still record the port and line it
    // was given. That lets the choice be tested apart from the detection.
    configureSampleCard(SampleCardSettings{.present = false});
    const struct {
        int16_t code;
        uint16_t port;
    } cases[] = {{210, 0x210}, {220, 0x220}, {230, 0x230}, {240, 0x240}, {250, 0x250}, {260, 0x260},
                 {215, 0x220}, {0, 0x220},   {576, 0x220}, {-1, 0x220},  {270, 0x220}};
    for (const auto& c : cases) {
        setupDigitalSound(c.code, 0x105);
        EXPECT_EQ(sbBasePort, c.port) << "port code " << c.code;
        EXPECT_EQ(sbIrq, 5) << "port code " << c.code;
        EXPECT_EQ(soundCardType, 0);
    }
}

TEST_F(SoundEffectsTest, SampleLengthsFromTheFileAndNothingPlayedWithoutASample) {
    startCard();
    // The length is the file size, capped at 16000, less 28: 10000 gives 9972, and both 16000 and
    // 20000 give 15972. A file of 28 bytes or fewer has no sample, and its load reports failure
    // just as a missing file does.
    const struct {
        long fileBytes;   // -1: no file
        uint16_t length;
    } cases[] = {{10000, 9972}, {20000, 15972}, {16000, 15972}, {16001, 15972}, {29, 1}, {28, 0},
                 {27, 0},       {26, 0},        {10, 0},        {0, 0},          {-1, 0}};
    const std::vector<uint8_t> earlier = revFile(12000, 77);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileBytes) + "-byte file");
        // A sample there before: a failed load must not leave its length standing.
        writeBytes("RPG2.REV", earlier);
        ASSERT_TRUE(loadSoundEffect(25, 0, "RPG2.REV"));
        ASSERT_EQ(sampleLengths[1], 12000 - 28);
        std::remove("RPG2.REV");
        // The -1 of "no file" is raised to 0 before the cast, which would otherwise ask for an
        // enormous vector. A size of 0 still writes a file, so empty and missing are two separate
        // cases.
        const std::vector<uint8_t> file = revFile(size_t(std::max(c.fileBytes, 0L)), 2);
        if (c.fileBytes >= 0) writeBytes("RPG2.REV", file);
        EXPECT_EQ(loadSoundEffect(25, 0, "RPG2.REV"), c.length > 0);
        EXPECT_EQ(sampleLengths[1], c.length);
        if (c.length > 0) {
            // The slot holds two bytes more than the length that is played. For 10000 bytes these
            // are the 9974 from offset 26 to the end of the file.
            EXPECT_EQ(emsSlotBytes(25, c.length + 2u), samplesOf(file, c.length + 2u));
        }

        // The card's log keeps growing over the cases, so each one compares with the count before
        // it.
        const int blocksBefore = sampleCardBlockCount();
        playSoundEffect(25);
        if (c.length == 0) {
            EXPECT_EQ(sampleCardBlockCount(), blocksBefore) << "nothing is played";
            EXPECT_EQ(sampleBusy, 0);
            continue;
        }
        ASSERT_EQ(sampleCardBlockCount(), blocksBefore + 1);
        const SampleCardBlock block = sampleCardBlock(blocksBefore);
        // The card is given the count less one: a 29-byte file has one sample and sends 0.
        EXPECT_EQ(block.lengthMinus1, c.length - 1);
        EXPECT_EQ(block.timeConstant, dspTimeConstant(11000));
        EXPECT_EQ(block.physicalAddress, physicalAddress(samplePlayBuffer));
        EXPECT_EQ(playBufferBytes(c.length), samplesOf(file, c.length));
        // Cuts the sample short so that the next case starts with sampleBusy at 0, which the cases
        // without a sample rely on.
        stopSample();
    }
}

TEST_F(SoundEffectsTest, EverySlotPlaysItsOwnCopyAtItsRate) {
    startCard();
    // All ten slots are filled before the first is played, so a load that spilled into another
    // slot would show in the bytes. Each has its own size and salt, with lengths from 972 for slot
    // 24 to 1872 for slot 33.
    for (int k = 0; k < SAMPLE_SLOT_COUNT; ++k) {
        const std::string name = "S" + std::to_string(k) + ".REV";
        writeBytes(name, revFile(1000 + 100 * size_t(k), unsigned(k)));
        ASSERT_TRUE(loadSoundEffect(uint8_t(FIRST_SAMPLE_SLOT + k), 0, name.c_str()));
    }
    for (int k = 0; k < SAMPLE_SLOT_COUNT; ++k) {
        SCOPED_TRACE("slot " + std::to_string(FIRST_SAMPLE_SLOT + k));
        const int before = sampleCardBlockCount();
        playSoundEffect(uint8_t(FIRST_SAMPLE_SLOT + k));
        ASSERT_EQ(sampleCardBlockCount(), before + 1);
        const SampleCardBlock block = sampleCardBlock(before);
        const uint16_t length = uint16_t(1000 + 100 * k - 28);
        EXPECT_EQ(block.lengthMinus1, length - 1);
        EXPECT_EQ(block.timeConstant, dspTimeConstant(SLOT_RATES_HZ[k]));
        EXPECT_EQ(playBufferBytes(length), samplesOf(revFile(1000 + 100 * size_t(k), unsigned(k)), length));
        runUntilSampleEnds();
    }
    // Outside the ten sample slots nothing plays.
    const int before = sampleCardBlockCount();
    // Slots 23 and 34 are the nearest neighbours of the valid range 24 to 33, and 0 and 255 are
    // the ends of the byte.
    for (uint8_t slot : {uint8_t(0), uint8_t(23), uint8_t(34), uint8_t(255)}) playSoundEffect(slot);
    EXPECT_EQ(sampleCardBlockCount(), before);
}

TEST_F(SoundEffectsTest, EventSlotRecordsItsSampleOnlyAfterALoad) {
    startCard();
    writeBytes("R0.REV", revFile(3000, 0));
    loadResidentSamples();
    ASSERT_EQ(loadedEventSound, 0);
    const std::vector<uint8_t> three = revFile(5000, 3);
    writeBytes("R3.REV", three);
    // At 27 bytes this file exists but is too short to hold a sample.
    writeBytes("R5.REV", revFile(27, 5));

    // Sound 0 is in the slot, so asking for 3 has to load R3.REV first and only then play it.
    playEventSound(3);
    EXPECT_EQ(loadedEventSound, 3);
    ASSERT_EQ(sampleCardBlockCount(), 1);
    EXPECT_EQ(sampleCardBlock(0).lengthMinus1, 5000 - 28 - 1);
    EXPECT_EQ(playBufferBytes(5000 - 28), samplesOf(three, 5000 - 28));
    runUntilSampleEnds();

    // An event sound already in the slot plays without the file being read again.
    writeBytes("R3.REV", revFile(5000, 33));
    playEventSound(3);
    ASSERT_EQ(sampleCardBlockCount(), 2);
    // The file now has other samples, so finding the earlier ones shows that the slot's copy was
    // used.
    EXPECT_EQ(playBufferBytes(5000 - 28), samplesOf(three, 5000 - 28));
    runUntilSampleEnds();

    // A missing and a too short file: nothing played, the slot's number stays.
    playEventSound(4);
    EXPECT_EQ(loadedEventSound, 3);
    playEventSound(5);
    EXPECT_EQ(loadedEventSound, 3);
    EXPECT_EQ(sampleCardBlockCount(), 2);

    // The failed loads left the slot silent; sample 3 is asked for again and must sound.
    writeBytes("R3.REV", three);
    // loadedEventSound already says 3 although the slot is silent, so that number alone cannot
    // decide whether to skip the load. The file has to be read again before the sound can play.
    playEventSound(3);
    EXPECT_EQ(loadedEventSound, 3);
    ASSERT_EQ(sampleCardBlockCount(), 3) << "sample 3 is silent after a failed swap";
    EXPECT_EQ(sampleCardBlock(2).lengthMinus1, 5000 - 28 - 1);
    EXPECT_EQ(playBufferBytes(5000 - 28), samplesOf(three, 5000 - 28));
}

TEST_F(SoundEffectsTest, ASecondEffectCutsTheFirstAndPlaysFromItsOwnStart) {
    startCard();
    // The first effect has 15000 samples, about 1.4 seconds at 11000 Hz, so it is still sounding
    // when the second starts 100 ms later.
    const std::vector<uint8_t> first = revFile(15028, 1), second = revFile(5028, 2);
    writeBytes("RPG1.REV", first);
    writeBytes("RPG2.REV", second);
    ASSERT_TRUE(loadSoundEffect(24, 0, "RPG1.REV"));
    ASSERT_TRUE(loadSoundEffect(25, 0, "RPG2.REV"));
    playSoundEffect(24);
    runMachineFor(100 * NS_PER_MS);
    ASSERT_EQ(sampleBusy, 1);
    // The sound is brought up to the machine's time before the count of played bytes is read, here
    // and again after the second effect.
    audioCatchUp();
    const uint32_t playedOfFirst = sampleCardBytesPlayed();
    EXPECT_GT(playedOfFirst, 1000u);
    playSoundEffect(25);
    ASSERT_EQ(sampleCardBlockCount(), 2);
    EXPECT_EQ(sampleCardBlock(1).lengthMinus1, 5000 - 1);
    EXPECT_EQ(sampleCardBlock(1).physicalAddress, physicalAddress(samplePlayBuffer));
    EXPECT_EQ(playBufferBytes(5000), samplesOf(second, 5000));
    runUntilSampleEnds();
    EXPECT_EQ(sampleBusy, 0);
    audioCatchUp();
    // The 50 bytes, about 4.5 ms at this rate, allow for what the first effect still plays before
    // it is cut. Had it run to its end, the total would be near 20000 instead of about 6100.
    EXPECT_LE(sampleCardBytesPlayed(), playedOfFirst + 50 + 5000) << "the first stopped where it was";
    EXPECT_GE(sampleCardBytesPlayed(), playedOfFirst + 5000);
}

TEST_F(SoundEffectsTest, ShutdownAfterAGoodStartStopsTheSampleAndGivesTheLineBack) {
    configureSampleCard(SampleCardSettings{});
    // Read before initSoundEffects, because the start takes over this vector and the shutdown has
    // to restore the one found here.
    const FarPtr lineVectorBefore = getInterruptVector(uint8_t(PIC_VECTOR_BASE + 7));
    writeSettings(1, 7, 220);
    initSoundEffects();
    writeBytes("RPG1.REV", revFile(15000, 1));
    ASSERT_TRUE(loadSoundEffect(24, 0, "RPG1.REV"));
    playSoundEffect(24);
    runMachineFor(50 * NS_PER_MS);
    ASSERT_TRUE(sampleCardPlaying());
    shutdownSoundEffects();
    EXPECT_EQ(sampleBusy, 0);
    // Halting can leave the card holding an unfinished block in a paused state, so either
    // condition counts as stopped.
    EXPECT_TRUE(!sampleCardPlaying() || sampleCardPaused()) << "the transfer was halted";
    EXPECT_FALSE(sampleCardSpeakerOn());
    const FarPtr lineVectorAfter = getInterruptVector(uint8_t(PIC_VECTOR_BASE + 7));
    EXPECT_EQ(lineVectorAfter.segment, lineVectorBefore.segment);
    EXPECT_EQ(lineVectorAfter.offset, lineVectorBefore.offset);
}

// A DSP that takes every byte and never answers: writes to its command port are counted.
// Its busy bit comes and goes, so a driver that does talk to it counts instead of hanging.
int dspWrites = 0;
uint8_t silentDspRead(uint16_t) {
    static uint8_t reads = 0;
    // Odd reads report busy and even reads report free, so a wait for the busy bit ends within two
    // reads. The counter runs on from case to case, and its wrap from 255 to 0 keeps the
    // alternation.
    return ++reads % 2 ? DSP_WRITE_BUSY : 0;
}
void countingDspWrite(uint16_t, uint8_t) { ++dspWrites; }

TEST_F(SoundEffectsTest, AFailedStartNeitherPlaysNorShutsDown) {
    struct Case {
        const char* name;
        SampleCardSettings card;
        bool mute;   // no DSP: the FM chip alone answers at the base, and a port takes writes
        int16_t result;
    };
    const Case cases[] = {
        {"no DSP answers", SampleCardSettings{.present = false}, true, 2},
        {"DSP version 1.0", SampleCardSettings{.versionMajor = 1, .versionMinor = 0}, false, 1},
        {"no line answers", SampleCardSettings{.line = 4}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh machine, without the ports and vectors of the case before. The
        // EMS handle belonged to the old machine, so it is dropped before EMS is started again.
        machineReset();
        emsHandle = -1;
        startEms();
        configureSampleCard(c.card);
        if (c.mute) {
            connectFmChipAt(0x228);
            connectPort(0x220 + DSP_WRITE_PORT, silentDspRead, countingDspWrite);
        }
        soundCardType = 0;
        digitalInitResult = DIGITAL_NOT_INITIALISED;
        writeSettings(1, 7, 220);
        initSoundEffects();
        EXPECT_EQ(digitalInitResult, c.result);
        // soundCardType is set even though the start failed, so playing and shutting down must go
        // by digitalInitResult.
        EXPECT_NE(soundCardType, 0) << "something answered the detection";
        writeBytes("RPG1.REV", revFile(4000, 1));
        ASSERT_TRUE(loadSoundEffect(24, 0, "RPG1.REV"));

        // Reset after the start, which may itself write to the port. Only writes made by playing
        // and shutting down are counted.
        dspWrites = 0;
        const int blocksBefore = sampleCardBlockCount();
        FarPtr vectors[8];
        // The vectors are taken after the failed start and for all eight lines, so a shutdown that
        // put back a handler it never saved would be caught on whichever line it hit.
        for (int line = 0; line < 8; ++line) vectors[line] = getInterruptVector(uint8_t(PIC_VECTOR_BASE + line));
        const MachineNs start = machineTimeNs();
        playSoundEffect(24);
        shutdownSoundEffects();
        // Waiting for the card would use up machine time, so a small difference shows that neither
        // call waited for an answer.
        EXPECT_LT(machineTimeNs() - start, NS_PER_MS) << "nothing waited for the card";
        EXPECT_EQ(dspWrites, 0);
        EXPECT_EQ(sampleCardBlockCount(), blocksBefore);
        EXPECT_EQ(sampleBusy, 0);
        for (int line = 0; line < 8; ++line) {
            const FarPtr now = getInterruptVector(uint8_t(PIC_VECTOR_BASE + line));
            EXPECT_TRUE(now.segment == vectors[line].segment && now.offset == vectors[line].offset)
                << "vector of line " << line << " changed";
        }
    }
}

TEST_F(SoundEffectsTest, WithoutACardPlayingAndTheExitReturnAtOnce) {
    configureSampleCard(SampleCardSettings{.present = false});
    writeSettings(1, 7, 220);
    initSoundEffects();
    EXPECT_EQ(soundCardType, 0);
    writeBytes("RPG1.REV", revFile(4000, 1));
    loadResidentSamples();
    const MachineNs start = machineTimeNs();
    // Goes through all ten slots, whether or not a file was there to fill them, so loaded and
    // empty slots alike have to return at once.
    for (int slot = FIRST_SAMPLE_SLOT; slot < FIRST_SAMPLE_SLOT + SAMPLE_SLOT_COUNT; ++slot)
        playSoundEffect(uint8_t(slot));
    shutdownSoundEffects();
    EXPECT_LT(machineTimeNs() - start, NS_PER_MS);
    EXPECT_EQ(sampleBusy, 0);
}

// ---- The rate heard ---------------------------------------------------------------------

constexpr int TONE_PERIOD = 20;   // samples per period of the test tone

// Finds a tone's frequency from its changes of sign. Samples at exactly zero are skipped, so a
// crossing that passes through zero counts once. With fewer than two changes there is no distance
// to measure and the result is 0.
double zeroCrossingHz(const std::vector<int16_t>& s, size_t first, size_t last) {
    int sign = 0, changes = 0;
    size_t firstChange = 0, lastChange = 0;
    for (size_t i = first; i < last && i < s.size(); ++i) {
        const int now = s[i] > 0 ? 1 : s[i] < 0 ? -1 : 0;
        if (now == 0) continue;
        if (sign != 0 && now != sign) {
            if (changes == 0) firstChange = i;
            lastChange = i;
            ++changes;
        }
        sign = now;
    }
    if (changes < 2) return 0;
    // Changes of sign lie half a period apart, so n of them span (n - 1) / 2 periods. Three
    // changes at samples 0, 40 and 80 make one period in 80 samples. Measuring from first to last
    // change leaves out the partial periods at both ends.
    return (changes - 1) / 2.0 / (double(lastChange - firstChange) / AUDIO_RATE_HZ);
}

TEST_F(SoundEffectsTest, ASlotSoundsAtItsRateInTheAudioCapture) {
    // One slot for each rate in the table: 14000, 8000 and 11000 Hz.
    const struct {
        uint8_t slot;
        const char* file;
    } cases[] = {{27, "RPG4.REV"}, {30, "RPG7.REV"}, {24, "RPG1.REV"}};
    constexpr size_t SAMPLES = 8000;
    // The loader takes 28 bytes off the file size, so the two bytes after the samples make the
    // played length exactly 8000. The value 80h is the middle of the unsigned sample range, which
    // is silence.
    std::vector<uint8_t> file(HEADER + SAMPLES + 2, 0x80);
    // The half-sample shift keeps the tone off the middle value: a period starts at 144 and ends
    // at 112. The first and last samples are therefore audible, and the span of non-zero output
    // covers the whole effect.
    for (size_t i = 0; i < SAMPLES; ++i)
        file[HEADER + i] =
            uint8_t(128 + std::lround(100.0 * std::sin(2.0 * M_PI * (double(i % TONE_PERIOD) + 0.5) / TONE_PERIOD)));
    for (const auto& c : cases) {
        const uint16_t rateHz = SLOT_RATES_HZ[c.slot - FIRST_SAMPLE_SLOT];
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(rateHz) + " Hz");
        machineReset();
        resetAudio();
        emsHandle = -1;
        startEms();
        const std::string wav = dir() + "/" + c.file + ".wav";
        // The capture is opened before the effect is played so that it holds the sound from its
        // first sample.
        ASSERT_TRUE(openAudioCapture(wav.c_str()));
        startCard();
        writeBytes(c.file, file);
        ASSERT_TRUE(loadSoundEffect(c.slot, 0, c.file));
        playSoundEffect(c.slot);
        runUntilSampleEnds();
        // Lets the end of the sound reach the capture. The extra silence does no harm, as only the
        // non-zero span is measured.
        runMachineFor(100 * NS_PER_MS);
        // The capture has to be finished before its samples are read back.
        finishAudio();

        const std::vector<int16_t> s = readWavSamples(wav);
        // These starting values mean that nothing was found: a silent capture leaves first above
        // last and fails the check below.
        size_t first = s.size(), last = 0;
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i] != 0) {
                if (first == s.size()) first = i;
                last = i + 1;
            }
        ASSERT_LT(first, last) << "nothing sounded";
        const double seconds = double(last - first) / AUDIO_RATE_HZ;
        // The card's rate comes from a whole number of microseconds per sample, so it can differ
        // from the nominal one. 8000 Hz is exactly 125 microseconds, but 14000 Hz would need
        // 71.43. The expected length and pitch therefore follow the time constant.
        const double dspRateHz = 1000000.0 / (256 - dspTimeConstant(rateHz));
        EXPECT_NEAR(seconds, (SAMPLES + 0.0) / dspRateHz, 0.01);
        // At 8000 Hz a period of 20 samples is a 400 Hz tone, and one percent allows 4 Hz either
        // way.
        EXPECT_NEAR(zeroCrossingHz(s, first, last), dspRateHz / TONE_PERIOD, dspRateHz / TONE_PERIOD * 0.01);
    }
}

}  // namespace
