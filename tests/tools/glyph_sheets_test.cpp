// The letters of our pictures and fonts: large titles keep the corners a letter's shape
// needs (a D smoothed round on the left is an O), and with QOR_ART_PREVIEW_DIR set every
// glyph of the lettering at every size and of the three program fonts is written there
// on contact sheets to be judged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "font_glyphs.h"
#include "lettering.h"
#include "palettes.h"
#include "png_file.h"

namespace {

const char* const ALPHABET[] = {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "ÄÖÜß0123456789", ".,!?-':()/<>\""};

// The mask of one capital drawn plain in colour 1 at (8, 8) of a fresh canvas.
Canvas drawn(const char* text, LetterSize size) {
    Canvas c(200, 100, 0);
    LetterStyle s;
    s.size = size;
    s.colour = 1;
    drawLettering(c, 8, 8, text, s);
    return c;
}

TEST(TitleLettering, SquareCornersStaySquareAtEverySize) {
    const struct {
        const char* letter;
        bool topLeft, bottomLeft;
    } cases[] = {{"D", true, true}, {"B", true, true}, {"E", true, true}, {"P", true, false}, {"O", false, false}};
    for (LetterSize size : {LetterSize::Large, LetterSize::Huge, LetterSize::Giant}) {
        const int h = textHeight(size);
        for (const auto& t : cases) {
            SCOPED_TRACE(t.letter);
            const Canvas c = drawn(t.letter, size);
            EXPECT_EQ(c.get(8, 8) == 1, t.topLeft) << "top left, height " << h;
            if (std::string(t.letter) != "P") {
                EXPECT_EQ(c.get(8, 8 + h - 1) == 1, t.bottomLeft) << "bottom left, height " << h;
            }
        }
    }
}

ScreenImage imageOf(const Canvas& c, const Palette6& rgb, int scale) {
    ScreenImage image;
    image.width = c.width * scale;
    image.height = c.height * scale;
    image.indices.resize(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.indices[size_t(y * image.width + x)] = c.get(x / scale, y / scale);
    for (int i = 0; i < 768; ++i) image.palette[size_t(i)] = uint8_t(rgb[size_t(i)] * 255 / 63);
    return image;
}

TEST(GlyphContactSheets, WritesPreviewsWhenAsked) {
    const char* dir = std::getenv("QOR_ART_PREVIEW_DIR");
    if (!dir) GTEST_SKIP() << "QOR_ART_PREVIEW_DIR not set";
    const ArtPalette& p = introPalette();

    // The lettering: every glyph plain and bold, and in the three title sizes styled as titles are.
    const struct {
        const char* file;
        std::vector<LetterSize> sizes;
        int scale;
    } sheets[] = {{"lettering_small.png", {LetterSize::Small, LetterSize::Bold}, 4},
                  {"lettering_large.png", {LetterSize::Large}, 4},
                  {"lettering_huge.png", {LetterSize::Huge}, 2},
                  {"lettering_giant.png", {LetterSize::Giant}, 2}};
    for (const auto& sheet : sheets) {
        Canvas letters(700, 400, p.grey.at(1));
        int y = 4;
        for (LetterSize size : sheet.sizes) {
            LetterStyle s;
            s.size = size;
            if (size >= LetterSize::Large) {
                s.fill = &p.gold;
                s.fillTop = 1.0f;
                s.fillBottom = 0.35f;
                s.outline = p.red.at(2);
                s.shadow = p.grey.at(0);
                s.shadowOffset = size == LetterSize::Giant ? 3 : 2;
            } else {
                s.colour = p.parchment.at(13);
                s.shadow = p.grey.at(0);
            }
            for (const char* line : ALPHABET) {
                drawLettering(letters, 6, y + textHeight(size) / 3, line, s);
                y += textHeight(size) * 9 / 7 + 6;
            }
            const char* words = size == LetterSize::Giant ? "QOR DIE WM" : "DIE HELDEN - MAUSKLICK ZUM WEITERMACHEN";
            drawLettering(letters, 6, y + textHeight(size) / 3, words, s);
            y += textHeight(size) * 9 / 7 + 6;
        }
        Canvas cut(std::min(700, 1400 / sheet.scale), std::min(400, y + 4));
        blitPart(cut, letters, 0, 0, cut.width, cut.height, 0, 0, false);
        EXPECT_TRUE(writePng(std::string(dir) + "/" + sheet.file, imageOf(cut, p.rgb, sheet.scale)));
    }

    // The program fonts: codes 32..255, 16 a row, each cell 8 x 10 with its 5 x 8 glyph.
    const struct {
        const char* file;
        FontGlyphs glyphs;
    } fonts[] = {{"font_Z66_C_Z66.png", regularFontGlyphs()}, {"font_C_Z88.png", boldFontGlyphs()}};
    for (const auto& f : fonts) {
        Canvas sheet(16 * 8 + 4, 14 * 10 + 30, p.grey.at(0));
        for (int code = 32; code < 256; ++code) {
            const int cx = 2 + (code % 16) * 8, cy = 2 + (code / 16 - 2) * 10;
            for (size_t r = 0; r < f.glyphs[size_t(code)].size(); ++r)
                for (int col = 0; col < 5; ++col)
                    if (f.glyphs[size_t(code)][r] & (1u << col)) sheet.set(cx + col, cy + int(r), p.parchment.at(14));
        }
        // A line of text as the programs set it, glyphs 6 apart.
        const std::string sample = "Die Helden: W\x84hle Gr\x94\xE1" "e, MAENNLICH 47";
        for (size_t i = 0; i < sample.size(); ++i) {
            const Glyph& g = f.glyphs[uint8_t(sample[i])];
            for (size_t r = 0; r < g.size(); ++r)
                for (int col = 0; col < 5; ++col)
                    if (g[r] & (1u << col)) sheet.set(2 + int(i % 21) * 6 + col, 148 + int(i / 21) * 10 + int(r), p.gold.at(14));
        }
        EXPECT_TRUE(writePng(std::string(dir) + "/" + f.file, imageOf(sheet, p.rgb, 5)));
    }
}

}  // namespace
