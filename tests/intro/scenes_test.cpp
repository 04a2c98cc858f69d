// The figure animation of the seventh scene, with its pictures missing so the buffers
// hold what the test put there: the twitch of the figure, the frames of the slide-in
// and the speech bubble that only the screen shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos.h"
#include "intro_test_support.h"
#include "machine_fixture.h"
#include "scenes.h"

namespace {

class ScenesTest : public MachineTest {};

constexpr uint8_t BACKGROUND = 7;

MachineNs fullScreenCopyNs() {
    const MachineNs start = machineTimeNs();
    copyBuffer(0, 0);
    return machineTimeNs() - start;
}

TEST_F(ScenesTest, TheFigureTwitchesOneFrameInThirteen) {
    fillBuffer(BACKGROUND, 1);
    fillPattern(2, 4);
    dosSrand(7);
    std::vector<int16_t> jitters;
    for (int i = 0; i < 13; ++i) jitters.push_back(int16_t(dosRand() * 3 / 32768));
    dosSrand(7);
    jitterCounter = 0;
    int twitches = 0;
    for (int frame = 1; frame <= 39; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        drawFigureFrame(80, 0, 85);
        const bool twitchesNow = frame % 13 == 0;
        const int16_t expectedX = int16_t(80 + (twitchesNow ? jitters[size_t(twitches++)] : 0));
        EXPECT_EQ(figureX, expectedX);
        EXPECT_EQ(figureY, 96);
        EXPECT_EQ(jitterCounter, frame % 13);
        // The figure's rows of the sheet over buffer 1, composed in buffer 5.
        EXPECT_EQ(pixel(5, expectedX, 96), pixel(2, 0, 0));
        EXPECT_EQ(pixel(5, expectedX + 119, 96 + 84), pixel(2, 119, 84));
        EXPECT_EQ(pixel(5, expectedX + 120, 96), BACKGROUND);
        EXPECT_EQ(pixel(5, expectedX, 96 + 85), BACKGROUND);
    }
}

TEST_F(ScenesTest, TheSlideInDraws220FramesAndTheBubbleIsOnTheScreenOnly) {
    WorkDir dir("intro-scenes-figure");   // no pictures: the buffers keep what is set here
    fillBuffer(BACKGROUND, 1);
    fillPattern(2, 11);
    fillBuffer(0, 3);   // the overlays are all transparent
    fillBuffer(0, 4);
    const MachineNs frameNs = fullScreenCopyNs();
    const MachineNs start = machineTimeNs();

    // Row 190 lies below the figure: there the sliding part alone covers the background.
    bool sawFrame218 = false, sawFrame219 = false, sawBubble = false, sawBubbleGone = false;
    Timeline timeline;
    timeline.at(start + 218 * frameNs + frameNs / 2, [&] {
        sawFrame218 = true;
        EXPECT_EQ(pixel(0, 100, 190), BACKGROUND) << "frame 218 starts at column 101";
        EXPECT_EQ(pixel(0, 101, 190), pixel(2, 100, 190));
        EXPECT_EQ(pixel(0, 319, 190), pixel(2, 318, 190));
    });
    timeline.at(start + 219 * frameNs + frameNs / 2, [&] {
        sawFrame219 = true;
        for (int x = 100; x < SCREEN_WIDTH; x += 73)
            for (int y : {60, 150, 199}) EXPECT_EQ(pixel(0, x, y), pixel(2, x, y)) << x << ", " << y;
        EXPECT_EQ(pixel(0, 319, 190), pixel(2, 319, 190));
        EXPECT_EQ(pixel(0, 100, 59), BACKGROUND);
    });
    timeline.at(start + 220 * frameNs + 400 * NS_PER_MS, [&] {
        sawBubble = true;
        const int bx = figureX - 30, by = figureY - 10;
        EXPECT_EQ(by, 86);
        EXPECT_EQ(pixel(0, bx, by), pixel(2, 0, 180));
        EXPECT_EQ(pixel(0, bx + 105, by + 19), pixel(2, 105, 199));
        EXPECT_EQ(pixel(0, bx - 1, by), BACKGROUND);
        EXPECT_EQ(pixel(0, bx, by - 1), BACKGROUND);
        EXPECT_EQ(pixel(5, bx, by), BACKGROUND) << "the bubble is not composed into buffer 5";
        EXPECT_EQ(pixel(0, 200, 190), pixel(2, 200, 190)) << "the last slide-in frame stays under it";
    });
    timeline.at(start + 220 * frameNs + 900 * NS_PER_MS, [&] {
        sawBubbleGone = true;
        EXPECT_EQ(pixel(0, figureX - 30, 86), BACKGROUND);
        EXPECT_EQ(pixel(0, 200, 190), BACKGROUND) << "the figure frames after the pause have no sliding part";
    });
    runFigureAnimation();
    EXPECT_TRUE(sawFrame218 && sawFrame219 && sawBubble && sawBubbleGone);
    EXPECT_EQ(planeCopy(1), planeCopy(5)) << "the last frame is the background of the next scene";
    EXPECT_EQ(pixel(1, figureX, 96), pixel(2, 0, 90)) << "the last frame shows the figure's rows from 90";
    EXPECT_GE(figureX, 70);
    EXPECT_LE(figureX, 72);
}

}  // namespace
