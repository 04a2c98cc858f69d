// The CMF sequencer with small songs built here: tick rate, tick timing, voice
// allocation, rhythm mode, bends, levels, stopping and ending, and reading nothing
// outside the loaded file. Most cases step the handler by hand with interrupts off.
#include <gtest/gtest.h>

#include "cmf_builder.h"
#include "cmf_sequencer.h"
#include "dos.h"
#include "fm_driver.h"
#include "interrupts.h"
#include "music.h"
#include "opl2.h"
#include "pit.h"
#include "sound_test_support.h"

namespace {

// Length of one tick at divisor 11931, just under 10 ms. Multiplying before dividing keeps the
// integer result within a nanosecond.
constexpr MachineNs TICK_100HZ_NS = MachineNs(11931) * NS_PER_S / MUSIC_PIT_CLOCK;

class SequencerTest : public SoundTest {
protected:
    // Stepped tests leave interrupts off and may leave a song installed, so both are undone before
    // the base class tears the machine down.
    void TearDown() override {
        stopMusicTimer();
        enableInterrupts();
        SoundTest::TearDown();
    }

    // Copies the song into the music buffer and starts it with the length that placeSong returns.
    // Interrupts stay as they are, so the machine's own timer can drive the song.
    uint8_t start(const std::vector<uint8_t>& file) { return startCmfSong(musicBuffer, placeSong(file)); }

    // Started, with the timer kept from interrupting: the test gives the ticks.
    void startStepped(const std::vector<uint8_t>& file) {
        // A failed ASSERT leaves just this helper, so the calling test would go on with interrupts
        // still enabled. Clearing the writes comes last, so that later checks see what the ticks
        // wrote and not what the start wrote.
        ASSERT_EQ(start(file), 0);
        disableInterrupts();
        clearWrites();
    }

    // Calls the handler directly, so a tick happens exactly when the test asks for one, whatever
    // the machine clock says.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) musicTimerInterrupt();
    }
};

std::vector<uint8_t> song(const CmfStream& stream, uint16_t ticksPerSecond = 100,
                          std::vector<InstrumentBytes> instruments = {testInstrument()}) {
    return buildCmf(ticksPerSecond, instruments, stream);
}

// Bit 5 of register B0h + voice is the chip's key-on bit.
bool keyOn(uint8_t voice) { return fmChipRegister(uint8_t(0xB0 + voice)) & 0x20; }

// Joins B0h and A0h into one word laid out like the fmNoteTable entries: key on in bit 13, block
// in bits 10 to 12, frequency number below. 3241h is key on, block 4, number 241h.
uint16_t chipFrequency(uint8_t voice) {
    return uint16_t(fmChipRegister(uint8_t(0xB0 + voice)) << 8 | fmChipRegister(uint8_t(0xA0 + voice)));
}

TEST_F(SequencerTest, TimerRateFollowsTheSongAndIsGivenBack) {
    struct Case {
        uint16_t ticksPerSecond;
        uint32_t divisor;
    };
    FarPtr systemTimer = getInterruptVector(0x08);
    // The divisor is the clock divided by the rate, cut to an integer. At 18 ticks per second it
    // would be about 66287, more than 16 bits hold, so the slowest divisor, 65536, is used; a rate
    // of 0 gets the same instead of a division by zero.
    for (Case c : {Case{100, 11931}, Case{1000, 1193}, Case{19, 62798}, Case{18, 65536}, Case{0, 65536}}) {
        SCOPED_TRACE(c.ticksPerSecond);
        ASSERT_EQ(start(song(CmfStream().end(5000), c.ticksPerSecond)), 0);
        EXPECT_EQ(pitDivisor(), c.divisor);
        EXPECT_EQ(isMusicTimerInstalled(), 1);
        EXPECT_EQ(getInterruptVector(0x08), handlerAddress(musicTimerInterrupt));
        // Has to come before the next case: a start while a song is installed is refused with 3.
        EXPECT_EQ(stopMusicTimer(), 0);
        EXPECT_EQ(pitDivisor(), 65536u);
        EXPECT_EQ(getInterruptVector(0x08), systemTimer);
    }
}

