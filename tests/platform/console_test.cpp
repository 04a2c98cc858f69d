// The text console in both modes: in mode 3 it writes the cells of text memory alone; in
// mode 13h the BIOS's teletype also draws each character into picture memory with the
// 8 x 8 font, 40 cells a row, and scrolls the picture; and the BIOS font itself.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bios_font.h"
#include "dos.h"
#include "machine_fixture.h"
#include "vga.h"

namespace {

class ConsoleTest : public MachineTest {
protected:
    static constexpr uint8_t BACKGROUND = 9;

    void SetUp() override {
        MachineTest::SetUp();
        videoSetMode(VIDEO_MODE_13H);
        std::memset(screenMemory(), BACKGROUND, SCREEN_PLANE_BYTES);
    }

    // True when the 8 x 8 cell (0-based) shows `ch` as the BIOS draws it: white on 0.
    static bool cellShows(int column, int row, uint8_t ch) {
        const uint8_t* glyph = biosGlyph(ch);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const uint8_t want = glyph[y] & (0x80 >> x) ? 15 : 0;
                if (screenMemory()[(row * 8 + y) * SCREEN_PIXELS_WIDE + column * 8 + x] != want) return false;
            }
        return true;
    }

    static char textCell(int column, int row) {
        return char(textMemory()[((row - 1) * TEXT_COLUMNS + column - 1) * 2]);
    }

    static std::vector<std::string> dump() {
        static std::vector<std::string>* rows = nullptr;
        std::vector<std::string> out;
        rows = &out;
        dosConsoleDump([](const char* text) { rows->push_back(text); });
        return out;
    }
};

TEST_F(ConsoleTest, InModeThirteenTextIsDrawnAtTheCursorAndWrittenThrough) {
    dosGotoXY(3, 2);
    dosPutText("Ab\x9A");
    EXPECT_TRUE(cellShows(2, 1, 'A'));
    EXPECT_TRUE(cellShows(3, 1, 'b'));
    EXPECT_TRUE(cellShows(4, 1, 0x9A));
    // Nothing outside the three cells changes.
    for (int y = 0; y < SCREEN_PIXELS_HIGH; ++y) {
        for (int x = 0; x < SCREEN_PIXELS_WIDE; ++x) {
            if (y >= 8 && y < 16 && x >= 16 && x < 40) continue;
            ASSERT_EQ(screenMemory()[y * SCREEN_PIXELS_WIDE + x], BACKGROUND) << x << ", " << y;
        }
    }
    EXPECT_EQ(textCell(3, 2), 'A');
    EXPECT_EQ(dosConsoleColumn(), 6);
    EXPECT_EQ(dump(), (std::vector<std::string>{"", "  Ab\x9A"}));
}

TEST_F(ConsoleTest, InModeThirteenALineHoldsFortyCells) {
    struct Case {
        int column;
        std::string text;
        int endColumn, endRow;   // the cursor afterwards
        int lastColumn, lastRow; // where the text's last character is drawn, 0-based
    };
    const Case cases[] = {
        {1, std::string(40, 'X'), 1, 2, 39, 0},
        {39, "XYZ", 2, 2, 0, 1},
        {1, "AB\nC", 2, 2, 0, 1},
        {50, "Q", 2, 2, 0, 1},   // placed past the picture's cells: the teletype goes on below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " from column " << c.column);
        std::memset(screenMemory(), BACKGROUND, SCREEN_PLANE_BYTES);
        dosGotoXY(c.column, 1);
        dosPutText(c.text.c_str());
        EXPECT_EQ(dosConsoleColumn(), c.endColumn);
        EXPECT_EQ(dosConsoleRow(), c.endRow);
        EXPECT_TRUE(cellShows(c.lastColumn, c.lastRow, uint8_t(c.text.back())));
    }
}

TEST_F(ConsoleTest, InModeThirteenTheLastRowScrollsThePictureUp) {
    dosGotoXY(1, 25);
    dosPutText("OBEN");
    screenMemory()[0] = 77;   // the top row leaves the picture
    dosPutText("\nUNTEN");
    EXPECT_TRUE(cellShows(0, 23, 'O'));
    EXPECT_TRUE(cellShows(3, 23, 'N'));
    EXPECT_TRUE(cellShows(0, 24, 'U'));
    EXPECT_EQ(screenMemory()[0], BACKGROUND);
    EXPECT_EQ(screenMemory()[24 * 8 * SCREEN_PIXELS_WIDE + 100], 0) << "the new bottom row is cleared";
    EXPECT_EQ(dosConsoleRow(), 25);
    EXPECT_EQ(textCell(1, 24), 'O');
    EXPECT_EQ(textCell(1, 25), 'U');
}

TEST_F(ConsoleTest, InTextModeThePictureMemoryIsLeftAlone) {
    dosTextMode();
    std::memset(screenMemory(), BACKGROUND, SCREEN_PLANE_BYTES);
    dosGotoXY(1, 1);
    dosPutText((std::string(50, 'T') + "\nZWEITE").c_str());
    for (uint32_t i = 0; i < SCREEN_PLANE_BYTES; ++i) ASSERT_EQ(screenMemory()[i], BACKGROUND) << i;
    EXPECT_EQ(dump(), (std::vector<std::string>{std::string(50, 'T'), "ZWEITE"}));
}

TEST(BiosFont, EveryPrintableCharacterButTheBlankHasAGlyphOfItsOwn) {
    std::string characters;
    for (int ch = 0x21; ch < 0x7F; ++ch) characters += char(ch);
    characters += "\x8E\x99\x9A\x84\x94\x81\xE1";   // Ä Ö Ü ä ö ü ß
    std::set<std::vector<uint8_t>> seen;
    for (char c : characters) {
        const uint8_t* glyph = biosGlyph(uint8_t(c));
        const std::vector<uint8_t> rows(glyph, glyph + BIOS_GLYPH_SIZE);
        EXPECT_NE(rows, std::vector<uint8_t>(BIOS_GLYPH_SIZE, 0)) << "character " << int(uint8_t(c)) << " is blank";
        EXPECT_TRUE(seen.insert(rows).second) << "character " << int(uint8_t(c)) << " looks like another";
    }
    for (uint8_t blank : {uint8_t(' '), uint8_t(0), uint8_t(0xFF)})
        EXPECT_EQ(std::vector<uint8_t>(biosGlyph(blank), biosGlyph(blank) + BIOS_GLYPH_SIZE),
                  std::vector<uint8_t>(BIOS_GLYPH_SIZE, 0));
}

}  // namespace
