// The process entry of every program: picks the host, powers the machine on and runs
// the program's own main, as DOS would have started it.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dos.h"
#include "headless_host.h"
#include "host.h"
#include "machine.h"
#include "sdl_host.h"

// Each program defines this: its main as written for DOS.
int programMain(int argc, char** argv);

int main(int argc, char** argv) {
    const char* hostName = std::getenv("QOR_HOST");
    bool headless = hostName && std::strcmp(hostName, "headless") == 0;
    Host* host = headless ? createHeadlessHost() : createSdlHost();
    installHost(host);
    machineReset();
    if (!host->start()) return 2;
    dosExit(programMain(argc, argv));
}
