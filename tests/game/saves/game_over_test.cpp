// The game-over sequence watched on the screen every few milliseconds: the world's steps
// before the curtain, the curtain closing from both edges, the picture opening from the
// middle, the replay on a right click and the new game after any other click.
#include <algorithm>
#include <string>
#include <utility>

#include "game_over.h"
#include "game_songs.h"
#include "machine.h"
#include "music.h"
#include "saves_fixture.h"
#include "timeline.h"
#include "world_tick.h"
#include "world_tick_double.h"

namespace {

constexpr uint8_t VIEW_COLOUR = 7;
constexpr int FIRST = VIEW_LEFT, LAST = VIEW_RIGHT, ROWS = VIEW_BOTTOM + 1;

int picturePixel(int x, int y) { return 20 + (x + y) % 100; }   // never the view's or the curtain's colour

// Each column of the view as the plane shows it: 'v' the dead party's view, 'c' curtain,
// 'p' the picture over rows 0..118 with the curtain's bottom row below, '?' anything else.
std::string viewColumns(const uint8_t* plane) {
    std::string classes;
    for (int x = FIRST; x <= LAST; ++x) {
        bool view = true, curtain = true, picture = plane[VIEW_BOTTOM * SCREEN_WIDTH + x] == CURTAIN_COLOUR;
        for (int y = 0; y < ROWS; ++y) {
            const uint8_t v = plane[y * SCREEN_WIDTH + x];
            view = view && v == VIEW_COLOUR;
            curtain = curtain && v == CURTAIN_COLOUR;
            if (y < VIEW_BOTTOM) picture = picture && v == picturePixel(x - FIRST, y);
        }
        classes += view ? 'v' : curtain ? 'c' : picture ? 'p' : '?';
    }
    return classes;
}

// How far the sequence has come, at least `floor`: 0 nothing yet, 1..88 the curtain's
// steps over `background`, 89..176 the picture's steps; -1 for a screen that no step
// from `floor` on gives. (Over the revealed picture of a replay the curtain looks like
// the reveal backwards, hence the floor.)
int phaseOf(const std::string& columns, const std::string& background, int floor = 0) {
    auto column = [](int x) { return size_t(x - FIRST); };
    for (int k = -1; k < CURTAIN_STEPS; ++k) {
        std::string expected = background;
        for (int j = 0; j <= k; ++j) expected[column(FIRST + j)] = expected[column(LAST - j)] = 'c';
        if (k + 1 >= floor && columns == expected) return k + 1;
    }
    for (int k = 0; k < CURTAIN_STEPS; ++k) {
        std::string expected(columns.size(), 'c');
        for (int j = 0; j <= k; ++j) expected[column(120 - j)] = expected[column(119 + j)] = 'p';
        if (CURTAIN_STEPS + 1 + k >= floor && columns == expected) return CURTAIN_STEPS + 1 + k;
    }
    return -1;
}

class GameOverTest : public SavesTest {
protected:
    void SetUp() override {
        SavesTest::SetUp();
        writeCodedPicture("RBOX10.QXB", 176, 120, picturePixel);
        fillBuffer(VIEW_COLOUR, 5);
        fillBuffer(VIEW_COLOUR, 0);
        fillBuffer(VIEW_COLOUR, 4);   // the world's ticks draw the view from the screen's background
        worldTicks = 0;
        watchWorldTicks();
    }
    void TearDown() override {
        onWorldTick = nullptr;
        setWorldTickObserver(nullptr);
        SavesTest::TearDown();
    }
};

TEST_F(GameOverTest, CurtainRevealAndReplayOnARightClick) {
    constexpr MachineNs SAMPLE_NS = 5 * NS_PER_MS;
    constexpr MachineNs RIGHT_CLICK_NS = 6000 * NS_PER_MS, LEFT_CLICK_NS = 12000 * NS_PER_MS,
                        GIVE_UP_NS = 20000 * NS_PER_MS;
    struct Sample {
        MachineNs timeNs;
        std::string columns;
    };
    std::vector<Sample> samples;
    std::vector<std::string> atTicks;
    onWorldTick = [&] { atTicks.push_back(viewColumns(bufferPlane(5))); };

    const MachineNs start = machineTimeNs();
    std::vector<std::pair<MachineNs, std::function<void()>>> steps;
    for (MachineNs t = SAMPLE_NS; t < LEFT_CLICK_NS; t += SAMPLE_NS)
        steps.push_back({start + t, [&samples] { samples.push_back({machineTimeNs(), viewColumns(bufferPlane(0))}); }});
    for (auto [t, button] : {std::pair{RIGHT_CLICK_NS, MOUSE_RIGHT}, std::pair{LEFT_CLICK_NS, MOUSE_LEFT}}) {
        steps.push_back({start + t - 10 * NS_PER_MS, [] { mouseHostMove(100, 100); }});
        steps.push_back({start + t, [button] { mouseHostButton(button, true); }});
        steps.push_back({start + t + 20 * NS_PER_MS, [button] { mouseHostButton(button, false); }});
    }
    steps.push_back({start + GIVE_UP_NS, [] { requestMachineQuit(); }});
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Timeline timeline;
    for (auto& [t, action] : steps) timeline.at(t, action);

    partyHitTimer = monsterHitTimer = 5;
    lastDamageTaken = lastDamageDealt = 17;
    monsterKilled = 1;
    ScreenExit exit = ScreenExit::BackToGame;
    try {
        exit = runGameOver();
    } catch (const ProgramExit&) {
        FAIL() << "the sequence did not end; world ticks " << worldTicks;
    }
    EXPECT_EQ(exit, ScreenExit::NewGame);
    EXPECT_EQ(worldTicks, 2 * GAME_OVER_WORLD_TICKS) << "played twice";
    EXPECT_EQ(currentSong, GAME_OVER_SONG);
    EXPECT_EQ(partyHitTimer, 0);
    EXPECT_EQ(monsterHitTimer, 0);
    EXPECT_EQ(lastDamageTaken, 0);
    EXPECT_EQ(lastDamageDealt, 0);
    EXPECT_EQ(monsterKilled, 0);

    // The world goes on before the curtain, over the view as it was; in the replay its
    // ticks draw the view again over the revealed picture.
    ASSERT_EQ(atTicks.size(), size_t(2 * GAME_OVER_WORLD_TICKS));
    const std::string dead(size_t(LAST - FIRST + 1), 'v');
    for (size_t k = 0; k < atTicks.size(); ++k) EXPECT_EQ(atTicks[k], dead) << "tick " << k;

    // Every sample is one step of the sequence, the steps never go back within a run,
    // and the first run shows every step.
    std::vector<bool> seen(2 * CURTAIN_STEPS + 1, false);
    int last = 0, run = 0;
    for (const Sample& s : samples) {
        const bool replay = s.timeNs >= start + RIGHT_CLICK_NS;
        if (replay && run == 0) {
            run = 1;
            last = 0;
        }
        // The replay's world ticks show the view again before the curtain falls anew.
        if (replay && s.columns == dead) last = 0;
        const int phase = phaseOf(s.columns, dead, last);
        ASSERT_GE(phase, 0) << "at " << (s.timeNs - start) / NS_PER_MS << " ms, after step " << last << ": "
                            << s.columns;
        last = phase;
        if (!replay) seen[size_t(phase)] = true;
    }
    for (int phase = 1; phase <= 2 * CURTAIN_STEPS; ++phase) {
        // The reveal's second step copies columns 119 and 120 again: it shows as the first.
        if (phase == CURTAIN_STEPS + 2) continue;
        EXPECT_TRUE(seen[size_t(phase)]) << "step " << phase;
    }
    EXPECT_EQ(last, 2 * CURTAIN_STEPS) << "the replay ends revealed";

    // Nothing outside the view is drawn on.
    const uint8_t* view = bufferPlane(5);
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        EXPECT_EQ(view[y * SCREEN_WIDTH + FIRST - 1], VIEW_COLOUR) << y;
        EXPECT_EQ(view[y * SCREEN_WIDTH + LAST + 1], VIEW_COLOUR) << y;
    }
    for (int x = 0; x < SCREEN_WIDTH; ++x) EXPECT_EQ(view[ROWS * SCREEN_WIDTH + x], VIEW_COLOUR) << x;
}

}  // namespace
