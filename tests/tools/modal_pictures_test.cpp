// The game's boxes and modal screens as the game uses them: every file decodes through
// the game's loaders to what was painted; they paint only the colours every level
// shares; their buttons and fields cover the game's click regions; the texts the game
// writes onto them land on a ground they read on. With QOR_ART_PREVIEW_DIR set, each is
// written there as PNG, alone and laid over the game screen where the game shows it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "art.h"
#include "box_places.h"
#include "game_pictures.h"
#include "item_icons.h"
#include "machine_fixture.h"
#include "modal_pictures.h"
#include "palette.h"
#include "palettes.h"
#include "picture_files.h"
#include "pictures.h"
#include "png_file.h"
#include "screen_buffers.h"
#include "tool_test_support.h"

namespace {

using ModalPicturesTest = MachineTest;

const Canvas& named(const std::vector<ModalPicture>& list, const std::string& name) {
    for (const ModalPicture& m : list)
        if (m.fileName == name) return m.canvas;
    static const Canvas none(1, 1, 0);
    ADD_FAILURE() << name << " is not painted";
    return none;
}

int brightness(uint8_t index) {
    const Palette6& rgb = gamePalette().rgb;
    return rgb[index * 3] + rgb[index * 3 + 1] + rgb[index * 3 + 2];
}

TEST_F(ModalPicturesTest, EveryFileDecodesThroughTheGamesLoadersToWhatWasPainted) {
    WorkDir dir("tools-modal-art");
    ASSERT_TRUE(writeModalPictures(dir.path()));
    for (const ModalPicture& m : modalPictures()) {
        std::memset(bufferPlane(1), 0xEE, SCREEN_BYTES);
        switch (m.format) {
        case ModalFormat::Raw:
            loadRawPicture(1, m.fileName.c_str());
            EXPECT_EQ(std::memcmp(bufferPlane(1), m.canvas.pixels.data(), SCREEN_BYTES), 0) << m.fileName;
            break;
        case ModalFormat::Box: {
            ASSERT_TRUE(loadPcxData(5, m.fileName.c_str())) << m.fileName;
            EXPECT_EQ(pcxWidth, m.canvas.width) << m.fileName;
            EXPECT_EQ(pcxPixelCount, m.canvas.width * m.canvas.height) << m.fileName;
            decodePcxRect(5, 1, uint16_t(pcxPixelCount), uint16_t(pcxWidth), 0, 0);
            bool same = true;
            for (int y = 0; y < m.canvas.height && same; ++y)
                same = std::memcmp(bufferPlane(1) + y * SCREEN_WIDTH, &m.canvas.pixels[size_t(y * m.canvas.width)],
                                   size_t(m.canvas.width)) == 0;
            EXPECT_TRUE(same) << m.fileName;
            break;
        }
        case ModalFormat::FullScreen:
            loadPcxPicture(5, 1, m.fileName.c_str(), 1);
            EXPECT_EQ(std::memcmp(bufferPlane(1), m.canvas.pixels.data(), SCREEN_BYTES), 0) << m.fileName;
            break;
        case ModalFormat::PaletteFile:
            std::memset(paletteBuffer, 0xEE, sizeof paletteBuffer);
            loadPaletteFile(m.fileName.c_str());
            EXPECT_EQ(std::memcmp(paletteBuffer, m.palette.data(), sizeof paletteBuffer), 0) << m.fileName;
            for (uint8_t v : m.palette) ASSERT_LE(v, 63) << m.fileName;
            break;
        }
    }
}

TEST(ModalPictureTest, PicturesOverTheGameScreenUseOnlyTheSharedColours) {
    for (const ModalPicture& m : modalPictures()) {
        if (m.format == ModalFormat::FullScreen || m.format == ModalFormat::PaletteFile) continue;
        for (uint8_t v : m.canvas.pixels)
            ASSERT_TRUE(v < GAME_SHARED_COLOURS || v == GAME_WHITE) << m.fileName << " paints colour " << int(v);
    }
}

// The cult's light stays until the next level change; the fights on that road need the
// bars, the panel and the automap in their own colours, so only the view's kit half turns.
TEST(ModalPictureTest, HellishPaletteReddensTheViewAndKeepsTheSharedColours) {
    const Palette6 hell = hellishPalette();
    for (const WallTheme theme : {WallTheme::Temple, WallTheme::Basalt}) {
        const Palette6& level = gamePalette(theme).rgb;
        for (size_t i = 0; i < size_t(GAME_SHARED_COLOURS) * 3; ++i)
            ASSERT_EQ(hell[i], level[i]) << "shared entry " << i / 3 << " changed";
        EXPECT_EQ(std::memcmp(&hell[size_t(GAME_WHITE) * 3], &level[size_t(GAME_WHITE) * 3], 3), 0);
    }
    int redder = 0;
    for (int i = GAME_SHARED_COLOURS; i < GAME_WHITE; ++i)
        redder += hell[size_t(i * 3)] > hell[size_t(i * 3 + 2)] + 4 && hell[size_t(i * 3)] >= hell[size_t(i * 3 + 1)];
    EXPECT_GT(redder, 110) << "the view's colours take the light's hue";
}

// A bust must not show what its speaker says is missing: Sigrun's stolen amulet on her
// neck, a lit lantern beside Hagen, who asks for one in the dark.
TEST(ModalPictureTest, BustsShowNothingTheirSpeakersSayIsMissing) {
    struct Missing {
        const char* file;
        const char* what;
        int x0, y0, x1, y1;     // where it would show
        Ramp ramp;              // the colours it would bring
        int fromStep;
    };
    const ArtPalette& p = gamePalette();
    const Missing cases[] = {
        {"RC5.QXB", "Sigrun's violet pendant", 84, 94, 92, 104, p.violet, 0},
        {"RC3.QXB", "Hagen's lantern light", 0, 0, 176, 120, p.gold, 11},
    };
    const std::vector<ModalPicture> list = modalPictures();
    for (const Missing& m : cases) {
        const Canvas& c = named(list, m.file);
        int shown = 0;
        for (int y = m.y0; y <= m.y1; ++y)
            for (int x = m.x0; x <= m.x1; ++x) {
                const int v = c.get(x, y);
                shown += v >= m.ramp.first + m.fromStep && v < m.ramp.first + m.ramp.count;
            }
        EXPECT_EQ(shown, 0) << m.file << " shows " << m.what;
    }
}

struct EventArt {
    const char* file;
    int width, height;
};

// The people and event pictures lie over the view, which must show around them: their
// border is colour 0, and what they show covers a fair part of the view without filling
// it. The full screens bring a palette the DAC takes and are no black screen.
TEST(ModalPictureTest, EventPicturesLeaveTheViewAroundThemAndFullScreensShowASceneOfTheirOwn) {
    const EventArt overView[] = {
        {"RC1.QXB", 177, 121}, {"RC2.QXB", 177, 121}, {"RC3.QXB", 177, 121}, {"RC4.QXB", 177, 121},
        {"RC5.QXB", 177, 121}, {"RC6.QXB", 177, 121}, {"RE1.QXB", 176, 120}, {"RE2.QXB", 176, 120},
        {"RE3.QXB", 176, 120}, {"RE4.QXB", 176, 120}, {"RE5.QXB", 176, 120}, {"RE6.QXB", 176, 120},
    };
    const std::vector<ModalPicture> list = modalPictures();
    for (const EventArt& e : overView) {
        const Canvas& c = named(list, e.file);
        ASSERT_EQ(c.width, e.width) << e.file;
        ASSERT_EQ(c.height, e.height) << e.file;
        int opaque = 0, borderOpaque = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                if (!c.get(x, y)) continue;
                ++opaque;
                // The cage of RC5 and a cloak falling out of the frame may touch the edges;
                // the rest of the ring shows the view.
                borderOpaque += x == 0 || y == 0 || x == c.width - 1;
            }
        const int area = c.width * c.height;
        EXPECT_GT(opaque * 8, area) << e.file << " shows almost nothing";
        EXPECT_LT(opaque * 10, area * 9) << e.file << " hides the whole view";
        EXPECT_LT(borderOpaque * 3, c.width + 2 * c.height) << e.file << " leaves no view around it";
    }
    for (const char* file : {"RP1.QXP", "RP2.QXP", "RP3.QXP"}) {
        const ModalPicture* m = nullptr;
        for (const ModalPicture& each : list)
            if (each.fileName == file) m = &each;
        ASSERT_NE(m, nullptr) << file;
        EXPECT_EQ(m->format, ModalFormat::FullScreen) << file;
        for (uint8_t v : m->palette) ASSERT_LE(v, 63) << file;
        EXPECT_EQ(m->palette[0] + m->palette[1] + m->palette[2], 0) << file << ": the black it comes out of";
        long sum = 0;
        for (uint8_t v : m->canvas.pixels)
            sum += m->palette[size_t(v) * 3] + m->palette[size_t(v) * 3 + 1] + m->palette[size_t(v) * 3 + 2];
        EXPECT_GT(sum / long(m->canvas.pixels.size()), 12) << file << " is all but black";
        EXPECT_LT(encodePcxRuns(m->canvas.pixels.data(), m->canvas.pixels.size()).size() + 1, size_t(SCREEN_BYTES))
            << file << " codes too long for the loader's buffer";
    }
}

