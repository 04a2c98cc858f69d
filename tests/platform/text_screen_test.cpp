// Text mode as a picture: PSF fonts of both versions read into code page 437 order, the
// cells drawn with their glyphs and attribute colours, and the block fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "machine_fixture.h"
#include "program_run.h"
#include "screen_image.h"
#include "text_screen.h"
#include "vga.h"

namespace {

using Bytes = std::vector<uint8_t>;

void putLe32(Bytes& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// A glyph whose rows say which glyph it is (low byte in even rows, high in odd), so any
// mix-up shows.
void appendGlyph(Bytes& out, int id) {
    for (int row = 0; row < TEXT_CELL_HEIGHT; ++row) out.push_back(uint8_t((row & 1 ? id >> 8 : id) ^ (row * 17)));
}

Bytes psf2Header(uint32_t glyphs, bool table, uint32_t width = 8, uint32_t height = 16) {
    Bytes b;
    for (uint8_t m : {0x72, 0xB5, 0x4A, 0x86}) b.push_back(m);
    putLe32(b, 0);        // version
    putLe32(b, 32);       // header size
    putLe32(b, table);    // flags
    putLe32(b, glyphs);
    putLe32(b, height * ((width + 7) / 8));
    putLe32(b, height);
    putLe32(b, width);
    return b;
}

std::string writeFile(const std::string& name, const Bytes& bytes) {
    std::string path = freshTestDir("text-screen-" + name) + "/font.psf";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
}

// `ch` has glyph number `glyph` of the font file `file` whose glyphs start at `offset`.
void expectGlyph(const TextFont& font, uint8_t ch, const Bytes& file, size_t offset, int glyph) {
    for (int row = 0; row < TEXT_CELL_HEIGHT; ++row)
        ASSERT_EQ(font.glyphs[ch][row], file[offset + size_t(glyph) * TEXT_CELL_HEIGHT + size_t(row)])
            << "character " << int(ch) << " row " << row;
}

TEST(PsfFont, Version2TablePicksGlyphsByCharacter) {
    // Glyphs in an order of their own: 0 is 'ä', 1 is 'A' (and a combining sequence
    // that must not claim 'B'), 2 is '?', 3 is the full block.
    Bytes b = psf2Header(4, true);
    for (uint8_t id : {0xA0, 0xA1, 0xA2, 0xA3}) appendGlyph(b, id);
    for (uint8_t u : {0xC3, 0xA4, 0xFF}) b.push_back(u);
    for (uint8_t u : {0x41, 0xFE, 0x42, 0xCC, 0x88, 0xFF}) b.push_back(u);
    for (uint8_t u : {0x3F, 0xFF}) b.push_back(u);
    for (uint8_t u : {0xE2, 0x96, 0x88, 0xFF}) b.push_back(u);
    TextFont font;
    ASSERT_TRUE(loadPsfFont(writeFile("psf2", b).c_str(), font));
    expectGlyph(font, 0x84, b, 32, 0);
    expectGlyph(font, 'A', b, 32, 1);
    expectGlyph(font, '?', b, 32, 2);
    expectGlyph(font, 0xDB, b, 32, 3);
    expectGlyph(font, 'B', b, 32, 2);   // not in the font: its question mark
}

TEST(PsfFont, Version1WithAndWithoutTable) {
    Bytes plain = {0x36, 0x04, 0x00, 16};
    for (int g = 0; g < 256; ++g) appendGlyph(plain, g);
    TextFont font;
    ASSERT_TRUE(loadPsfFont(writeFile("psf1-plain", plain).c_str(), font));
    for (int ch : {0x00, 0x41, 0x84, 0xFF}) expectGlyph(font, uint8_t(ch), plain, 4, ch);

    // 512 glyphs with a 16-bit table: the smiley of byte 01h sits at glyph 300, which a
    // FFFEh sequence on glyph 0 must not take.
    Bytes tabled = {0x36, 0x04, 0x03, 16};
    for (int g = 0; g < 512; ++g) appendGlyph(tabled, g);
    for (int g = 0; g < 512; ++g) {
        auto put16 = [&](uint16_t u) {
            tabled.push_back(uint8_t(u));
            tabled.push_back(uint8_t(u >> 8));
        };
        if (g == 0) {
            put16(0xFFFE);
            put16(0x263A);
        }
        if (g == 300) put16(0x263A);
        if (g == 7) put16('?');
        put16(0xFFFF);
    }
    ASSERT_TRUE(loadPsfFont(writeFile("psf1-table", tabled).c_str(), font));
    expectGlyph(font, 0x01, tabled, 4, 300);
    expectGlyph(font, 'Z', tabled, 4, 7);
}

TEST(PsfFont, RefusesWhatIsNoUsableFont) {
    Bytes psf1Tall = {0x36, 0x04, 0x00, 14};
    psf1Tall.resize(4 + 256 * 14);
    Bytes psf1Short = {0x36, 0x04, 0x00, 16};
    psf1Short.resize(4 + 255 * 16);
    Bytes psf2Wide = psf2Header(256, false, 9, 16);
    psf2Wide.resize(32 + 256 * 32);
    Bytes psf2NoTableEnd = psf2Header(2, true);
    appendGlyph(psf2NoTableEnd, 0);
    appendGlyph(psf2NoTableEnd, 1);
    psf2NoTableEnd.push_back(0x41);   // glyph 0's list never ends
    struct Case {
        const char* name;
        Bytes bytes;
    };
    for (const Case& c : {Case{"psf1-8x14", psf1Tall}, Case{"psf1-truncated", psf1Short}, Case{"psf2-9-wide", psf2Wide},
                          Case{"psf2-table-cut", psf2NoTableEnd}, Case{"not-a-font", Bytes(64, 0x20)}}) {
        SCOPED_TRACE(c.name);
        TextFont font;
        EXPECT_FALSE(loadPsfFont(writeFile(c.name, c.bytes).c_str(), font));
    }
    TextFont font;
    EXPECT_FALSE(loadPsfFont("/nonexistent/font.psf.gz", font));
}

class TextScreenTest : public MachineTest {
protected:
    void put(int row, int column, uint8_t ch, uint8_t attribute) {
        textMemory()[(row * TEXT_COLUMNS + column) * 2] = ch;
        textMemory()[(row * TEXT_COLUMNS + column) * 2 + 1] = attribute;
    }
    static uint8_t pixel(const ScreenImage& image, int row, int column, int x, int y) {
        return image.indices[size_t(row * TEXT_CELL_HEIGHT + y) * size_t(image.width) + size_t(column * TEXT_CELL_WIDTH + x)];
    }
};

TEST_F(TextScreenTest, SystemFontDrawsGlyphsInAttributeColoursAndNothingElsewhere) {
    if (!textFontLoaded()) GTEST_SKIP() << "no console font installed (Debian package console-data)";
    // The block pictures have the same shape in every console font; which half rows
    // the split row belongs to differs, so rows 7 and 8 are not judged.
    enum Expect { Fg, Bg, Any };
    struct Case {
        uint8_t ch;
        Expect (*shape)(int x, int y);
    };
    const Case cases[] = {
        {0xDB, [](int, int) { return Fg; }},
        {0xDF, [](int, int y) { return y < 7 ? Fg : y > 8 ? Bg : Any; }},
        {0xDC, [](int, int y) { return y < 7 ? Bg : y > 8 ? Fg : Any; }},
        {0xDD, [](int x, int) { return x < 4 ? Fg : Bg; }},
        {0xDE, [](int x, int) { return x < 4 ? Bg : Fg; }},
        {' ', [](int, int) { return Bg; }},
    };
    constexpr int ROW = 12;
    for (int i = 0; i < int(std::size(cases)); ++i) put(ROW, 30 + i, cases[i].ch, 0x9E);   // yellow on blue, blink bit set
    put(3, 0, 'a', 0x07);
    put(3, 1, 0x84, 0x07);
    put(24, 79, 'A', 0x4F);

    ScreenImage image;
    captureScreen(image);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);
    EXPECT_EQ(image.palette[14 * 3 + 2], 0x55);   // the text palette's yellow, from the DAC
    EXPECT_EQ(image.palette[1 * 3 + 2], 0xAA);

    for (int i = 0; i < int(std::size(cases)); ++i)
        for (int y = 0; y < TEXT_CELL_HEIGHT; ++y)
            for (int x = 0; x < TEXT_CELL_WIDTH; ++x) {
                Expect e = cases[i].shape(x, y);
                if (e == Any) continue;
                ASSERT_EQ(pixel(image, ROW, 30 + i, x, y), e == Fg ? 14 : 1)
                    << "character " << int(cases[i].ch) << " at " << x << "," << y;
            }

    auto cellPixels = [&](int row, int column) {
        std::vector<uint8_t> p;
        for (int y = 0; y < TEXT_CELL_HEIGHT; ++y)
            for (int x = 0; x < TEXT_CELL_WIDTH; ++x) p.push_back(pixel(image, row, column, x, y));
        return p;
    };
    std::vector<uint8_t> a = cellPixels(3, 0), umlaut = cellPixels(3, 1), capital = cellPixels(24, 79);
    EXPECT_NE(a, umlaut) << "'ä' must have its own glyph";
    EXPECT_NE(std::count(a.begin(), a.end(), 7), 0);
    EXPECT_NE(std::count(capital.begin(), capital.end(), 15), 0);
    EXPECT_NE(std::count(capital.begin(), capital.end(), 4), 0);

    // Every other cell is blank in its background (attribute 07h: black).
    for (int row = 0; row < TEXT_ROWS; ++row)
        for (int column = 0; column < TEXT_COLUMNS; ++column) {
            bool written = (row == ROW && column >= 30 && column < 30 + int(std::size(cases))) ||
                           (row == 3 && column < 2) || (row == 24 && column == 79);
            if (written) continue;
            std::vector<uint8_t> p = cellPixels(row, column);
            ASSERT_EQ(std::count(p.begin(), p.end(), 0), int(p.size())) << "cell " << row << "," << column;
        }
}

TEST(TextCells, WithoutAFontNonBlankCellsAreBlocks) {
    uint8_t cells[TEXT_COLUMNS * TEXT_ROWS * 2];
    for (int i = 0; i < TEXT_COLUMNS * TEXT_ROWS; ++i) {
        cells[i * 2] = ' ';
        cells[i * 2 + 1] = 0x17;
    }
    cells[(5 * TEXT_COLUMNS + 7) * 2] = 'x';
    cells[(5 * TEXT_COLUMNS + 7) * 2 + 1] = 0xAC;   // light red on green, blink bit set
    uint8_t dac[DAC_BYTES] = {};
    dac[12 * 3] = 63;
    ScreenImage image;
    renderTextCells(cells, dac, nullptr, image);
    ASSERT_EQ(image.width, 640);
    EXPECT_EQ(image.palette[12 * 3], 255);
    auto at = [&](int x, int y) { return image.indices[size_t(y) * 640 + size_t(x)]; };
    EXPECT_EQ(at(7 * 8 + 3, 5 * 16 + 8), 12);   // inside the block
    EXPECT_EQ(at(7 * 8, 5 * 16), 2);            // the cell's own background
    EXPECT_EQ(at(0, 0), 1);                     // a blank cell: blue background
    EXPECT_EQ(at(639, 399), 1);
}

}  // namespace
