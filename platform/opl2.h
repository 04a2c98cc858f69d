// The OPL2 FM synthesis chip: an index port (register select on write, status on read)
// and a data port, at 388h/389h and wherever a sound card puts a second pair. The sound
// comes from the emulator of Debian's libadplug run in OPL2 mode; the two timers and the
// status byte are this model's own, on the machine clock, so programs can time the chip.
#pragma once

#include <cstdint>

constexpr uint16_t FM_INDEX_PORT = 0x388;   // write: register index; read: status
constexpr uint16_t FM_DATA_PORT = 0x389;    // write: value of the selected register

constexpr uint8_t FM_REG_TEST = 0x01;            // bit 5: wave select enable
constexpr uint8_t FM_REG_TIMER1_PRESET = 0x02;   // counts up in 80 us steps
constexpr uint8_t FM_REG_TIMER2_PRESET = 0x03;   // counts up in 320 us steps
constexpr uint8_t FM_REG_TIMER_CONTROL = 0x04;

constexpr uint8_t FM_WAVE_SELECT_ENABLE = 0x20;   // in register 1
constexpr uint8_t FM_CONTROL_IRQ_RESET = 0x80;    // clears the flags; the other bits are ignored
constexpr uint8_t FM_CONTROL_MASK1 = 0x40;        // timer 1 never raises its flag
constexpr uint8_t FM_CONTROL_MASK2 = 0x20;
constexpr uint8_t FM_CONTROL_START2 = 0x02;
constexpr uint8_t FM_CONTROL_START1 = 0x01;

constexpr uint8_t FM_STATUS_IRQ = 0x80;      // either timer flag is set
constexpr uint8_t FM_STATUS_TIMER1 = 0x40;
constexpr uint8_t FM_STATUS_TIMER2 = 0x20;

// Puts the chip's port pair at indexPort and indexPort + 1 (the same chip at both
// pairs, as a sound card mirrors it at its base + 8).
void connectFmChipAt(uint16_t indexPort);

// An absent chip reads FFh at its status port and ignores writes (tests of a machine
// without one). The chip is present after every reset.
void setFmChipPresent(bool present);

// The last value written to a register through the data port (what the chip holds).
uint8_t fmChipRegister(uint8_t reg);

// Tests watch the writes as the chip sees them.
using FmWriteObserver = void (*)(uint8_t reg, uint8_t value);
void setFmWriteObserver(FmWriteObserver observer);

// Power-on: registers zero, timers stopped, connected at 388h, feeding the mixer.
// QOR_OPL_LOG names a file that then receives every register write.
void resetFmChip();
