// The installed host and its recurring service event.
#include "host.h"

namespace {
Host* host = nullptr;

void onService() {
    if (!host) return;
    MachineNs next = host->service(machineTimeNs());
    if (next <= machineTimeNs()) next = machineTimeNs() + NS_PER_MS;
    armTimedEvent(TimedEventId::HostService, next, onService);
}
}  // namespace

Host* currentHost() { return host; }
void installHost(Host* h) { host = h; }

void startHostService() {
    if (host) armTimedEvent(TimedEventId::HostService, machineTimeNs(), onService);
}
