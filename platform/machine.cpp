// Machine power-on, sync points, idling and the orderly quit.
#include "machine.h"

#include "audio.h"
#include "clock.h"
#include "dma.h"
#include "dos.h"
#include "ems_driver.h"
#include "host.h"
#include "interrupts.h"
#include "keyboard.h"
#include "mouse_driver.h"
#include "opl2.h"
#include "pic.h"
#include "pit.h"
#include "ports.h"
#include "sample_card.h"
#include "vga.h"

namespace {

struct QuitState {
    bool requested = false;
    bool running = false;     // the quit's exit has begun
    bool pathRan = false;     // the program's exit path was called, by a quit or by the program
    MachineNs startedNs = 0;
};
QuitState quit;
ExitPath programExitPath = nullptr;

// An exit path that waits for input no one will give must not keep the process alive.
constexpr MachineNs EXIT_PATH_LIMIT_NS = 30 * NS_PER_S;

// What the program holds is given back once, however many ways its end is reached.
void callExitPathOnce() {
    if (quit.pathRan) return;
    quit.pathRan = true;
    if (programExitPath) programExitPath();
}

void runExitPath() {
    quit.running = true;
    quit.startedNs = machineTimeNs();
    callExitPathOnce();
    dosExit(0);
}

}  // namespace

void machineReset() {
    resetAddressSpace();
    resetClock();
    disconnectAllPorts();
    resetInterrupts();
    resetPic();
    resetPit();
    resetVga();
    resetMouseDriver();
    resetKeyboard();
    resetAudio();
    resetFmChip();
    resetDma();
    resetSampleCard();
    resetEmsDriver();
    resetDos();
    quit = {};
    startHostService();
}

void machineSyncPoint() {
    deliverPendingInterrupts();
    if (!quit.requested || !interruptsEnabled()) return;
    if (quit.running) {   // the exit path's own platform calls must not start it again
        if (machineTimeNs() - quit.startedNs > EXIT_PATH_LIMIT_NS) dosExit(0);
        return;
    }
    runExitPath();
}

void machineIdle() {
    // One millisecond at most, so pollers of state the host changes stay responsive.
    spendTime(NS_PER_MS);
    machineSyncPoint();
}

void requestMachineQuit() { quit.requested = true; }

bool machineIsQuitting() { return quit.requested; }

void setProgramExitPath(ExitPath path) { programExitPath = path; }

void runProgramExitPath() { callExitPathOnce(); }
