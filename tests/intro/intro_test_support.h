// What intro's unit tests share: a working directory of the test's own (the programs
// open plain names in the current directory), input and looks at the screen at set
// machine times while a blocking routine runs, and small picture helpers.
#pragma once

#include <cstdint>
#include <vector>

#include "program_run.h"
#include "screen_buffers.h"
#include "timeline.h"
#include "work_dir.h"

inline std::vector<uint8_t> planeCopy(ScreenBufferId buffer) {
    const uint8_t* plane = bufferPlane(buffer);
    return {plane, plane + SCREEN_BYTES};
}

inline uint8_t pixel(ScreenBufferId buffer, int x, int y) { return bufferPlane(buffer)[y * SCREEN_WIDTH + x]; }

// Every pixel gets a non-zero value of its own position, so copies can be traced.
inline void fillPattern(ScreenBufferId buffer, uint8_t salt) {
    uint8_t* plane = bufferPlane(buffer);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) plane[y * SCREEN_WIDTH + x] = uint8_t(1 + (x * 7 + y * 13 + salt) % 254);
}