TEST_F(SequencerTest, EventsRunAtTheTicksTheirDeltasName) {
    CmfStream stream;
    stream.at(0, {0x90, 60, 100}).at(1, {0x91, 62, 100}).at(2, {0x92, 64, 100}).end(100);
    ASSERT_EQ(start(song(stream)), 0);
    MachineNs startedNs = machineTimeNs();
    clearWrites();
    dosDelay(60);
    // Deltas add up from event to event: 0, 1 and 2 put the notes on the first, second and fourth
    // tick, and nothing sounds on the third.
    MachineNs expectedNs[3] = {startedNs + TICK_100HZ_NS, startedNs + 2 * TICK_100HZ_NS, startedNs + 4 * TICK_100HZ_NS};
    for (uint8_t voice = 0; voice < 3; ++voice) {
        SCOPED_TRACE(testing::Message() << "voice " << int(voice));
        MachineNs keyOnNs = 0;
        // Keeps the time of the last key-on write for the voice; zero afterwards means there was
        // none, which the ASSERT below catches.
        for (const FmWrite& w : writesTo(uint8_t(0xB0 + voice)))
            if (w.value & 0x20) keyOnNs = w.atNs;
        ASSERT_NE(keyOnNs, 0u);
        EXPECT_NEAR(double(keyOnNs), double(expectedNs[voice]), double(200 * NS_PER_US));
    }
}

TEST_F(SequencerTest, NineVoicesTakeNineNotesAndATenthWaitsForARelease) {
    CmfStream stream;
    for (uint8_t channel = 0; channel < 9; ++channel) stream.at(0, {uint8_t(0x90 | channel), uint8_t(50 + channel), 100});
    // The tenth note comes while all nine voices sound. Then channel 4 releases its note, 50 + 4 =
    // 54, and a different note on channel 9 can have voice 4.
    stream.at(1, {0x99, 70, 100}).at(1, {0x84, 54, 0}).at(1, {0x99, 71, 100}).end(100);
    startStepped(song(stream));
    tick();
    for (uint8_t voice = 0; voice < 9; ++voice) {
        EXPECT_EQ(voiceChannel[voice], voice);
        EXPECT_EQ(voiceNote[voice], 50 + voice);
        EXPECT_TRUE(keyOn(voice));
    }
    clearWrites();
    tick();
    EXPECT_TRUE(writes().empty()) << "the tenth note must be dropped";
    tick();
    EXPECT_FALSE(keyOn(4));
    EXPECT_EQ(voiceAge[4], 1);
    tick();
    EXPECT_EQ(voiceChannel[4], 9);
    EXPECT_EQ(voiceNote[4], 71);
    EXPECT_TRUE(keyOn(4));
}

TEST_F(SequencerTest, SameChannelAndNoteStrikesTheSameVoiceAgain) {
    CmfStream stream;
    stream.at(0, {0x93, 60, 100}).at(1, {0x93, 60, 90}).end(100);
    startStepped(song(stream));
    tick();
    ASSERT_EQ(voiceChannel[0], 3);
    clearWrites();
    tick();
    // The repeated note must not spread to a second voice, though eight are free.
    EXPECT_EQ(voiceChannel[1], NO_VOICE_VALUE);
    EXPECT_TRUE(writesTo(0xB1).empty());
    EXPECT_TRUE(writesTo(0x20).empty()) << "the instrument stays loaded";
    std::vector<FmWrite> keyWrites = writesTo(0xB0);
    ASSERT_EQ(keyWrites.size(), 2u);
    EXPECT_EQ(keyWrites[0].value, 0);   // key off first, so the note attacks again
    // 31h is the high byte of 3157h, the word for note 60: key on, block 4 and the top two bits of
    // the frequency number.
    EXPECT_EQ(keyWrites[1].value, 0x31);
}

