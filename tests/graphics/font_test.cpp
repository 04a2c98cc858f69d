// Text placement and glyph drawing: where each character lands, what the background
// paints, the typewriter's pacing and shadow, and the font loader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "clock.h"
#include "font.h"
#include "machine_fixture.h"
#include "screen_buffers.h"
#include "work_dir.h"

namespace {

// Differs from PAPER and from 0, the colour of painted backgrounds and shadows, so a pixel's value
// tells which of the three put it there.
constexpr uint8_t INK = 9;
constexpr uint8_t PAPER = 7;   // what the plane held before the text

class FontTest : public MachineTest {
protected:
    // The font and the planes are globals that outlive a test, so both are rebuilt here. Only A,
    // B, the minus sign, code 200 and the digits get a shape; a test that needs another glyph sets
    // its rows itself.
    void SetUp() override {
        MachineTest::SetUp();
        std::memset(fontBitmap, 0, sizeof fontBitmap);
        for (int c : {int('A'), int('B'), int('-'), 200}) setSolidGlyph(c);
        for (int c = '0'; c <= '9'; ++c) setSolidGlyph(c);
        for (ScreenBufferId b : {0, 5}) std::memset(bufferPlane(b), PAPER, SCREEN_BYTES);
    }
    // 0x1F sets bits 0 to 4 in all eight rows: a solid block of five columns, which leaves the
    // sixth column of a character's advance as the gap.
    static void setSolidGlyph(int c) { std::memset(fontBitmap + c * 8, 0x1F, 8); }
    static uint8_t pixel(ScreenBufferId b, int x, int y) { return bufferPlane(b)[y * SCREEN_WIDTH + x]; }
    // The columns of row y that hold `colour`.
    static std::vector<int> columnsIn(ScreenBufferId b, int y, uint8_t colour) {
        // Filled from left to right, so front() is the leftmost column and the result can be
        // compared directly with range().
        std::vector<int> xs;
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (pixel(b, x, y) == colour) xs.push_back(x);
        return xs;
    }
    // Both ends are included: range(10, 14) is the five columns of one solid glyph.
    static std::vector<int> range(int from, int to) {
        std::vector<int> xs;
        for (int x = from; x <= to; ++x) xs.push_back(x);
        return xs;
    }
    static std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(FontTest, BlankAdvancesThreeAndGlyphsSix) {
    // A covers 10 to 14 and moves on to 16, the blank adds 3, and B therefore starts at 19.
    drawText(5, "A B", 10, 50, INK, -1);
    for (int row = 50; row < 58; ++row)
        EXPECT_EQ(columnsIn(5, row, INK), join(range(10, 14), range(19, 23))) << row;
    EXPECT_TRUE(columnsIn(5, 49, INK).empty());
    EXPECT_TRUE(columnsIn(5, 58, INK).empty());
}

TEST_F(FontTest, NegativeXCentresCountingSixPerCharacter) {
    struct Case {
        std::string text;
        int firstX;
    };
    // The start is (320 - 6 * length) / 2: ten characters give (320 - 60) / 2 = 130, one gives
    // 157, and three, blank included, give 151.
    const Case cases[] = {
        {"AAAAAAAAAA", 130},
        {"A", 157},
        {std::string(60, 'A'), 0},   // 360 pixels: the start is held at 0
        {"A A", 151},                // the blank counts as 6 for the centring
    };
    for (const Case& c : cases) {
        // Ink left by the case before would otherwise be taken for the first column of this one.
        std::memset(bufferPlane(5), PAPER, SCREEN_BYTES);
        drawText(5, c.text.c_str(), -1, 20, INK, -1);
        std::vector<int> xs = columnsIn(5, 20, INK);
        ASSERT_FALSE(xs.empty()) << c.text;
        EXPECT_EQ(xs.front(), c.firstX) << c.text;
    }
}

TEST_F(FontTest, BackgroundPaintsOnlyTheClearPixelsOfEachGlyphCell) {
    std::memset(fontBitmap + 'C' * 8, 0, 8);
    fontBitmap['C' * 8 + 2] = 0x05;   // columns 0 and 2 of row 2
    drawText(5, "C C", 0, 0, INK, 0);
    for (int row = 0; row < 8; ++row) {
        // The first C moves on by 6 and the blank by 3, which puts the second at 9. Column 5 is
        // the first glyph's gap, 6 to 8 are the blank and 14 is the second glyph's gap; none of
        // them belongs to a cell.
        for (int x : {0, 9}) {   // the two glyph cells
            for (int k = 0; k < 5; ++k) {
                bool set = row == 2 && (k == 0 || k == 2);
                EXPECT_EQ(pixel(5, x + k, row), set ? INK : 0) << x + k << "," << row;
            }
        }
        for (int x : {5, 6, 7, 8, 14})
            EXPECT_EQ(pixel(5, x, row), PAPER) << x << "," << row;  // gap and blank
    }
    EXPECT_EQ(pixel(5, 0, 8), PAPER);
}

TEST_F(FontTest, NumbersAlignRightOrLeft) {
    struct Case {
        int32_t value;
        bool right;
        int16_t x;
        int firstX;
        int glyphs;
    };
    // Right-aligned numbers end at x, counting 6 per character with the sign: -5 takes 12 pixels
    // and starts at 100 - 12 = 88. INT32_MIN has eleven characters, 66 pixels, and starts at 300 -
    // 66 = 234; its magnitude does not fit an int32_t, so a plain negation would not do for it.
    const Case cases[] = {
        {-5, true, 100, 88, 2},
        {123456, true, 20, 0, 6},   // 36 pixels would start at -16: held at 0
        {0, true, 50, 44, 1},
        {42, false, 7, 7, 2},
        {INT32_MIN, true, 300, 234, 11},
    };
    for (const Case& c : cases) {
        std::memset(bufferPlane(5), PAPER, SCREEN_BYTES);
        if (c.right)
            drawNumberRight(5, c.value, c.x, 30, INK, -1);
        else
            drawNumber(5, c.value, c.x, 30, INK, -1);
        // The complete list of inked columns is compared, so a missing glyph, an extra one or ink
        // in a gap fails as well as a wrong start.
        std::vector<int> expected;
        for (int i = 0; i < c.glyphs; ++i)
            expected = join(expected, range(c.firstX + i * 6, c.firstX + i * 6 + 4));
        EXPECT_EQ(columnsIn(5, 30, INK), expected) << c.value;
    }
}

TEST_F(FontTest, HighCharacterCodesDrawTheirOwnGlyphs) {
    // Where char is signed this value is negative, so the glyph has to be looked up by the
    // unsigned code to reach its rows at 200 * 8.
    const char text[] = {char(200), '\0'};
    drawText(5, text, 40, 10, INK, -1);
    EXPECT_EQ(columnsIn(5, 10, INK), range(40, 44));
}

TEST_F(FontTest, GlyphTestReadsBitKAsColumnK) {
    // Bits 0 and 7 only: the lowest bit is the leftmost column, the reverse of the usual order
    // with the highest bit first.
    fontBitmap['Z' * 8 + 3] = 0x81;
    EXPECT_EQ(isGlyphPixelSet('Z', 3, 0), 1);
    EXPECT_EQ(isGlyphPixelSet('Z', 3, 7), 1);
    EXPECT_EQ(isGlyphPixelSet('Z', 3, 1), 0);
    EXPECT_EQ(isGlyphPixelSet('Z', 2, 0), 0);
}

TEST_F(FontTest, TextIsWrittenThroughTheSelectedTargetAndLeavesItSelected) {
    drawText(0, "A", 0, 0, INK, -1);
    EXPECT_EQ(targetSegment, bufferSegment(0));
    EXPECT_EQ(columnsIn(0, 0, INK), range(0, 4));
    drawText(3, "A", 0, 0, INK, -1);
    EXPECT_EQ(targetSegment, bufferSegment(3));
}

TEST_F(FontTest, TypeTextCentresEightRightAndWaitsPerColumnAndBlank) {
    MachineNs start = machineTimeNs();
    typeText("AAAAAAAAAA", -1, 60, INK, -1);
    // Ten characters centre at 130, and the typewriter adds 8.
    EXPECT_EQ(columnsIn(0, 60, INK).front(), 138);
    // In all 10 * 5 * 5 = 250 ms of machine time; only a lower bound, as drawing may take time
    // too.
    EXPECT_GE(machineTimeNs() - start, 10 * 5 * 5 * NS_PER_MS);   // 5 waits of 5 ms a character

    start = machineTimeNs();
    typeText(" ", 0, 100, INK, -1);
    MachineNs blank = machineTimeNs() - start;
    EXPECT_GE(blank, 5 * NS_PER_MS);
    // The upper bound rules out a second 5 ms wait, so a blank costs one wait and not the five of
    // a glyph.
    EXPECT_LT(blank, 10 * NS_PER_MS);
    EXPECT_EQ(targetSegment, bufferSegment(0));
}

TEST_F(FontTest, TypeTextCentredShadowsEachSetPixelUnlessTheNextColumnCoversIt) {
    std::memset(fontBitmap + 'S' * 8, 0, 8);
    fontBitmap['S' * 8 + 0] = 0x11;   // columns 0 and 4 of row 0
    fontBitmap['S' * 8 + 1] = 0x02;   // column 1 of row 1: covers the shadow of (0, 0)
    // Each set pixel casts a shadow of colour 0 one column right and one row down. The shadow of
    // (100, 40) would fall on (101, 41), which is set itself and must stay ink.
    typeTextCentred("S", 100, 106, 40, INK, -1);   // (6 - 6) / 2 = 0: starts at 100
    EXPECT_EQ(pixel(0, 100, 40), INK);
    EXPECT_EQ(pixel(0, 101, 41), INK);
    EXPECT_EQ(pixel(0, 102, 42), 0);     // shadow of (101, 41)
    EXPECT_EQ(pixel(0, 104, 40), INK);
    EXPECT_EQ(pixel(0, 105, 41), 0);     // shadow of the last column, in the gap
    EXPECT_EQ(pixel(0, 100, 41), PAPER);
}

TEST_F(FontTest, TypeTextCentredPlacesTheTextBetweenItsBounds) {
    typeTextCentred("AA", 100, 200, 40, INK, -1);   // 100 + (100 - 12) / 2
    EXPECT_EQ(columnsIn(0, 40, INK).front(), 144);
    // Four characters need 24 pixels and the bounds leave 10; centring would give a start left of
    // x0.
    typeTextCentred("AAAA", 100, 110, 50, INK, -1);   // too wide: starts at x0
    EXPECT_EQ(columnsIn(0, 50, INK).front(), 100);
}

TEST_F(FontTest, LoadFontReadsTheFileAndAMissingFileChangesNothing) {
    WorkDir dir("graphics-font-load");
    std::vector<uint8_t> bytes(FONT_BYTES);
    // Neighbouring bytes differ by 7 modulo 256, so data loaded one byte off cannot compare equal.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
    writeBytes("TEST.FNT", bytes);
    loadFont("test.fnt");
    EXPECT_EQ(std::memcmp(fontBitmap, bytes.data(), FONT_BYTES), 0);
    loadFont("NONE.FNT");
    EXPECT_EQ(std::memcmp(fontBitmap, bytes.data(), FONT_BYTES), 0);
}

}  // namespace
