// The EMS page store of `game`: checks the expanded-memory driver and holds 34 logical
// pages under one handle, used as numbered slots of 16000 bytes for pictures, sprite
// pages and samples; loads files into them and copies rectangles, sprites and whole
// pages out of the page frame.
#pragma once

#include <cstdint>

#include "address_space.h"
#include "ems_page_layout.h"
#include "screen_buffers.h"

constexpr uint16_t EMS_PAGES = 34;               // pages needed total and free, allocated
constexpr uint16_t EMS_PAGE_PARAGRAPHS = 0x400;  // between physical pages of the frame
constexpr uint16_t EMS_PIECE_SIZE = EMS_SLOT_BYTES;   // bytes used of a 16 KiB page

extern uint16_t emsStatus;      // AH of the last interrupt 67h call, 0 = success
extern int16_t emsHandle;       // handle of the pages, -1 when allocation failed
extern uint16_t emsPageFrame;   // page-frame segment, 0 when the query failed
extern int16_t emsResult;       // the store's scratch result
extern int16_t emsReady;        // initEms's result, kept by the game's start-up
extern FarPtr emsSourcePointer; // where the last copy took its source from

int16_t initEms();              // 1 ready; 0 after printing why not
int16_t detectEmsDriver();      // 1 when "EMMXXXX0" is behind vector 67h
int16_t getEmsVersion();        // 10 * major + minor, -1 on error
int16_t getEmsTotalPages();     // -1 on error
int16_t getEmsFreePages();      // -1 on error
uint16_t getEmsPageFrame();     // 0 on error
int16_t allocateEmsPages(uint16_t pages);   // the handle, -1 on error
uint16_t mapEmsPageRaw(uint8_t logical, uint8_t physical);   // status, 0 = mapped
uint16_t releaseEms();          // status
uint16_t saveEmsPageMap();      // status
uint16_t restoreEmsPageMap();   // status

// Maps, or ends the program with "EMS-MAP-FEHLER" (code 1) after running the program's
// registered exit path, which gives back the timer and the sample card's line; returns 0.
uint16_t mapEmsPage(uint8_t logical, uint8_t physical);
void loadFileToEmsPage(uint8_t logical, uint8_t physical, const char* fileName);
// From whatever is mapped into the physical page (rows of 320 bytes) to (dx, dy).
void copyEmsRect(uint8_t physical, int16_t x, int16_t y, int16_t w, int16_t h, ScreenBufferId buffer, int16_t dx,
                 int16_t dy);
void copyEmsRectTransparent(uint8_t physical, int16_t x, int16_t y, int16_t w, int16_t h, ScreenBufferId buffer,
                            int16_t dx, int16_t dy);
void drawEmsSprite(uint8_t logical, uint8_t physical, uint8_t sprite, ScreenBufferId buffer, int16_t x, int16_t y);
void copyEmsPageOut(uint8_t logical, uint8_t physical, FarPtr destination);
void copyEmsPageToBufferQuarter(uint8_t logical, uint8_t physical, ScreenBufferId buffer, uint8_t quarter);
void setEmsPagePointers(uint8_t physical);
// The segment of a physical page in the page frame.
uint16_t physicalPageSegment(uint8_t physical);
