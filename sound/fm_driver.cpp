// The FM chip driver: "BLASTER" check, chip test and calibration, shadowed register
// writes, instruments, notes with pitch bend, and the per-field register setters.
#include "fm_driver.h"

#include <cstring>

#include "dos.h"
#include "interrupts.h"
#include "opl2.h"
#include "pic.h"
#include "ports.h"

uint8_t fmShadow[FM_REGISTERS];
uint8_t blasterIrq = 0;
uint16_t blasterPort = 0;
uint16_t fmIndexDelay = 0;
uint16_t fmDataDelay = 0;
uint16_t fmCalibration = 0;

namespace {

constexpr uint8_t CALIBRATION_ROUNDS = 8;
constexpr uint16_t CALIBRATION_LIMIT = 0xFFFF;   // polls without the flag: no chip
constexpr uint16_t CALIBRATION_DELAY = 1000;
constexpr uint16_t INDEX_DELAY_DIVISOR = 70;
constexpr uint16_t DATA_DELAY_FACTOR = 7;
constexpr uint8_t TIMER_RESET_FLAGS = 0x80;
constexpr uint8_t TIMER2_PRESET_20MS = 0xC0;     // 64 steps of 320 us
constexpr uint8_t TIMER2_START = 0x02;
constexpr uint8_t TIMER2_FLAG = 0x20;
constexpr uint8_t ALL_LINES_MASKED = 0xFF;

uint8_t hexDigit(char c) {
    if (c >= '0' && c <= '9') return uint8_t(c - '0');
    if (c >= 'a' && c <= 'f') return uint8_t(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return uint8_t(c - 'A' + 10);
    return 0xFF;
}

const char* findField(const char* value, char upper, char lower) {
    const char* field = std::strchr(value, upper);
    return field ? field : std::strchr(value, lower);
}

// 1 when "BLASTER" or its I or A field is missing. The I field is taken as soon as it is
// read, so a value without A keeps its interrupt and is not parsed again.
uint8_t parseBlaster() {
    const char* value = dosGetenv("BLASTER");
    if (!value) return 1;
    const char* field = findField(value, 'I', 'i');
    if (!field) return 1;
    blasterIrq = 0;
    for (const char* p = field + 1; *p >= '0' && *p <= '9'; ++p) blasterIrq = uint8_t(blasterIrq * 10 + (*p - '0'));
    field = findField(value, 'A', 'a');
    if (!field) return 1;
    blasterPort = 0;
    for (const char* p = field + 1; hexDigit(*p) != 0xFF; ++p) blasterPort = uint16_t(blasterPort * 16 + hexDigit(*p));
    return 0;
}

// Counts status polls until timer 2 overflows, eight times over; 0xFFFF when no chip
// answers. The emulated chip needs no pacing, so a real chip's 100-round pause inside
// each poll is left out: the count is the poll's own bus time.
uint16_t calibrate() {
    uint16_t count = 0;
    for (uint8_t round = 0; round < CALIBRATION_ROUNDS; ++round) {
        fmIndexDelay = CALIBRATION_DELAY;
        fmDataDelay = CALIBRATION_DELAY;
        writeFmRegister(FM_REG_TIMER_CONTROL, TIMER_RESET_FLAGS);
        writeFmRegister(FM_REG_TIMER2_PRESET, TIMER2_PRESET_20MS);
        fmDataDelay = 0;
        writeFmRegister(FM_REG_TIMER_CONTROL, TIMER2_START);
        if (inPort(FM_INDEX_PORT) & TIMER2_FLAG) return CALIBRATION_LIMIT;
        while (!(inPort(FM_INDEX_PORT) & TIMER2_FLAG) && count < CALIBRATION_LIMIT) ++count;
        if (count == CALIBRATION_LIMIT) return CALIBRATION_LIMIT;
        if (round > 0) count /= 2;
    }
    return count;
}

bool validOperator(uint16_t op) { return op < FM_OPERATORS; }
bool validVoice(uint16_t voice) { return voice < FM_VOICES; }
bool flagSet(uint16_t flag) { return (flag & 0xFF) != 0; }

void changeOperatorBits(uint16_t op, uint8_t group, uint8_t keepMask, uint8_t bits) {
    if (!validOperator(op)) return;
    uint8_t reg = uint8_t(group + fmOperatorOffsets[op]);
    writeFmRegister(reg, uint8_t((fmShadow[reg] & keepMask) | bits));
}

void changeVoiceBits(uint16_t voice, uint8_t group, uint8_t keepMask, uint8_t bits) {
    if (!validVoice(voice)) return;
    uint8_t reg = uint8_t(group + voice);
    writeFmRegister(reg, uint8_t((fmShadow[reg] & keepMask) | bits));
}

void setOperatorFlag(uint16_t op, uint8_t bit, uint16_t flag) {
    changeOperatorBits(op, FM_REG_CHARACTER, uint8_t(~bit), flagSet(flag) ? bit : 0);
}

// The note's table value moved linearly toward its neighbour by bend / 128 of the way.
// Notes 0 and 127 have no neighbour on one side; a bend there keeps the note's pitch.
uint16_t bentFrequency(uint8_t note, int8_t bend) {
    note &= FM_NOTES - 1;   // MIDI data bytes have seven bits
    uint16_t v = fmNoteTable[note];
    if (bend > 0 && note < FM_NOTES - 1) {
        uint16_t n = fmNoteTable[note + 1];
        v = uint16_t(v + ((uint32_t(uint16_t(n - v)) * uint32_t(bend)) >> 7));
    } else if (bend < 0 && note > 0) {
        uint16_t p = fmNoteTable[note - 1];
        v = uint16_t(v - ((uint32_t(uint16_t(v - p)) * uint32_t(-int(bend))) >> 7));
    }
    return v;
}

void writeFrequency(uint8_t voice, uint16_t v, bool keyOn) {
    if (!validVoice(voice)) return;
    writeFmRegister(uint8_t(FM_REG_FNUMBER_LOW + voice), uint8_t(v));
    uint8_t high = uint8_t(v >> 8);
    writeFmRegister(uint8_t(FM_REG_KEY_BLOCK + voice), keyOn ? high : uint8_t(high & ~FM_KEY_ON));
}

}  // namespace

uint8_t initFmChip() {
    if (blasterIrq == 0 && parseBlaster() != 0) return 1;

    // The chip is timed once a run: a song started again and again (one that ends at
    // once, looped by the click wait) would otherwise hold interrupts off for 160 ms
    // each time.
    if (fmCalibration == 0) {
        bool wasEnabled = interruptsEnabled();
        disableInterrupts();
        uint8_t savedMask = inPort(PIC_MASK_PORT);
        outPort(PIC_MASK_PORT, ALL_LINES_MASKED);
        uint16_t count = calibrate();
        outPort(PIC_MASK_PORT, savedMask);
        if (wasEnabled) enableInterrupts();
        if (count == CALIBRATION_LIMIT) return 2;
        fmCalibration = count;
    }
    const uint16_t count = fmCalibration;

    fmIndexDelay = uint16_t(count / INDEX_DELAY_DIVISOR);
    fmDataDelay = uint16_t(DATA_DELAY_FACTOR * fmIndexDelay);
    for (int reg = 2; reg < FM_REGISTERS; ++reg) writeFmRegister(uint8_t(reg), 0);
    writeFmRegister(FM_REG_TEST, FM_WAVE_SELECT_ENABLE);
    return 0;
}

uint8_t readFmShadow(uint8_t reg) { return fmShadow[reg]; }

// The index and the data write are one pair: an interrupt between them would let the
// timer handler select another register under the main line. The calibrated pauses
// that paced a real chip are not run; the emulated chip takes a write at any speed.
void writeFmRegister(uint8_t reg, uint8_t value) {
    bool wasEnabled = interruptsEnabled();
    disableInterrupts();
    outPort(FM_INDEX_PORT, reg);
    fmShadow[reg] = value;
    outPort(FM_DATA_PORT, value);
    if (wasEnabled) enableInterrupts();
}

void silenceFm() {
    for (uint8_t voice = 0; voice < FM_VOICES; ++voice) {
        uint8_t reg = uint8_t(FM_REG_KEY_BLOCK + voice);
        writeFmRegister(reg, uint8_t(fmShadow[reg] & ~FM_KEY_ON));
    }
    for (uint8_t offset : fmOperatorOffsets) writeFmRegister(uint8_t(FM_REG_LEVEL + offset), 0xFF);
}

FmInstrument readFmInstrument(FarPtr record) {
    uint32_t at = physicalAddress(record);
    auto byte = [at](uint32_t i) { return *memoryAt(at + i); };
    FmInstrument instrument;
    using namespace cmf_instrument_offset;
    instrument.modulatorCharacter = byte(MODULATOR_CHARACTER);
    instrument.carrierCharacter = byte(CARRIER_CHARACTER);
    instrument.modulatorLevel = byte(MODULATOR_LEVEL);
    instrument.carrierLevel = byte(CARRIER_LEVEL);
    instrument.modulatorAttackDecay = byte(MODULATOR_ATTACK_DECAY);
    instrument.carrierAttackDecay = byte(CARRIER_ATTACK_DECAY);
    instrument.modulatorSustainRelease = byte(MODULATOR_SUSTAIN_RELEASE);
    instrument.carrierSustainRelease = byte(CARRIER_SUSTAIN_RELEASE);
    instrument.modulatorWaveform = byte(MODULATOR_WAVEFORM);
    instrument.carrierWaveform = byte(CARRIER_WAVEFORM);
    instrument.feedbackConnection = byte(FEEDBACK_CONNECTION);
    return instrument;
}

void setVoiceInstrument(uint8_t voice, FarPtr record) {
    if (!validVoice(voice)) return;
    FmInstrument instrument = readFmInstrument(record);
    uint8_t m = fmModulatorOffsets[voice];
    uint8_t c = fmCarrierOffsets[voice];
    writeFmRegister(uint8_t(FM_REG_CHARACTER + m), instrument.modulatorCharacter);
    writeFmRegister(uint8_t(FM_REG_CHARACTER + c), instrument.carrierCharacter);
    writeFmRegister(uint8_t(FM_REG_LEVEL + m), instrument.modulatorLevel);
    writeFmRegister(uint8_t(FM_REG_LEVEL + c), instrument.carrierLevel);
    writeFmRegister(uint8_t(FM_REG_ATTACK_DECAY + m), instrument.modulatorAttackDecay);
    writeFmRegister(uint8_t(FM_REG_ATTACK_DECAY + c), instrument.carrierAttackDecay);
    writeFmRegister(uint8_t(FM_REG_SUSTAIN_RELEASE + m), instrument.modulatorSustainRelease);
    writeFmRegister(uint8_t(FM_REG_SUSTAIN_RELEASE + c), instrument.carrierSustainRelease);
    writeFmRegister(uint8_t(FM_REG_WAVEFORM + m), instrument.modulatorWaveform);
    writeFmRegister(uint8_t(FM_REG_WAVEFORM + c), instrument.carrierWaveform);
    writeFmRegister(uint8_t(FM_REG_FEEDBACK + voice), instrument.feedbackConnection);
}

void playVoiceNote(uint8_t voice, uint8_t note, int8_t bend) { writeFrequency(voice, bentFrequency(note, bend), true); }

void setVoiceFrequency(uint8_t voice, uint8_t note, int8_t bend) {
    writeFrequency(voice, bentFrequency(note, bend), false);
}

void setOperatorTremolo(uint16_t op, uint16_t flag) { setOperatorFlag(op, 0x80, flag); }
void setOperatorVibrato(uint16_t op, uint16_t flag) { setOperatorFlag(op, 0x40, flag); }
void setOperatorSustainMode(uint16_t op, uint16_t flag) { setOperatorFlag(op, 0x20, flag); }
void setOperatorKeyScaleRate(uint16_t op, uint16_t flag) { setOperatorFlag(op, 0x10, flag); }

void setOperatorMultiplier(uint16_t op, uint16_t value) {
    changeOperatorBits(op, FM_REG_CHARACTER, 0xF0, uint8_t(value & 0x0F));
}
void setOperatorKeyScaleLevel(uint16_t op, uint16_t value) {
    changeOperatorBits(op, FM_REG_LEVEL, 0x3F, uint8_t((value & 0x03) << 6));
}
void setOperatorTotalLevel(uint16_t op, uint16_t value) {
    changeOperatorBits(op, FM_REG_LEVEL, 0xC0, uint8_t(value & 0x3F));
}
void setOperatorAttackRate(uint16_t op, uint16_t value) {
    changeOperatorBits(op, FM_REG_ATTACK_DECAY, 0x0F, uint8_t((value & 0x0F) << 4));
}
void setOperatorDecayRate(uint16_t op, uint16_t value) {
    changeOperatorBits(op, FM_REG_ATTACK_DECAY, 0xF0, uint8_t(value & 0x0F));
}
void setOperatorSustainLevel(uint16_t op, uint16_t value) {
    changeOperatorBits(op, FM_REG_SUSTAIN_RELEASE, 0x0F, uint8_t((value & 0x0F) << 4));
}
void setOperatorReleaseRate(uint16_t op, uint16_t value) {
    changeOperatorBits(op, FM_REG_SUSTAIN_RELEASE, 0xF0, uint8_t(value & 0x0F));
}
void setOperatorWaveform(uint16_t op, uint16_t value) { changeOperatorBits(op, FM_REG_WAVEFORM, 0x00, uint8_t(value & 0x03)); }

void setVoiceFNumber(uint16_t voice, uint16_t fNumber) {
    if (!validVoice(voice)) return;
    writeFmRegister(uint8_t(FM_REG_FNUMBER_LOW + voice), uint8_t(fNumber));
    changeVoiceBits(voice, FM_REG_KEY_BLOCK, 0xFC, uint8_t((fNumber >> 8) & 0x03));
}
void setVoiceBlock(uint16_t voice, uint16_t block) {
    changeVoiceBits(voice, FM_REG_KEY_BLOCK, 0xE3, uint8_t((block & 0x07) << 2));
}
void setVoiceKeyOn(uint16_t voice, uint16_t flag) {
    changeVoiceBits(voice, FM_REG_KEY_BLOCK, uint8_t(~FM_KEY_ON), flagSet(flag) ? FM_KEY_ON : 0);
}
void setVoiceConnection(uint16_t voice, uint16_t flag) {
    changeVoiceBits(voice, FM_REG_FEEDBACK, 0xFE, flagSet(flag) ? 0x01 : 0);
}
void setVoiceFeedback(uint16_t voice, uint16_t value) {
    changeVoiceBits(voice, FM_REG_FEEDBACK, 0xF1, uint8_t((value & 0x07) << 1));
}