TEST_F(SequencerTest, RhythmModeDrivesTheDrumBits) {
    CmfStream stream;
    // Controller 67h switches rhythm mode, in which channels 11 to 15 play drums. Register BDh
    // then holds 20h for the mode plus one bit per sounding drum: 10h for the bass drum and 01h
    // for the hi-hat, so both together read 31h.
    stream.at(0, {0xB0, 0x67, 1})
        .at(1, {0x9B, 36, 100})   // bass drum
        .at(1, {0x9F, 42, 100})   // hi-hat
        .at(1, {0x8B, 36, 0})
        .at(1, {0xB0, 0x67, 0})
        .end(100);
    startStepped(song(stream));
    tick();
    EXPECT_EQ(melodicVoices, 6);
    EXPECT_EQ(fmChipRegister(0xBD), 0x20);
    tick();
    EXPECT_EQ(fmChipRegister(0xBD), 0x30);
    EXPECT_EQ(fmChipRegister(0x33), 0x21) << "bass drum: the whole instrument into voice 6";
    // In rhythm mode the bit in BDh strikes the drum, so the voice's own key-on bit, 2000h in the
    // table word, has to stay clear.
    EXPECT_EQ(chipFrequency(6), fmNoteTable[36] & ~0x2000) << "pitch without key on";
    clearWrites();
    tick();
    EXPECT_EQ(fmChipRegister(0xBD), 0x31);
    EXPECT_EQ(fmChipRegister(0x31), 0x21) << "hi-hat: the modulator's settings into operator 11h";
    EXPECT_EQ(chipFrequency(7), fmNoteTable[42] & ~0x2000);
    EXPECT_TRUE(writesTo(0xC7).empty()) << "no feedback register for a one-operator drum";
    tick();
    // Releasing the bass drum takes away 10h alone; the hi-hat and the mode bit stay.
    EXPECT_EQ(fmChipRegister(0xBD), 0x21);
    tick();
    EXPECT_EQ(melodicVoices, 9);
    EXPECT_EQ(fmChipRegister(0xBD), 0);
}

TEST_F(SequencerTest, RhythmModeLeavesSixVoicesForMelody) {
    CmfStream stream;
    stream.at(0, {0xB0, 0x67, 1});
    // Seven notes fall on the same tick for six melodic voices: channels 0 to 5 get voices 0 to 5,
    // and the seventh must not spill into voice 6, which belongs to the bass drum.
    for (uint8_t channel = 0; channel < 7; ++channel) stream.at(0, {uint8_t(0x90 | channel), 60, 100});
    stream.end(100);
    startStepped(song(stream));
    tick();
    for (uint8_t voice = 0; voice < 6; ++voice) EXPECT_EQ(voiceChannel[voice], voice);
    EXPECT_EQ(voiceChannel[6], NO_VOICE_VALUE);
}

TEST_F(SequencerTest, BendControllersMoveSoundingNotesAtOnce) {
    CmfStream stream;
    stream.at(0, {0x92, 69, 100})
        .at(1, {0xB2, 0x68, 0x40})
        .at(1, {0xB2, 0x69, 0x40})
        .at(1, {0x92, 60, 100})
        .end(100);
    startStepped(song(stream));
    tick();
    EXPECT_EQ(chipFrequency(0), 0x3241);
    tick();
    EXPECT_EQ(chipFrequency(0), 0x3252);
    EXPECT_EQ(channelBend[2], 64);
    tick();
    // A bend moves the register word by bend/128 of a step. Here the step down is 21h = 33, and 33
    // * 64 >> 7 is 16, giving 3231h.
    EXPECT_EQ(chipFrequency(0), 0x3241 - (0x21 * 64 >> 7));
    EXPECT_EQ(channelBend[2], -64);
    tick();
    // The step is taken on the whole word, block bits included: 3157h is in block 4 and 2E87h in
    // block 3. Their difference is 720, half of it 360, so the expected word is 2FEFh.
    EXPECT_EQ(chipFrequency(1), 0x3157 - ((0x3157 - 0x2E87) * 64 >> 7)) << "a new note takes the channel's bend";
}

TEST_F(SequencerTest, VelocityZeroReleasesTheNote) {
    CmfStream stream;
    stream.at(0, {0x90, 60, 100}).at(1, {0x90, 60, 0}).end(100);
    startStepped(song(stream));
    tick();
    ASSERT_TRUE(keyOn(0));
    tick();
    EXPECT_FALSE(keyOn(0));
    // 3157h with the key-on bit 2000h removed. Clearing the pitch as well would be heard, since
    // the note still sounds during its release.
    EXPECT_EQ(chipFrequency(0), 0x1157) << "the pitch stays while it fades";
    EXPECT_EQ(voiceAge[0], 1);
}

