// Writers of EMS sprite pages (".PEM") and of the floor page of slot 23; their layout is
// layouts/ems_page_layout.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "byte_writer.h"
#include "ems_page_layout.h"

struct Sprite {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;   // width x height, row after row
};

// Table entries past the last sprite point at sprite 0, so a stray sprite number still
// draws something that lies inside the page. Throws when a sprite is malformed or the
// page would not fit its slot.
Bytes encodeSpritePage(const std::vector<Sprite>& sprites);
Bytes encodeFloorPage(const std::vector<uint8_t>& pixels);   // 176 x 60 pixels
bool writeSpritePage(const std::string& path, const std::vector<Sprite>& sprites);
bool writeFloorPage(const std::string& path, const std::vector<uint8_t>& pixels);
