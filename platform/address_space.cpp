// The 1 MiB real-mode memory and the bump reservation of conventional memory.
#include "address_space.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
alignas(16) uint8_t memory[ADDRESS_SPACE_BYTES];
uint32_t nextFree = CONVENTIONAL_START;
}  // namespace

uint8_t* memoryAt(uint32_t physical) {
    if (physical >= ADDRESS_SPACE_BYTES) {
        std::fprintf(stderr, "address %05X outside the address space\n", physical);
        std::abort();
    }
    return memory + physical;
}

FarPtr reserveConventional(uint32_t bytes) {
    uint32_t start = nextFree;
    uint32_t end = start + ((bytes + 15u) & ~15u);
    if (end > CONVENTIONAL_END) {
        std::fprintf(stderr, "conventional memory exhausted (%u bytes asked)\n", bytes);
        std::abort();
    }
    nextFree = end;
    std::memset(memory + start, 0, end - start);
    return FarPtr{uint16_t(start / 16), 0};
}

uint32_t conventionalBytesFree() { return CONVENTIONAL_END - nextFree; }

uint16_t peekWord(uint32_t physical) {
    const uint8_t* p = memoryAt(physical);
    return uint16_t(p[0] | p[1] << 8);
}

void pokeWord(uint32_t physical, uint16_t value) {
    uint8_t* p = memoryAt(physical);
    p[0] = uint8_t(value);
    p[1] = uint8_t(value >> 8);
}

void resetAddressSpace() {
    // Reservations stay: the libraries' static arrays keep their places, as they would
    // across a program's whole run.
    std::memset(memory, 0, sizeof memory);
}
