// The recipes of the game's sound effects: mechanical knocks and clicks built from
// decaying partials and noise bursts, the two cries from a pitched buzz shaped by vowel
// formants, and the magic sounds from gliding sine partials.
#include "game_sound_effects.h"

#include <cmath>
#include <numbers>

#include "sound_files.h"

using namespace synth;

namespace {

constexpr int RATE_SLOT = 11000, RATE_HIGH_VOICE = 14000, RATE_LOW = 8000;

// A struck body: partials that ring and die away at their own pace, excited by a
// short noise burst for the moment of impact.
struct Mode {
    double hz, gain, halfLifeS;
};
Signal strike(int rateHz, double seconds, const std::vector<Mode>& modes, double burstGain, uint32_t seed) {
    Signal s = silence(rateHz, seconds);
    for (const Mode& m : modes) {
        Signal partial = tone(rateHz, seconds, Wave::Sine, m.hz, m.hz);
        attackDecay(partial, 0.0005, m.halfLifeS);
        mix(s, partial, m.gain);
    }
    Signal burst = noise(rateHz, 0.012, seed);
    highPass(burst, 1500);
    attackDecay(burst, 0, 0.002);
    mix(s, burst, burstGain);
    return s;
}

// A dull blow: a sine whose pitch sinks, with low noise for the body of the impact.
Signal thump(int rateHz, double seconds, double startHz, double endHz, double halfLifeS, uint32_t seed) {
    Signal s = tone(rateHz, seconds, Wave::Sine, startHz, endHz);
    attackDecay(s, 0.001, halfLifeS);
    Signal body = noise(rateHz, seconds, seed);
    lowPass(body, 500);
    lowPass(body, 500);
    attackDecay(body, 0.0005, halfLifeS / 2);
    mix(s, body, 1.5);
    return s;
}

// A soft tone with a touch of its octave and twelfth, as a struck glass.
Signal chimeNote(int rateHz, double seconds, double hz, double halfLifeS) {
    Signal s = tone(rateHz, seconds, Wave::Sine, hz, hz);
    mix(s, tone(rateHz, seconds, Wave::Sine, 2 * hz, 2 * hz), 0.22);
    mix(s, tone(rateHz, seconds, Wave::Sine, 3 * hz, 3 * hz), 0.06);
    attackDecay(s, 0.008, halfLifeS);
    return s;
}

Signal meleeSwing(int rateHz) {
    Signal s = silence(rateHz, 0.42);
    Signal air = noise(rateHz, 0.2, 11);
    bandPass(air, 450, 2000, 1.6);
    shape(air, {{0, 0}, {0.65, 1}, {1, 0}});
    mix(s, air, 1.2);
    mix(s, thump(rateHz, 0.26, 120, 48, 0.045, 12), 1.0, 0.15);
    return s;
}

Signal pressurePlate(int rateHz) {
    Signal s = strike(rateHz, 0.06, {{2100, 0.5, 0.006}, {3300, 0.3, 0.004}}, 0.8, 21);
    mix(s, thump(rateHz, 0.2, 170, 120, 0.03, 22), 0.8, 0.025);
    return s;
}

// A cry: the buzz through a broad band for its fundamental and four formants gliding from an open "ah"
// towards a closed "oh" as the breath runs out, with breath noise through the same formants.
Signal cry(int rateHz, double seconds, const std::vector<PitchPoint>& pitch,
           const std::vector<Band>& formants, uint32_t seed) {
    Signal source = buzz(rateHz, seconds, pitch, 6.5, 0.025, seed);
    Signal breath = noise(rateHz, seconds, seed + 1);
    mix(source, breath, 0.35);
    Signal voice = resonate(source, formants);
    shape(voice, {{0, 0}, {0.05, 1}, {0.3, 0.85}, {0.75, 0.45}, {1, 0}});
    return voice;
}

Signal manShout(int rateHz) {
    return cry(rateHz, 0.72, {{0, 140}, {0.1, 225}, {0.35, 205}, {1, 110}},
               {{.hz = 300, .q = 1.5, .gain = 0.35},
                {.hz = 760, .q = 7, .gain = 1.0, .toHz = 560},
                {.hz = 1150, .q = 9, .gain = 0.7, .toHz = 880},
                {.hz = 2450, .q = 14, .gain = 0.35},
                {.hz = 3400, .q = 16, .gain = 0.15}},
               31);
}

Signal womanCry(int rateHz) {
    return cry(rateHz, 0.66, {{0, 330}, {0.1, 540}, {0.3, 500}, {1, 290}},
               {{.hz = 480, .q = 1.5, .gain = 0.35},
                {.hz = 920, .q = 7, .gain = 1.0, .toHz = 700},
                {.hz = 1400, .q = 9, .gain = 0.7, .toHz = 1100},
                {.hz = 2900, .q = 14, .gain = 0.4},
                {.hz = 3900, .q = 16, .gain = 0.2}},
               41);
}

// A ratchet of iron teeth, then the lever's arm falling home.
Signal heavyLever(int rateHz) {
    Signal s = silence(rateHz, 0.85);
    Signal scrape = noise(rateHz, 0.5, 51);
    bandPass(scrape, 700, 500, 1.2);
    shape(scrape, {{0, 0}, {0.2, 1}, {0.9, 0.7}, {1, 0}});
    mix(s, scrape, 0.25);
    const double teeth[] = {0.0, 0.11, 0.21, 0.30, 0.38};
    for (size_t k = 0; k < std::size(teeth); ++k)
        mix(s,
            strike(rateHz, 0.08, {{1500 - 60.0 * double(k), 0.4, 0.01}, {2450, 0.25, 0.008}}, 0.6,
                   52 + uint32_t(k)),
            0.7, teeth[k]);
    mix(s, strike(rateHz, 0.4, {{410, 0.5, 0.07}, {1130, 0.35, 0.05}, {1870, 0.2, 0.035}}, 0.5, 58), 0.9,
        0.46);
    mix(s, thump(rateHz, 0.35, 95, 55, 0.07, 59), 1.0, 0.46);
    return s;
}

Signal wallSwitch(int rateHz) {
    Signal s = strike(rateHz, 0.06, {{2700, 0.4, 0.006}, {4100, 0.25, 0.004}}, 0.7, 61);
    mix(s, strike(rateHz, 0.2, {{1350, 0.45, 0.018}, {2250, 0.3, 0.012}}, 0.6, 62), 1.0, 0.07);
    mix(s, thump(rateHz, 0.15, 230, 170, 0.02, 63), 0.6, 0.07);
    return s;
}

// Air torn by something fast: a noise band rising with the speed, then fading away.
Signal missileLaunch(int rateHz) {
    Signal s = noise(rateHz, 0.7, 71);
    bandPass(s, 280, 1900, 1.3);
    shape(s, {{0, 0}, {0.22, 1}, {0.5, 0.6}, {1, 0}});
    Signal rush = noise(rateHz, 0.7, 72);
    lowPass(rush, 350);
    shape(rush, {{0, 0}, {0.12, 1}, {1, 0}});
    mix(s, rush, 1.2);
    return s;
}

// Stone over stone: low noise with a stick-slip roughness and a rumble under it.
Signal doorGrind(int rateHz) {
    constexpr double seconds = 1.15;
    Signal s = noise(rateHz, seconds, 81);
    lowPass(s, 900);
    bandPass(s, 260, 200, 0.8);
    Noise rough(82);
    double drift = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        drift = 0.99 * drift + 0.01 * rough.next();
        const double slip = std::abs(std::sin(std::numbers::pi * 17 * s.seconds(i)));
        s.samples[i] *= 0.55 + 0.25 * slip + 3 * drift;
    }
    Signal rumble = tone(rateHz, seconds, Wave::Saw, 58, 52);
    lowPass(rumble, 180);
    mix(s, rumble, 0.35);
    shape(s, {{0, 0}, {0.08, 1}, {0.8, 0.85}, {1, 0}});
    mix(s, thump(rateHz, 0.2, 80, 50, 0.05, 83), 0.5, 0.92);
    return s;
}

