// The poison and disease traps: one member is afflicted and complains in a speech box.
#pragma once

#include <cstdint>

constexpr uint8_t TRAP_POISON = 1;
constexpr uint8_t TRAP_DISEASE = 2;

void springTrap(uint8_t kind, uint8_t member);
