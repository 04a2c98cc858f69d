// A ".REV" sample loaded into its EMS slot as the game does, then played on the card.
#include "clock.h"
#include "ems_slots.h"
#include "ems_store.h"
#include "fuzz_game_support.h"
#include "machine.h"
#include "sound_effects.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzGame();
    if (emsReady != 1) return;
    writeFuzzFile("RPGSOU.INF", {1, 0, 7, 0, 220, 0});
    initSoundEffects();
    writeFuzzFile("F.REV", data, size);
    if (loadSoundEffect(FIRST_SAMPLE_SLOT, EMS_LOAD_PAGE, "F.REV")) {
        playSoundEffect(FIRST_SAMPLE_SLOT);
        const MachineNs end = machineTimeNs() + 20 * NS_PER_MS;
        while (machineTimeNs() < end) {
            spendTime(IO_ACCESS_COST_NS * 100);
            machineSyncPoint();
        }
    }
    shutdownSoundEffects();
}
