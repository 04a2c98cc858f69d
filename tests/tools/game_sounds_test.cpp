// The game's sound effects as written: each ".REV" has the 26-byte header, fits its
// slot, lasts 0.2 to 1.2 s at its slot's rate, sits on the 128 midline without clipping
// or clicks at either end, and the tonal ones sound at the pitch they were tuned to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "game_sound_effects.h"
#include "sound_files.h"
#include "tool_test_support.h"

namespace {

constexpr double MIN_SECONDS = 0.2, MAX_SECONDS = 1.2;
constexpr size_t RATE_AT = 24;  // our header keeps the intended rate in its last word

struct Decoded {
    uint16_t rateHz = 0;
    std::vector<uint8_t> samples;
};

Decoded decode(const Bytes& file) {
    Decoded d;
    if (file.size() <= SOUND_EFFECT_HEADER_SIZE) return d;
    d.rateHz = getU16At(file, RATE_AT);
    d.samples.assign(file.begin() + SOUND_EFFECT_HEADER_SIZE, file.end());
    return d;
}

const SoundEffectRecipe& recipe(const char* name) {
    for (const SoundEffectRecipe& r : SOUND_EFFECTS)
        if (std::strcmp(r.fileName, name) == 0) return r;
    throw std::logic_error(std::string("no sound effect ") + name);
}

// The strongest period between minHz and maxHz over a window, by normalised
// autocorrelation refined between whole lags by a parabola: what an ear would call the
// pitch of a steady tone.
double pitchHz(const Decoded& d, double fromS, double toS, double minHz, double maxHz) {
    const size_t from = size_t(fromS * d.rateHz), to = std::min(d.samples.size(), size_t(toS * d.rateHz));
    const size_t shortest = size_t(d.rateHz / maxHz), longest = size_t(d.rateHz / minHz) + 1;
    std::vector<double> score(longest + 2, -1);
    for (size_t lag = shortest - 1; lag <= longest + 1; ++lag) {
        double sum = 0, a = 0, b = 0;
        for (size_t i = from; i + lag < to; ++i) {
            const double x = d.samples[i] - 128.0, y = d.samples[i + lag] - 128.0;
            sum += x * y;
            a += x * x;
            b += y * y;
        }
        score[lag] = sum / std::sqrt(a * b + 1e-9);
    }
    size_t best = shortest;
    for (size_t lag = shortest; lag <= longest; ++lag)
        if (score[lag] > score[best]) best = lag;
    const double l = score[best - 1], m = score[best], r = score[best + 1];
    const double shift = (l - 2 * m + r) != 0 ? 0.5 * (l - r) / (l - 2 * m + r) : 0;
    return d.rateHz / (double(best) + shift);
}

TEST(GameSoundsTest, EveryEffectDecodesFitsItsSlotAndIsCleanlyLevelled) {
    WorkDir dir("tools-game-sounds");
    ASSERT_TRUE(writeSoundEffects("."));
    for (const SoundEffectRecipe& r : SOUND_EFFECTS) {
        const Bytes file = readFileBytes(r.fileName);
        ASSERT_GT(file.size(), SOUND_EFFECT_HEADER_SIZE + SOUND_EFFECT_UNPLAYED) << r.fileName;
        EXPECT_LE(file.size(), SOUND_EFFECT_MAX_FILE) << r.fileName;
        const Decoded d = decode(file);
        EXPECT_EQ(d.rateHz, r.rateHz) << r.fileName;
        const double seconds = double(d.samples.size()) / r.rateHz;
        EXPECT_GE(seconds, MIN_SECONDS) << r.fileName;
        EXPECT_LE(seconds, MAX_SECONDS) << r.fileName;

        const auto [low, high] = std::minmax_element(d.samples.begin(), d.samples.end());
        EXPECT_GT(*low, 0) << r.fileName << " clips at the bottom";
        EXPECT_LT(*high, 255) << r.fileName << " clips at the top";
        EXPECT_GE(*high - *low, 120) << r.fileName << " is too quiet to hear over the music";
        double sum = 0;
        for (uint8_t v : d.samples)
            sum += v;
        EXPECT_NEAR(sum / double(d.samples.size()), 128.0, 1.0) << r.fileName << " has a DC offset";
        for (size_t k = 0; k < 8; ++k) {
            EXPECT_NEAR(d.samples[k], 128, 2) << r.fileName << " starts with a click";
            EXPECT_NEAR(d.samples[d.samples.size() - 1 - k], 128, 2) << r.fileName << " ends with a click";
        }
    }
}

TEST(GameSoundsTest, TonalEffectsAndVoicesSoundAtTheirPitch) {
    struct Case {
        const char* name;
        double fromS, toS, minHz, maxHz;  // window, and the search range
        double wantHz, toleranceHz;
    };
    const Case cases[] = {
        {"R0.REV", 0.05, 0.4, 300, 1500, 659.3, 8},    // the chime's E5
        {"R15.REV", 0.02, 0.11, 300, 1500, 523.3, 8},  // the chord's first note, C5
        {"RPG3.REV", 0.1, 0.3, 80, 600, 215, 45},      // a man's shout near its peak
        {"RPG4.REV", 0.1, 0.3, 80, 900, 515, 70},      // a woman's cry, an octave and more higher
    };
    for (const Case& c : cases) {
        const Decoded d =
            decode(encodeSoundEffect(soundEffectSamples(recipe(c.name)), recipe(c.name).rateHz));
        EXPECT_NEAR(pitchHz(d, c.fromS, c.toS, c.minHz, c.maxHz), c.wantHz, c.toleranceHz) << c.name;
    }
}

}  // namespace
