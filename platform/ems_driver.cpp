// The expanded-memory driver model. The frame holds copies of the mapped logical pages;
// a map writes the old page back and brings the new one in, so the programs see the
// same bytes as through real bank switching as long as they reach a logical page
// through one physical page at a time, which is all the programs do.
#include "ems_driver.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "address_space.h"
#include "clock.h"
#include "interrupts.h"
#include "machine.h"

namespace {

constexpr int EMS_MAX_HANDLES = 16;   // handle 0 is the system's, as the drivers keep it
constexpr uint16_t EMS_UNMAPPED = 0xFFFF;
constexpr uint16_t EMS_HEADER_ENTRY = 0x12;   // the driver's code after its header

struct EmsHandle {
    bool open = false;
    uint16_t pageCount = 0;
    uint8_t pages[EMS_MAX_PAGES] = {};    // store page of each logical page
    bool mapSaved = false;
    uint16_t savedMap[EMS_PHYSICAL_PAGES] = {};
};

struct EmsState {
    EmsDriverSettings settings;
    bool pageInUse[EMS_MAX_PAGES] = {};
    uint16_t freePages = 0;
    EmsHandle handles[EMS_MAX_HANDLES];
    uint16_t mapped[EMS_PHYSICAL_PAGES] = {EMS_UNMAPPED, EMS_UNMAPPED, EMS_UNMAPPED, EMS_UNMAPPED};   // store pages
};
EmsState ems;
uint8_t store[EMS_MAX_PAGES][EMS_PAGE_BYTES];

uint8_t* framePage(int physical) {
    return memoryAt(FarPtr{uint16_t(EMS_FRAME_SEGMENT + physical * (EMS_PAGE_BYTES / 16)), 0});
}

void setStatus(EmsRegisters& regs, uint8_t status) { regs.ax = uint16_t(status << 8 | (regs.ax & 0xFF)); }

// Puts store page `page` (or nothing) behind a physical page.
void mapPhysical(int physical, uint16_t page) {
    if (ems.mapped[physical] != EMS_UNMAPPED) std::memcpy(store[ems.mapped[physical]], framePage(physical), EMS_PAGE_BYTES);
    ems.mapped[physical] = page;
    if (page != EMS_UNMAPPED) std::memcpy(framePage(physical), store[page], EMS_PAGE_BYTES);
}

EmsHandle* openHandle(uint16_t handle) {
    return handle < EMS_MAX_HANDLES && ems.handles[handle].open ? &ems.handles[handle] : nullptr;
}

uint16_t claimPage() {
    for (uint16_t page = 0; page < EMS_MAX_PAGES; ++page)
        if (!ems.pageInUse[page]) {
            ems.pageInUse[page] = true;
            std::memset(store[page], 0, EMS_PAGE_BYTES);
            return page;
        }
    return EMS_UNMAPPED;
}

void allocate(EmsRegisters& regs) {
    const uint16_t wanted = regs.bx;
    if (wanted == 0) return setStatus(regs, EMS_ZERO_PAGES);
    if (wanted > ems.settings.totalPages) return setStatus(regs, EMS_MORE_THAN_TOTAL);
    if (wanted > ems.freePages) return setStatus(regs, EMS_MORE_THAN_FREE);
    for (uint16_t h = 1; h < EMS_MAX_HANDLES; ++h) {
        EmsHandle& handle = ems.handles[h];
        if (handle.open) continue;
        handle = EmsHandle{.open = true, .pageCount = wanted};
        for (uint16_t i = 0; i < wanted; ++i) handle.pages[i] = uint8_t(claimPage());
        ems.freePages = uint16_t(ems.freePages - wanted);
        regs.dx = h;
        return setStatus(regs, EMS_OK);
    }
    setStatus(regs, EMS_NO_HANDLES);
}

void map(EmsRegisters& regs) {
    EmsHandle* handle = openHandle(regs.dx);
    const uint8_t physical = uint8_t(regs.ax);
    if (!handle) return setStatus(regs, EMS_BAD_HANDLE);
    if (physical >= EMS_PHYSICAL_PAGES) return setStatus(regs, EMS_BAD_PHYSICAL_PAGE);
    if (regs.bx == EMS_UNMAPPED) {
        mapPhysical(physical, EMS_UNMAPPED);
        return setStatus(regs, EMS_OK);
    }
    if (regs.bx >= handle->pageCount) return setStatus(regs, EMS_BAD_LOGICAL_PAGE);
    mapPhysical(physical, handle->pages[regs.bx]);
    setStatus(regs, EMS_OK);
}

void release(EmsRegisters& regs) {
    EmsHandle* handle = openHandle(regs.dx);
    if (!handle || regs.dx == 0) return setStatus(regs, EMS_BAD_HANDLE);
    for (uint16_t i = 0; i < handle->pageCount; ++i) {
        for (int p = 0; p < EMS_PHYSICAL_PAGES; ++p)
            if (ems.mapped[p] == handle->pages[i]) mapPhysical(p, EMS_UNMAPPED);
        ems.pageInUse[handle->pages[i]] = false;
    }
    ems.freePages = uint16_t(ems.freePages + handle->pageCount);
    *handle = {};
    setStatus(regs, EMS_OK);
}

void saveMap(EmsRegisters& regs) {
    EmsHandle* handle = openHandle(regs.dx);
    if (!handle) return setStatus(regs, EMS_BAD_HANDLE);
    if (handle->mapSaved) return setStatus(regs, EMS_MAP_ALREADY_SAVED);
    std::copy(std::begin(ems.mapped), std::end(ems.mapped), handle->savedMap);
    handle->mapSaved = true;
    setStatus(regs, EMS_OK);
}

void restoreMap(EmsRegisters& regs) {
    EmsHandle* handle = openHandle(regs.dx);
    if (!handle) return setStatus(regs, EMS_BAD_HANDLE);
    if (!handle->mapSaved) return setStatus(regs, EMS_NO_SAVED_MAP);
    for (int p = 0; p < EMS_PHYSICAL_PAGES; ++p) mapPhysical(p, handle->savedMap[p]);
    handle->mapSaved = false;
    setStatus(regs, EMS_OK);
}

void writeDeviceHeader() {
    uint8_t* header = memoryAt(FarPtr{EMS_DRIVER_SEGMENT, 0});
    std::memset(header, 0, EMS_HEADER_ENTRY);
    pokeWord(EMS_DRIVER_SEGMENT * 16u + 0, 0xFFFF);   // no next device
    pokeWord(EMS_DRIVER_SEGMENT * 16u + 2, 0xFFFF);
    pokeWord(EMS_DRIVER_SEGMENT * 16u + 4, 0xC000);   // character device with IOCTL
    std::memcpy(header + EMS_NAME_OFFSET, ems.settings.name, 8);
}

}  // namespace