TEST_F(SequencerTest, NoteLevelComesFromInstrumentVelocityAndFade) {
    struct Case {
        uint8_t carrierLevel;
        uint8_t velocity;
        uint8_t attenuation;
        uint8_t expected;   // register 43h: key-scale bits of the instrument + level
    };
    // The top two bits come from the instrument unchanged: C5h gives D9h, which is C0h plus level
    // 19h. The level has six bits and 3Fh is the quietest, so in the fifth case attenuation 10h
    // has to stop at 3Fh and not carry into the key-scale bits.
    const Case cases[] = {
        {0x00, 127, 0, 0x02},  {0x25, 0x50, 0, 0x2B},  {0xC5, 0x10, 0, 0xD9},
        {0x10, 0x30, 5, 0x28}, {0x3F, 0x01, 0x10, 0x3F}, {0x3F, 0xFF, 0, 0x02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << int(c.carrierLevel) << " velocity " << int(c.velocity));
        stopMusicTimer();
        enableInterrupts();
        CmfStream stream;
        stream.at(0, {0x90, 60, c.velocity}).end(100);
        startStepped(song(stream, 100, {testInstrument(c.carrierLevel)}));
        // Has to follow the start, which sets the attenuation back to 0.
        setMusicAttenuation(c.attenuation);
        tick();
        EXPECT_EQ(fmChipRegister(0x43), c.expected);
    }
}

TEST_F(SequencerTest, SongEndReleasesTheTimerAtTheNextTick) {
    CmfStream stream;
    stream.at(0, {0x90, 60, 100}).end(1);
    startStepped(song(stream));
    // The first tick plays the note and the second reads the end event, yet timer and note are
    // still held. The third tick does the release.
    tick(2);
    EXPECT_EQ(isMusicTimerInstalled(), 1);
    EXPECT_TRUE(keyOn(0));
    tick();
    EXPECT_EQ(getMusicStatus(), 0x80);
    EXPECT_EQ(isMusicTimerInstalled(), 0);
    EXPECT_EQ(pitDivisor(), 65536u);
    EXPECT_FALSE(keyOn(0));
    // Level bits all set: the carrier is at its quietest, so the release cannot be heard.
    EXPECT_EQ(fmChipRegister(0x43), 0xFF);
}

TEST_F(SequencerTest, RequestedStopIsCarriedOutAtTheNextTick) {
    startStepped(song(CmfStream().at(0, {0x90, 60, 100}).end(100)));
    tick();
    requestMusicStop();
    // The request by itself changes neither timer nor voices; the handler acts on it. The status
    // then reads 42h, which tells a requested stop from a song that ended by itself (80h).
    EXPECT_EQ(isMusicTimerInstalled(), 1);
    tick();
    EXPECT_EQ(getMusicStatus(), 0x42);
    EXPECT_EQ(isMusicTimerInstalled(), 0);
    EXPECT_FALSE(keyOn(0));
}

TEST_F(SequencerTest, SecondStartWhileInstalledChangesNothing) {
    std::vector<uint8_t> first = song(CmfStream().at(3, {0x90, 60, 100}).end(100), 100);
    ASSERT_EQ(start(first), 0);
    FarPtr data = musicData, position = musicPosition;
    uint32_t delay = musicDelay;
    // The second song gets memory of its own, because copying it into musicBuffer would overwrite
    // the song being played and spoil the comparison.
    FarPtr other = reserveConventional(256);
    std::vector<uint8_t> second = song(CmfStream().at(0, {0x90, 70, 100}).end(1), 50);
    std::copy(second.begin(), second.end(), memoryAt(other));
    EXPECT_EQ(startCmfSong(other, uint32_t(second.size())), 3);
    EXPECT_EQ(musicData, data);
    EXPECT_EQ(musicPosition, position);
    EXPECT_EQ(musicDelay, delay);
    EXPECT_EQ(musicTicksPerSecond, 100);
    EXPECT_EQ(pitDivisor(), 11931u);
}

