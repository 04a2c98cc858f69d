// The FM driver against the chip model: "BLASTER" parsing, chip test and calibration,
// notes and bends, instruments, silencing and the per-field setters, register by register.
#include <gtest/gtest.h>

#include "fm_driver.h"
#include "interrupts.h"
#include "opl2.h"
#include "pic.h"
#include "ports.h"
#include "sound_test_support.h"

namespace {

// Makes driver calls on the machine model and compares the outcome with literal register values,
// in up to three views: the chip model's registers, the driver's copy in fmShadow, and the ordered
// list of register writes. The start-up tests look at initFmChip's result instead (0 started, 1 a
// needed BLASTER field missing, 2 no answer from the chip), along with the interrupt state and the
// machine time spent. Start-up remembers the interrupt number in blasterIrq between calls, so a
// test that wants the variable parsed again has to zero it first.
class FmDriverTest : public SoundTest {};

// Joins the two registers in the layout of fmNoteTable: key-on in bit 13, block in bits 10 to 12,
// F-number in bits 0 to 9. Note 69 gives 32h and 41h, so 3241h: key on, block 4, F-number 241h.
uint16_t chipFrequency(uint8_t voice) {
    return uint16_t(fmChipRegister(uint8_t(0xB0 + voice)) << 8 | fmChipRegister(uint8_t(0xA0 + voice)));
}

TEST_F(FmDriverTest, NoteTableHoldsTheOctaveRulesAtEveryBoundary) {
    // The F-numbers the low octave and the top notes are given as, and the block of each range.
    const uint16_t lowOctave[12] = {0x0AB, 0x0B5, 0x0C0, 0x0CC, 0x0D8, 0x0E5, 0x0F2, 0x101, 0x110, 0x120, 0x131, 0x143};
    const uint16_t topNotes[7] = {0x2AE, 0x2D6, 0x302, 0x330, 0x360, 0x394, 0x3CA};
    for (int note = 0; note < 12; ++note) EXPECT_EQ(fmNoteTable[note], 0x2000 | lowOctave[note]) << "note " << note;
    // Block 7 is the highest there is, so above note 107 the octave step goes into the F-number:
    // note 96 has 157h, note 108 about twice that, 2AEh.
    for (int note = 108; note < 115; ++note)
        EXPECT_EQ(fmNoteTable[note], 0x2000 | 7 << 10 | topNotes[note - 108]) << "note " << note;
    // The next semitones would pass the ten-bit F-number, so the table stays at its ceiling: key
    // on, block 7, F-number 3FFh.
    for (int note = 115; note < 128; ++note) EXPECT_EQ(fmNoteTable[note], 0x3FFF) << "note " << note;
    struct Case {
        int note;
        uint16_t value;
    };
    // From note 12 to 107 the block is note / 12 - 1 and the F-number repeats each octave. Notes
    // 12, 24, 60 and 96 share 157h in blocks 0, 1, 4 and 7.
    for (Case c : {Case{12, 0x2157}, Case{23, 0x2287}, Case{24, 0x2557}, Case{60, 0x3157}, Case{69, 0x3241},
                   Case{96, 0x3D57}, Case{107, 0x3E87}})
        EXPECT_EQ(fmNoteTable[c.note], c.value) << "note " << c.note;
}

TEST_F(FmDriverTest, NotesAndBendsReachTheChip) {
    struct Case {
        uint8_t note;
        int8_t bend;
        uint16_t expected;
    };
    // A bend moves the table value by bend/128 of the distance to the neighbouring note, above for
    // a positive bend and below for a negative one. For note 69 bent by 64 that is 22h * 64 >> 7 =
    // 11h, so 3241h becomes 3252h.
    const Case cases[] = {
        {69, 0, 0x3241},
        {69, 64, 0x3252},                   // halfway to note 70 (3263h)
        {69, -128, 0x3220},                 // exactly note 68
        {69, 127, 0x3241 + (0x22 * 127 >> 7)},
        {69, -1, 0x3241},                   // 1/128 of 21h rounds to nothing
        {60, -64, 0x3157 - ((0x3157 - 0x2E87) * 64 >> 7)},   // across the octave seam: linear on the table values
        {127, 100, 0x3FFF},                 // no note above: the pitch stays
        {0, -100, 0x20AB},                  // no note below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "note " << int(c.note) << " bend " << int(c.bend));
        playVoiceNote(3, c.note, c.bend);
        EXPECT_EQ(chipFrequency(3), c.expected);
        EXPECT_EQ(fmShadow[0xB3], uint8_t(c.expected >> 8));
    }
}

// The high register carries the key-on bit, so it has to come last; the other way round the note
// would be struck with the previous pitch's low byte.
TEST_F(FmDriverTest, PlayVoiceNoteWritesLowThenHigh) {
    playVoiceNote(0, 69, 0);
    ASSERT_EQ(writes().size(), 2u);
    EXPECT_EQ(writes()[0].reg, 0xA0);
    EXPECT_EQ(writes()[0].value, 0x41);
    EXPECT_EQ(writes()[1].reg, 0xB0);
    EXPECT_EQ(writes()[1].value, 0x32);
}

TEST_F(FmDriverTest, SetVoiceFrequencyOnlyReleasesTheKey) {
    playVoiceNote(5, 50, 33);
    uint8_t low = fmChipRegister(0xA5), high = fmChipRegister(0xB5);
    setVoiceFrequency(5, 50, 33);
    EXPECT_EQ(fmChipRegister(0xA5), low);
    EXPECT_EQ(fmChipRegister(0xB5), high & ~0x20);
    // Guards the check above: had the note never been keyed on, masking out 20h would prove
    // nothing.
    EXPECT_NE(high & 0x20, 0);
}

TEST_F(FmDriverTest, InstrumentBytesGoToTheVoicesOperatorsInOrder) {
    FarPtr record = reserveConventional(16);
    // Sixteen different values, so a swapped or skipped byte shows up. Only the first eleven
    // belong to the registers; the rest must cause no write.
    for (int i = 0; i < 16; ++i) memoryAt(record)[i] = uint8_t(0x10 + i);
    setVoiceInstrument(4, record);   // modulator 09h, carrier 0Ch
    // Each pair is one register group, modulator before carrier, and the last byte goes to the
    // voice's own register, C0h + 4.
    const uint8_t expectedRegs[11] = {0x29, 0x2C, 0x49, 0x4C, 0x69, 0x6C, 0x89, 0x8C, 0xE9, 0xEC, 0xC4};
    ASSERT_EQ(writes().size(), 11u);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(writes()[i].reg, expectedRegs[i]) << "byte " << i;
        EXPECT_EQ(writes()[i].value, 0x10 + i) << "byte " << i;
    }
}

