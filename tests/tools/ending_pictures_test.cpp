// The ending's picture bank as the show uses it: a count byte and fourteen records of a
// palette and a screen, every record under picture 2's palette, every picture loading
// back through the bank loader, and the two rising pictures transparent around what
// rises. With QOR_ART_PREVIEW_DIR set, each picture and both risen screens are written
// there as PNG, in the order the show reaches them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ending_pictures.h"
#include "machine_fixture.h"
#include "palette.h"
#include "pictures.h"
#include "png_file.h"
#include "screen_buffers.h"
#include "tool_test_support.h"

namespace {

using EndingPicturesTest = MachineTest;

constexpr char BANK[] = "RPGS.001";

TEST_F(EndingPicturesTest, TheBankHoldsFourteenRecordsAllUnderPictureTwosPalette) {
    WorkDir dir("tools-ending-bank");
    ASSERT_TRUE(writeEndingPictures("."));
    const Bytes bank = readFileBytes(BANK);
    ASSERT_EQ(bank.size(), 1 + size_t(ENDING_PICTURES) * PICTURE_BANK_RECORD_SIZE);
    EXPECT_EQ(bank[0], ENDING_PICTURES);
    const auto record = [&](int k) { return bank.data() + 1 + size_t(k) * PICTURE_BANK_RECORD_SIZE; };
    for (int k = 0; k < ENDING_PICTURES; ++k) {
        EXPECT_EQ(std::memcmp(record(k), record(2), PALETTE_FILE_BYTES), 0) << "record " << k;
        for (size_t i = 0; i < PALETTE_FILE_BYTES; ++i) ASSERT_LE(record(k)[i], 63) << "record " << k;
    }
}

TEST_F(EndingPicturesTest, EveryPictureLoadsBackThroughTheBankLoader) {
    WorkDir dir("tools-ending-load");
    ASSERT_TRUE(writeEndingPictures("."));
    const std::vector<Canvas> pictures = endingPictures();
    ASSERT_EQ(pictures.size(), size_t(ENDING_PICTURES));
    for (int k = 0; k < ENDING_PICTURES; ++k) {
        std::memset(bufferPlane(3), 0xEE, SCREEN_BYTES);
        ASSERT_EQ(loadBankPicture(uint8_t(k), 3, BANK, 1), 1);
        EXPECT_EQ(std::memcmp(bufferPlane(3), pictures[size_t(k)].pixels.data(), SCREEN_BYTES), 0) << "picture " << k;
        EXPECT_EQ(std::memcmp(paletteBuffer, endingPalette().rgb.data(), PALETTE_FILE_BYTES), 0) << "picture " << k;
    }
    // Past the last record the loader keeps to the count.
    ASSERT_EQ(loadBankPicture(200, 3, BANK, 0), 1);
    EXPECT_EQ(std::memcmp(bufferPlane(3), pictures.back().pixels.data(), SCREEN_BYTES), 0);
}

// What shows of a rising picture is its strip; around its subject the backdrop must show
// through, and no shown picture may be a blank.
TEST(EndingPictureContentTest, RisingPicturesAreTransparentAroundWhatRises) {
    const std::vector<Canvas> pictures = endingPictures();
    for (int k : {0, 1}) {
        const Canvas& c = pictures[size_t(k)];
        long outside = 0, transparent = 0;
        for (int y = 0; y < PICTURE_HEIGHT; ++y)
            for (int x = 0; x < PICTURE_WIDTH; ++x) {
                const bool inStrip = x >= RISE_X && x < RISE_X + RISE_W && y < RISE_ROWS;
                if (!inStrip) outside += c.get(x, y) != 0;
                else transparent += c.get(x, y) == 0;
            }
        EXPECT_EQ(outside, 0) << "picture " << k << " paints where the rise never shows";
        const double share = double(transparent) / (RISE_W * RISE_ROWS);
        EXPECT_GT(share, 0.35) << "picture " << k << " hides too much of the backdrop";
        EXPECT_LT(share, 0.9) << "picture " << k << " has too little rising";
        // The strip's edges are backdrop: its left and right columns stay clear.
        for (int y = 0; y < RISE_ROWS; ++y) {
            EXPECT_EQ(c.get(RISE_X, y), 0) << "picture " << k << " row " << y;
            EXPECT_EQ(c.get(RISE_X + RISE_W - 1, y), 0) << "picture " << k << " row " << y;
        }
    }
    for (int k = 2; k < ENDING_PICTURES; ++k) {
        long dark = 0;
        for (uint8_t v : pictures[size_t(k)].pixels) dark += v == 0;
        EXPECT_LT(dark, PICTURE_PIXELS / 2) << "picture " << k << " is mostly black";
    }
}

// ---- Previews ---------------------------------------------------------------------

void writePreview(const std::string& path, const Canvas& c) {
    constexpr int SCALE = 2;
    ScreenImage image;
    image.width = c.width * SCALE;
    image.height = c.height * SCALE;
    image.indices.resize(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.indices[size_t(y * image.width + x)] = c.get(x / SCALE, y / SCALE);
    for (int i = 0; i < 768; ++i) image.palette[i] = uint8_t(endingPalette().rgb[size_t(i)] * 255 / 63);
    EXPECT_TRUE(writePng(path, image)) << path;
}

// Picture 2 with a rising picture's strip at the end of its rise.
Canvas risen(const Canvas& backdrop, const Canvas& rising) {
    Canvas c = backdrop;
    blitPart(c, rising, RISE_X, 0, RISE_W, RISE_ROWS, RISE_X, RISE_DROP, true);
    return c;
}

TEST(EndingPicturePreview, WritesPreviewsWhenAsked) {
    const char* dir = std::getenv("QOR_ART_PREVIEW_DIR");
    if (!dir) GTEST_SKIP() << "QOR_ART_PREVIEW_DIR not set";
    const std::vector<Canvas> p = endingPictures();
    const std::string base = std::string(dir) + "/ending_";
    writePreview(base + "01_picture02.png", p[2]);
    writePreview(base + "02_picture00_risen.png", risen(p[2], p[0]));
    writePreview(base + "03_picture01_risen.png", risen(p[2], p[1]));
    const int order[] = {6, 7, 8, 9, 10, 11, 12, 13, 4, 5, 3};
    int at = 4;
    for (int k : order) {
        char name[64];
        std::snprintf(name, sizeof name, "%02d_picture%02d.png", at++, k);
        writePreview(base + name, p[size_t(k)]);
    }
}

}  // namespace
