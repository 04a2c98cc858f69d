/*
 * Puts the machine back to power-on around each test with no host attached, so tests drive time
 * and keys themselves and see a program's exit as a thrown ProgramExit.
 */
#include "machine_fixture.h"

#include "clock.h"
#include "dos.h"
#include "host.h"
#include "keyboard.h"
#include "machine.h"

namespace {
[[noreturn]] void throwExit(int code) { throw ProgramExit{code}; }
}  // namespace

void MachineTest::SetUp() {
    installHost(nullptr);
    machineReset();
    setExitInterceptor(throwExit);
}

void MachineTest::TearDown() { setExitInterceptor(nullptr); }

void runMachineFor(uint64_t ns) {
    uint64_t end = machineTimeNs() + ns;
    // Each step ends in a sync point, and the last one may pass `end` slightly.
    while (machineTimeNs() < end) {
        spendTime(IO_ACCESS_COST_NS);
        machineSyncPoint();
    }
}

void pressKeys(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        PcKey key;
        ASSERT_TRUE(pcKeyByName(name.c_str(), key)) << name;
        keyboardHostPress(key);
    }
}
