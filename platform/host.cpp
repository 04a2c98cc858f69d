// The installed host, its recurring service event, and the text screen every host prints
// as the program ends.
#include "host.h"

#include <cstdio>

#include "cp437.h"
#include "dos.h"
#include "vga.h"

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

void printTextScreenAtEnd() {
    if (!dosConsoleWasWritten() && videoMode() != VIDEO_MODE_TEXT) return;
    dosConsoleDump([](const char* line) { std::printf("%s\n", cp437ToUtf8(line).c_str()); });
}
