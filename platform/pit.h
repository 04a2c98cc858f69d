// Timer channel 0 of the interval timer: 1193180 Hz divided by a 16-bit divisor
// (0 means 65536), loaded through port 40h as low byte then high byte. Each period
// raises line 0 of the interrupt controller (vector 08h).
#pragma once

#include <cstdint>

constexpr uint16_t PIT_CHANNEL0_PORT = 0x40;
constexpr uint16_t PIT_COMMAND_PORT = 0x43;
constexpr uint32_t PIT_CLOCK_HZ = 1193180;

uint32_t pitDivisor();   // 1..65536, as in force now

void resetPit();   // divisor 65536 (18.2 Hz), first period from now; connects its ports
