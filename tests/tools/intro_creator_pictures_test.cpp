// Our pictures of `intro` and `creator` as the programs use them: every file they load
// is written and loads with its program's palette; the parts the scenes cut from the
// sheets hold their sprites and nothing of a neighbouring part; and where the programs
// draw underlines, names and numbers, the picture is dark enough for them to show.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "art.h"
#include "art_pictures.h"
#include "machine_fixture.h"
#include "palette.h"
#include "palettes.h"
#include "pictures.h"
#include "png_file.h"
#include "screen_buffers.h"
#include "tool_test_support.h"

namespace {

using IntroCreatorPicturesTest = MachineTest;

struct Region {
    int x, y, w, h;
};

const Canvas& pictureNamed(const std::vector<NamedPicture>& pictures, const std::string& name) {
    for (const NamedPicture& p : pictures)
        if (p.fileName == name) return p.canvas;
    static const Canvas none;
    ADD_FAILURE() << name << " is not painted";
    return none;
}

bool anyPixel(const Canvas& c, Region r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (c.get(x, y) != 0) return true;
    return false;
}

bool inside(Region r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

int brightness(const Palette6& rgb, uint8_t index) { return rgb[index * 3] + rgb[index * 3 + 1] + rgb[index * 3 + 2]; }

TEST_F(IntroCreatorPicturesTest, EveryFileTheProgramsLoadIsWrittenWithItsProgramsPalette) {
    WorkDir dir("tools-art");
    ASSERT_TRUE(writeIntroAndCreatorPictures(dir.path()));
    const struct {
        std::vector<std::string> files;
        const ArtPalette& palette;
    } programs[] = {
        {{"RPGSOU.QXP", "KVT0.QXP", "KVT1.QXP", "KVT2.QXP", "RPGT000.QXP", "RPGT001.QXP", "RPGT002.QXP",
          "RPGT003.QXP", "RPGT004.QXP", "RPGT005.QXP", "RPGT006.QXP", "RPGT007.QXP", "RPGT008.QXP", "RPGT009.QXP",
          "RPGT010.QXP", "RPGT011.QXP", "RPGT012.QXP", "RPGT013.QXP", "RPGT014.QXP", "RPGT015.QXP", "RPGT016.QXP",
          "RPGT017.QXP", "RPGT019.QXP", "RPGT020.QXP", "RPGT021.QXP", "FILE.QXP"},
         introPalette()},
        {{"tgw001.qxp", "tgw002.qxp", "tgw003.qxp"}, creatorPalette()},
    };
    for (const auto& program : programs)
        for (const std::string& file : program.files) {
            std::memset(paletteBuffer, 0xEE, sizeof paletteBuffer);
            std::memset(bufferPlane(1), 0xEE, SCREEN_BYTES);
            loadPcxPicture(5, 1, file.c_str(), 1);
            EXPECT_EQ(std::memcmp(paletteBuffer, program.palette.rgb.data(), sizeof paletteBuffer), 0) << file;
            bool decoded = false;
            for (int i = 0; i < SCREEN_BYTES && !decoded; ++i) decoded = bufferPlane(1)[i] != 0xEE;
            EXPECT_TRUE(decoded) << file;
        }
}

TEST(IntroCreatorPictureTest, SheetPartsHoldTheirSpritesAndNothingOfTheirNeighbours) {
    const std::vector<NamedPicture> intro = introPictures();
    // The rectangles each scene cuts, by sheet; the road scene's slider is the widest
    // it gets (220 columns from 100), its figure frames those of both poses.
    const struct {
        const char* sheet;
        std::vector<Region> parts;
    } sheets[] = {
        {"RPGT001.QXP", {{0, 0, 200, 110}, {0, 110, 200, 50}}},
        {"RPGT003.QXP", {{0, 0, 200, 53}, {0, 80, 220, 36}, {0, 120, 220, 46}}},
        {"RPGT008.QXP", {{0, 0, 220, 63}}},
        {"RPGT010.QXP", {{0, 0, 120, 85}, {0, 90, 120, 95}, {0, 180, 106, 20}, {100, 60, 220, 140}}},
        {"KVT0.QXP", {{0, 0, 320, 40}, {0, 155, 100, 16}}},
    };
    for (const auto& s : sheets) {
        const Canvas& c = pictureNamed(intro, s.sheet);
        for (size_t k = 0; k < s.parts.size(); ++k) EXPECT_TRUE(anyPixel(c, s.parts[k])) << s.sheet << " part " << k;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                if (c.get(x, y) == 0) continue;
                int holders = 0;
                for (const Region& r : s.parts) holders += inside(r, x, y);
                ASSERT_EQ(holders, 1) << s.sheet << " pixel " << x << "," << y << (holders ? " is shared" : " is never shown");
            }
    }
}

// The title as the logo sequence composes it: "QOR" risen at x 0 (the sheet's top 40
// rows), "DAS VERLIES" raised at x 135 (the part at (0, 155)) and the gate of the
// backdrop share one upright axis.
TEST(IntroCreatorPictureTest, TheTitleAndItsSubtitleShareOneAxis) {
    const std::vector<NamedPicture> intro = introPictures();
    const Canvas& parts = pictureNamed(intro, "KVT0.QXP");
    const auto middle = [&](int x0, int y0, int w, int h) {
        int lo = 10000, hi = -1;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                if (parts.get(x, y) != 0) lo = std::min(lo, x), hi = std::max(hi, x);
        return (lo + hi) / 2.0;
    };
    constexpr int SUBTITLE_RISE_X = 135;
    const double title = middle(0, 5, 320, 8);   // the letters' tops, above the banner's lines
    const double subtitle = SUBTITLE_RISE_X + middle(0, 155, 100, 16);
    EXPECT_NEAR(title, subtitle, 2.0) << "QOR's middle " << title << ", DAS VERLIES's " << subtitle;
}

TEST(IntroCreatorPictureTest, ProgramsDrawingsLandOnDarkGround) {
    const struct {
        const char* picture;
        bool creator;
        Region where;
        uint8_t drawnColour;
    } places[] = {
        {"RPGSOU.QXP", false, {49, 99, 105, 1}, INTRO_UNDERLINE_WHITE},
        {"RPGSOU.QXP", false, {168, 99, 105, 1}, INTRO_UNDERLINE_WHITE},
        {"RPGSOU.QXP", false, {77, 122, 175, 1}, INTRO_UNDERLINE_GOLD},
        {"RPGSOU.QXP", false, {66, 143, 190, 1}, INTRO_UNDERLINE_GOLD},
        {"tgw002.qxp", true, {10, 22, 72, 8}, CREATOR_WHITE},          // name
        {"tgw002.qxp", true, {10, 42, 54, 8}, CREATOR_WHITE},          // gender
        {"tgw002.qxp", true, {56, 65, 6, 8}, CREATOR_WHITE},           // member number
        {"tgw002.qxp", true, {221, 21, 24, 8}, CREATOR_WHITE},         // hit points
        {"tgw002.qxp", true, {259, 21, 24, 8}, CREATOR_WHITE},         // magic energy
        {"tgw002.qxp", true, {50, 140, 72, 8}, CREATOR_OTHER_NAME},    // member names
        {"tgw002.qxp", true, {148, 140, 72, 8}, CREATOR_OTHER_NAME},
        {"tgw002.qxp", true, {246, 140, 72, 8}, CREATOR_OTHER_NAME},
        {"tgw002.qxp", true, {106, 104, 18, 8}, CREATOR_WHITE},        // member values
        {"tgw002.qxp", true, {302, 121, 18, 8}, CREATOR_WHITE},
        {"tgw002.qxp", true, {40, 158, 72, 8}, CREATOR_PROMPT},        // prompt and typed name
        {"tgw002.qxp", true, {48, 170, 72, 8}, CREATOR_WHITE},
    };
    const std::vector<NamedPicture> intro = introPictures(), creator = creatorPictures();
    for (const auto& p : places) {
        const Palette6& rgb = p.creator ? creatorPalette().rgb : introPalette().rgb;
        const Canvas& c = pictureNamed(p.creator ? creator : intro, p.picture);
        long sum = 0;
        for (int y = p.where.y; y < p.where.y + p.where.h; ++y)
            for (int x = p.where.x; x < p.where.x + p.where.w; ++x) sum += brightness(rgb, c.get(x, y));
        const long mean = sum / (p.where.w * p.where.h);
        EXPECT_LT(mean * 2, brightness(rgb, p.drawnColour)) << p.picture << " at " << p.where.x << "," << p.where.y;
    }
}

// Every picture of both programs, doubled, with its program's palette, to be judged.
TEST(IntroCreatorPicturePreview, WritesPreviewsWhenAsked) {
    const char* dir = std::getenv("QOR_ART_PREVIEW_DIR");
    if (!dir) GTEST_SKIP() << "QOR_ART_PREVIEW_DIR not set";
    const struct {
        std::vector<NamedPicture> pictures;
        const ArtPalette& palette;
    } programs[] = {{introPictures(), introPalette()}, {creatorPictures(), creatorPalette()}};
    constexpr int SCALE = 2;
    for (const auto& program : programs)
        for (const NamedPicture& p : program.pictures) {
            ScreenImage image;
            image.width = p.canvas.width * SCALE;
            image.height = p.canvas.height * SCALE;
            image.indices.resize(size_t(image.width) * size_t(image.height));
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x)
                    image.indices[size_t(y * image.width + x)] = p.canvas.get(x / SCALE, y / SCALE);
            for (int i = 0; i < 768; ++i) image.palette[size_t(i)] = uint8_t(program.palette.rgb[size_t(i)] * 255 / 63);
            EXPECT_TRUE(writePng(std::string(dir) + "/" + p.fileName + ".png", image));
        }
}

} // namespace
