// The interrupt controller: eight lines, mask register at port 21h, end of interrupt
// through port 20h. Line n raises vector 08h + n; the lowest line has priority.
#pragma once

#include <cstdint>

constexpr uint16_t PIC_COMMAND_PORT = 0x20;
constexpr uint16_t PIC_MASK_PORT = 0x21;
constexpr uint8_t PIC_EOI = 0x20;         // non-specific end of interrupt
constexpr uint8_t PIC_VECTOR_BASE = 0x08;
constexpr int PIC_LINES = 8;
constexpr uint8_t PIC_POWER_ON_MASK = 0xB8;   // timer, keyboard, cascade, floppy open

// A device raises its line (edge): the request is held until acknowledged. A second
// edge while one is held is lost, as on the chip.
void picRaiseLine(int line);

// The line the processor takes next, moved from requested to in service; -1 if none
// is requested, unmasked and above every line in service.
int picAcknowledge();

void picEndOfInterrupt();   // clears the highest-priority line in service

uint8_t picMask();
uint8_t picRequested();
uint8_t picInService();

void resetPic();   // power-on state; connects ports 20h and 21h
