// The VGA adapter and its BIOS service: mode 13h (320 x 200, 256 colours, memory at
// A000:0000) and text mode 3 (80 x 25 cells at B800:0000), the 256-entry DAC of 6-bit
// components, the input status register 3DAh whose bit 3 is set during the vertical
// retrace (70 Hz), and the time that writes into picture memory take on the bus.
#pragma once

#include <cstdint>

#include "bios_font.h"
#include "clock.h"

constexpr uint8_t VIDEO_MODE_TEXT = 0x03;
constexpr uint8_t VIDEO_MODE_13H = 0x13;
constexpr int SCREEN_PIXELS_WIDE = 320;
constexpr int SCREEN_PIXELS_HIGH = 200;
constexpr uint32_t SCREEN_PLANE_BYTES = 64000;
constexpr int TEXT_COLUMNS = 80;
constexpr int TEXT_ROWS = 25;
constexpr int DAC_ENTRIES = 256;
constexpr int DAC_BYTES = DAC_ENTRIES * 3;

constexpr uint16_t VGA_INPUT_STATUS_PORT = 0x3DA;
constexpr uint8_t VGA_STATUS_RETRACE = 0x08;

constexpr uint32_t RETRACE_RATE_HZ = 70;
constexpr MachineNs RETRACE_PULSE_NS = 64 * NS_PER_US;   // two scan lines of 31.8 us

// A VGA card of the time moved about 16 MB/s into picture memory: a block write of
// the whole plane takes 4 ms. A lone byte write is a whole bus cycle of its own.
constexpr MachineNs SCREEN_BLOCK_NS_PER_KIB = 64 * NS_PER_US;   // 16 MB/s
constexpr MachineNs SCREEN_SINGLE_WRITE_NS = 125;

// Video BIOS (interrupt 10h).
void videoSetMode(uint8_t mode);                              // function 0
uint8_t videoMode();                                          // function 0Fh
void videoSetDacBlock(int first, int count, const uint8_t* rgb);   // function 1012h

// BIOS text in mode 13h: 40 x 25 cells of 8 x 8 pixels in picture memory, drawn with the
// BIOS font (bios_font.h). Cells are counted from 0.
constexpr int GRAPHICS_TEXT_COLUMNS = SCREEN_PIXELS_WIDE / BIOS_GLYPH_SIZE;
constexpr int GRAPHICS_TEXT_ROWS = SCREEN_PIXELS_HIGH / BIOS_GLYPH_SIZE;
// Draws a character into a cell as the BIOS does in a 256-colour mode: the glyph's pixels
// in `colour`, the rest of the cell 0. Cells off the screen are not drawn.
void videoDrawCharacter(int column, int row, uint8_t ch, uint8_t colour);
// The teletype's scroll: the picture moves up one text row, the bottom row becomes 0.
void videoScrollTextUp();

// The DAC as it is now, 6-bit components (the hosts read it to show the screen).
const uint8_t* dacRegisters();

// Charges the bus time of writes into picture memory: `bytes` moved as a block, or
// `writes` separate byte writes.
void chargeScreenBlockWrite(uint32_t bytes);
void chargeScreenSingleWrites(uint32_t writes);

bool inVerticalRetrace();           // what bit 3 of 3DAh says now
uint64_t retraceFrameNumber();      // retraces begun since the machine started

uint8_t* screenMemory();            // the 64000 bytes at A000:0000
uint8_t* textMemory();              // the 80 x 25 x 2 bytes at B800:0000

void resetVga();   // text mode 3, default DAC; connects 3DAh
