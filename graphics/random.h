// The programs' random numbers: the C library generator scaled to a range, as every
// program of the set draws them.
#pragma once

#include <cstdint>

// 0 .. range - 1: the generator's 0..32767 times range, divided by 32768 in 32 bits.
int16_t randomBelow(int32_t range);
