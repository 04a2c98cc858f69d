// Processor detection for `game`. The flag and prefetch-queue probes of the real-mode
// machine have nothing to test here: the machine model keeps the pace of a processor of
// the fast class (its retrace, bus and wait timings are those of such a PC), so the
// class is that one, and the game's timing values are chosen to match that pace.
#include "processor.h"

int16_t detectProcessorType() { return PROCESSOR_FAST_CLASS; }