struct Region {
    const char* file;
    const char* what;
    Rect click;   // the game's, inclusive
    Rect field;   // the art's
};

// The game's click regions, as its screens test them, against the fields painted there.
TEST(ModalPictureTest, ButtonsAndFieldsCoverTheGamesClickRegions) {
    using namespace box_places;
    const Region regions[] = {
        {"RBOX4.QXB", "music", {109, 38, 196, 55}, OPTIONS_MUSIC},
        {"RBOX4.QXB", "sound", {109, 63, 196, 80}, OPTIONS_SOUND},
        {"RBOX4.QXB", "quit", {109, 94, 196, 108}, OPTIONS_QUIT},
        {"RBOX4.QXB", "load", {11, 38, 99, 55}, OPTIONS_LOAD},
        {"RBOX4.QXB", "save", {11, 63, 99, 80}, OPTIONS_SAVE},
        {"RBOX4.QXB", "new game", {11, 15, 99, 29}, OPTIONS_NEW_GAME},
        {"RBOX4.QXB", "close", {11, 94, 99, 106}, OPTIONS_CLOSE},
        {"RBOX4.QXB", "music state", {155, 41, 172, 48}, OPTIONS_MUSIC_STATE},
        {"RBOX4.QXB", "sound state", {155, 66, 172, 73}, OPTIONS_SOUND_STATE},
        {"RBOX7.QXB", "store", {0, 0, 103, 119}, TELEPORT_STORE},
        {"RBOX7.QXB", "go", {104, 0, 207, 119}, TELEPORT_GO},
        {"RBOX9.QXB", "take", {44 - 32, 100, 94 - 32, 108}, FIND_TAKE},
        {"RBOX9.QXB", "leave", {112 - 32, 100, 196 - 32, 108}, FIND_LEAVE},
        {"RBOX3.QXB", "spell page", {211, 0, 319, 115}, {211, 0, 319, 115}},
        {"RBOX3.QXB", "close", {234, 125, 319, 143}, SHEET_CLOSE},
        {"RBOX3.QXB", "portrait", {64, 8, 92, 37}, SHEET_PORTRAIT},
        {"RBOX5.QXB", "next spell", {223, 84, 251, 112}, SPELL_NEXT},
        {"RBOX5.QXB", "previous spell", {281, 84, 310, 112}, SPELL_PREVIOUS},
        {"RBOX5.QXB", "close", {234, 125, 319, 143}, SHEET_CLOSE},
        {"FILKIT1.PIC", "list", {18, 31, 194, 94}, DIALOG_LIST},
        {"FILKIT1.PIC", "one up", {205, 20, 217, 28}, DIALOG_ROW_UP},
        {"FILKIT1.PIC", "page up", {205, 30, 217, 38}, DIALOG_PAGE_UP},
        {"FILKIT1.PIC", "first", {205, 41, 217, 49}, DIALOG_FIRST},
        {"FILKIT1.PIC", "last", {205, 75, 217, 83}, DIALOG_LAST},
        {"FILKIT1.PIC", "page down", {205, 86, 217, 94}, DIALOG_PAGE_DOWN},
        {"FILKIT1.PIC", "one down", {205, 97, 217, 104}, DIALOG_ROW_DOWN},
        {"FILKIT1.PIC", "cancel", {188, 124, 241, 136}, DIALOG_CANCEL},
        {"FILKIT1.PIC", "action", {7, 124, 59, 136}, DIALOG_ACTION},
        {"FILKIT1.PIC", "new name", {63, 124, 115, 136}, DIALOG_NEW},
        {"RKARTE.PIC", "level before", {300, 0, 319, 19}, {300, 0, 319, 19}},
        {"RKARTE.PIC", "level after", {300, 179, 319, 199}, {300, 179, 319, 199}},
        {"RYEAH.PIC", "yes", {60, 134 - 121, 259, 146 - 121}, YES_BUTTON},
        {"RYEAH.PIC", "no", {60, 150 - 121, 259, 162 - 121}, NO_BUTTON},
        {"REXT1.PIC", "button 1", {39 - 31, 70, 85 - 31, 107}, {6, 68, 57, 110}},
        {"REXT1.PIC", "button 2", {96 - 31, 70, 141 - 31, 107}, {62, 68, 113, 110}},
        {"REXT1.PIC", "button 3", {150 - 31, 70, 196 - 31, 107}, {117, 68, 168, 110}},
        {"RK001.PIC", "exit", {294, 96, 317, 115}, WIRE_EXIT},
    };
    const std::vector<ModalPicture> list = modalPictures();
    for (const Region& r : regions) {
        const Canvas& c = named(list, r.file);
        EXPECT_TRUE(r.field.x0 <= r.click.x0 && r.field.y0 <= r.click.y0 && r.field.x1 >= r.click.x1 && r.field.y1 >= r.click.y1)
            << r.file << " " << r.what << ": the field does not cover the click region";
        EXPECT_TRUE(r.field.x1 < c.width && r.field.y1 < c.height) << r.file << " " << r.what << " lies outside the picture";
        // The field is painted as one: its edge ring differs from the ground just outside it.
        int differing = 0, count = 0;
        for (int x = r.field.x0; x <= r.field.x1; ++x)
            for (const int y : {r.field.y0, r.field.y1}) {
                const int out = y == r.field.y0 ? y - 1 : y + 1;
                if (out < 0 || out >= c.height) continue;
                ++count;
                differing += c.get(x, y) != c.get(x, out);
            }
        if (count) {
            EXPECT_GT(differing * 2, count) << r.file << " " << r.what << ": no edge shows where the field ends";
        }
    }
}

