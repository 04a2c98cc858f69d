// Lays out sprite pages and the floor page for the EMS slots of `game`.
#include "sprite_page.h"

#include <algorithm>
#include <stdexcept>

// Reserves the offset table first, appends the sprites behind it, and fills the table last, once
// each start is known.
Bytes encodeSpritePage(const std::vector<Sprite>& sprites) {
    if (sprites.empty() || sprites.size() > SPRITE_TABLE_ENTRIES)
        throw std::invalid_argument("a sprite page holds 1 to 128 sprites");
    Bytes out(SPRITE_TABLE_SIZE, 0);
    ByteWriter w(out);
    std::vector<uint16_t> offsets;
    for (const Sprite& s : sprites) {
        // The range checks come first, so a negative size never reaches the conversion to size_t.
        if (s.width < 1 || s.width > SPRITE_MAX_WIDTH || s.height < 1 || s.height > SPRITE_MAX_HEIGHT ||
            s.pixels.size() != size_t(s.width) * size_t(s.height))
            throw std::invalid_argument("sprite of a size a page cannot hold");
        // Taken before the size bytes, so an entry points at the width. A 3 x 2 sprite takes 2 + 6
        // bytes, putting the next one 8 further on. An offset too big for 16 bits means a page
        // that the slot check below rejects.
        offsets.push_back(uint16_t(out.size()));
        w.u8(uint8_t(s.width));
        w.u8(uint8_t(s.height));
        w.bytes(s.pixels);
    }
    if (out.size() > EMS_SLOT_BYTES) throw std::invalid_argument("sprite page larger than its 16000-byte slot");
    for (size_t k = 0; k < SPRITE_TABLE_ENTRIES; ++k)
        putU16At(out, 2 * k, k < offsets.size() ? offsets[k] : offsets[0]);
    return out;
}

Bytes encodeFloorPage(const std::vector<uint8_t>& pixels) {
    if (pixels.size() != size_t(FLOOR_PAGE_WIDTH) * FLOOR_PAGE_HEIGHT)
        throw std::invalid_argument("the floor page is 176 x 60 pixels");
    // Bytes ahead of the pixels stay zero.
    Bytes out(FLOOR_PAGE_PIXELS_OFFSET + pixels.size(), 0);
    std::copy(pixels.begin(), pixels.end(), out.begin() + FLOOR_PAGE_PIXELS_OFFSET);
    return out;
}

// Bad sprites throw before writeFileBytes is called, so the result only reports the write.
bool writeSpritePage(const std::string& path, const std::vector<Sprite>& sprites) {
    return writeFileBytes(path, encodeSpritePage(sprites));
}

bool writeFloorPage(const std::string& path, const std::vector<uint8_t>& pixels) {
    return writeFileBytes(path, encodeFloorPage(pixels));
}
