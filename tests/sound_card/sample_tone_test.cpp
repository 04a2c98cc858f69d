// End to end in the headless host: a program plays a known tone through the sample
// driver, alone and then under FM music; the captured WAV must hold the tone at the
// programmed rates, and the music must go on while the sample plays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

constexpr double WAV_RATE_HZ = 44100.0;

size_t frameAt(double seconds) { return seconds > 0 ? size_t(seconds * WAV_RATE_HZ) : 0; }

// Periods per second from the sign changes between two machine times.
double zeroCrossingHz(const std::vector<int16_t>& s, double fromS, double toS) {
    size_t first = frameAt(fromS), last = frameAt(toS);
    int sign = 0, changes = 0;
    size_t firstChange = 0, lastChange = 0;
    for (size_t i = first; i < last && i < s.size(); ++i) {
        int now = s[i] > 0 ? 1 : s[i] < 0 ? -1 : 0;
        if (now == 0) continue;
        if (sign != 0 && now != sign) {
            if (changes == 0) firstChange = i;
            lastChange = i;
            ++changes;
        }
        sign = now;
    }
    if (changes < 2) return 0;
    return (changes - 1) / 2.0 / (double(lastChange - firstChange) / WAV_RATE_HZ);
}

// Strength of one frequency in a stretch (Goertzel), per sample.
double strengthAt(const std::vector<int16_t>& s, double fromS, double toS, double hz) {
    size_t first = frameAt(fromS), last = std::min(s.size(), frameAt(toS));
    double w = 2.0 * M_PI * hz / WAV_RATE_HZ, c = 2.0 * std::cos(w), p1 = 0, p2 = 0;
    for (size_t i = first; i < last; ++i) {
        double p0 = s[i] + c * p1 - p2;
        p2 = p1;
        p1 = p0;
    }
    return std::sqrt(p1 * p1 + p2 * p2 - c * p1 * p2) / double(last - first);
}

// First and one past the last sample that is not silent, between two times.
std::pair<double, double> soundingSpan(const std::vector<int16_t>& s, double fromS, double toS) {
    size_t first = frameAt(fromS), last = std::min(s.size(), frameAt(toS));
    size_t a = last, b = first;
    for (size_t i = first; i < last; ++i)
        if (s[i] != 0) {
            if (a == last) a = i;
            b = i + 1;
        }
    return {a / WAV_RATE_HZ, b / WAV_RATE_HZ};
}

std::vector<double> writeTimesUs(const std::string& oplLog) {
    std::ifstream in(oplLog);
    std::vector<double> times;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        double us = 0;
        if (fields >> us) times.push_back(us);
    }
    return times;
}

TEST(SampleTone, TonePlaysAtTheProgrammedRatesAndMusicGoesOnUnderIt) {
    const std::string dir = freshTestDir("sample-tone");
    const std::string wav = dir + "/out.wav", oplLog = dir + "/opl.log";
    ProgramRun run = runProgram("qor_sample_tone", "", "at 60000 move 1 1\n", dir,
                                {{"QOR_WAV", wav}, {"QOR_OPL_LOG", oplLog}});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.errors;
    ASSERT_NE(run.output.find("KARTE 7 INIT 0 IRQ 7"), std::string::npos) << run.output;

    unsigned long tone1Start = 0, tone1End = 0, musicStart = 0, tone2Start = 0, tone2End = 0, end = 0;
    unsigned songResult = 9;
    const size_t at = run.output.find("TON1");
    ASSERT_NE(at, std::string::npos) << run.output;
    ASSERT_EQ(std::sscanf(run.output.c_str() + at, "TON1 %lu %lu MUSIK %u %lu TON2 %lu %lu ENDE %lu", &tone1Start,
                          &tone1End, &songResult, &musicStart, &tone2Start, &tone2End, &end),
              7)
        << run.output;
    ASSERT_EQ(songResult, 0u) << "the song started";

    const std::vector<int16_t> s = readWavSamples(wav);
    ASSERT_GE(s.size(), size_t(end / 1000.0 * WAV_RATE_HZ) - 2000);

    // Alone: 16000 bytes at 8000 Hz sound for two seconds, a 500 Hz tone.
    const double t1 = tone1Start / 1000.0;
    const auto [from, to] = soundingSpan(s, t1 - 0.05, musicStart / 1000.0);
    EXPECT_NEAR(from, t1, 0.002);
    EXPECT_NEAR(to - from, 2.0, 0.002);
    EXPECT_NEAR(zeroCrossingHz(s, from + 0.05, to - 0.05), 500.0, 1.0);
    EXPECT_NEAR(tone1End / 1000.0 - t1, 2.0, 0.01);

    // Under the music: the same bytes at 11000 Hz (time constant 166, 1/90 us) make a
    // tone of 90909 / 16 Hz, and the song's notes go on throughout.
    const double t2 = tone2Start / 1000.0, t2End = tone2End / 1000.0;
    EXPECT_NEAR(t2End - t2, 16000 / (1000000.0 / 90), 0.01);
    const double toneHz = 1000000.0 / 90 / 16;
    const double tone = strengthAt(s, t2 + 0.1, t2End - 0.1, toneHz);
    EXPECT_GT(tone, 10 * strengthAt(s, t2 + 0.1, t2End - 0.1, 500.0));
    EXPECT_GT(tone, 10 * strengthAt(s, musicStart / 1000.0 + 0.05, t2 - 0.05, toneHz)) << "not before the sample";
    int writesDuringSample = 0;
    for (double us : writeTimesUs(oplLog))
        if (us > (t2 + 0.1) * 1e6 && us < (t2End - 0.1) * 1e6) ++writesDuringSample;
    EXPECT_GE(writesDuringSample, 20) << "notes change every 100 ms while the sample plays";
    const auto [musicFrom, musicTo] = soundingSpan(s, t2End + 0.05, t2End + 0.4);
    EXPECT_LT(musicFrom, t2End + 0.1) << "the music still sounds after the sample";
    EXPECT_GT(musicTo, t2End + 0.3);
}

}  // namespace
