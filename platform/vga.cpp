// VGA model: modes, DAC, retrace timing and the cost of screen writes.
#include "vga.h"

#include <algorithm>
#include <cstring>

#include "address_space.h"
#include "ports.h"

namespace {

struct VgaState {
    uint8_t mode = VIDEO_MODE_TEXT;
    uint8_t dac[DAC_BYTES] = {};   // 6-bit red, green, blue per entry
    MachineNs lastStatusReadNs = 0;  // machine time of the last read of 3DAh
    bool lastStatusRetrace = false;  // what it said then
};
VgaState vga;

constexpr uint32_t BIOS_VIDEO_MODE = 0x449;   // current mode byte in the BIOS data area

// The sixteen colours of the text attribute and the start of the mode 13h default DAC.
constexpr uint8_t EGA_COLOURS[16][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
};

void loadDefaultDac() {
    std::memset(vga.dac, 0, sizeof vga.dac);
    for (int i = 0; i < 16; ++i) std::memcpy(vga.dac + i * 3, EGA_COLOURS[i], 3);
    for (int i = 0; i < 16; ++i) {   // a grey ramp follows, as on the card
        uint8_t grey = uint8_t(i * 63 / 15);
        vga.dac[(16 + i) * 3] = vga.dac[(16 + i) * 3 + 1] = vga.dac[(16 + i) * 3 + 2] = grey;
    }
}

// When the retrace bit next changes: the end of this frame's pulse, or the next frame's start.
MachineNs nextRetraceEdgeNs(MachineNs now, bool retrace) {
    const MachineNs frame = now * RETRACE_RATE_HZ / NS_PER_S;
    const MachineNs nextFrame = frame + 1;
    const MachineNs frameStart = (frame * NS_PER_S + RETRACE_RATE_HZ - 1) / RETRACE_RATE_HZ;
    if (retrace) return frameStart + RETRACE_PULSE_NS;
    return (nextFrame * NS_PER_S + RETRACE_RATE_HZ - 1) / RETRACE_RATE_HZ;
}

// A program that polls the retrace bit back to back sees the same answer until the bit
// changes. A second poll in a row with the same answer therefore moves the clock on to
// that change (never past the next timed event, so no interrupt is lost or late), as
// the waiting processor's loop would have: the same answers at the same machine times,
// without the loop's hundreds of thousands of host iterations a second.
uint8_t readStatus(uint16_t) {
    const MachineNs now = machineTimeNs();
    bool retrace = inVerticalRetrace();
    const bool backToBack = now - vga.lastStatusReadNs <= 2 * IO_ACCESS_COST_NS;
    if (backToBack && retrace == vga.lastStatusRetrace) {
        const MachineNs target = std::min(nextRetraceEdgeNs(now, retrace), nextTimedEventNs());
        if (target > now) {
            advanceClockTo(target);
            retrace = inVerticalRetrace();
        }
    }
    vga.lastStatusReadNs = machineTimeNs();
    vga.lastStatusRetrace = retrace;
    return retrace ? VGA_STATUS_RETRACE : 0;
}

}  // namespace

uint8_t* screenMemory() { return memoryAt(uint32_t(VGA_SEGMENT) * 16); }
uint8_t* textMemory() { return memoryAt(uint32_t(TEXT_SEGMENT) * 16); }

void videoSetMode(uint8_t mode) {
    spendTime(IO_ACCESS_COST_NS);
    vga.mode = mode;
    *memoryAt(BIOS_VIDEO_MODE) = mode;
    if (mode == VIDEO_MODE_13H) {
        std::memset(screenMemory(), 0, SCREEN_PLANE_BYTES);
    } else {
        uint8_t* text = textMemory();
        for (int i = 0; i < TEXT_COLUMNS * TEXT_ROWS; ++i) {
            text[i * 2] = ' ';
            text[i * 2 + 1] = 0x07;
        }
    }
    loadDefaultDac();
}

uint8_t videoMode() { return vga.mode; }

void videoDrawCharacter(int column, int row, uint8_t ch, uint8_t colour) {
    if (column < 0 || column >= GRAPHICS_TEXT_COLUMNS || row < 0 || row >= GRAPHICS_TEXT_ROWS) return;
    const uint8_t* glyph = biosGlyph(ch);
    uint8_t* cell = screenMemory() + size_t(row * BIOS_GLYPH_SIZE) * SCREEN_PIXELS_WIDE +
                    size_t(column * BIOS_GLYPH_SIZE);
    for (int y = 0; y < BIOS_GLYPH_SIZE; ++y, cell += SCREEN_PIXELS_WIDE)
        for (int x = 0; x < BIOS_GLYPH_SIZE; ++x) cell[x] = glyph[y] & (0x80 >> x) ? colour : 0;
    chargeScreenSingleWrites(BIOS_GLYPH_SIZE * BIOS_GLYPH_SIZE);   // the BIOS writes pixel by pixel
}

void videoScrollTextUp() {
    constexpr uint32_t ROW_BYTES = uint32_t(SCREEN_PIXELS_WIDE) * BIOS_GLYPH_SIZE;
    uint8_t* screen = screenMemory();
    std::memmove(screen, screen + ROW_BYTES, SCREEN_PLANE_BYTES - ROW_BYTES);
    std::memset(screen + SCREEN_PLANE_BYTES - ROW_BYTES, 0, ROW_BYTES);
    chargeScreenBlockWrite(SCREEN_PLANE_BYTES);
}

void videoSetDacBlock(int first, int count, const uint8_t* rgb) {
    // The BIOS writes the block through the DAC's data port, three bytes per entry.
    spendTime(IO_ACCESS_COST_NS * MachineNs(count) * 3);
    for (int i = 0; i < count && first + i < DAC_ENTRIES; ++i)
        for (int c = 0; c < 3; ++c) vga.dac[(first + i) * 3 + c] = rgb[i * 3 + c] & 0x3F;
}

const uint8_t* dacRegisters() { return vga.dac; }

void chargeScreenBlockWrite(uint32_t bytes) {
    spendTime(MachineNs(bytes) * SCREEN_BLOCK_NS_PER_KIB / 1024);
}

void chargeScreenSingleWrites(uint32_t writes) { spendTime(MachineNs(writes) * SCREEN_SINGLE_WRITE_NS); }

bool inVerticalRetrace() {
    // Phase within the frame in units of 1/70 ns, exact for any time.
    MachineNs phase = (machineTimeNs() * RETRACE_RATE_HZ) % NS_PER_S;
    return phase < RETRACE_PULSE_NS * RETRACE_RATE_HZ;
}

uint64_t retraceFrameNumber() { return machineTimeNs() * RETRACE_RATE_HZ / NS_PER_S; }

void resetVga() {
    vga = {};
    connectPort(VGA_INPUT_STATUS_PORT, readStatus, nullptr);
    videoSetMode(VIDEO_MODE_TEXT);
}
