// The scaled generator: a 32-bit product, so ranges up to 65536 neither overflow nor
// lose their top values.
#include "random.h"

#include "dos.h"

int16_t randomBelow(int32_t range) { return int16_t(int32_t(dosRand()) * range / 32768); }
