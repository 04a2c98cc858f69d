// A file loaded into an EMS slot as the game's sprite pages, scene pictures and floor
// pages are, then drawn: every sprite its offset table names, and each quarter.
#include "ems_slots.h"
#include "ems_store.h"
#include "fuzz_game_support.h"

void fuzzOne(const uint8_t* data, size_t size) {
    freshFuzzGame();
    if (emsReady != 1) return;
    writeFuzzFile("F.PIC", data, size);
    constexpr uint8_t slot = FIRST_MISSILE_SLOT;
    loadFileToEmsPage(slot, EMS_LOAD_PAGE, "F.PIC");
    for (int sprite = 0; sprite < 128; sprite += 9) drawEmsSprite(slot, EMS_LOAD_PAGE, uint8_t(sprite), 1, 100, 60);
    for (uint8_t quarter = 0; quarter < 4; ++quarter) copyEmsPageToBufferQuarter(slot, EMS_LOAD_PAGE, 2, quarter);
}
