// A fight in a run: a monster walks up on the schedule, a member strikes it, its damage
// shows over the view and it dies in the death burst; then a ranged monster's missile
// hits the party with the bang and a scream, heard in the captured sound.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "picture_files.h"
#include "play_world.h"
#include "sprite_page.h"

namespace {

using namespace play;

class FightRun : public MachineTest {};

// Our own bang and burst pictures over the data set's, each in a colour of its own, so a
// snapshot tells which one is on the screen.
constexpr uint8_t PARTY_BANG_COLOURS[2] = {251, 252}, BURST_COLOUR = 249;
constexpr int BANG_SIZE = 20;
constexpr Point PARTY_BANG_PLACES[2] = {{60, 20}, {90, 40}};
constexpr Point BURST_CENTRE{116, 64};   // inside the burst's middle frame at (100, 40)
// The screams as a square tone of this period: 11000 / 16 Hz for a man, 14000 / 16 for a woman.
constexpr int SCREAM_PERIOD = 16;
constexpr double SCREAM_HZ[2] = {11000.0 / SCREAM_PERIOD, 14000.0 / SCREAM_PERIOD};

bool writeMarkerPictures(const std::string& dir) {
    std::vector<Sprite> bangs;
    for (uint8_t colour : {PARTY_BANG_COLOURS[0], PARTY_BANG_COLOURS[1], uint8_t(253), uint8_t(254)})
        bangs.push_back(Sprite{BANG_SIZE, BANG_SIZE, std::vector<uint8_t>(BANG_SIZE * BANG_SIZE, colour)});
    std::vector<uint8_t> burst(320 * 200, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 7 * 32; ++x)
            if (x % 32 < 31) burst[size_t(y * 320 + x)] = BURST_COLOUR;
    return writeSpritePage(dir + "/RKNALL.PEM", bangs) && writeRawPicture(dir + "/EMS19.PIC", burst);
}

bool bangShown(const ScreenImage& image) {
    for (int k = 0; k < 2; ++k) {
        const Point p = PARTY_BANG_PLACES[k];
        if (pixelsOfColour(image, PARTY_BANG_COLOURS[k], p.x, p.y, p.x + BANG_SIZE - 1, p.y + BANG_SIZE - 1) ==
            BANG_SIZE * BANG_SIZE)
            return true;
    }
    return false;
}

TEST_F(FightRun, AMonsterWalksUpIsStruckAndDiesThenAMissileHitsTheParty) {
    World world;
    world.line(START_LEVEL, START_CELL, NORTH, 6);   // 338 .. 188
    const int16_t walker = world.monster(START_LEVEL, 278, 1);
    const int16_t archer = world.monster(START_LEVEL, 218, 500, 1, 1);
    world.soundEffects = true;
    const std::string dir = world.write("play-fight");
    if (dir.empty()) GTEST_SKIP() << "the data builder qor_build_data is not built yet";
    ASSERT_TRUE(writeMarkerPictures(dir));
    writeToneSample(dir + "/RPG3.REV", SCREAM_PERIOD, 6000);
    writeToneSample(dir + "/RPG4.REV", SCREAM_PERIOD, 6000);
    // Empty songs (the start-up asks for the files): the capture then holds the samples alone.
    for (const char* song : {"RPG000.CMF", "RPG001.CMF", "RPG002.CMF", "RPG003.CMF", "RPG005.CMF", "RPG009.CMF",
                             "RPG010.CMF", "RPG013.CMF"})
        writeBytes(dir + "/" + song, {});

    constexpr int STRIKE_SNAPS = 12, STRIKE_SNAP_MS = 15, SHOT_SNAPS = 30, SHOT_SNAP_MS = 40;
    // The game shows its first frames by 600 ms; the walker takes one step at the
    // schedule's centre entry, 60 frames on.
    Script s(600);
    s.snap("far").wait(800).park().snap("near");
    s.click(ATTACK_BUTTONS[0].x, ATTACK_BUTTONS[0].y, 0).snaps("strike", STRIKE_SNAPS, STRIKE_SNAP_MS);
    const int shotsFrom = s.now();
    s.snaps("shot", SHOT_SNAPS, SHOT_SNAP_MS);
    s.save("FIGHT").optionsQuit();
    const ProgramRun run = runGame(dir, s, {{"QOR_WAV", "fight.wav"}});
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    const auto saved = readSave(dir + "/FIGHT.RGM");
    ASSERT_TRUE(saved);
    EXPECT_LE(saved->monsters[walker].hitPoints, 0) << "struck dead: so it had walked up to the party";
    EXPECT_GT(saved->partyMembers[0].experience, 0) << "the blow's damage as experience";
    EXPECT_EQ(saved->monsters[archer].hitPoints, 500);

    const std::string font = dir + "/Z66.FNT";
    const ScreenImage far = readSnap(run, "far"), near = readSnap(run, "near");
    EXPECT_GT(differingPixels(far, near, 41, 11, 199, 99), 500) << "the walker came closer";
    bool number = false, burst = false;
    for (int k = 0; k < STRIKE_SNAPS; ++k) {
        const ScreenImage image = readSnap(run, "strike" + std::to_string(k));
        number = number || showsNumberUpTo(image, font, 9, 135, 12);
        burst = burst || pixelsOfColour(image, BURST_COLOUR, BURST_CENTRE.x, BURST_CENTRE.y, BURST_CENTRE.x + 4,
                                         BURST_CENTRE.y + 4) == 25;
    }
    EXPECT_TRUE(number) << "the damage number over the view";
    EXPECT_TRUE(burst) << "the death burst";
    EXPECT_FALSE(bangShown(far));

    int bangAt = -1;
    for (int k = 0; k < SHOT_SNAPS && bangAt < 0; ++k)
        if (bangShown(readSnap(run, "shot" + std::to_string(k)))) bangAt = shotsFrom + k * SHOT_SNAP_MS;
    ASSERT_GE(bangAt, 0) << "no bang over the view";
    // The scream sounds from the hit, which lies at most one snapshot before the bang was seen.
    const std::vector<int16_t> wav = readWavSamples(dir + "/fight.wav");
    const int from = bangAt - SHOT_SNAP_MS, to = bangAt + 200;
    double best = 0;
    int screamAt = -1;
    for (int t = from; t < to && screamAt < 0; t += 10) {
        const double hz = wavZeroCrossingHz(wav, t, t + 100);
        if (wavRms(wav, t, t + 100) > 2000.0 &&
            (std::abs(hz - SCREAM_HZ[0]) < SCREAM_HZ[0] * 0.03 || std::abs(hz - SCREAM_HZ[1]) < SCREAM_HZ[1] * 0.03))
            screamAt = t;
        best = std::max(best, hz);
    }
    EXPECT_GE(screamAt, 0) << "no scream's tone near the hit at " << bangAt << " ms (highest pitch " << best << ")";
}

}  // namespace
