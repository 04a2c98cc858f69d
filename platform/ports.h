// Port I/O: a flat table of byte-wide ports that each device model fills when the
// machine starts. Every access costs bus time and is a point where interrupts are taken.
#pragma once

#include <cstdint>

using PortReader = uint8_t (*)(uint16_t port);
using PortWriter = void (*)(uint16_t port, uint8_t value);

uint8_t inPort(uint16_t port);               // an unconnected port reads FFh
void outPort(uint16_t port, uint8_t value);  // an unconnected port ignores the write

void connectPort(uint16_t port, PortReader reader, PortWriter writer);
void disconnectAllPorts();