struct TextPlace {
    const char* file;
    const char* what;
    int x, y, w;   // in the picture; eight rows
    uint8_t colour;
};

// Black texts want a light ground, bright ones a dark one: the mean brightness of the
// ground under a text must stand well apart from the text's colour.
TEST(ModalPictureTest, TheGamesTextsLandOnGroundTheyReadOn) {
    const TextPlace places[] = {
        {"RBOX4.QXB", "music state", 155, 41, 18, GAME_OPTION_STATE},
        {"RBOX4.QXB", "sound state", 155, 66, 18, GAME_OPTION_STATE},
        {"RBOX3.QXB", "attack", 170, 8, 30, 0},
        {"RBOX3.QXB", "experience", 164, 34, 36, 0},
        {"RBOX3.QXB", "max magic", 176, 66, 24, 0},
        {"RBOX3.QXB", "food number", 116, 84, 18, 0},
        {"RBOX3.QXB", "water number", 116, 99, 18, 0},
        {"RBOX3.QXB", "poisoned", 100, 72, 54, 0},
        {"RBOX3.QXB", "poison value", 100, 78, 12, GAME_WHITE},
        {"RBOX3.QXB", "ill", 160, 72, 30, 0},
        {"RBOX3.QXB", "disease value", 160, 78, 18, GAME_WHITE},
        {"RBOX3.QXB", "name", 75, 113, 90, GAME_WHITE},
        {"RBOX3.QXB", "status line", 5, 126, 200, GAME_STATUS_TEXT},
        {"RBOX3.QXB", "held scroll", 5, 134, 100, GAME_STATUS_TEXT},
        {"RBOX5.QXB", "spell name", 225, 30, 90, 0},
        {"RBOX5.QXB", "spell cost", 225, 58, 18, GAME_SPELL_COST},
        {"RBOX5.QXB", "spell number", 264, 94, 12, GAME_STATUS_TEXT},
        {"RBOX7.QXB", "here", 70, 56, 24, 0},
        {"RBOX7.QXB", "there", 166, 66, 24, 0},
        {"FILKIT1.PIC", "slot number", 10, 8, 12, GAME_DIALOG_NUMBER},
        {"FILKIT1.PIC", "title", 253, 23, 54, 0},
        {"FILKIT1.PIC", "list row", 30, 43, 120, 0},
        {"FILKIT1.PIC", "selected row", 30, 54, 120, GAME_STATUS_TEXT},
        {"FILKIT1.PIC", "chosen name", 30, 113, 120, GAME_DIALOG_NUMBER},
        {"FILKIT1.PIC", "new", 81, 128, 18, GAME_STATUS_TEXT},
        {"FILKIT1.PIC", "prompt", 20, 153, 280, GAME_FILE_NAME_RED},
        {"FILKIT1.PIC", "typed name", 172, 166, 48, GAME_TYPED_TEXT},
        {"FILKIT1.PIC", "count line", 60, 185, 200, 0},
        {"RKARTE.PIC", "level", 15, 4, 80, GAME_STATUS_TEXT},
        {"RKARTE.PIC", "facing", 179, 4, 114, GAME_STATUS_TEXT},
        {"RSTR1.PIC", "scroll text", 40, 24, 240, GAME_STATUS_TEXT},
        {"RSTR1.PIC", "scroll's last line", 40, 104, 240, GAME_STATUS_TEXT},
        {"RSTR2.PIC", "box text", 20, 126 - 121, 280, GAME_STATUS_TEXT},
        {"RSTR2.PIC", "box's last line", 20, 166 - 121, 280, GAME_STATUS_TEXT},
        {"RSTR3.PIC", "riddle text", 20, 10, 170, GAME_STATUS_TEXT},
        {"RSTR3.PIC", "riddle's last line", 20, 106, 170, GAME_STATUS_TEXT},
        {"RSTR3.PIC", "answer", 132, 128, 48, GAME_TYPED_TEXT},
        {"RK001.PIC", "progress", 227, 103, 50, GAME_PROGRESS},
    };
    const std::vector<ModalPicture> list = modalPictures();
    for (const TextPlace& t : places) {
        const Canvas& c = named(list, t.file);
        long sum = 0;
        for (int y = t.y; y < t.y + 7; ++y)
            for (int x = t.x; x < t.x + t.w; ++x) sum += brightness(c.get(x, y));
        const int ground = int(sum / (7 * t.w));
        EXPECT_GT(std::abs(ground - brightness(t.colour)), 55) << t.file << " " << t.what << ": ground " << ground;
    }
}

