// The DMA controller's channel 1. Register changes first bring the audio up to now,
// because the card's output is rendered lazily and must see the old registers for
// the time before the change.
#include "dma.h"

#include <initializer_list>

#include "address_space.h"
#include "audio.h"
#include "ports.h"

namespace {

struct DmaState {
    uint8_t mode = 0;             // mode register of channel 1
    uint8_t page = 0;             // page register 83h
    uint16_t baseAddress = 0;     // as programmed; reloaded by auto-initialise
    uint16_t baseCount = 0;
    uint16_t address = 0;         // current address, wraps inside the page
    uint16_t count = 0;           // current count: bytes left - 1
    bool masked = true;
    bool terminalCount = false;   // reached since the status register was last read
    bool lowByteNext = true;      // the controller's byte flip-flop
};
DmaState dma;

uint8_t readPort(uint16_t port) {
    audioCatchUp();
    switch (port) {
    case DMA_CH1_ADDRESS_PORT:
    case DMA_CH1_COUNT_PORT: {
        uint16_t value = port == DMA_CH1_ADDRESS_PORT ? dma.address : dma.count;
        bool low = dma.lowByteNext;
        dma.lowByteNext = !dma.lowByteNext;
        return uint8_t(low ? value : value >> 8);
    }
    case DMA_STATUS_PORT: {
        uint8_t status = dma.terminalCount ? uint8_t(1u << DMA_CHANNEL_1) : 0;
        dma.terminalCount = false;
        return status;
    }
    case DMA_CH1_PAGE_PORT:
        return dma.page;
    default:
        return 0xFF;
    }
}

void setWordByte(uint16_t& word, uint8_t value) {
    word = dma.lowByteNext ? uint16_t((word & 0xFF00) | value) : uint16_t((word & 0x00FF) | value << 8);
    dma.lowByteNext = !dma.lowByteNext;
}

void writePort(uint16_t port, uint8_t value) {
    audioCatchUp();
    switch (port) {
    case DMA_CH1_ADDRESS_PORT:
        setWordByte(dma.baseAddress, value);
        dma.address = dma.baseAddress;
        break;
    case DMA_CH1_COUNT_PORT:
        setWordByte(dma.baseCount, value);
        dma.count = dma.baseCount;
        dma.terminalCount = false;
        break;
    case DMA_MASK_PORT:
        if ((value & DMA_CHANNEL_BITS) == DMA_CHANNEL_1) dma.masked = value & DMA_MASK_SET;
        break;
    case DMA_MODE_PORT:
        if ((value & DMA_CHANNEL_BITS) == DMA_CHANNEL_1) dma.mode = value;
        break;
    case DMA_FLIPFLOP_PORT:
        dma.lowByteNext = true;
        break;
    case DMA_CH1_PAGE_PORT:
        dma.page = value;
        break;
    default:
        break;
    }
}

}  // namespace

DmaChannelView dmaChannel1() {
    return DmaChannelView{dma.mode, dma.page, dma.address, dma.count, dma.masked, dma.terminalCount};
}

bool dmaChannel1ReadByte(uint8_t& value) {
    if (dma.masked || (dma.mode & DMA_MODE_TRANSFER_BITS) != DMA_MODE_READ_MEMORY) return false;
    const uint32_t physical = uint32_t(dma.page) << 16 | dma.address;
    // Above the modelled memory nothing answers the bus: it reads as all ones.
    value = physical < ADDRESS_SPACE_BYTES ? *memoryAt(physical) : 0xFF;
    dma.address = uint16_t(dma.mode & DMA_MODE_DECREMENT ? dma.address - 1 : dma.address + 1);
    if (dma.count-- == 0) {
        dma.terminalCount = true;
        if (dma.mode & DMA_MODE_AUTO_INIT) {
            dma.address = dma.baseAddress;
            dma.count = dma.baseCount;
        } else {
            dma.masked = true;
        }
    }
    return true;
}

void resetDma() {
    dma = {};
    for (uint16_t port : {DMA_CH1_ADDRESS_PORT, DMA_CH1_COUNT_PORT, DMA_STATUS_PORT, DMA_MASK_PORT, DMA_MODE_PORT,
                          DMA_FLIPFLOP_PORT, DMA_CH1_PAGE_PORT})
        connectPort(port, readPort, writePort);
}
