// Interrupt controller model.
#include "pic.h"

#include "ports.h"

namespace {

struct PicState {
    uint8_t requested = 0;   // IRR: edges seen and not yet taken
    uint8_t inService = 0;   // ISR: taken and not yet ended
    uint8_t mask = PIC_POWER_ON_MASK;   // IMR: 1 = line masked
};
PicState pic;

uint8_t readPort(uint16_t port) {
    return port == PIC_MASK_PORT ? pic.mask : pic.requested;
}

void writePort(uint16_t port, uint8_t value) {
    if (port == PIC_MASK_PORT) {
        pic.mask = value;
    } else if (value == PIC_EOI) {
        picEndOfInterrupt();
    }
}

}  // namespace

void picRaiseLine(int line) { pic.requested |= uint8_t(1u << line); }

int picAcknowledge() {
    // Every sync point asks; nearly always nothing is waiting.
    if (!(pic.requested & ~pic.mask)) return -1;
    for (int line = 0; line < PIC_LINES; ++line) {
        uint8_t bit = uint8_t(1u << line);
        if (pic.inService & bit) return -1;   // this or a higher line still in service
        if ((pic.requested & bit) && !(pic.mask & bit)) {
            pic.requested &= uint8_t(~bit);
            pic.inService |= bit;
            return line;
        }
    }
    return -1;
}

void picEndOfInterrupt() {
    for (int line = 0; line < PIC_LINES; ++line) {
        uint8_t bit = uint8_t(1u << line);
        if (pic.inService & bit) {
            pic.inService &= uint8_t(~bit);
            return;
        }
    }
}

uint8_t picMask() { return pic.mask; }
uint8_t picRequested() { return pic.requested; }
uint8_t picInService() { return pic.inService; }

void resetPic() {
    pic = {};
    connectPort(PIC_COMMAND_PORT, readPort, writePort);
    connectPort(PIC_MASK_PORT, readPort, writePort);
}
