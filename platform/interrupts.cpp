// Vector table, interrupt flag, and handler dispatch.
#include "interrupts.h"

#include <cstdio>
#include <cstdlib>

#include "pic.h"

namespace {

// Keeps the vector table in the machine's own memory and maps the far addresses found there back
// to C++ functions. handlerAddress gives a function its slot and address, setInterruptVector
// stores that address, and callInterrupt reads it back and runs the function with the flag
// cleared. Hardware lines take the same path, through deliverPendingInterrupts.
constexpr uint16_t HANDLER_SEGMENT = 0xF100;   // ROM area, where no program data lives
constexpr int MAX_HANDLERS = 64;
constexpr uint16_t HANDLER_SPACING = 16;

InterruptHandler handlers[MAX_HANDLERS];
int handlerCount = 0;
bool interruptFlag = true;
int handlerDepth = 0;   // >0 while a handler runs

InterruptHandler handlerAt(FarPtr address) {
    // An address counts only if it is exactly a slot start: offset 32 is slot 2, offset 33 is no
    // handler.
    if (address.segment != HANDLER_SEGMENT || address.offset % HANDLER_SPACING != 0) return nullptr;
    int index = address.offset / HANDLER_SPACING;
    return index < handlerCount ? handlers[index] : nullptr;
}

}  // namespace

FarPtr handlerAddress(InterruptHandler handler) {
    // Registering a function again returns its old address, so repeated resets do not use up the
    // slots.
    for (int i = 0; i < handlerCount; ++i)
        if (handlers[i] == handler) return FarPtr{HANDLER_SEGMENT, uint16_t(i * HANDLER_SPACING)};
    if (handlerCount == MAX_HANDLERS) {
        std::fprintf(stderr, "too many interrupt handlers\n");
        std::abort();
    }
    handlers[handlerCount] = handler;
    return FarPtr{HANDLER_SEGMENT, uint16_t(handlerCount++ * HANDLER_SPACING)};
}

FarPtr getInterruptVector(uint8_t vector) {
    // Vector 8 has its offset word at 32 and its segment word at 34.
    uint32_t entry = uint32_t(vector) * 4;
    return FarPtr{peekWord(entry + 2), peekWord(entry)};
}

void setInterruptVector(uint8_t vector, FarPtr address) {
    uint32_t entry = uint32_t(vector) * 4;
    pokeWord(entry, address.offset);
    pokeWord(entry + 2, address.segment);
}

void disableInterrupts() { interruptFlag = false; }

void enableInterrupts() {
    interruptFlag = true;
    deliverPendingInterrupts();
}

bool interruptsEnabled() { return interruptFlag; }

void callInterrupt(uint8_t vector) {
    InterruptHandler handler = handlerAt(getInterruptVector(vector));
    if (!handler) return;
    // The handler may enable interrupts itself and so be interrupted in turn; the saved value is
    // put back whatever it did to the flag.
    bool savedFlag = interruptFlag;
    interruptFlag = false;
    ++handlerDepth;
    handler();
    --handlerDepth;
    interruptFlag = savedFlag;
}

void deliverPendingInterrupts() {
    // The flag is tested again for each line, and callInterrupt has restored it by then, so all
    // waiting lines are served in one call.
    while (interruptFlag) {
        int line = picAcknowledge();
        if (line < 0) return;
        callInterrupt(uint8_t(PIC_VECTOR_BASE + line));
    }
}

namespace {

// The BIOS handlers the vectors hold at power-on. The timer's counts the time of day
// in the BIOS data area; every hardware line's ends its interrupt so it cannot block
// the controller.
void biosTimerHandler() {
    // Both words are joined so that the carry gets across: 0x0000FFFF becomes 0x00010000.
    uint32_t ticks = peekWord(0x46C) | uint32_t(peekWord(0x46E)) << 16;
    ++ticks;
    pokeWord(0x46C, uint16_t(ticks));
    pokeWord(0x46E, uint16_t(ticks >> 16));
    picEndOfInterrupt();
}

void biosLineHandler() { picEndOfInterrupt(); }

}  // namespace

void resetInterrupts() {
    // Wipes the whole table, so drivers that install their own vectors must be reset after this,
    // as machineReset does.
    for (int v = 0; v < 256; ++v) setInterruptVector(uint8_t(v), FarPtr{});
    setInterruptVector(PIC_VECTOR_BASE, handlerAddress(biosTimerHandler));
    for (int line = 1; line < PIC_LINES; ++line)
        setInterruptVector(uint8_t(PIC_VECTOR_BASE + line), handlerAddress(biosLineHandler));
    interruptFlag = true;
    handlerDepth = 0;
}
