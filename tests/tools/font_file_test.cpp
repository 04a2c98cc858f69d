// The three program fonts: what `loadFont` reads back, which characters have glyphs, that
// no two glyphs look alike, the emboldening rule, and a rendered sample for the eye.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "font.h"
#include "font_file.h"
#include "font_glyphs.h"
#include "machine_fixture.h"
#include "png_file.h"
#include "screen_buffers.h"
#include "tool_test_support.h"

namespace {

// Printable ASCII but the blank, and the German letters of code page 437.
std::vector<int> charactersWithGlyphs() {
    std::vector<int> codes;
    for (int c = 0x21; c <= 0x7E; ++c) codes.push_back(c);
    for (int c : {0x8E, 0x99, 0x9A, 0x84, 0x94, 0x81, 0xE1}) codes.push_back(c);
    return codes;
}

struct NamedFont {
    const char* name;
    FontGlyphs glyphs;
};

std::vector<NamedFont> programFonts() {
    return {{"regular", regularFontGlyphs()}, {"bold", boldFontGlyphs()}};
}

using FontFileTest = MachineTest;

TEST_F(FontFileTest, LoadFontReadsBackEveryGlyphOfEachFile) {
    WorkDir dir("tools-fonts");
    ASSERT_TRUE(writeProgramFonts("."));
    const struct {
        const char* file;
        FontGlyphs glyphs;
    } cases[] = {{"Z66.FNT", regularFontGlyphs()}, {"C_Z66.FNT", regularFontGlyphs()}, {"C_Z88.FNT", boldFontGlyphs()}};
    for (const auto& c : cases) {
        std::memset(fontBitmap, 0xAA, sizeof fontBitmap);
        loadFont(c.file);
        for (int code = 0; code < 256; ++code)
            for (int row = 0; row < 8; ++row)
                ASSERT_EQ(fontBitmap[code * 8 + row], c.glyphs[code][row]) << c.file << " code " << code << " row " << row;
    }
}

TEST_F(FontFileTest, EveryPrintableAndGermanCharacterHasItsOwnGlyph) {
    for (const NamedFont& f : programFonts()) {
        std::set<Glyph> seen;
        for (int code : charactersWithGlyphs()) {
            const Glyph& g = f.glyphs[code];
            EXPECT_NE(g, Glyph{}) << f.name << " has no glyph for " << code;
            EXPECT_TRUE(seen.insert(g).second) << f.name << ": glyph " << code << " looks like another";
        }
        EXPECT_EQ(f.glyphs[' '], Glyph{}) << f.name;
    }
}

TEST(FontEncodingTest, ColumnsBeyondTheFifthAreRefused) {
    FontGlyphs glyphs = {};
    glyphs['A'][3] = 0x20;
    EXPECT_THROW(encodeFont(glyphs), std::invalid_argument);
    glyphs['A'][3] = 0x1F;
    EXPECT_EQ(encodeFont(glyphs).size(), FONT_FILE_SIZE);
    EXPECT_EQ(encodeFont(glyphs)['A' * 8 + 3], 0x1F);
}

TEST(FontEncodingTest, EmboldeningWidensStrokesButKeepsOneColumnGaps) {
    const struct {
        uint8_t row, bold;   // bit 0 = leftmost column
    } cases[] = {
        {0b00001, 0b00011},   // a lone stroke grows right
        {0b10001, 0b10011},   // the rightmost column has nowhere to grow
        {0b11011, 0b11011},   // growing would close the gap
        {0b10101, 0b10101},
        {0b01010, 0b11010},   // bit 1 stays thin beside bit 3; bit 3 grows into column 4
        {0b10000, 0b10000},
        {0b00100, 0b01100},
    };
    for (const auto& c : cases) {
        FontGlyphs g = {};
        g['X'][0] = c.row;
        EXPECT_EQ(emboldened(g)['X'][0], c.bold) << int(c.row);
    }
}

// Writes a sample of each font as the programs draw it, for a person to look at.
TEST_F(FontFileTest, SampleRendersToAPicture) {
    WorkDir dir("tools-font-sample");
    ASSERT_TRUE(writeProgramFonts("."));
    std::memset(bufferPlane(5), 0, SCREEN_BYTES);
    const char* lines[] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789", "abcdefghijklmnopqrstuvwxyz .,:;!?-+*/()",
                           "\x8E\x99\x9A \x84\x94\x81 \xE1  Gr\x81\xE1" "e aus der Tiefe", "HMM ABGESCHLOSSEN  Laufen unmoeglich"};
    int y = 4;
    for (const char* font : {"Z66.FNT", "C_Z88.FNT"}) {
        loadFont(font);
        for (const char* line : lines) {
            drawText(5, line, 4, int16_t(y), 15, -1);
            y += 10;
        }
        y += 6;
    }
    ScreenImage image;
    image.width = SCREEN_WIDTH;
    image.height = 200;
    image.indices.assign(bufferPlane(5), bufferPlane(5) + SCREEN_BYTES);
    for (int c = 0; c < 256; ++c)
        for (int k = 0; k < 3; ++k) image.palette[c * 3 + k] = c == 15 ? 255 : 0;
    const std::string path = dir.path() + "/font_sample.png";
    ASSERT_TRUE(writePng(path, image));
    // Every line left ink on the plane.
    for (int line = 0; line < 8; ++line) {
        const int top = 4 + line * 10 + (line >= 4 ? 6 : 0);
        int ink = 0;
        for (int row = top; row < top + 8; ++row)
            for (int x = 0; x < SCREEN_WIDTH; ++x) ink += bufferPlane(5)[row * SCREEN_WIDTH + x] == 15;
        EXPECT_GT(ink, 100) << "line " << line;
    }
}

}  // namespace