// A key's two small turns, then the bolt thrown back.
Signal lockOpens(int rateHz) {
    Signal s = strike(rateHz, 0.05, {{3600, 0.3, 0.004}}, 0.5, 91);
    mix(s, strike(rateHz, 0.05, {{3300, 0.3, 0.004}}, 0.5, 92), 1.0, 0.09);
    mix(s, strike(rateHz, 0.25, {{1800, 0.45, 0.03}, {2950, 0.3, 0.022}, {4150, 0.15, 0.015}}, 0.8, 93), 1.2,
        0.19);
    mix(s, thump(rateHz, 0.15, 190, 150, 0.025, 94), 0.7, 0.19);
    return s;
}

// E5, soft and plain, so it fits any event it stands in for.
Signal neutralChime(int rateHz) { return chimeNote(rateHz, 0.9, 659.26, 0.16); }

// Water into a narrow neck: a trickle and bubbles whose pitch climbs as it fills.
Signal flaskFilled(int rateHz) {
    constexpr double seconds = 1.1;
    Signal s = noise(rateHz, seconds, 101);
    bandPass(s, 1300, 1900, 1.0);
    shape(s, {{0, 0}, {0.05, 0.25}, {0.85, 0.2}, {1, 0}});
    Noise when(102);
    double at = 0.03;
    for (int k = 0; at < seconds - 0.1; ++k) {
        const double f = 480 + 900 * at / seconds + 120 * when.next();
        Signal bubble = tone(rateHz, 0.05, Wave::Sine, f, f * 1.35);
        attackDecay(bubble, 0.002, 0.012);
        mix(s, bubble, 0.6 + 0.25 * when.next(), at);
        at += 0.045 + 0.03 * (when.next() + 1);
    }
    return s;
}