// The afflictions' words and values have no row of their own to spare (a word's last row
// is its value's first), so their ground must be even: the words' cells on the band's
// shade alone, the values' inside their wells on the wells' black, nothing of a label,
// rule or icon reaching in.
TEST(ModalPictureTest, TheAfflictionsLieOnEvenGround) {
    const std::vector<ModalPicture> list = modalPictures();
    const Canvas& sheet = named(list, "RBOX3.QXB");
    const struct {
        const char* what;
        int x0, x1, y0, y1;
        size_t shades;   // at most: the band is one dithered level
    } grounds[] = {
        {"VERGIFTET", 100, 153, 72, 78, 2},   {"KRANK", 160, 189, 72, 78, 2},
        {"the poison value", 100, 111, 80, 84, 1}, {"the disease value", 160, 171, 80, 84, 1},
    };
    for (const auto& g : grounds) {
        std::set<uint8_t> colours;
        for (int y = g.y0; y <= g.y1; ++y)
            for (int x = g.x0; x <= g.x1; ++x) colours.insert(sheet.get(x, y));
        EXPECT_LE(colours.size(), g.shades) << g.what << ": " << colours.size() << " colours under it";
    }
}

// The spell page's two buttons: the left raises the spell number, the right lowers it;
// each arrow points the way its number goes (the widest row, the arrow's head, above the
// middle points up). The longest spell names (16 characters, one blank, ending at x 316)
// stay on the page's parchment, clear of its edge.
TEST(ModalPictureTest, SpellPageArrowsPointTheWayTheNumberGoesAndNamesStayOnThePage) {
    const std::vector<ModalPicture> list = modalPictures();
    const Canvas& page = named(list, "RBOX5.QXB");
    // The head, a triangle as long as the shaft, holds more of the arrow's gold than the
    // shaft's half: the half with more gold is the way it points.
    const Ramp gold = gamePalette().gold;
    const auto headAbove = [&](Rect r) {
        const int middle = (r.y0 + r.y1 + 1) / 2;
        int above = 0, below = 0;
        for (int y = r.y0 + 2; y < r.y1 - 1; ++y)
            for (int x = r.x0 + 2; x < r.x1 - 1; ++x) {
                const uint8_t v = page.get(x, y);
                if (v < gold.first || v >= gold.first + gold.count) continue;
                (y < middle ? above : below) += 1;
            }
        return above > below;
    };
    EXPECT_TRUE(headAbove(box_places::SPELL_NEXT)) << "the button that raises the number points down";
    EXPECT_FALSE(headAbove(box_places::SPELL_PREVIOUS)) << "the button that lowers the number points up";
    constexpr int NAME_X = 225, NAME_Y = 30, LONGEST_NAME_END = 316;
    for (int x = NAME_X; x <= LONGEST_NAME_END + 1; ++x) {
        int ground = 0;
        for (int y = NAME_Y; y < NAME_Y + 7; ++y) ground += brightness(page.get(x, y));
        EXPECT_GT(ground / 7, 100) << "column " << x << " under the spell name is off the page: " << ground / 7;
    }
}

