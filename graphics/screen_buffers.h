// The picture memory of every program: the VGA screen in mode 13h and five off-screen
// buffers of the same size, selected by number; whole-plane and rectangle copies, fills,
// the retrace wait, the video mode; and the program-wide scratch variables that the
// library routines and the programs share.
#pragma once

#include <cstdint>

#include "address_space.h"

// 1 to 5 name the five off-screen buffers; 0 and every other value name the screen,
// except where an operation says otherwise.
using ScreenBufferId = uint8_t;

constexpr uint16_t SCREEN_WIDTH = 320;
constexpr uint16_t SCREEN_HEIGHT = 200;
constexpr uint16_t SCREEN_BYTES = 64000;

// The memory of the five buffers: 1, 2, 5, 3 and 4 in that order, 64000 bytes each, zero
// at start. Each program reserves it with its other static far arrays, in one fixed order
// (`<program>_far_arrays.cpp`).
constexpr int PICTURE_BUFFER_COUNT = 5;
constexpr uint32_t PICTURE_BUFFERS_BYTES = PICTURE_BUFFER_COUNT * uint32_t(SCREEN_BYTES);
extern const FarPtr pictureBuffers;

// The planes as segments of the address space; writes through `targetSegment` to the
// screen segment are charged the VGA's bus time by the operation that makes them.
extern uint16_t sourceSegment;   // current source plane
extern uint16_t targetSegment;   // current target plane
extern FarPtr screenPointer;     // A000:0000, set by each program at start-up

// Program-wide scratch: the library's and the programs' loop counters and result
// holders. A caller holds nothing of its own in one across a call that uses it. The
// library uses them only where a routine is known to alias them (fileDialog, the fade,
// the PCX palette loop, the melt, the box wipes and palette copies), each use marked;
// new code keeps its counters local.
extern int16_t scratchA, scratchB, scratchC, loopIndex, loopIndex2, scratchResult;

extern uint16_t wipeDelay;   // milliseconds per step of the three row wipes; 4, never written

// The segment of buffer 1..5, or of the screen for any other number.
uint16_t bufferSegment(ScreenBufferId buffer);
// Host pointer to the start of that plane.
uint8_t* bufferPlane(ScreenBufferId buffer);
bool isScreenSegment(uint16_t segment);

void setVideoMode(uint8_t mode);
void selectSourceBuffer(ScreenBufferId buffer);
void selectTargetBuffer(ScreenBufferId buffer);
void copyBuffer(ScreenBufferId source, ScreenBufferId target);
void showBuffer(ScreenBufferId buffer);
void fillBuffer(uint8_t colour, ScreenBufferId buffer);
void copyRect(ScreenBufferId source, int16_t sx, int16_t sy, int16_t w, int16_t h, ScreenBufferId target,
              int16_t dx, int16_t dy);
void copyRectTransparent(ScreenBufferId source, int16_t sx, int16_t sy, int16_t w, int16_t h,
                         ScreenBufferId target, int16_t dx, int16_t dy);
void waitVerticalRetrace();
void copyLineToScreen(ScreenBufferId buffer, int16_t row);
void copySpanToScreen(ScreenBufferId buffer, int16_t sourceRow, int16_t targetRow, int16_t sourceColumn,
                      int16_t targetColumn, int16_t count);
void wipeInterlacedToScreen(ScreenBufferId buffer);
void wipeOutwardToScreen(ScreenBufferId buffer);
void wipeInwardToScreen(ScreenBufferId buffer);

// game only (graphics/game_only/)
void grabScreen(ScreenBufferId buffer);