void emsInterrupt(EmsRegisters& regs) {
    spendTime(IO_ACCESS_COST_NS);
    if (ems.settings.present) {
        switch (uint8_t(regs.ax >> 8)) {
        case EMS_GET_STATUS:
            setStatus(regs, EMS_OK);
            break;
        case EMS_GET_PAGE_FRAME:
            regs.bx = EMS_FRAME_SEGMENT;
            setStatus(regs, EMS_OK);
            break;
        case EMS_GET_PAGE_COUNTS:
            regs.bx = ems.freePages;
            regs.dx = ems.settings.totalPages;
            setStatus(regs, EMS_OK);
            break;
        case EMS_ALLOCATE:
            allocate(regs);
            break;
        case EMS_MAP:
            map(regs);
            break;
        case EMS_RELEASE:
            release(regs);
            break;
        case EMS_GET_VERSION:
            regs.ax = uint16_t(EMS_OK << 8 | ems.settings.version);
            break;
        case EMS_SAVE_MAP:
            saveMap(regs);
            break;
        case EMS_RESTORE_MAP:
            restoreMap(regs);
            break;
        default:
            setStatus(regs, EMS_BAD_FUNCTION);
            break;
        }
    }
    machineSyncPoint();
}

void configureEmsDriver(const EmsDriverSettings& settings) {
    ems = EmsState{};
    ems.settings = settings;
    ems.settings.totalPages = std::min(settings.totalPages, EMS_MAX_PAGES);
    ems.freePages = std::min(settings.freePages, ems.settings.totalPages);
    // Pages that are not free belong to some other program, under the system handle.
    EmsHandle& system = ems.handles[0];
    system.open = true;
    system.pageCount = uint16_t(ems.settings.totalPages - ems.freePages);
    for (uint16_t i = 0; i < system.pageCount; ++i) system.pages[i] = uint8_t(claimPage());
    if (!settings.present) {
        std::memset(memoryAt(FarPtr{EMS_DRIVER_SEGMENT, 0}), 0, EMS_HEADER_ENTRY);
        setInterruptVector(EMS_INTERRUPT, FarPtr{});
        return;
    }
    writeDeviceHeader();
    // The vector names the header's segment, where the name is looked for; the driver
    // itself is entered through emsInterrupt, not through the vector table.
    setInterruptVector(EMS_INTERRUPT, FarPtr{EMS_DRIVER_SEGMENT, EMS_HEADER_ENTRY});
}

void resetEmsDriver() { configureEmsDriver(EmsDriverSettings{}); }