TEST_F(SequencerTest, PauseSilencesAndHoldsTheSong) {
    startStepped(song(CmfStream().at(0, {0x90, 60, 100}).at(2, {0x91, 62, 100}).end(100)));
    tick();
    setMusicPause(1);
    // The second note is two ticks away. If paused ticks counted, it would sound within these
    // five; instead the full two are still needed after the pause.
    tick(5);
    EXPECT_FALSE(keyOn(0));
    EXPECT_EQ(voiceChannel[1], NO_VOICE_VALUE);
    EXPECT_EQ(isMusicTimerInstalled(), 1);
    setMusicPause(0);
    tick(2);
    EXPECT_EQ(voiceChannel[1], 1);
}

TEST_F(SequencerTest, MarkerIsKeptUntilTakenAndFlaggedForOneTick) {
    startStepped(song(CmfStream().at(0, {0xB0, 0x66, 7}).end(100)));
    tick();
    // Bit 20h flags the marker for this tick alone, while the value 7 waits until it is taken;
    // taking it leaves 0.
    EXPECT_EQ(getMusicStatus(), 0x30);
    tick();
    EXPECT_EQ(getMusicStatus(), 0x10);
    EXPECT_EQ(takeMusicMarker(), 7);
    EXPECT_EQ(takeMusicMarker(), 0);
}

TEST_F(SequencerTest, EventsWithoutEffectConsumeTheirBytesAndRunningStatusCarriesOn) {
    CmfStream stream;
    // The data lengths differ: two bytes after A0h, E0h and F1h, one after C1h and D0h. One byte
    // too many or too few would turn the next delta into data, and the two notes at the end would
    // not come out right.
    stream.at(0, {0xA0, 1, 2})
        .at(0, {0xD0, 3})
        .at(0, {0xE0, 4, 5})
        .at(0, {0xF1, 6, 7})
        .at(0, {0xC1, 0})
        .at(0, {0x91, 60, 100})
        .at(0, {62, 100})   // running status: another note on channel 1
        .end(100);
    startStepped(song(stream));
    tick();
    EXPECT_EQ(voiceNote[0], 60);
    EXPECT_EQ(voiceNote[1], 62);
    EXPECT_EQ(voiceChannel[1], 1);
    EXPECT_EQ(getMusicStatus(), 0x10);
}

TEST_F(SequencerTest, StreamStopsAtTheEndOfTheLoadedFile) {
    std::vector<uint8_t> file = song(CmfStream().at(0, {0x90, 60, 100}).at(1, {0x91, 0x40}));   // cut in an event
    uint32_t length = placeSong(file);
    // Follows the loaded bytes directly and would complete the cut event: 7Fh as its velocity,
    // then another note and an end event. Reading past the length would therefore show up as a
    // note on voice 1.
    const uint8_t beyond[] = {0x7F, 0x00, 0x92, 0x41, 0x7F, 0x00, 0xFF, 0x2F, 0x00};
    std::copy(std::begin(beyond), std::end(beyond), memoryAt(musicBuffer) + length);
    // Called directly because start() would place the song again, and the extra bytes have to go
    // in between placing and starting.
    ASSERT_EQ(startCmfSong(musicBuffer, length), 0);
    disableInterrupts();
    tick();
    EXPECT_TRUE(keyOn(0));
    tick();
    EXPECT_EQ(voiceChannel[1], NO_VOICE_VALUE);
    EXPECT_EQ(getMusicStatus(), 0x90);
    tick();
    EXPECT_EQ(getMusicStatus(), 0x80);
}

TEST_F(SequencerTest, NothingAfterTheEndEventIsPlayed) {
    CmfStream stream;
    // The later notes have delta 0, so nothing but the end event keeps them out of the first tick.
    stream.at(0, {0x90, 60, 100}).end(0).at(0, {0x91, 64, 100}).at(0, {0x92, 67, 100});
    startStepped(song(stream));
    tick();
    EXPECT_EQ(voiceNote[0], 60);
    EXPECT_EQ(voiceChannel[1], NO_VOICE_VALUE);
    EXPECT_EQ(getMusicStatus(), 0x90);
}

