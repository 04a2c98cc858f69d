// The ending on a small bank of fourteen pictures built here, each in a colour of its
// own with its number in bars: six clicks end one showing, a right click at the end plays
// it again, and the screens at the first rise, at picture 7 and at picture 13 are golden
// images (QOR_UPDATE_GOLDEN=1 rewrites them in tests/game/events/golden/).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "clock.h"
#include "ending.h"
#include "events_fixture.h"
#include "png_file.h"
#include "program_run.h"
#include "screen_image.h"

namespace {

constexpr int STOP_GAP_MS = 6000;   // longer than any stretch of the show between two stops
constexpr uint8_t pictureColour(int k) { return uint8_t(16 + 8 * k); }

// Picture k: its colour, k bars of colour 15 at the left, and for the two that rise a
// frame of colour 0 round the strip that shows through.
Picture endingPicture(int k) {
    Picture p(pictureColour(k));
    for (int bar = 0; bar < k; ++bar) p.fill(4 + 6 * bar, 4, 4, 40, 15);
    if (k <= 1) {
        p.fill(100, 0, 220, 200, 0);
        p.fill(130 + 30 * k, 20, 140, 150, pictureColour(k));
        for (int bar = 0; bar < k + 1; ++bar) p.fill(140 + 30 * k + 10 * bar, 30, 6, 60, 15);
    }
    return p;
}

void endingPalette(uint8_t* rgb) {
    for (int i = 0; i < 256; ++i) rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = uint8_t(i / 2);
    for (int k = 0; k < 14; ++k) {
        const int i = pictureColour(k);
        rgb[3 * i] = uint8_t(40 + 15 * k), rgb[3 * i + 1] = uint8_t(220 - 12 * k), rgb[3 * i + 2] = uint8_t(80 + 10 * (k % 5));
    }
    rgb[45] = rgb[46] = rgb[47] = 255;
}

std::string stops(int count, int lastButtonRight) {
    std::string script;
    for (int k = 1; k <= count; ++k) {
        const int at = STOP_GAP_MS * k;
        script += "at " + std::to_string(at - 100) + " snap stop" + std::to_string(k) + "\n";
        const bool right = k == lastButtonRight;
        script += "at " + std::to_string(at) + (right ? " rclick " : " click ") + "160 100\n";
    }
    return script;
}

class EndingTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        std::vector<Picture> bank;
        for (int k = 0; k < 14; ++k) bank.push_back(endingPicture(k));
        writePictureBank("RPGS.001", bank);
    }
    // The stop (1, 2, ...) whose click ended the show; -1 when it never ended.
    static int endedAtStop(const std::string& script, std::map<std::string, Plane>* looks) {
        MachineNs endNs = 0;
        const MachineNs startNs = machineTimeNs();
        if (!runScripted(script, [&] {
                playEnding();
                endNs = machineTimeNs();
            }, looks))
            return -1;
        return int((endNs - startNs) / NS_PER_MS / STOP_GAP_MS);
    }
};

void expectGolden(const Plane& plane, const std::string& name) {
    ScreenImage image;
    image.width = SCREEN_WIDTH;
    image.height = SCREEN_HEIGHT;
    image.indices = plane;
    endingPalette(image.palette);
    const std::string dir = std::string(QOR_BINARY_DIR) + "/tests/game/events/snaps";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(writePng(dir + "/" + name + ".png", image));
    EXPECT_TRUE(matchesGolden(dir + "/" + name + ".png", sourcePath("tests/game/events/golden/" + name + ".png")));
}

TEST_F(EndingTest, SixClicksEndOneShowing) {
    std::map<std::string, Plane> looks;
    EXPECT_EQ(endedAtStop(stops(8, 0), &looks), 6);
    // What waits at each stop: picture 2 with picture 0 risen, then with picture 1, 7, 11, 13, 5.
    const int shown[] = {2, 2, 7, 11, 13, 5};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(pixel(looks.at("stop" + std::to_string(k + 1)), 2, 100), pictureColour(shown[k])) << "stop " << k + 1;
    EXPECT_EQ(pixel(looks.at("stop1"), 100, 1), pictureColour(2)) << "the rise stops two rows below the top";
    EXPECT_EQ(pixel(looks.at("stop1"), 130, 22), pictureColour(0));
    EXPECT_EQ(pixel(looks.at("stop1"), 260, 100), pictureColour(0)) << "picture 0's strip risen to the top";
    EXPECT_EQ(pixel(looks.at("stop2"), 260, 100), pictureColour(1)) << "picture 1's strip risen to the top";
    EXPECT_EQ(pixel(looks.at("stop2"), 140, 100), pictureColour(2)) << "over picture 2 alone";
    expectGolden(looks.at("stop1"), "ending_picture0");
    expectGolden(looks.at("stop3"), "ending_picture7");
    expectGolden(looks.at("stop5"), "ending_picture13");
}

TEST_F(EndingTest, OnlyTheLastClickOfAShowingDecidesAboutTheReplay) {
    EXPECT_EQ(endedAtStop(stops(14, 6), nullptr), 12) << "a right click at the end: once more";
    EXPECT_EQ(endedAtStop(stops(8, 3), nullptr), 6) << "a right click earlier only advances";
}

TEST_F(EndingTest, BothButtonsAtTheEndDoNotReplay) {
    std::string script = stops(5, 0);
    const int at = STOP_GAP_MS * 6;
    script += "at " + std::to_string(at) + " move 160 100\nat " + std::to_string(at) + " press left\nat " +
              std::to_string(at + 10) + " press right\nat " + std::to_string(at + 100) + " release right\nat " +
              std::to_string(at + 110) + " release left\n" + "at " + std::to_string(at + STOP_GAP_MS) + " click 160 100\n";
    EXPECT_EQ(endedAtStop(script, nullptr), 6);
}

}  // namespace
