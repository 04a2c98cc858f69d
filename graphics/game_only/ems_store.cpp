// The EMS page store. Offsets inside a plane wrap in 16 bits as inside a segment, and
// a byte that would land past the 64000-byte plane is dropped; a sprite whose header
// or pixels would lie outside its 16 KiB page is not drawn at all.
#include "ems_store.h"

#include <algorithm>
#include <cstring>

#include "dos.h"
#include "ems_driver.h"
#include "interrupts.h"
#include "machine.h"
#include "vga.h"

// Keeps program data in EMS pages and copies it as rectangles, sprites or whole pages into screen
// buffers or memory. initEms has to succeed first, because it sets the page frame and the handle
// that the other calls build on. A logical page becomes readable once it is mapped to a physical
// page of the frame. The sprite and whole-page functions map their page themselves, while the
// rectangle copies read whatever is mapped at that moment. Each driver call leaves its status in
// emsStatus, where 0 means success.
uint16_t emsStatus = 0;
// -1 until initEms has allocated the pages, and again if that allocation fails; mapping, releasing
// and the page map calls pass it to the driver.
int16_t emsHandle = -1;
uint16_t emsPageFrame = 0;
int16_t emsResult = 0;
int16_t emsReady = 0;
// Source of the latest copy: the first pixel for a rectangle, but the start of the page for
// sprites and whole pages.
FarPtr emsSourcePointer{};

namespace {

// Eight characters without a terminator, so it must be compared by count and not as a string.
constexpr char EMS_DRIVER_NAME[8] = {'E', 'M', 'M', 'X', 'X', 'X', 'X', '0'};
constexpr uint32_t EMS_PAGE_SIZE = 16384;

// One interrupt 67h call: function in AH; the status is kept in emsStatus.
EmsRegisters callEms(uint8_t function, uint16_t al = 0, uint16_t bx = 0, uint16_t dx = 0) {
    EmsRegisters regs;
    // The function goes to AH and the low byte of al to AL, where the map call carries its
    // physical page.
    regs.ax = uint16_t(function << 8 | (al & 0xFF));
    regs.bx = bx;
    regs.dx = dx;
    emsInterrupt(regs);
    emsStatus = uint16_t(regs.ax >> 8);
    return regs;
}

// Key wait "unbuffered, without echo", then the failure result.
int16_t failAfterKey() {
    dosGetch();
    return 0;
}

void printAt(int row, const char* text) {
    dosGotoXY(1, row);
    dosPutText(text);
}

// With rows of 320 bytes, x 10 and y 2 give 650. Negative positions wrap: x -1 in row 0 becomes
// 65535, past the plane and dropped, but x -1 in row 1 becomes 319, the last pixel of row 0.
uint16_t planeOffset(int16_t x, int16_t y) { return uint16_t(int32_t(y) * SCREEN_WIDTH + x); }

// h rows of w bytes; the source row stride is `sourceStride`. Returns the bytes written.
uint32_t copyRows(const uint8_t* source, uint16_t s, uint16_t sourceStride, ScreenBufferId buffer, uint16_t t,
                  int16_t w, int16_t h, bool skipZero) {
    if (w <= 0 || h <= 0) return 0;
    uint8_t* plane = bufferPlane(buffer);
    uint32_t written = 0;
    for (int16_t row = 0; row < h; ++row) {
        // A row that neither wraps its source segment nor runs past the plane is copied
        // straight; only the others need the offsets taken apart pixel by pixel.
        if (uint32_t(s) + uint32_t(w) <= 0x10000u && uint32_t(t) + uint32_t(w) <= SCREEN_BYTES) {
            const uint8_t* from = source + s;
            uint8_t* to = plane + t;
            if (!skipZero) {
                std::memcpy(to, from, size_t(w));
                written += uint32_t(w);
            } else {
                for (int16_t i = 0; i < w; ++i)
                    if (from[i] != 0) {
                        to[i] = from[i];
                        ++written;
                    }
            }
        } else {
            // The offsets wrap per pixel. A row of 20 starting at 65530 loses its first 6 pixels
            // past the plane, then wraps and writes the other 14 at 0 to 13.
            for (int16_t i = 0; i < w; ++i) {
                const uint8_t v = source[uint16_t(s + i)];
                const uint16_t to = uint16_t(t + i);
                if ((skipZero && v == 0) || to >= SCREEN_BYTES) continue;
                plane[to] = v;
                ++written;
            }
        }
        s = uint16_t(s + sourceStride);
        t = uint16_t(t + SCREEN_WIDTH);
    }
    return written;
}

// Only buffers that lie on the screen cost bus time: transparent copies count as single writes,
// opaque ones as a block.
void chargeWrites(ScreenBufferId buffer, uint32_t written, bool single) {
    if (!isScreenSegment(bufferSegment(buffer))) return;
    if (single)
        chargeScreenSingleWrites(written);
    else
        chargeScreenBlockWrite(written);
}

// Treats the page as a picture 320 pixels wide. Rows 0 to 50 fit whole; row 51 starts at 16320 and
// has only 64 bytes left in the page, so a rectangle reaching further reads the memory behind it.
void copyRectFromPage(uint8_t physical, int16_t x, int16_t y, int16_t w, int16_t h, ScreenBufferId buffer,
                      int16_t dx, int16_t dy, bool skipZero) {
    emsSourcePointer = FarPtr{physicalPageSegment(physical), planeOffset(x, y)};
    // The source offset wraps inside the page's segment, which always lies in memory.
    const uint8_t* segment = memoryAt(FarPtr{emsSourcePointer.segment, 0});
    const uint32_t written = copyRows(segment, emsSourcePointer.offset, SCREEN_WIDTH, buffer, planeOffset(dx, dy), w, h,
                                      skipZero);
    chargeWrites(buffer, written, skipZero);
}

}  // namespace