TEST_F(SequencerTest, MusicBlockPastTheFileEndsTheSongAtOnce) {
    std::vector<uint8_t> file = song(CmfStream().at(0, {0x90, 60, 100}).end(1));
    // Moves the music block to offset FFF0h, far beyond this small file. The start still succeeds,
    // and the first tick ends the song without a chip write.
    putWord(file, 8, 0xFFF0);
    startStepped(file);
    tick();
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(getMusicStatus(), 0x90);
}

TEST_F(SequencerTest, ProgramsReadOnlyRecordsInsideTheFile) {
    // Program 1 lies past the one-record block, in the stream bytes: played, since
    // nothing checks programs against the count. Program 200 lies past the file: its
    // notes are dropped.
    CmfStream stream;
    // The stream is 18 bytes long, so the 16 bytes of record 1 lie wholly inside the file. Record
    // 200 would begin 3200 bytes into the instrument block, beyond the file's end.
    stream.at(0, {0xC0, 1}).at(0, {0x90, 60, 100}).at(1, {0xC1, 200}).at(0, {0x91, 62, 100}).end(100);
    startStepped(song(stream));
    tick();
    EXPECT_TRUE(keyOn(0));
    EXPECT_EQ(voiceInstrument[0], 1);
    clearWrites();
    tick();
    EXPECT_EQ(voiceChannel[1], NO_VOICE_VALUE);
    EXPECT_TRUE(writes().empty());
}

TEST_F(SequencerTest, FreeVoiceAgeStopsAtItsTop) {
    CmfStream stream;
    for (uint8_t channel = 0; channel < 8; ++channel) stream.at(0, {uint8_t(0x90 | channel), 60, 100});
    stream.at(1, {0x8F, 1, 0});
    // With the one before, this makes 300 note offs by running status 8Fh. Voice 8 ages with them,
    // and its one-byte age has to stay at FFh; wrapping round would make the longest free voice
    // look recently released.
    for (int i = 0; i < 299; ++i) stream.at(0, {1, 0});   // note offs of a note no voice plays
    stream.at(1, {0x9E, 70, 100}).end(100);
    startStepped(song(stream));
    tick(2);
    EXPECT_EQ(voiceAge[8], 0xFF);
    tick();
    EXPECT_EQ(voiceChannel[8], 14);
    EXPECT_TRUE(keyOn(8));
}

TEST_F(SequencerTest, LongestFreeVoiceTakesTheNextNote) {
    // Voice 4 is released before voice 2, so it has aged one note event more.
    CmfStream stream;
    for (uint8_t channel = 0; channel < 9; ++channel) stream.at(0, {uint8_t(0x90 | channel), 60, 100});
    stream.at(1, {0x84, 60, 0}).at(0, {0x82, 60, 0}).at(1, {0x99, 70, 100}).at(1, {0x9A, 71, 100}).end(100);
    startStepped(song(stream));
    // The second tick runs both releases: voice 4 starts at age 1, and the note off for voice 2
    // then ages it to 2.
    tick(2);
    EXPECT_EQ(voiceAge[4], 2);
    EXPECT_EQ(voiceAge[2], 1);
    tick();
    EXPECT_EQ(voiceChannel[4], 9);
    EXPECT_EQ(voiceChannel[2], 2) << "the voice released last waits";
    tick();
    EXPECT_EQ(voiceChannel[2], 10);
    EXPECT_EQ(voiceNote[2], 71);
}

