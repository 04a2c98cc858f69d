// The processor class that `game` reads once at start-up to choose its timing values.
#pragma once

#include <cstdint>

// 0 8088, 1 8086, 2 V20, 3 V30, 4 80188, 5 80186, 6 80286, 7 80386, 8 80486, 9 a
// processor with the identification instruction (the fast class).
constexpr int16_t PROCESSOR_FAST_CLASS = 9;

int16_t detectProcessorType();