uint16_t physicalPageSegment(uint8_t physical) { return uint16_t(emsPageFrame + physical * EMS_PAGE_PARAGRAPHS); }

// Looks for the driver's name in the segment that the EMS interrupt vector points to. It issues no
// EMS call itself, so it can run before a driver is known to be there.
int16_t detectEmsDriver() {
    const FarPtr vector = getInterruptVector(EMS_INTERRUPT);
    const uint8_t* name = memoryAt(FarPtr{vector.segment, EMS_NAME_OFFSET});
    for (int i = 0; i < 8; ++i)
        if (name[i] != uint8_t(EMS_DRIVER_NAME[i])) return 0;
    return 1;
}

int16_t getEmsVersion() {
    const EmsRegisters regs = callEms(EMS_GET_VERSION);
    if (emsStatus != 0) return -1;
    const uint8_t bcd = uint8_t(regs.ax);
    // The version comes as two BCD digits, so 0x32 becomes 32, meaning 3.2.
    return int16_t(10 * (bcd >> 4) + (bcd & 0x0F));
}

// The same driver call answers both page counts, the total in DX and the free pages in BX.
int16_t getEmsTotalPages() {
    const EmsRegisters regs = callEms(EMS_GET_PAGE_COUNTS);
    return emsStatus != 0 ? int16_t(-1) : int16_t(regs.dx);
}

int16_t getEmsFreePages() {
    const EmsRegisters regs = callEms(EMS_GET_PAGE_COUNTS);
    return emsStatus != 0 ? int16_t(-1) : int16_t(regs.bx);
}

// 0 stands for failure here, not -1 as in the page counts.
uint16_t getEmsPageFrame() {
    const EmsRegisters regs = callEms(EMS_GET_PAGE_FRAME);
    return emsStatus != 0 ? uint16_t(0) : regs.bx;
}

int16_t allocateEmsPages(uint16_t pages) {
    const EmsRegisters regs = callEms(EMS_ALLOCATE, 0, pages);
    return emsStatus != 0 ? int16_t(-1) : int16_t(regs.dx);
}

