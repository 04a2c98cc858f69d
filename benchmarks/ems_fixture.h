// EMS pages for the game's benchmarks: a slot's bytes in the page frame, and a sprite
// page whose every sprite is a 24 x 24 square (colour 9, colour 0 on its diagonal), so
// that every sprite the view or an overlay asks for draws.
#pragma once

#include <cstdint>
#include <cstring>

#include "address_space.h"
#include "ems_store.h"

inline uint8_t* emsPage(uint8_t slot) {
    mapEmsPage(slot, 0);
    return memoryAt(FarPtr{emsPageFrame, 0});
}

inline void spritePage(uint8_t slot) {
    uint8_t* page = emsPage(slot);
    std::memset(page, 0, 16384);
    for (int k = 0; k < 18; ++k) {
        const uint16_t at = uint16_t(256 + k * (2 + 24 * 24));
        page[2 * k] = uint8_t(at);
        page[2 * k + 1] = uint8_t(at >> 8);
        page[at] = 24;
        page[at + 1] = 24;
        for (int i = 0; i < 24 * 24; ++i) page[at + 2 + i] = i % 25 == 0 ? 0 : 9;
    }
}
