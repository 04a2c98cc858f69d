// The DMA controller as the sample card uses it: channel 1 only (mask, mode, byte
// flip-flop, address and count through the flip-flop, page register 83h). The card
// pulls bytes from it; the controller reads them from the address space by physical
// address, so a transfer stays inside its 64 KiB page as on the machine.
#pragma once

#include <cstdint>

constexpr uint16_t DMA_CH1_ADDRESS_PORT = 0x02;
constexpr uint16_t DMA_CH1_COUNT_PORT = 0x03;
constexpr uint16_t DMA_STATUS_PORT = 0x08;      // read: terminal-count bits 0..3
constexpr uint16_t DMA_MASK_PORT = 0x0A;        // single mask: bits 0-1 channel, bit 2 set
constexpr uint16_t DMA_MODE_PORT = 0x0B;        // bits 0-1 channel, the rest the mode
constexpr uint16_t DMA_FLIPFLOP_PORT = 0x0C;    // any write: next byte is the low one
constexpr uint16_t DMA_CH1_PAGE_PORT = 0x83;    // bits 16..23 of the address

constexpr uint8_t DMA_CHANNEL_BITS = 0x03;
constexpr uint8_t DMA_MASK_SET = 0x04;
constexpr uint8_t DMA_MODE_AUTO_INIT = 0x10;
constexpr uint8_t DMA_MODE_DECREMENT = 0x20;
constexpr uint8_t DMA_MODE_TRANSFER_BITS = 0x0C;
constexpr uint8_t DMA_MODE_READ_MEMORY = 0x08;   // memory to the device
constexpr uint8_t DMA_CHANNEL_1 = 1;

// What channel 1 holds now (for tests and the card).
struct DmaChannelView {
    uint8_t mode = 0;
    uint8_t page = 0;
    uint16_t address = 0;   // current address within the page
    uint16_t count = 0;     // bytes left - 1 (FFFFh after the last one)
    bool masked = true;
    bool terminalCount = false;
};
DmaChannelView dmaChannel1();

// The card asks for its next byte: false when the channel is masked, at its terminal
// count, or not set to read memory. After the last byte of a transfer without
// auto-initialise the channel masks itself.
bool dmaChannel1ReadByte(uint8_t& value);

void resetDma();   // power-on: channel masked, registers zero; connects the ports
