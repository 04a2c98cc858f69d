// Palette buffers, ".PAL" loading, the DAC, the retrace-paced fade to black and the two
// dissolves. The dissolves have no delay of their own: their pace is the machine's, so
// each step is charged what it cost on a PC of the time (see DISSOLVE_STEP_NS).
#include "palette.h"

#include <cstring>

#include "clock.h"
#include "dos.h"
#include "vga.h"

Palette paletteBuffer = {};
Palette fadeBuffer = {};

namespace {

// One step of a dissolve loop (generator step, range test, far load and store) took
// some 100 clocks of 16-bit compiled code at 33 MHz: about 3 us. A full-screen dissolve
// then lasts about 0.2 s, an effect the eye follows, as it did then.
constexpr MachineNs DISSOLVE_STEP_NS = 3 * NS_PER_US;
// Steps whose cost is charged together: short enough that the window shows the
// picture growing and the timer interrupt keeps its pace, long enough to cost nothing.
constexpr uint32_t DISSOLVE_CHARGE_STEPS = 256;

// Multiplier 17, increment 87, modulus 2^16: full period, so one cycle visits every
// position below 64000 exactly once.
uint16_t nextDissolvePosition(uint16_t p) {
    do p = uint16_t(p * 17u + 87u);
    while (p >= SCREEN_BYTES);
    return p;
}

struct DissolveCharge {
    uint32_t steps = 0, writes = 0;

    void step(bool wrote) {
        ++steps;
        if (wrote) ++writes;
        if (steps == DISSOLVE_CHARGE_STEPS) flush();
    }
    void flush() {
        chargeScreenSingleWrites(writes);
        spendTime(MachineNs(steps) * DISSOLVE_STEP_NS);
        steps = writes = 0;
    }
};

}  // namespace

void applyPalette() { videoSetDacBlock(0, DAC_ENTRIES, paletteBuffer); }

void loadPaletteFile(const char* fileName) {
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return;
    dosRead(file, paletteBuffer, PALETTE_BYTES);   // a short file fills what it holds
    dosClose(file);
}

void dissolveToScreen(ScreenBufferId buffer) {
    selectTargetBuffer(0);
    const uint8_t* from = bufferPlane(buffer);
    uint8_t* screen = memoryAt(screenPointer);
    DissolveCharge charge;
    uint16_t p = 0;
    for (uint32_t step = 0; step < DISSOLVE_STEPS; ++step) {
        p = nextDissolvePosition(p);
        screen[p] = from[p];
        charge.step(true);
    }
    charge.flush();
}

void dissolveRectToScreen(ScreenBufferId buffer, int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t dx,
                          int16_t dy, uint8_t skipZero) {
    selectTargetBuffer(0);
    const uint8_t* from = bufferPlane(buffer);
    uint8_t* screen = memoryAt(screenPointer);
    // Compared as unsigned numbers: a negative bound admits no column or row.
    const uint16_t left = uint16_t(x0), top = uint16_t(y0), right = uint16_t(x1), bottom = uint16_t(y1);
    DissolveCharge charge;
    uint16_t p = 0;
    for (uint32_t step = 0; step < DISSOLVE_STEPS; ++step) {
        p = nextDissolvePosition(p);
        const uint16_t row = p / SCREEN_WIDTH, column = p % SCREEN_WIDTH;
        bool wrote = false;
        if (column >= left && column <= right && row >= top && row <= bottom) {
            const uint8_t v = from[p];
            const uint16_t target = uint16_t((dy + row - top) * SCREEN_WIDTH + dx + column - left);
            if (!(skipZero && v == 0) && target < SCREEN_BYTES) {
                screen[target] = v;
                wrote = true;
            }
        }
        // Positions outside the rectangle are steps too: every dissolve lasts as long.
        charge.step(wrote);
    }
    charge.flush();
}

void fadeOutPalette() {
    std::memcpy(fadeBuffer, paletteBuffer, PALETTE_BYTES);
    int16_t largest = 0;
    // The shared loopIndex and loopIndex2 count, so a caller's values in them do not survive.
    for (loopIndex = 0; loopIndex < int16_t(PALETTE_BYTES); ++loopIndex)
        if (fadeBuffer[loopIndex] > largest) largest = fadeBuffer[loopIndex];
    for (loopIndex2 = 0; loopIndex2 < largest; ++loopIndex2) {
        for (uint8_t& component : fadeBuffer)
            if (component > 0) --component;
        videoSetDacBlock(0, DAC_ENTRIES, fadeBuffer);
        waitVerticalRetrace();
    }
}
