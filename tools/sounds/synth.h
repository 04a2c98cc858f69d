// A small, deterministic sample synthesiser for the game's sound effects: signals as
// floating-point buffers at a given rate, oscillators with pitch glides, seeded noise,
// envelopes, a few filters, and the step that turns a signal into 8-bit unsigned mono.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace synth {

struct Signal {
    int rateHz = 11000;
    std::vector<double> samples;

    size_t size() const { return samples.size(); }
    double seconds(size_t index) const { return double(index) / rateHz; }
};

Signal silence(int rateHz, double seconds);

// Pitch moves from startHz to endHz along an exponential path (equal steps in
// semitones), which is how a falling whistle or a rising shout is heard.
enum class Wave : uint8_t { Sine, Triangle, Square, Saw };
Signal tone(int rateHz, double seconds, Wave wave, double startHz, double endHz);
// A voice-like source: a band-limited pulse train whose pitch follows a contour of
// (time fraction, Hz) points, with slow vibrato and a little seeded jitter.
struct PitchPoint {
    double at;  // 0 .. 1 of the length
    double hz;
};
Signal buzz(int rateHz, double seconds, const std::vector<PitchPoint>& contour, double vibratoHz,
            double vibratoDepth, uint32_t seed);

// White noise in -1 .. 1 from a 32-bit linear congruential generator: the same seed
// gives the same bytes on every build.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    double next();

private:
    uint32_t state_;
};
Signal noise(int rateHz, double seconds, uint32_t seed);

// Envelopes multiply the signal in place.
void attackDecay(Signal& s, double attackS, double halfLifeS);       // rise, then exponential fall
void attackHoldRelease(Signal& s, double attackS, double releaseS);  // flat middle, linear ramps
void fadeEdges(Signal& s, double fadeS);                             // short ramps against clicks
// Amplitude follows (time fraction, gain) points, linearly between them.
void shape(Signal& s, const std::vector<PitchPoint>& gains);

// One-pole filters, and a two-pole band-pass whose centre may sweep exponentially.
void lowPass(Signal& s, double cutoffHz);
void highPass(Signal& s, double cutoffHz);
void bandPass(Signal& s, double startHz, double endHz, double q);
// A resonator bank: the sum of band-passed copies, one per formant or mode; a band
// with toHz set glides there over the length (a vowel changing as it is cried).
struct Band {
    double hz = 0, q = 1, gain = 1;
    double toHz = 0;  // 0: stays at hz
};
Signal resonate(const Signal& source, const std::vector<Band>& bands);

// Adds src into dst from atS seconds on, growing dst when needed.
void mix(Signal& dst, const Signal& src, double gain, double atS = 0);

// The finishing step every effect goes through: removes DC, ramps both ends, scales the
// peak to `peak` of full scale (never beyond, so nothing clips) and centres on 128.
std::vector<uint8_t> toUnsigned8(Signal s, double peak);

}  // namespace synth