// The lock's flame is drawn at (210, 3), over the panel's logo: each frame is a niche of
// the lock's own wall that hides the logo whole, and leaves only its last two rows (the
// subtitle's top) to the panel.
TEST(ModalPictureTest, TheLocksFlameBurnsInANicheThatHidesThePanelsLogo) {
    const std::vector<ModalPicture> list = modalPictures();
    const Canvas& lock = named(list, "REXT1.PIC");
    using namespace box_places;
    for (int f = 0; f < 3; ++f) {
        int seeThrough = 0;
        for (int y = 0; y < LOCK_FRAME_H - 2; ++y)
            for (int x = 0; x < LOCK_FRAME_W; ++x) seeThrough += lock.get(LOCK_FRAME_X + x, LOCK_FRAME_H * f + y) == 0;
        EXPECT_EQ(seeThrough, 0) << "frame " << f;
    }
}

// The dark chamber's ghost is painted as the people are, modelled in light and shade
// (many steps of its blue, a face with its features in the dark), not as a flat sheet
// with three holes; he fades towards the floor, where the chamber shows through him.
TEST(ModalPictureTest, TheTunnelGhostIsModelledAndFadesTowardsTheFloor) {
    const std::vector<ModalPicture> list = modalPictures();
    const Canvas& ghost = named(list, "RE1.QXB");
    const Ramp sky = gamePalette().sky;
    std::set<uint8_t> shades;
    int upper = 0, upperPainted = 0, lower = 0, lowerPainted = 0;
    for (int y = 0; y < ghost.height; ++y)
        for (int x = 60; x < 116; ++x) {
            const uint8_t v = ghost.get(x, y);
            if (v >= sky.first && v < sky.first + sky.count) shades.insert(v);
            if (y >= 30 && y < 60 && x >= 76 && x < 100) ++upper, upperPainted += v != 0;
            if (y >= 104) ++lower, lowerPainted += v != 0;
        }
    EXPECT_GE(shades.size(), 12u) << "steps of blue";
    EXPECT_GT(upperPainted * 100, upper * 95) << "his head and shoulders are whole";
    EXPECT_LT(lowerPainted * 100, lower * 60) << "the floor shows through below";
}

