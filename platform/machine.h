// The machine as a whole: bringing every device to its power-on state, the point at
// which each platform call takes pending interrupts, idling in blocking waits, and
// the orderly end of a program when its window closes or its script is used up.
#pragma once

#include <cstdint>

// Power-on state of every device and of memory (tests call it before each case).
void machineReset();

// Each platform call ends here: pending interrupts are taken and, outside interrupt
// handlers, a requested quit runs the program's exit path.
void machineSyncPoint();

// A blocking wait with nothing to poll: the clock jumps to the next timed event (at
// most one millisecond), which is what a waiting processor would have seen.
void machineIdle();

// The host asks the program to end (window closed, script used up). The program's
// exit path runs at the next sync point outside an interrupt handler.
void requestMachineQuit();
bool machineIsQuitting();   // the exit path is running or due

// The routine that gives back what the program holds (timer, card line, EMS) and ends
// it; registered by each program at start. Without one, a quit ends with code 0.
using ExitPath = void (*)();
void setProgramExitPath(ExitPath path);
// For a program that ends itself on an error: runs the registered exit path now, once;
// a quit that comes later ends the program without running it again.
void runProgramExitPath();