uint16_t mapEmsPageRaw(uint8_t logical, uint8_t physical) {
    callEms(EMS_MAP, physical, logical, uint16_t(emsHandle));
    return emsStatus;
}

uint16_t releaseEms() {
    callEms(EMS_RELEASE, 0, 0, uint16_t(emsHandle));
    return emsStatus;
}

uint16_t saveEmsPageMap() {
    callEms(EMS_SAVE_MAP, 0, 0, uint16_t(emsHandle));
    return emsStatus;
}

uint16_t restoreEmsPageMap() {
    callEms(EMS_RESTORE_MAP, 0, 0, uint16_t(emsHandle));
    return emsStatus;
}

// Returns 1 when the store can be used, else 0. A missing driver returns at once, while the later
// failures wait for a key so that the message can be read. Allocation comes last, so no failure
// leaves pages to be released.
int16_t initEms() {
    emsResult = detectEmsDriver();
    if (emsResult != 1) {
        printAt(2, "EMS-TREIBER NICHT GEFUNDEN");
        return 0;
    }
    emsResult = getEmsVersion();
    if (emsResult <= 0) {
        printAt(3, "EMS-VERSION FEHLER AUFGETRETEN");
        return failAfterKey();
    }
    emsResult = getEmsTotalPages();
    // A failed query gives -1, which is below the required count and so takes this branch too.
    if (emsResult < int16_t(EMS_PAGES)) {
        dosGotoXY(1, 4);
        dosPrintf("EMS-SEITEN zuwenig %5d BENOETIGT WERDEN %5d", emsResult, EMS_PAGES);
        return failAfterKey();
    }
    emsResult = getEmsFreePages();
    if (emsResult < int16_t(EMS_PAGES)) {
        dosGotoXY(1, 4);
        dosPrintf("EMS-SEITEN zuwenig FREI oder FEHLER %5d", emsResult);
        return failAfterKey();
    }
    emsPageFrame = getEmsPageFrame();
    if (emsPageFrame == 0) {
        printAt(5, "EMS-PAGEFRAME FEHLER");
        return failAfterKey();
    }
    emsHandle = allocateEmsPages(EMS_PAGES);
    if (emsHandle == -1) {
        printAt(5, "EMS-ALLOC-FEHLER");
        return failAfterKey();
    }
    return 1;
}

// Returns only on success; a failed mapping ends the program. That is why the callers here ignore
// the result.
uint16_t mapEmsPage(uint8_t logical, uint8_t physical) {
    emsResult = int16_t(mapEmsPageRaw(logical, physical));
    if (emsResult == 0) return 0;
    // The program's exit path gives back the timer and the card's line before the end.
    runProgramExitPath();
    printAt(1, "EMS-MAP-FEHLER");
    dosGetch();
    dosExit(1);
}

// The page is mapped before the file is opened, so a file that cannot be opened leaves the page
// mapped with its former contents, and the caller is not told.
void loadFileToEmsPage(uint8_t logical, uint8_t physical, const char* fileName) {
    mapEmsPage(logical, physical);
    DosFile* file = dosOpen(fileName, DosOpenMode::Read);
    if (!file) return;
    // A negative length becomes 0 and a longer file is cut to one piece.
    const long length = std::clamp(dosFileLength(file), 0L, long(EMS_PIECE_SIZE));
    dosRead(file, memoryAt(FarPtr{physicalPageSegment(physical), 0}), size_t(length));
    dosClose(file);
}

void copyEmsRect(uint8_t physical, int16_t x, int16_t y, int16_t w, int16_t h, ScreenBufferId buffer, int16_t dx,
                 int16_t dy) {
    copyRectFromPage(physical, x, y, w, h, buffer, dx, dy, false);
}

// Source bytes of 0 are skipped and leave the buffer's pixel as it was.
void copyEmsRectTransparent(uint8_t physical, int16_t x, int16_t y, int16_t w, int16_t h, ScreenBufferId buffer,
                            int16_t dx, int16_t dy) {
    copyRectFromPage(physical, x, y, w, h, buffer, dx, dy, true);
}