TEST_F(SequencerTest, EachDrumSoundsOnItsOperatorVoiceAndBit) {
    struct Case {
        uint8_t channel;
        uint8_t op;
        uint8_t voice;
        uint8_t bit;
    };
    const Case cases[] = {{12, 0x14, 7, 0x08}, {13, 0x12, 8, 0x04}, {14, 0x15, 8, 0x02}, {15, 0x11, 7, 0x01}};
    // Distinct bytes: only the modulator's go to the drum's operator; the carrier's total
    // level (10h: row 1) and velocity 100 (column 6) give the level 1Eh.
    const InstrumentBytes drum{0x11, 0x12, 0x53, 0x10, 0x15, 0x16, 0x17, 0x18, 0x01, 0x02, 0x0E, 0, 0, 0, 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << int(c.channel));
        stopMusicTimer();
        enableInterrupts();
        CmfStream stream;
        // Rhythm mode comes one tick before the drum, so its own writes can be cleared and the
        // list below holds the drum's alone.
        stream.at(0, {0xB0, 0x67, 1}).at(1, {uint8_t(0x90 | c.channel), 50, 100});
        stream.at(1, {uint8_t(0x80 | c.channel), 50, 0}).end(100);
        startStepped(song(stream, 100, {drum}));
        tick();
        clearWrites();
        tick();
        // Order matters here: the operator's settings, key off, level and pitch come first, and
        // the bit in BDh that strikes the drum comes last, when the sound is complete. The second
        // write to 40h + op joins the modulator's key-scale bits, 53h & C0h = 40h, with the level
        // 1Eh.
        const std::vector<std::pair<uint8_t, uint8_t>> expected = {
            {uint8_t(0x20 + c.op), 0x11},
            {uint8_t(0x40 + c.op), 0x53},
            {uint8_t(0x60 + c.op), 0x15},
            {uint8_t(0x80 + c.op), 0x17},
            {uint8_t(0xE0 + c.op), 0x01},
            {uint8_t(0xB0 + c.voice), 0x00},
            {uint8_t(0x40 + c.op), 0x40 + 0x1E},
            {uint8_t(0xA0 + c.voice), uint8_t(fmNoteTable[50])},
            {uint8_t(0xB0 + c.voice), uint8_t((fmNoteTable[50] >> 8) & ~0x20)},
            {0xBD, uint8_t(0x20 | c.bit)},
        };
        // Stops the test on a different count, since the loop indexes both lists by the expected
        // size.
        ASSERT_EQ(writes().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(writes()[i].reg, expected[i].first) << "write " << i;
            EXPECT_EQ(writes()[i].value, expected[i].second) << "write " << i;
        }
        tick();
        EXPECT_EQ(fmChipRegister(0xBD), 0x20);
    }
}

TEST_F(SequencerTest, StartResetsChannelsAndVoicesButKeepsRunningStatus) {
    CmfStream first;
    first.at(0, {0xC1, 0}).at(0, {0xB1, 0x68, 0x20}).at(0, {0xB0, 0x67, 1}).at(0, {0x91, 60, 100}).end(100);
    startStepped(song(first));
    tick();
    // Shows that the first song really changed this state; otherwise the reset checks below could
    // pass without a reset.
    ASSERT_EQ(melodicVoices, 6);
    ASSERT_EQ(channelBend[1], 0x20);
    setMusicAttenuation(9);
    stopMusicTimer();
    enableInterrupts();

    CmfStream second;
    second.at(5, {62, 100}).end(100);   // no status byte: the last song's 91h still holds
    startStepped(song(second));
    EXPECT_EQ(runningStatus, 0x91);
    EXPECT_EQ(melodicVoices, 9);
    EXPECT_EQ(musicAttenuation, 0);
    // The start already reads the first delta, so the wait is known before any tick.
    EXPECT_EQ(musicDelay, 5u);
    for (int channel = 0; channel < MIDI_CHANNELS; ++channel) {
        EXPECT_EQ(channelBend[channel], 0) << "channel " << channel;
        EXPECT_EQ(channelInstrument[channel], 0) << "channel " << channel;
    }
    for (uint8_t voice = 0; voice < FM_VOICES; ++voice) {
        // Free voices start out equally old, and among equals the first is chosen: the note below
        // lands on voice 0.
        EXPECT_EQ(voiceAge[voice], 1);
        EXPECT_EQ(voiceNote[voice], NO_VOICE_VALUE);
        EXPECT_EQ(voiceChannel[voice], NO_VOICE_VALUE);
        EXPECT_EQ(voiceInstrument[voice], NO_VOICE_VALUE);
    }
    tick(5);
    EXPECT_EQ(voiceChannel[0], 1);
    EXPECT_EQ(voiceNote[0], 62);
    EXPECT_EQ(chipFrequency(0), fmNoteTable[62]) << "without the old song's bend";
}

}  // namespace