TEST_F(FmDriverTest, SilenceReleasesEveryVoiceKeepingPitchThenAttenuatesEveryOperator) {
    for (uint8_t v = 0; v < FM_VOICES; ++v) playVoiceNote(v, uint8_t(40 + v), 0);
    // Drops the two writes of each struck note, so that the indices below count from silenceFm's
    // first write.
    clearWrites();
    silenceFm();
    ASSERT_EQ(writes().size(), 9u + 18u);
    for (uint8_t v = 0; v < FM_VOICES; ++v) {
        EXPECT_EQ(writes()[v].reg, 0xB0 + v);
        // Only the key-on bit goes; block and upper F-number bits stay, so a note still dying away
        // does not jump in pitch.
        EXPECT_EQ(writes()[v].value, (fmNoteTable[40 + v] >> 8) & ~0x20);
    }
    for (int op = 0; op < FM_OPERATORS; ++op) {
        // Operator registers have gaps, so the operator number goes through the offset table
        // rather than being added directly.
        EXPECT_EQ(writes()[9 + op].reg, 0x40 + fmOperatorOffsets[op]);
        EXPECT_EQ(writes()[9 + op].value, 0xFF);
    }
}

using FieldSetter = void (*)(uint16_t, uint16_t);

TEST_F(FmDriverTest, EachFieldSetterChangesOnlyItsField) {
    struct Case {
        const char* name;
        FieldSetter setter;
        uint16_t target;   // operator or voice
        uint16_t value;
        uint8_t reg;
        uint8_t before;
        uint8_t after;
    };
    // The before values fill the neighbouring bits, and several arguments are too wide for their
    // field. Feedback 0Dh is cut to 5 and shifted to 0Ah; F1h keeps its other bits and becomes
    // FBh. Switches test the low byte for nonzero, so 2 counts as on. The waveform setter also
    // clears the bits above its field: FFh becomes 02h.
    const Case cases[] = {
        {"tremolo on", setOperatorTremolo, 3, 0x0100, 0x23, 0x00, 0x00},   // low byte 0: not set
        {"tremolo", setOperatorTremolo, 3, 1, 0x23, 0x00, 0x80},
        {"vibrato", setOperatorVibrato, 7, 1, 0x29, 0x8F, 0xCF},
        {"vibrato off", setOperatorVibrato, 7, 0, 0x29, 0xFF, 0xBF},
        {"sustain", setOperatorSustainMode, 17, 2, 0x35, 0x00, 0x20},
        {"key-scale rate", setOperatorKeyScaleRate, 12, 1, 0x30, 0xE1, 0xF1},
        {"multiplier", setOperatorMultiplier, 0, 0x1F, 0x20, 0xF3, 0xFF},
        {"key-scale level", setOperatorKeyScaleLevel, 6, 0x06, 0x48, 0x15, 0x95},
        {"total level", setOperatorTotalLevel, 6, 0x7F, 0x48, 0x80, 0xBF},
        {"attack", setOperatorAttackRate, 13, 0x1A, 0x71, 0x05, 0xA5},
        {"decay", setOperatorDecayRate, 13, 0x1A, 0x71, 0x50, 0x5A},
        {"sustain level", setOperatorSustainLevel, 9, 0x23, 0x8B, 0x0C, 0x3C},
        {"release", setOperatorReleaseRate, 9, 0x23, 0x8B, 0xC0, 0xC3},
        {"waveform", setOperatorWaveform, 3, 6, 0xE3, 0xFF, 0x02},
        {"block", setVoiceBlock, 2, 0x0D, 0xB2, 0xFF, 0xF7},
        {"key on", setVoiceKeyOn, 8, 1, 0xB8, 0x11, 0x31},
        {"key off", setVoiceKeyOn, 8, 0, 0xB8, 0x3F, 0x1F},
        {"connection", setVoiceConnection, 1, 1, 0xC1, 0x0E, 0x0F},
        {"feedback", setVoiceFeedback, 1, 0x0D, 0xC1, 0xF1, 0xFB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeds the shadow and the chip together; a setter merges its field into the value already
        // held.
        writeFmRegister(c.reg, c.before);
        c.setter(c.target, c.value);
        EXPECT_EQ(fmShadow[c.reg], c.after);
        EXPECT_EQ(fmChipRegister(c.reg), c.after);
    }
}

TEST_F(FmDriverTest, FNumberSetterSplitsAcrossBothRegisters) {
    writeFmRegister(0xB6, 0xFC);
    setVoiceFNumber(6, 0x2A5);
    EXPECT_EQ(fmChipRegister(0xA6), 0xA5);
    // FCh holds key-on and block with both F-number bits clear; the top two bits of 2A5h, value 2,
    // are merged in without touching the rest.
    EXPECT_EQ(fmChipRegister(0xB6), 0xFE);
}

// Operators run from 0 to 17 and voices from 0 to 8. The first number past each end and some far
// larger ones must cause no write at all.
TEST_F(FmDriverTest, SettersIgnoreOperatorsAndVoicesThatDoNotExist) {
    setOperatorWaveform(18, 1);
    setOperatorTotalLevel(0xFFFF, 1);
    setVoiceKeyOn(9, 1);
    setVoiceFNumber(200, 0x100);
    playVoiceNote(9, 60, 0);
    EXPECT_TRUE(writes().empty());
}

TEST_F(FmDriverTest, StartClearsRegistersAndEnablesWaveSelect) {
    for (int reg = 1; reg < FM_REGISTERS; ++reg)
        if (reg < 2 || reg > 4) writeFmRegister(uint8_t(reg), 0x5A);   // the timers are the calibration's
    ASSERT_EQ(initFmChip(), 0);
    EXPECT_EQ(fmShadow[1], 0x20);
    for (int reg = 2; reg < FM_REGISTERS; ++reg) ASSERT_EQ(fmShadow[reg], 0) << "register " << reg;
    EXPECT_EQ(fmChipRegister(1), 0x20);
    EXPECT_EQ(fmChipRegister(0xB0), 0);
    EXPECT_GT(fmIndexDelay, 0);
    EXPECT_EQ(fmDataDelay, 7 * fmIndexDelay);
}

TEST_F(FmDriverTest, CalibrationTimesTheChipWithInterruptsOffAndPutsThemBack) {
    // A mix of open and masked lines, so leaving the mask all set or all clear afterwards would be
    // noticed.
    outPort(PIC_MASK_PORT, 0xB8);
    MachineNs start = machineTimeNs();
    ASSERT_EQ(initFmChip(), 0);
    MachineNs tookNs = machineTimeNs() - start;
    EXPECT_GT(tookNs, 8 * 20 * NS_PER_MS);   // eight overflows of 20.48 ms
    EXPECT_LT(tookNs, 8 * 22 * NS_PER_MS);
    EXPECT_EQ(picMask(), 0xB8);
    EXPECT_TRUE(interruptsEnabled());
    // The count is of polls, each a bus access of 1 us: about 20480 in 20.48 ms.
    EXPECT_NEAR(fmIndexDelay, 20480 / 70, 3);
}

TEST_F(FmDriverTest, BlasterFieldsDecideWhetherTheChipIsTried) {
    struct Case {
        const char* value;   // nullptr: unset (the machine's default applies)
        uint8_t result;
        uint8_t irq;
        uint16_t port;
    };
    const Case cases[] = {
        {"A220 I5 D1", 0, 5, 0x220},
        {"A220", 1, 0, 0},
        {"I7", 1, 7, 0},
        {"", 1, 0, 0},
        {"a2a0 i10 d3", 0, 10, 0x2A0},
        {"T6 D1 A22G I12X", 0, 12, 0x22},
        {"I0 A220", 0, 0, 0x220},
        {"I300 A240", 0, 300 % 256, 0x240},   // eight bits, as the digits are added
        {nullptr, 0, 7, 0x220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        // A nonzero number left by the previous case would make initFmChip skip the parse.
        blasterIrq = 0;
        blasterPort = 0;
        ScopedBlaster blaster(c.value);
        EXPECT_EQ(initFmChip(), c.result);
        EXPECT_EQ(blasterIrq, c.irq);
        EXPECT_EQ(blasterPort, c.port);
    }
}

// A nonzero blasterIrq is what marks the variable as parsed. I7 alone fails but leaves 7 behind,
// so the next call goes to the chip; I0 succeeds but leaves 0, so the call after it parses again.
TEST_F(FmDriverTest, BlasterIsParsedOnlyUntilAnInterruptIsKnown) {
    {
        ScopedBlaster onlyIrq("I7");
        EXPECT_EQ(initFmChip(), 1);
    }
    ScopedBlaster nothing("");
    EXPECT_EQ(initFmChip(), 0);   // I7 was kept: no parse, straight to the chip
    EXPECT_EQ(blasterIrq, 7);

    blasterIrq = 0;
    {
        ScopedBlaster zero("I0 A220");
        EXPECT_EQ(initFmChip(), 0);
        EXPECT_EQ(blasterIrq, 0);
    }
    EXPECT_EQ(initFmChip(), 1);   // parsed again: now without fields
}

TEST_F(FmDriverTest, NoChipAnswersWhenStatusIsStuckHigh) {
    // An absent chip reads FFh, so the timer flags look set even after they have been reset.
    setFmChipPresent(false);
    outPort(PIC_MASK_PORT, 0xB8);
    EXPECT_EQ(initFmChip(), 2);
    EXPECT_EQ(picMask(), 0xB8);
    EXPECT_TRUE(interruptsEnabled());
}

TEST_F(FmDriverTest, NoChipAnswersWhenTheFlagNeverRises) {
    // Replaces the index port with one that reads 0 and drops writes, so the overflow flag never
    // comes and only the poll limit ends the wait.
    connectPort(FM_INDEX_PORT, [](uint16_t) -> uint8_t { return 0; }, [](uint16_t, uint8_t) {});
    disableInterrupts();
    MachineNs start = machineTimeNs();
    EXPECT_EQ(initFmChip(), 2);
    EXPECT_LT(machineTimeNs() - start, 100 * NS_PER_MS);   // gives up after 65535 polls
    EXPECT_FALSE(interruptsEnabled());                     // put back as it was: off
    enableInterrupts();
}

}  // namespace
