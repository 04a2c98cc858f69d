// The FM chip driver: checks "BLASTER", finds and times the OPL2 chip at 388h/389h,
// writes its registers while keeping a copy of every value, loads instruments into its
// nine two-operator voices and sounds MIDI notes with a fine pitch bend. The lowest
// layer of the music; the sequencer and `stopMusic` are its only callers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "address_space.h"
#include "cmf_layout.h"

constexpr int FM_REGISTERS = 256;
constexpr int FM_VOICES = 9;
constexpr int FM_OPERATORS = 18;
constexpr int FM_NOTES = 128;

extern uint8_t fmShadow[FM_REGISTERS];   // last value written to each register; every read-modify-write reads it
extern uint8_t blasterIrq;     // I field of "BLASTER" (decimal); 0 = not parsed yet
extern uint16_t blasterPort;   // A field of "BLASTER" (hexadecimal); required, never used
extern uint16_t fmIndexDelay;  // pause after an index write, from the calibration (kept, not looped)
extern uint16_t fmDataDelay;   // pause after a data write: 7 x the index pause
extern uint16_t fmCalibration; // the chip's poll count, kept from the first start of the run; 0 until then

// Register offset of operator 0 to 17, and of the modulator and carrier of voice 0 to 8.
inline constexpr uint8_t fmOperatorOffsets[FM_OPERATORS] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x08, 0x09, 0x0A,
                                                            0x0B, 0x0C, 0x0D, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15};
inline constexpr uint8_t fmModulatorOffsets[FM_VOICES] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};
inline constexpr uint8_t fmCarrierOffsets[FM_VOICES] = {0x03, 0x04, 0x05, 0x0B, 0x0C, 0x0D, 0x13, 0x14, 0x15};

// Register groups: each is added to an operator's offset or a voice number.
constexpr uint8_t FM_REG_CHARACTER = 0x20;     // tremolo, vibrato, sustain, key-scale rate, multiplier
constexpr uint8_t FM_REG_LEVEL = 0x40;         // key-scale level, total level (attenuation)
constexpr uint8_t FM_REG_ATTACK_DECAY = 0x60;
constexpr uint8_t FM_REG_SUSTAIN_RELEASE = 0x80;
constexpr uint8_t FM_REG_FNUMBER_LOW = 0xA0;
constexpr uint8_t FM_REG_KEY_BLOCK = 0xB0;     // key on (bit 5), block, F-number bits 8-9
constexpr uint8_t FM_REG_RHYTHM = 0xBD;        // rhythm mode (bit 5) and the five drum bits
constexpr uint8_t FM_REG_FEEDBACK = 0xC0;      // feedback, connection
constexpr uint8_t FM_REG_WAVEFORM = 0xE0;
constexpr uint8_t FM_KEY_ON = 0x20;

// The 16-byte instrument record of a CMF file (bytes 11 to 15 unused), read field by field.
constexpr uint16_t FM_INSTRUMENT_BYTES = cmf_layout::INSTRUMENT_SIZE;
struct FmInstrument {
    uint8_t modulatorCharacter = 0;       // byte 0 -> 20h + modulator
    uint8_t carrierCharacter = 0;         // byte 1 -> 20h + carrier
    uint8_t modulatorLevel = 0;           // byte 2 -> 40h + modulator
    uint8_t carrierLevel = 0;             // byte 3 -> 40h + carrier; its total level picks the level row
    uint8_t modulatorAttackDecay = 0;     // byte 4 -> 60h + modulator
    uint8_t carrierAttackDecay = 0;       // byte 5 -> 60h + carrier
    uint8_t modulatorSustainRelease = 0;  // byte 6 -> 80h + modulator
    uint8_t carrierSustainRelease = 0;    // byte 7 -> 80h + carrier
    uint8_t modulatorWaveform = 0;        // byte 8 -> E0h + modulator
    uint8_t carrierWaveform = 0;          // byte 9 -> E0h + carrier
    uint8_t feedbackConnection = 0;       // byte 10 -> C0h + voice
};
FmInstrument readFmInstrument(FarPtr record);

