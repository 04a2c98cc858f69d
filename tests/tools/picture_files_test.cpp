// The picture writers read back by the graphics library's own loaders: run-length
// coding at its edge values, ".QXP" pixels and palettes, ".QXB" rectangles, ".PIC",
// ".PAL" and picture banks, and the refusal of pictures too large to load.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "machine_fixture.h"
#include "palette.h"
#include "picture_files.h"
#include "pictures.h"
#include "screen_buffers.h"
#include "tool_test_support.h"

namespace {

using PictureFileTest = MachineTest;

// A 64000-pixel picture with every colour, long runs crossing rows and lone pixels.
std::vector<uint8_t> testPicture() {
    std::vector<uint8_t> pixels(PICTURE_PIXELS);
    // Stripes of 700 pixels: one in three steps by 37, so neighbours differ and, 37 being odd, all
    // 256 values turn up. The other two hold i / 1000, at most 63, in runs of up to 1000 pixels.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i / 700) % 3 == 0 ? uint8_t(i * 37 % 256) : uint8_t(i / 1000);
    return pixels;
}

Palette6 testPalette() {
    Palette6 palette;
    // The values stay in the 6-bit range 0 to 63 and change at each step, so a shifted or rescaled
    // byte shows in the compare.
    for (size_t i = 0; i < palette.size(); ++i) palette[i] = uint8_t(i % 64);
    return palette;
}

TEST(PictureFileCodingTest, EveryPaletteValueLoadsBackExactly) {
    // The way back truncates, so the 8-bit value has to be rounded up: 1 scales to 4.05, and 4 *
    // 63 / 255 gives 0 where 5 gives 1.
    for (unsigned v = 0; v <= 63; ++v) EXPECT_EQ(paletteComponentTo8Bit(uint8_t(v)) * 63 / 255, v) << "value " << v;
    EXPECT_EQ(paletteComponentTo8Bit(63), 255);
    EXPECT_EQ(paletteComponentTo8Bit(0), 0);
}

TEST(PictureFileCodingTest, RunsAndLiteralsAtTheEdgeValues) {
    // A count byte is C0h plus the length, which caps a run at 63 (FFh) and makes a lone pixel
    // from C1h up look like a count. Two low pixels stay literals because C2h 07h would save
    // nothing.
    const struct {
        const char* why;
        std::vector<uint8_t> pixels;
        std::vector<uint8_t> coded;
    } cases[] = {
        {"a low colour is a literal", {5}, {0x05}},
        {"C0h is still a literal", {0xC0}, {0xC0}},
        {"C1h alone needs a run of one", {0xC1}, {0xC1, 0xC1}},
        {"FFh alone needs a run of one", {0xFF}, {0xC1, 0xFF}},
        {"two low pixels stay literals", {7, 7}, {0x07, 0x07}},
        {"three make a run", {7, 7, 7}, {0xC3, 0x07}},
        {"a run stops at 63", std::vector<uint8_t>(64, 9), {0xFF, 0x09, 0x09}},
        {"two high pixels are one run", {0xE0, 0xE0}, {0xC2, 0xE0}},
    };
    for (const auto& c : cases) EXPECT_EQ(encodePcxRuns(c.pixels.data(), c.pixels.size()), c.coded) << c.why;
}

TEST(PictureFileCodingTest, HeaderGivesTheWindowLittleEndian) {
    const std::vector<uint8_t> header = pcxHeader(0, 0, 299, 9);
    ASSERT_EQ(header.size(), 128u);
    // 299 is 012Bh, so its low byte 2Bh comes first. The maxima are inclusive: this window is 300
    // by 10 pixels.
    const std::vector<uint8_t> window(header.begin() + 4, header.begin() + 12);
    EXPECT_EQ(window, (std::vector<uint8_t>{0, 0, 0, 0, 0x2B, 0x01, 9, 0}));
}

TEST_F(PictureFileTest, QxpLoadsBackPixelsAndPalette) {
    WorkDir dir("tools-qxp");
    const std::vector<uint8_t> pixels = testPicture();
    ASSERT_TRUE(writeQxpPicture("T.QXP", pixels, testPalette()));
    loadPcxPicture(5, 1, "T.QXP", 1);
    EXPECT_EQ(std::memcmp(bufferPlane(1), pixels.data(), pixels.size()), 0);
    const Palette6 palette = testPalette();
    EXPECT_EQ(std::memcmp(paletteBuffer, palette.data(), palette.size()), 0);
}

TEST_F(PictureFileTest, QxbDecodesIntoItsRectangle) {
    WorkDir dir("tools-qxb");
    constexpr int W = 37, H = 11;
    std::vector<uint8_t> pixels(W * H);
    // The pattern repeats every 50 pixels against a width of 37, so the run from 50 to 79 passes
    // the row end at 74. Pixel 193 is a lone C1h, which takes a run of one.
    for (int i = 0; i < W * H; ++i) pixels[size_t(i)] = i % 50 < 30 ? 0xD0 : uint8_t(i);   // runs that cross rows
    ASSERT_TRUE(writeQxbPicture("T.QXB", pixels, W, H));
    // 11h occurs nowhere in the picture, as pixels 17 and 273 both fall in D0h runs, so a pixel
    // left undrawn or drawn too far is seen.
    std::memset(bufferPlane(2), 0x11, SCREEN_BYTES);
    loadPcxData(5, "T.QXB");
    ASSERT_EQ(pcxWidth, W);
    ASSERT_EQ(pcxHeight, H);
    // Takes the size that loadPcxData has just set, so the load must come first.
    decodePcxRect(5, 2, uint16_t(pcxPixelCount), uint16_t(pcxWidth), 100, 50);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(bufferPlane(2)[(50 + y) * 320 + 100 + x], pixels[size_t(y * W + x)]) << x << "," << y;
    EXPECT_EQ(bufferPlane(2)[50 * 320 + 99], 0x11);
    EXPECT_EQ(bufferPlane(2)[50 * 320 + 100 + W], 0x11);
}

TEST_F(PictureFileTest, RawPicturePaletteAndBankLoadBack) {
    WorkDir dir("tools-bank");
    const std::vector<uint8_t> pixels = testPicture();
    ASSERT_TRUE(writeRawPicture("T.PIC", pixels));
    loadRawPicture(3, "T.PIC");
    EXPECT_EQ(std::memcmp(bufferPlane(3), pixels.data(), pixels.size()), 0);

    Palette6 palette = testPalette();
    ASSERT_TRUE(writePaletteFile("T.PAL", palette));
    loadPaletteFile("T.PAL");
    EXPECT_EQ(std::memcmp(paletteBuffer, palette.data(), palette.size()), 0);

    std::vector<PictureBankRecord> records(3);
    for (size_t k = 0; k < records.size(); ++k) {
        records[k].palette.fill(uint8_t(10 + k));
        records[k].pixels.assign(PICTURE_PIXELS, uint8_t(100 + k));
    }
    ASSERT_TRUE(writePictureBank("T.000", records));
    // Record 1 holds pixels of 101 and a palette of 11; a wrong record offset would bring in a
    // neighbour's 100 or 102. The palette is looked for in fadeBuffer, not in paletteBuffer.
    ASSERT_EQ(loadBankPicture(1, 4, "T.000", 0), 1);
    EXPECT_EQ(bufferPlane(4)[0], 101);
    EXPECT_EQ(bufferPlane(4)[SCREEN_BYTES - 1], 101);
    EXPECT_EQ(fadeBuffer[767], 11);
}

TEST_F(PictureFileTest, PicturesThatCodeLargerThanABufferAreRefused) {
    WorkDir dir("tools-large");
    std::vector<uint8_t> pixels(PICTURE_PIXELS);
    // C1h and C2h alternate, so no run forms and 64000 pixels code to 128000 bytes.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(0xC1 + i % 2);   // two bytes a pixel
    EXPECT_FALSE(writeQxpPicture("BIG.QXP", pixels, testPalette()));
    EXPECT_FALSE(writeQxbPicture("BIG.QXB", pixels, 320, 200));
}

} // namespace