// ---- Previews ---------------------------------------------------------------------

void writePreview(const std::string& path, const Canvas& c, const Palette6& palette = gamePalette().rgb) {
    constexpr int scale = 2;
    ScreenImage image;
    image.width = c.width * scale;
    image.height = c.height * scale;
    image.indices.resize(size_t(image.width) * size_t(image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) image.indices[size_t(y * image.width + x)] = c.get(x / scale, y / scale);
    for (int i = 0; i < 768; ++i) image.palette[size_t(i)] = uint8_t(palette[size_t(i)] * 255 / 63);
    EXPECT_TRUE(writePng(path, image)) << path;
}

void drawIcon(Canvas& screen, int icon, int x, int y) { blit(screen, paintItemIcon(icon), x, y, true); }

TEST(ModalPicturePreview, WritesPreviewsWhenAsked) {
    const char* dir = std::getenv("QOR_ART_PREVIEW_DIR");
    if (!dir) GTEST_SKIP() << "QOR_ART_PREVIEW_DIR not set";
    const std::string d = dir;
    const std::vector<ModalPicture> list = modalPictures();
    for (const ModalPicture& m : list)
        if (m.format == ModalFormat::FullScreen) writePreview(d + "/" + m.fileName + ".png", m.canvas, m.palette);
        else if (m.format != ModalFormat::PaletteFile) writePreview(d + "/" + m.fileName + ".png", m.canvas);
    Canvas screen;
    for (const GamePicture& g : gamePictures())
        if (g.fileName == "RKIT0.QXP") screen = g.canvas;
    auto over = [&](const char* file, int x, int y) {
        Canvas s = screen;
        blit(s, named(list, file), x, y, false);
        return s;
    };
    writePreview(d + "/over_options.png", over("RBOX4.QXB", 0, 0));
    Canvas sheet = over("RBOX3.QXB", 0, 0);
    const int worn[] = {21, 23, 18, 26, 24, 25};
    for (int s = 0; s < 6; ++s) drawIcon(sheet, worn[s], box_places::SLOT_ICON_X[s], box_places::SLOT_ICON_Y[s]);
    for (int k = 0; k < 9; ++k) drawIcon(sheet, 1 + 7 * k, 24 + 21 * k, 182);
    writePreview(d + "/over_sheet.png", sheet);
    writePreview(d + "/over_spell_page.png", over("RBOX5.QXB", 0, 0));
    writePreview(d + "/over_teleport.png", over("RBOX7.QXB", 0, 0));
    writePreview(d + "/over_sight.png", over("RBOX8.QXB", 10, 10));
    writePreview(d + "/over_find.png", over("RBOX9.QXB", 32, 0));
    writePreview(d + "/over_game_over.png", over("RBOX10.QXB", 32, 0));
    writePreview(d + "/over_box.png", over("RSTR2.PIC", 0, 121));
    for (int n = 1; n <= CHARACTER_PORTRAITS; ++n)
        writePreview(d + "/over_portrait" + std::to_string(n) + ".png", over(("RC" + std::to_string(n) + ".QXB").c_str(), 32, 0));
    // Event pictures dissolve over the view with colour 0 transparent.
    auto overClear = [&](const std::string& file) {
        Canvas s = screen;
        blit(s, named(list, file), 32, 0, true);
        return s;
    };
    for (int n = 1; n <= EVENT_PICTURES; ++n)
        writePreview(d + "/over_event" + std::to_string(n) + ".png", overClear("RE" + std::to_string(n) + ".QXB"));
}

}  // namespace