// B0h/A0h of a voice for each MIDI note: 2000h (key on) | block << 10 | F-number, built from
// one octave of F-numbers (equal temperament, note 69 = 440 Hz).
namespace fm_tables {
inline constexpr uint16_t BASE_FNUMBERS[12] = {0x157, 0x16B, 0x181, 0x198, 0x1B0, 0x1CA,
                                               0x1E5, 0x202, 0x220, 0x241, 0x263, 0x287};
constexpr uint16_t noteEntry(int note) {
    constexpr uint16_t keyOn = 0x2000;
    if (note < 12) return uint16_t(keyOn | BASE_FNUMBERS[note] / 2);
    if (note < 108) return uint16_t(keyOn | (note / 12 - 1) << 10 | BASE_FNUMBERS[note % 12]);
    if (note < 115) return uint16_t(keyOn | 7 << 10 | 2 * BASE_FNUMBERS[note - 108]);
    return uint16_t(keyOn | 7 << 10 | 0x3FF);   // above the chip's range: all at the top
}
constexpr std::array<uint16_t, FM_NOTES> buildNoteTable() {
    std::array<uint16_t, FM_NOTES> table{};
    for (int note = 0; note < FM_NOTES; ++note) table[size_t(note)] = noteEntry(note);
    return table;
}
}  // namespace fm_tables
inline constexpr std::array<uint16_t, FM_NOTES> fmNoteTable = fm_tables::buildNoteTable();
static_assert(fmNoteTable[0] == 0x20AB && fmNoteTable[60] == 0x3157 && fmNoteTable[69] == 0x3241);
static_assert(fmNoteTable[107] == 0x3E87 && fmNoteTable[108] == 0x3EAE && fmNoteTable[127] == 0x3FFF);

// Carrier attenuation (0 loudest, 3Fh silent) by the instrument's total level / 16 (row)
// and the note velocity / 16 (column).
constexpr int FM_LEVEL_ROWS = 4;
constexpr int FM_LEVEL_COLUMNS = 8;
inline constexpr uint8_t fmLevelTable[FM_LEVEL_ROWS][FM_LEVEL_COLUMNS] = {
    {0x1C, 0x19, 0x17, 0x12, 0x0E, 0x0B, 0x08, 0x02},
    {0x32, 0x2A, 0x25, 0x23, 0x22, 0x20, 0x1E, 0x02},
    {0x37, 0x32, 0x31, 0x30, 0x2D, 0x2B, 0x28, 0x02},
    {0x3C, 0x3C, 0x3A, 0x38, 0x36, 0x34, 0x32, 0x02},
};

// 0 ready; 1 "BLASTER" missing or without its I or A field; 2 no chip answers.
uint8_t initFmChip();
uint8_t readFmShadow(uint8_t reg);
void writeFmRegister(uint8_t reg, uint8_t value);
void silenceFm();
void setVoiceInstrument(uint8_t voice, FarPtr instrument);
void playVoiceNote(uint8_t voice, uint8_t note, int8_t bend);       // key on
void setVoiceFrequency(uint8_t voice, uint8_t note, int8_t bend);   // the same pitch, key off

// One field of one register each, by read-modify-write of the shadow copy. `op` is an
// operator 0 to 17, `voice` a voice 0 to 8; other numbers change nothing. A flag is set
// when its low byte is not zero.
void setOperatorTremolo(uint16_t op, uint16_t flag);
void setOperatorVibrato(uint16_t op, uint16_t flag);
void setOperatorSustainMode(uint16_t op, uint16_t flag);
void setOperatorKeyScaleRate(uint16_t op, uint16_t flag);
void setOperatorMultiplier(uint16_t op, uint16_t value);
void setOperatorKeyScaleLevel(uint16_t op, uint16_t value);
void setOperatorTotalLevel(uint16_t op, uint16_t value);
void setOperatorAttackRate(uint16_t op, uint16_t value);
void setOperatorDecayRate(uint16_t op, uint16_t value);
void setOperatorSustainLevel(uint16_t op, uint16_t value);
void setOperatorReleaseRate(uint16_t op, uint16_t value);
void setOperatorWaveform(uint16_t op, uint16_t value);   // the whole register: value & 3
void setVoiceFNumber(uint16_t voice, uint16_t fNumber);
void setVoiceBlock(uint16_t voice, uint16_t block);
void setVoiceKeyOn(uint16_t voice, uint16_t flag);
void setVoiceConnection(uint16_t voice, uint16_t flag);
void setVoiceFeedback(uint16_t voice, uint16_t value);
