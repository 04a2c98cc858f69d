// Text mode as a picture: a PSF console font reader and the 80 x 25 cell renderer.
// The font is the system's, found once in the usual console font folders; without one
// the cells fall back to blocks so that a message still shows where it stands.
#include "text_screen.h"

#include <zlib.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "cp437.h"
#include "vga.h"

namespace {

// gzread passes plain files through, so one reader serves both; the cap keeps a
// mistaken path from filling memory (console fonts are a few KiB).
constexpr size_t FONT_FILE_LIMIT = 4 << 20;

bool readFontFile(const char* path, std::vector<uint8_t>& data) {
    gzFile file = gzopen(path, "rb");
    if (!file) return false;
    data.clear();
    uint8_t chunk[16384];
    int n = 0;
    while ((n = gzread(file, chunk, sizeof chunk)) > 0 && data.size() < FONT_FILE_LIMIT)
        data.insert(data.end(), chunk, chunk + n);
    gzclose(file);
    return n == 0 && !data.empty();
}

uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Text memory shows bytes 00h-1Fh and 7Fh as pictures, not as control codes; the
// console fonts list those pictures under their own Unicode characters.
char32_t glyphCharacter(uint8_t ch) {
    constexpr char16_t LOW_PICTURES[32] = {
        0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
        0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
        0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    };
    if (ch < 0x20) return LOW_PICTURES[ch];
    if (ch == 0x7F) return 0x2302;
    return cp437ToUnicode(ch);
}

struct UnicodeEntry {
    char32_t character;
    uint32_t glyph;
};

// PSF1 table: per glyph, 16-bit characters up to FFFFh; FFFEh starts sequences of
// combining characters, which text mode cannot show and are skipped.
bool readPsf1Table(const uint8_t* p, const uint8_t* end, uint32_t glyphCount, std::vector<UnicodeEntry>& table) {
    for (uint32_t glyph = 0; glyph < glyphCount; ++glyph) {
        bool inSequence = false;
        for (;;) {
            if (end - p < 2) return false;
            uint16_t u = uint16_t(p[0] | p[1] << 8);
            p += 2;
            if (u == 0xFFFF) break;
            if (u == 0xFFFE) inSequence = true;
            else if (!inSequence) table.push_back({u, glyph});
        }
    }
    return true;
}

// PSF2 table: per glyph, UTF-8 characters up to an FFh byte; FEh starts sequences.
bool readPsf2Table(const uint8_t* p, const uint8_t* end, uint32_t glyphCount, std::vector<UnicodeEntry>& table) {
    for (uint32_t glyph = 0; glyph < glyphCount; ++glyph) {
        bool inSequence = false;
        for (;;) {
            if (p == end) return false;
            uint8_t lead = *p;
            if (lead == 0xFF) {
                ++p;
                break;
            }
            if (lead == 0xFE) {
                inSequence = true;
                ++p;
                continue;
            }
            int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
            if (length == 0 || end - p < length) return false;
            char32_t u = length == 1 ? lead : char32_t(lead & (0x7F >> length));
            for (int i = 1; i < length; ++i) u = u << 6 | (p[i] & 0x3F);
            p += length;
            if (!inSequence) table.push_back({u, glyph});
        }
    }
    return true;
}

const UnicodeEntry* findCharacter(const std::vector<UnicodeEntry>& table, char32_t ch) {
    for (const UnicodeEntry& e : table)   // first listing wins, as the console takes it
        if (e.character == ch) return &e;
    return nullptr;
}

TextFont systemFont;
bool systemFontTried = false, systemFontLoaded = false;

// Debian's console-data ships the PC's own character set as default8x16; the Latin
// fonts after it lack a few box and Greek pictures but have every German letter.
constexpr const char* FONT_FOLDERS[] = {"/usr/share/consolefonts", "/usr/share/kbd/consolefonts",
                                         "/usr/lib/kbd/consolefonts"};
constexpr const char* FONT_NAMES[] = {"default8x16.psf.gz", "default8x16.psfu.gz", "default8x16.psf",
                                       "lat9w-16.psf.gz", "lat1-16.psf.gz", "lat0-16.psf.gz"};

const TextFont* loadSystemFont() {
    if (!systemFontTried) {
        systemFontTried = true;
        for (const char* name : FONT_NAMES)
            for (const char* folder : FONT_FOLDERS)
                if (!systemFontLoaded) systemFontLoaded = loadPsfFont((std::string(folder) + "/" + name).c_str(), systemFont);
    }
    return systemFontLoaded ? &systemFont : nullptr;
}

uint8_t expandComponent(uint8_t sixBit) { return uint8_t((sixBit & 0x3F) * 255 / 63); }

bool isBlank(uint8_t ch) { return ch == 0 || ch == ' ' || ch == 0xFF; }

}  // namespace