void drawEmsSprite(uint8_t logical, uint8_t physical, uint8_t sprite, ScreenBufferId buffer, int16_t x, int16_t y) {
    mapEmsPage(logical, physical);
    emsSourcePointer = FarPtr{physicalPageSegment(physical), 0};
    const uint8_t* page = memoryAt(emsSourcePointer);
    int16_t width = FLOOR_PAGE_WIDTH, height = FLOOR_PAGE_HEIGHT;
    uint32_t pixels = FLOOR_PAGE_PIXELS_OFFSET;
    // The floor page has no table or header: its size and pixel offset are fixed, and the sprite
    // number is ignored.
    if (logical != FLOOR_PAGE_SLOT) {
        const uint16_t entry = uint16_t(2 * sprite % SPRITE_TABLE_SIZE);
        // Table entries are 16-bit offsets, low byte first: bytes 0x10 and 0x02 give 528, so the
        // width is at 528, the height at 529 and the pixels start at 530.
        const uint16_t start = uint16_t(page[entry] | page[entry + 1] << 8);
        // Both header bytes must lie in the page: a start of 16382 just passes, 16383 does not.
        if (start + 2u > EMS_PAGE_SIZE) return;
        width = int8_t(page[start]);
        height = page[start + 1];
        pixels = start + 2u;
    }
    // Widths of 128 and more read as negative; a sprite running off its page is garbage.
    if (width <= 0 || height <= 0 || pixels + uint32_t(width) * uint32_t(height) > EMS_PAGE_SIZE) return;
    // Sprite rows are packed without gaps, so the source stride is the sprite's width and not the
    // screen's.
    const uint32_t written =
        copyRows(page, uint16_t(pixels), uint16_t(width), buffer, planeOffset(x, y), width, height, true);
    chargeWrites(buffer, written, true);
}

void copyEmsPageOut(uint8_t logical, uint8_t physical, FarPtr destination) {
    mapEmsPage(logical, physical);
    emsSourcePointer = FarPtr{physicalPageSegment(physical), 0};
    const uint32_t target = physicalAddress(destination);
    // The inner min keeps the subtraction from going below zero; a target at or past the end of
    // the address space copies nothing, and one 100 bytes before it copies 100.
    const uint32_t bytes = std::min<uint32_t>(EMS_PIECE_SIZE, ADDRESS_SPACE_BYTES - std::min(target, ADDRESS_SPACE_BYTES));
    if (bytes > 0) std::memmove(memoryAt(target), memoryAt(emsSourcePointer), bytes);
    // A destination in picture memory pays the VGA's bus time like every other screen write.
    constexpr uint32_t SCREEN_START = uint32_t(VGA_SEGMENT) * 16;
    constexpr uint32_t SCREEN_END = SCREEN_START + SCREEN_PLANE_BYTES;
    // Charges only the part of the copy that overlaps picture memory; a copy starting 256 bytes
    // below it does not pay for those 256.
    const uint32_t first = std::max(target, SCREEN_START), last = std::min(target + bytes, SCREEN_END);
    if (first < last) chargeScreenBlockWrite(last - first);
}

void copyEmsPageToBufferQuarter(uint8_t logical, uint8_t physical, ScreenBufferId buffer, uint8_t quarter) {
    mapEmsPage(logical, physical);
    emsSourcePointer = FarPtr{physicalPageSegment(physical), 0};
    // Quarters 1 to 3 select the later pieces of the plane; any other number, 0 included, writes
    // to its start.
    const uint32_t offset = quarter >= 1 && quarter <= 3 ? uint32_t(EMS_PIECE_SIZE) * quarter : 0;
    std::memmove(bufferPlane(buffer) + offset, memoryAt(emsSourcePointer), EMS_PIECE_SIZE);
    chargeWrites(buffer, EMS_PIECE_SIZE, false);
}

// Moves only the pointer; no page is mapped and nothing is copied.
void setEmsPagePointers(uint8_t physical) { emsSourcePointer = FarPtr{physicalPageSegment(physical), 0}; }
