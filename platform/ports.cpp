// The port table and the cost of each access.
#include "ports.h"

#include "clock.h"
#include "machine.h"

namespace {
// Dispatches each access through one table indexed by the 16-bit port number, so every port value
// has an entry, and a null handler marks a direction as unconnected.
struct PortEntry {
    PortReader reader = nullptr;
    PortWriter writer = nullptr;
};
PortEntry ports[65536];
}  // namespace

uint8_t inPort(uint16_t port) {
    spendTime(IO_ACCESS_COST_NS);
    uint8_t value = ports[port].reader ? ports[port].reader(port) : 0xFF;
    // The value is already fetched, so interrupts taken here cannot change it.
    machineSyncPoint();
    return value;
}

void outPort(uint16_t port, uint8_t value) {
    spendTime(IO_ACCESS_COST_NS);
    if (ports[port].writer) ports[port].writer(port, value);
    machineSyncPoint();
}

void connectPort(uint16_t port, PortReader reader, PortWriter writer) {
    ports[port] = PortEntry{reader, writer};
}

void disconnectAllPorts() {
    for (PortEntry& p : ports) p = {};
}
