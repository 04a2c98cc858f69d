// The sample card: its digital signal processor (DSP) at a base port, which plays 8-bit
// unsigned mono samples that it pulls from DMA channel 1 at the rate of its time
// constant and raises its interrupt line at the end of each block, and the card's FM
// chip at base + 8. Its output goes into the machine's audio mix.
#pragma once

#include <cstdint>

constexpr uint16_t SAMPLE_CARD_DEFAULT_BASE = 0x220;
constexpr uint8_t SAMPLE_CARD_DEFAULT_LINE = 7;

// Ports relative to the base.
constexpr uint16_t DSP_RESET_PORT = 0x06;         // write 1 then 0 to reset
constexpr uint16_t CARD_FM_PORT = 0x08;           // the FM chip's index/status, +9 data
constexpr uint16_t DSP_READ_DATA_PORT = 0x0A;
constexpr uint16_t DSP_WRITE_PORT = 0x0C;         // command and data; read: busy status
constexpr uint16_t DSP_READ_STATUS_PORT = 0x0E;   // read: data waiting; acknowledges

constexpr uint8_t DSP_WRITE_BUSY = 0x80;   // bit of +0Ch: the DSP cannot take a byte yet
constexpr uint8_t DSP_DATA_READY = 0x80;   // bit of +0Eh: a byte waits at +0Ah
constexpr uint8_t DSP_RESET_ANSWER = 0xAA;

constexpr uint8_t DSP_CMD_DMA_OUTPUT_8 = 0x14;      // length - 1, low then high
constexpr uint8_t DSP_CMD_TIME_CONSTANT = 0x40;     // one byte: 256 - 1000000 / rate
constexpr uint8_t DSP_CMD_HALT_DMA = 0xD0;
constexpr uint8_t DSP_CMD_SPEAKER_ON = 0xD1;
constexpr uint8_t DSP_CMD_SPEAKER_OFF = 0xD3;
constexpr uint8_t DSP_CMD_CONTINUE_DMA = 0xD4;
constexpr uint8_t DSP_CMD_IDENTIFY = 0xE0;          // one byte; answers its complement
constexpr uint8_t DSP_CMD_VERSION = 0xE1;           // answers major, minor
constexpr uint8_t DSP_CMD_RAISE_INTERRUPT = 0xF2;

struct SampleCardSettings {
    bool present = true;
    uint16_t basePort = SAMPLE_CARD_DEFAULT_BASE;
    uint8_t line = SAMPLE_CARD_DEFAULT_LINE;   // interrupt controller line
    uint8_t versionMajor = 2;
    uint8_t versionMinor = 1;
    uint32_t requestDelayUs = 0;   // from F2h to the line rising; a slow card's takes a while
};

// Puts the card (or no card) where the settings say, in its reset state. The machine
// starts with the default settings.
void configureSampleCard(const SampleCardSettings& settings);

// What a test can see of the card. Each DMA block the DSP started: where the DMA
// channel pointed then, its length - 1 and the time constant it played at.
struct SampleCardBlock {
    uint32_t physicalAddress = 0;
    uint16_t lengthMinus1 = 0;
    uint8_t timeConstant = 0;
};
constexpr int SAMPLE_CARD_BLOCK_LOG = 16;   // the first blocks since the reset are kept
int sampleCardBlockCount();
SampleCardBlock sampleCardBlock(int index);
bool sampleCardPlaying();        // a block is under way (paused or not)
bool sampleCardPaused();
bool sampleCardSpeakerOn();
uint32_t sampleCardBytesPlayed();   // bytes taken from DMA since the reset

void resetSampleCard();   // power-on, default settings
