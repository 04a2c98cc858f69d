// The expanded-memory driver: a device header with the name "EMMXXXX0" in upper memory,
// named by vector 67h, a page frame of four 16 KiB physical pages at E000h, and the
// functions 40h to 48h, called with their registers like the mouse driver. Logical
// pages live outside the address space and are copied in and out of the frame.
#pragma once

#include <cstdint>

struct EmsRegisters {
    uint16_t ax = 0, bx = 0, dx = 0;   // function in AH, status back in AH
};

constexpr uint8_t EMS_INTERRUPT = 0x67;
constexpr uint16_t EMS_DRIVER_SEGMENT = 0xC800;   // the device header
constexpr uint16_t EMS_NAME_OFFSET = 10;
constexpr uint16_t EMS_FRAME_SEGMENT = 0xE000;
constexpr int EMS_PHYSICAL_PAGES = 4;
constexpr uint32_t EMS_PAGE_BYTES = 16384;
constexpr uint16_t EMS_DEFAULT_PAGES = 64;
constexpr uint16_t EMS_MAX_PAGES = 64;            // what the driver can hold at most
constexpr uint8_t EMS_DEFAULT_VERSION = 0x40;     // BCD 4.0

constexpr uint8_t EMS_GET_STATUS = 0x40;
constexpr uint8_t EMS_GET_PAGE_FRAME = 0x41;      // BX = segment
constexpr uint8_t EMS_GET_PAGE_COUNTS = 0x42;     // BX = free, DX = total
constexpr uint8_t EMS_ALLOCATE = 0x43;            // BX = pages; DX = handle
constexpr uint8_t EMS_MAP = 0x44;                 // AL = physical, BX = logical, DX = handle
constexpr uint8_t EMS_RELEASE = 0x45;             // DX = handle
constexpr uint8_t EMS_GET_VERSION = 0x46;         // AL = version
constexpr uint8_t EMS_SAVE_MAP = 0x47;            // DX = handle
constexpr uint8_t EMS_RESTORE_MAP = 0x48;         // DX = handle

// Status codes in AH.
constexpr uint8_t EMS_OK = 0x00;
constexpr uint8_t EMS_BAD_HANDLE = 0x83;
constexpr uint8_t EMS_BAD_FUNCTION = 0x84;
constexpr uint8_t EMS_NO_HANDLES = 0x85;
constexpr uint8_t EMS_MORE_THAN_TOTAL = 0x87;
constexpr uint8_t EMS_MORE_THAN_FREE = 0x88;
constexpr uint8_t EMS_ZERO_PAGES = 0x89;
constexpr uint8_t EMS_BAD_LOGICAL_PAGE = 0x8A;
constexpr uint8_t EMS_BAD_PHYSICAL_PAGE = 0x8B;
constexpr uint8_t EMS_MAP_ALREADY_SAVED = 0x8D;
constexpr uint8_t EMS_NO_SAVED_MAP = 0x8E;

// The driver calls by vector 67h. Without a driver the registers stay as they were,
// so AH still holds the function number: every call reads as failed.
void emsInterrupt(EmsRegisters& regs);

struct EmsDriverSettings {
    bool present = true;
    uint16_t totalPages = EMS_DEFAULT_PAGES;   // at most EMS_MAX_PAGES
    uint16_t freePages = EMS_DEFAULT_PAGES;    // the rest is held by another handle
    char name[9] = "EMMXXXX0";                 // the 8 bytes written into the header
    uint8_t version = EMS_DEFAULT_VERSION;
};
void configureEmsDriver(const EmsDriverSettings& settings);

void resetEmsDriver();   // power-on, default settings (after the vector table's reset)
