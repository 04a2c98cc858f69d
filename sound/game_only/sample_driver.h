// The digital sample driver of `game`: resets and identifies the sample card's DSP,
// finds its interrupt line, and plays one 8-bit unsigned mono sample at a time by
// single-cycle DMA on channel 1, chaining blocks across 64 KiB pages from the card's
// interrupt. Also the card detection that the game runs before initialising.
#pragma once

#include <cstdint>

#include "address_space.h"

extern uint16_t sbBasePort;   // card base port, 210h..260h; set by the game
extern uint8_t sbIrq;         // card interrupt line; the probe sets 2, 3, 5, 7 or 0
extern uint16_t sampleBusy;   // 1 from a sample's start until it ends or is stopped

constexpr int SAVED_IRQ_SLOTS = 4;
// The vectors of the lines 2, 3, 5 and 7 during the probe; slot 0 also holds the old
// vector of sbIrq while a sample plays.
extern FarPtr savedIrqVectors[SAVED_IRQ_SLOTS];

// The transfer in progress.
struct DmaTransferState {
    uint8_t page = 0;                // bits 16..19 of the next block's physical address
    uint16_t offset = 0;             // its low 16 bits
    uint16_t blockLengthMinus1 = 0;
    uint8_t pageCrossingsLeft = 0;
    uint32_t remainingLength = 0;    // bytes not yet given to a block
    uint16_t lastByteOffset = 0;     // low 16 bits of the sample's last byte
    uint8_t blockOutstanding = 0;    // 1 from a block's start until its interrupt or the end
};
extern DmaTransferState dmaTransferState;

// Entry points.
uint16_t detectSoundCard();      // 1 or 5 for the DSP, + 2 for the FM timer; 0 none
uint16_t initDigitalSound();     // 0 ready, 2 no DSP, 1 version below 1.01, 3 no line
uint16_t playSample(FarPtr samples, uint16_t lengthBytes, uint16_t rateHz);   // 1 busy, 0 started
uint16_t stopSample();           // 0 stopped, 1 nothing playing
uint16_t shutdownDigitalSound(); // 0; stops a sample, speaker off
uint16_t pauseSample();          // 0 halted, 1 nothing playing
uint16_t continueSample();       // 0 continued, 1 nothing playing
uint16_t setSpeaker(uint16_t flag);   // 0; on when the low byte is not 0

// Internal routines, open for the tests. The timed ones give false on a timeout.
bool writeDspWithTimeout(uint16_t port, uint8_t value);
bool readDspWithTimeout(uint8_t& value);
void writeDsp(uint16_t port, uint8_t value);
uint8_t readDsp();
uint16_t resetDsp();             // 0 or 2
uint16_t identifyDsp();          // 0 or 2
uint16_t checkDspVersion();      // 0, or 1 below 1.01
uint16_t probeDspIrq();          // 0 or 3
uint16_t sendSpeakerCommand(uint16_t flag);
void programDmaChannel1(uint8_t mode, uint8_t page, uint16_t offset, uint16_t lengthMinus1);
void farPointerToLinear(FarPtr pointer, uint8_t& page, uint16_t& offset);
void hookIrqVector(uint8_t line, int slot, void (*handler)());
void restoreIrqVector(uint8_t line, int slot);
void playbackInterruptHandler();
void startNextDmaBlock();
void endPlayback();
bool waitOplStatus(uint8_t wanted);
void writeOplRegister(uint8_t reg, uint8_t value);
void oplDelay();

// The time constant playSample sends for a rate: 256 - 1000000 / rate.
uint8_t dspTimeConstant(uint16_t rateHz);
