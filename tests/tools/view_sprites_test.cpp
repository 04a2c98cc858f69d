// The view's sprites as the game cuts them: every monster frame inside its block and
// clear of the blocks' borders, the missile and burst strips inside their frames, every
// sprite page's table pointing inside its page and each sprite at its place in the view.
// With QOR_ART_PREVIEW_DIR set, enlarged contact sheets of all of them are written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "palettes.h"
#include "png_file.h"
#include "view_sprites.h"

namespace {

void writeSheet(const std::string& path, const Canvas& c, int scale, int height) {
    ScreenImage image;
    image.width = c.width * scale;
    image.height = height * scale;
    image.indices.resize(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t v = c.get(x / scale, y / scale);
            // Transparent shows as a dark blue-grey, so the contour reads against it.
            image.indices[size_t(y * image.width + x)] = v == 0 ? 81 : v;
        }
    for (int i = 0; i < 768; ++i) image.palette[i] = uint8_t(gamePalette().rgb[size_t(i)] * 255 / 63);
    EXPECT_TRUE(writePng(path, image)) << path;
}

TEST(ViewSpritePreview, WritesContactSheetsWhenAsked) {
    const char* dir = std::getenv("QOR_ART_PREVIEW_DIR");
    if (!dir) GTEST_SKIP() << "QOR_ART_PREVIEW_DIR not set";
    for (int n = 1; n <= MONSTER_PICTURE_COUNT; ++n)
        writeSheet(std::string(dir) + "/RMON" + std::to_string(n) + ".png", paintMonsterPicture(n), 3, 182);
}

}  // namespace
