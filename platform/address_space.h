// The real-mode address space of the modelled PC: 1 MiB of memory (plus the 64 KiB
// a segment:offset pair can reach above it), addressed by far pointers. Static buffers
// that devices must reach (picture planes, DMA blocks, the EMS page frame, VGA memory)
// live here, so segment arithmetic and DMA by physical address work as on the machine.
#pragma once

#include <cstddef>
#include <cstdint>

// A segment:offset pair; the physical address is segment * 16 + offset.
struct FarPtr {
    uint16_t segment = 0;
    uint16_t offset = 0;

    friend bool operator==(FarPtr, FarPtr) = default;
};

constexpr uint32_t ADDRESS_SPACE_BYTES = 0x110000;   // 1 MiB + the high memory area
constexpr uint16_t VGA_SEGMENT = 0xA000;             // mode 13h picture memory
constexpr uint16_t TEXT_SEGMENT = 0xB800;            // mode 3 character cells
constexpr uint16_t BIOS_DATA_SEGMENT = 0x0040;
constexpr uint32_t CONVENTIONAL_START = 0x01000;     // below: vectors, BIOS data, DOS
constexpr uint32_t CONVENTIONAL_END = 0xA0000;       // 640 KiB

constexpr uint32_t physicalAddress(FarPtr p) { return uint32_t(p.segment) * 16u + p.offset; }

// Raises the segment so the offset is below 16, as far-pointer code does before a
// long walk through memory.
constexpr FarPtr normalise(FarPtr p) {
    return FarPtr{uint16_t(p.segment + p.offset / 16), uint16_t(p.offset % 16)};
}

// The pointer `bytes` further on, normalised (may cross 64 KiB boundaries).
constexpr FarPtr farAdd(FarPtr p, uint32_t bytes) {
    uint32_t linear = physicalAddress(p) + bytes;
    return FarPtr{uint16_t(linear / 16), uint16_t(linear % 16)};
}

// Host view of the address space. Reading or writing through these pointers costs no
// machine time; screen writes are charged separately (vga.h).
uint8_t* memoryAt(uint32_t physical);
inline uint8_t* memoryAt(FarPtr p) { return memoryAt(physicalAddress(p)); }

// Reserves `bytes` of conventional memory, paragraph aligned and zeroed, for a static
// far array of a program or library. Memory is never given back (the programs allocate
// nothing at run time); runs out only through a programming fault, which aborts.
FarPtr reserveConventional(uint32_t bytes);
// Conventional memory not yet reserved: what a program's free-memory query reports.
uint32_t conventionalBytesFree();

// Little-endian access for records in memory.
uint16_t peekWord(uint32_t physical);
void pokeWord(uint32_t physical, uint16_t value);

// Zeroes all memory; reservations keep their places (tests and machine start).
void resetAddressSpace();
