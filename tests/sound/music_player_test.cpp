// End to end in the headless host: a song written here plays for ten seconds in a small
// program; the captured audio is not silent, and the FM register log shows its notes at
// the song's tick times, loop after loop.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cmf_builder.h"
#include "program_run.h"

namespace {

constexpr int NOTES = 8;
constexpr uint32_t NOTE_SPACING_TICKS = 25;
constexpr double TICK_US = 11931.0 * 1e6 / 1193180.0;   // 100 ticks a second

std::vector<uint8_t> testSong() {
    CmfStream stream;
    for (int i = 0; i < NOTES; ++i) {
        uint8_t note = uint8_t(60 + 2 * i);
        stream.at(i == 0 ? 0 : NOTE_SPACING_TICKS - 20, {0x90, note, 110}).at(20, {0x80, note, 0});
    }
    stream.end(NOTE_SPACING_TICKS - 20);
    return buildCmf(100, {testInstrument()}, stream);
}

struct LoggedWrite {
    unsigned long long timeUs;
    unsigned reg;
    unsigned value;
};

std::vector<LoggedWrite> readLog(const std::string& path) {
    std::vector<LoggedWrite> writes;
    std::istringstream in(readTextFile(path));
    std::string line;
    while (std::getline(in, line)) {
        LoggedWrite w{};
        std::istringstream fields(line);
        fields >> std::dec >> w.timeUs >> std::hex >> w.reg >> w.value;
        EXPECT_TRUE(fields && fields.eof()) << "log line '" << line << "'";
        writes.push_back(w);
    }
    return writes;
}

TEST(MusicEndToEnd, SongPlaysAudiblyAndOnItsTicksInTheHeadlessHost) {
    std::string dir = freshTestDir("music-player");
    writeBytes(dir + "/ZUMO0.CMF", testSong());
    ProgramRun run = runProgram("qor_music_player", "", "at 11000 move 1 1\n", dir,
                                {{"QOR_WAV", "music.wav"}, {"QOR_OPL_LOG", "opl.log"}});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.output.find("MUSIK 0 0"), std::string::npos) << run.output;

    std::vector<int16_t> samples = readWavSamples(dir + "/music.wav");
    EXPECT_GE(samples.size(), size_t(10 * 44100));
    size_t loud = 0;
    for (int16_t s : samples) loud += s > 1000 || s < -1000;
    EXPECT_GT(loud, samples.size() / 20) << "the capture is (nearly) silent";

    // Key-ons of voice registers B0h..B8h; the song starts at each "01 20" of the
    // sequencer's start, whose first tick comes one tick later.
    std::vector<LoggedWrite> log = readLog(dir + "/opl.log");
    std::vector<unsigned long long> starts, keyOns;
    for (size_t i = 0; i < log.size(); ++i) {
        const LoggedWrite& w = log[i];
        if (w.reg == 0x01 && w.value == 0x20 && i > 0 && log[i - 1].reg == 0x01) starts.push_back(w.timeUs);
        if (w.reg >= 0xB0 && w.reg <= 0xB8 && (w.value & 0x20)) keyOns.push_back(w.timeUs);
    }
    ASSERT_GE(starts.size(), 4u) << "the song loops";
    ASSERT_GE(keyOns.size(), size_t(4 * NOTES));
    size_t k = 0;
    for (size_t loop = 0; loop + 1 < starts.size(); ++loop) {
        SCOPED_TRACE(testing::Message() << "loop " << loop);
        for (int note = 0; note < NOTES; ++note, ++k) {
            ASSERT_LT(k, keyOns.size());
            double expectedUs = double(starts[loop]) + TICK_US * (1 + note * NOTE_SPACING_TICKS);
            EXPECT_NEAR(double(keyOns[k]), expectedUs, 300.0) << "note " << note;
        }
    }
}

}  // namespace
