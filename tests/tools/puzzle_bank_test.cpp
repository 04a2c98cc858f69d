// The wire puzzle's bank "RPGS.000" as the puzzle shows it: seven records that load
// through the bank loader, whose shown rows keep to the colours every level shares, and
// whose door opens a little further in every frame. With QOR_ART_PREVIEW_DIR set, the
// shown rows of every frame are written there as one PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "machine_fixture.h"
#include "palettes.h"
#include "pictures.h"
#include "png_file.h"
#include "puzzle_bank.h"
#include "screen_buffers.h"
#include "tool_test_support.h"

namespace {

using PuzzleBankTest = MachineTest;

TEST_F(PuzzleBankTest, SevenFramesLoadBackInOrder) {
    WorkDir dir("tools-puzzle-bank");
    ASSERT_TRUE(writePuzzleBank("."));
    const Bytes bank = readFileBytes("RPGS.000");
    ASSERT_EQ(bank.size(), 1 + size_t(PUZZLE_BANK_FRAMES) * PICTURE_BANK_RECORD_SIZE);
    EXPECT_EQ(bank[0], PUZZLE_BANK_FRAMES);
    for (int k = 0; k < PUZZLE_BANK_FRAMES; ++k) {
        ASSERT_EQ(loadBankPicture(uint8_t(k), 5, "RPGS.000", 0), 1);
        EXPECT_EQ(std::memcmp(bufferPlane(5), paintDoorOpening(k).pixels.data(), SCREEN_BYTES), 0) << "frame " << k;
    }
}

TEST(PuzzleBankContentTest, ShownRowsUseSharedColoursAndTheDoorOpensFrameByFrame) {
    const Ramp gold = gamePalette().gold;
    long lastLight = -1;
    for (int k = 0; k < PUZZLE_BANK_FRAMES; ++k) {
        const Canvas c = paintDoorOpening(k);
        long light = 0, foreign = 0;
        for (int y = 0; y < PUZZLE_SHOWN_ROWS; ++y)
            for (int x = 0; x < PICTURE_WIDTH; ++x) {
                const uint8_t v = c.get(x, y);
                foreign += v >= GAME_SHARED_COLOURS && v != GAME_WHITE;
                light += v >= gold.first && v < gold.first + gold.count;
            }
        EXPECT_EQ(foreign, 0) << "frame " << k << " uses a level's own colours";
        EXPECT_GT(light, lastLight) << "frame " << k << " opens no further than the one before";
        lastLight = light;
    }
}

TEST(PuzzleBankPreview, WritesPreviewWhenAsked) {
    const char* dir = std::getenv("QOR_ART_PREVIEW_DIR");
    if (!dir) GTEST_SKIP() << "QOR_ART_PREVIEW_DIR not set";
    ScreenImage image;
    image.width = PICTURE_WIDTH;
    image.height = PUZZLE_SHOWN_ROWS * PUZZLE_BANK_FRAMES;
    image.indices.resize(size_t(image.width) * size_t(image.height));
    for (int k = 0; k < PUZZLE_BANK_FRAMES; ++k) {
        const Canvas c = paintDoorOpening(k);
        std::memcpy(image.indices.data() + size_t(k) * PUZZLE_SHOWN_ROWS * PICTURE_WIDTH, c.pixels.data(),
                    size_t(PUZZLE_SHOWN_ROWS) * PICTURE_WIDTH);
    }
    for (int i = 0; i < 768; ++i) image.palette[i] = uint8_t(gamePalette().rgb[size_t(i)] * 255 / 63);
    EXPECT_TRUE(writePng(std::string(dir) + "/puzzle_bank.png", image));
}

}  // namespace