bool loadPsfFont(const char* path, TextFont& font) {
    std::vector<uint8_t> data;
    if (!readFontFile(path, data)) return false;
    const uint8_t* begin = data.data();
    const uint8_t* end = begin + data.size();
    uint32_t glyphCount = 0, headerBytes = 0;
    bool hasTable = false, psf2 = false;
    if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) {
        uint8_t mode = data[2];
        if (data[3] != TEXT_CELL_HEIGHT) return false;   // 8 pixels wide by definition
        glyphCount = mode & 0x01 ? 512 : 256;
        hasTable = mode & 0x06;
        headerBytes = 4;
    } else if (data.size() >= 32 && le32(begin) == 0x864AB572) {
        headerBytes = le32(begin + 8);
        hasTable = le32(begin + 12) & 1;
        glyphCount = le32(begin + 16);
        uint32_t glyphBytes = le32(begin + 20), height = le32(begin + 24), width = le32(begin + 28);
        if (width != TEXT_CELL_WIDTH || height != TEXT_CELL_HEIGHT || glyphBytes != TEXT_CELL_HEIGHT) return false;
        if (headerBytes < 32 || glyphCount == 0 || glyphCount > 65536) return false;
        psf2 = true;
    } else {
        return false;
    }
    uint64_t tableAt = uint64_t(headerBytes) + uint64_t(glyphCount) * TEXT_CELL_HEIGHT;
    if (tableAt > data.size()) return false;
    const uint8_t* glyphs = begin + headerBytes;

    std::vector<UnicodeEntry> table;
    if (hasTable) {
        bool ok = psf2 ? readPsf2Table(begin + tableAt, end, glyphCount, table)
                       : readPsf1Table(begin + tableAt, end, glyphCount, table);
        if (!ok) return false;
    }
    TextFont loaded;
    for (int ch = 0; ch < 256; ++ch) {
        uint32_t glyph = uint32_t(ch);
        if (hasTable) {
            const UnicodeEntry* e = findCharacter(table, glyphCharacter(uint8_t(ch)));
            if (!e) e = findCharacter(table, U'?');   // a character the font lacks
            glyph = e ? e->glyph : 0;
        }
        if (glyph < glyphCount) std::memcpy(loaded.glyphs[ch], glyphs + size_t(glyph) * TEXT_CELL_HEIGHT, TEXT_CELL_HEIGHT);
    }
    font = loaded;
    return true;
}

bool textFontLoaded() { return loadSystemFont() != nullptr; }

void renderTextCells(const uint8_t* cells, const uint8_t* dac, const TextFont* font, ScreenImage& image) {
    image.width = TEXT_COLUMNS * TEXT_CELL_WIDTH;
    image.height = TEXT_ROWS * TEXT_CELL_HEIGHT;
    image.indices.resize(size_t(image.width) * size_t(image.height));
    for (int i = 0; i < DAC_BYTES; ++i) image.palette[i] = expandComponent(dac[i]);
    // A screen is 256000 pixels, drawn again whenever a cell changes: each glyph row's
    // eight pixels are built at once from a mask of its bits.
    static const auto ROW_MASKS = [] {
        std::array<uint64_t, 256> masks{};
        for (int bits = 0; bits < 256; ++bits)
            for (int x = 0; x < TEXT_CELL_WIDTH; ++x)
                if (bits & (0x80 >> x)) masks[size_t(bits)] |= uint64_t(0xFF) << (8 * x);   // memory order: x = byte x
        return masks;
    }();
    static_assert(std::endian::native == std::endian::little, "row masks are laid out for little-endian stores");
    constexpr uint64_t EVERY_BYTE = 0x0101010101010101u;
    TextFont blocks;
    if (!font) {
        for (int ch = 0; ch < 256; ++ch)
            if (!isBlank(uint8_t(ch))) std::memset(blocks.glyphs[ch] + 4, 0x7E, 8);
        font = &blocks;
    }
    for (int row = 0; row < TEXT_ROWS; ++row) {
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            uint8_t ch = cells[(row * TEXT_COLUMNS + column) * 2];
            uint8_t attribute = cells[(row * TEXT_COLUMNS + column) * 2 + 1];
            // Bit 7 is the blink bit of the BIOS's default setting; cells show steadily.
            uint64_t background = EVERY_BYTE * ((attribute >> 4) & 0x07), foreground = EVERY_BYTE * (attribute & 0x0F);
            uint8_t* out = &image.indices[size_t(row * TEXT_CELL_HEIGHT) * size_t(image.width) +
                                          size_t(column * TEXT_CELL_WIDTH)];
            for (int y = 0; y < TEXT_CELL_HEIGHT; ++y, out += image.width) {
                uint64_t mask = ROW_MASKS[font->glyphs[ch][y]];
                uint64_t pixels = (foreground & mask) | (background & ~mask);
                std::memcpy(out, &pixels, sizeof pixels);
            }
        }
    }
}

void renderTextScreen(ScreenImage& image) { renderTextCells(textMemory(), dacRegisters(), loadSystemFont(), image); }
