// The processor's interrupt flag and vector table. Interrupts are taken only at
// platform calls (port accesses, waits, driver calls, enabling interrupts): main-line
// code between two such calls is atomic to the handlers, as code between two
// instructions was. A handler runs with interrupts disabled and gets the flag back
// as it was when it returns, as IRET restores it.
#pragma once

#include <cstdint>

#include "address_space.h"

using InterruptHandler = void (*)();

// The far address under which a handler is entered in the vector table. Handlers get
// addresses in a code segment of their own, one per function, on first use.
FarPtr handlerAddress(InterruptHandler handler);

// The vector table at 0000:0000, four bytes per vector (offset, then segment).
FarPtr getInterruptVector(uint8_t vector);
void setInterruptVector(uint8_t vector, FarPtr address);

void disableInterrupts();
void enableInterrupts();   // also delivers what is pending
bool interruptsEnabled();

// Calls the handler that the vector table names for `vector` (software interrupt or a
// hardware line acknowledged by the interrupt controller). An address that names no
// handler acts as a bare IRET.
void callInterrupt(uint8_t vector);

// Delivers the interrupt controller's pending lines while interrupts are enabled.
void deliverPendingInterrupts();

// Gives every vector its power-on value (the BIOS handlers of the hardware lines).
void resetInterrupts();