// A cluster of sine partials drifting upward an octave, trembling, with a bright hiss.
Signal teleportShimmer(int rateHz) {
    constexpr double seconds = 1.0;
    Signal s = silence(rateHz, seconds);
    const double partials[] = {392, 587.33, 784, 1174.66, 1568};
    for (size_t k = 0; k < std::size(partials); ++k)
        mix(s, tone(rateHz, seconds, Wave::Sine, partials[k], partials[k] * 2), 1.0 / double(k + 1));
    for (size_t i = 0; i < s.size(); ++i)
        s.samples[i] *= 0.6 + 0.4 * std::sin(2 * std::numbers::pi * 11 * s.seconds(i));
    Signal sparkle = noise(rateHz, seconds, 111);
    bandPass(sparkle, 2800, 4400, 5);
    mix(s, sparkle, 0.5);
    shape(s, {{0, 0}, {0.15, 1}, {0.7, 0.75}, {1, 0}});
    return s;
}

// Iron jaws snapping shut, a spring's twang and a hiss of released air.
Signal trapSprings(int rateHz) {
    Signal s = strike(rateHz, 0.8,
                      {{620, 0.5, 0.12}, {1440, 0.35, 0.09}, {2230, 0.3, 0.07}, {3170, 0.2, 0.05}}, 1.0, 121);
    Signal twang = tone(rateHz, 0.5, Wave::Triangle, 240, 170);
    attackDecay(twang, 0.002, 0.09);
    mix(s, twang, 0.35, 0.01);
    Signal hiss = noise(rateHz, 0.75, 122);
    highPass(hiss, 2500);
    attackDecay(hiss, 0.01, 0.14);
    mix(s, hiss, 0.5, 0.03);
    mix(s, thump(rateHz, 0.2, 110, 60, 0.04, 123), 0.6);
    return s;
}

// C major rising, each note left ringing under the next.
Signal restEnded(int rateHz) {
    constexpr double seconds = 1.2;
    Signal s = silence(rateHz, seconds);
    const double notes[] = {523.25, 659.26, 783.99, 1046.5};
    for (size_t k = 0; k < std::size(notes); ++k) {
        const double at = 0.12 * double(k);
        mix(s, chimeNote(rateHz, seconds - at, notes[k], 0.35), 1.0, at);
    }
    shape(s, {{0, 1}, {0.8, 1}, {1, 0}});
    return s;
}

}  // namespace

const SoundEffectRecipe SOUND_EFFECTS[SOUND_EFFECT_COUNT] = {
    {"RPG1.REV", RATE_SLOT, "a swing and a dull blow", meleeSwing, 0.85},
    {"RPG2.REV", RATE_SLOT, "a stone plate clicking down", pressurePlate, 0.8},
    {"RPG3.REV", RATE_SLOT, "a man's pained shout", manShout, 0.9},
    {"RPG4.REV", RATE_HIGH_VOICE, "a woman's pained cry", womanCry, 0.9},
    {"RPG5.REV", RATE_SLOT, "a heavy lever ratcheting home", heavyLever, 0.85},
    {"RPG6.REV", RATE_SLOT, "a wall switch, click and clack", wallSwitch, 0.8},
    {"RPG7.REV", RATE_LOW, "a missile whooshing away", missileLaunch, 0.85},
    {"RPG8.REV", RATE_LOW, "a stone door grinding", doorGrind, 0.85},
    {"RPG9.REV", RATE_SLOT, "a lock's bolt thrown back", lockOpens, 0.85},
    {"R0.REV", RATE_SLOT, "a soft chime", neutralChime, 0.7},
    {"R2.REV", RATE_SLOT, "water poured into a flask", flaskFilled, 0.75},
    {"R3.REV", RATE_SLOT, "a teleport's shimmer", teleportShimmer, 0.75},
    {"R14.REV", RATE_SLOT, "a trap snapping shut", trapSprings, 0.85},
    {"R15.REV", RATE_SLOT, "a gentle rising chord", restEnded, 0.7},
};

std::vector<uint8_t> soundEffectSamples(const SoundEffectRecipe& recipe) {
    return toUnsigned8(recipe.make(recipe.rateHz), recipe.peak);
}

bool writeSoundEffects(const std::string& dataDir) {
    for (const SoundEffectRecipe& r : SOUND_EFFECTS)
        if (!writeSoundEffect(dataPath(dataDir, r.fileName), soundEffectSamples(r), r.rateHz)) return false;
    return true;
}
