// The synthesiser's building blocks. Everything is computed in double precision from
// fixed seeds, so an effect's bytes change only when its recipe does.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace synth {

namespace {

// Builds sounds as buffers of doubles and finishes them as 8-bit samples. A source such as tone,
// buzz or noise fills a new Signal, envelopes and filters then rewrite it in place, and mix layers
// the parts into one. Levels may pass 1 along the way, because toUnsigned8 rescales by the loudest
// sample at the end. Oscillators and filters keep their state in locals, so each call starts
// afresh and no state is shared between signals.
constexpr double TWO_PI = 2 * std::numbers::pi;

// Rounds to the nearest sample, so 0.012 s at 11000 Hz is 132 samples.
size_t sampleCount(int rateHz, double seconds) { return size_t(std::lround(seconds * rateHz)); }

// Exponential path between two frequencies at fraction t of the way.
double glide(double startHz, double endHz, double t) { return startHz * std::pow(endHz / startHz, t); }

double waveAt(Wave wave, double phase) {  // phase in cycles, 0 .. 1
    switch (wave) {
    case Wave::Sine:
        return std::sin(TWO_PI * phase);
    case Wave::Triangle:
        // Rises from -1 to 1 over the first half cycle and falls back over the second; both
        // formulas give 1 at phase 0.5.
        return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Square:
        return phase < 0.5 ? 1 : -1;
    case Wave::Saw:
        return 2 * phase - 1;
    }
    return 0;
}

// Points must be in ascending order of at. Outside them the end values hold; between them the
// value is linear: with {0.1, 225} and {0.35, 205}, t = 0.225 is halfway and gives 215.
double contourAt(const std::vector<PitchPoint>& points, double t) {
    if (points.empty()) throw std::invalid_argument("an empty contour");
    if (t <= points.front().at) return points.front().hz;
    for (size_t k = 1; k < points.size(); ++k)
        if (t <= points[k].at) {
            const PitchPoint &a = points[k - 1], &b = points[k];
            const double f = b.at > a.at ? (t - a.at) / (b.at - a.at) : 1;
            return a.hz + (b.hz - a.hz) * f;
        }
    return points.back().hz;
}

}  // namespace

Signal silence(int rateHz, double seconds) {
    return Signal{rateHz, std::vector<double>(sampleCount(rateHz, seconds))};
}

Signal tone(int rateHz, double seconds, Wave wave, double startHz, double endHz) {
    Signal s = silence(rateHz, seconds);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        s.samples[i] = waveAt(wave, phase);
        // Phase is accumulated from the current pitch, so a glide bends the wave without jumps.
        // Both frequencies must be above zero, since the path multiplies by a power of their
        // ratio: 100 to 400 Hz passes 200 halfway.
        phase += glide(startHz, endHz, double(i) / double(s.size())) / rateHz;
        phase -= std::floor(phase);
    }
    return s;
}

Signal buzz(int rateHz, double seconds, const std::vector<PitchPoint>& contour, double vibratoHz,
            double vibratoDepth, uint32_t seed) {
    Signal s = silence(rateHz, seconds);
    Noise jitter(seed);
    double phase = 0, wobble = 0;
    const double nyquist = rateHz / 2.0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / double(s.size());
        // A strained voice wavers: slow vibrato plus a smoothed random drift.
        wobble = 0.995 * wobble + 0.005 * jitter.next();
        const double hz = contourAt(contour, t) *
                          (1 + vibratoDepth * std::sin(TWO_PI * vibratoHz * s.seconds(i)) + 0.4 * wobble);
        // Harmonics fall off as 1/k (a glottal-like tilt) and stop below Nyquist, so
        // the buzz has no aliasing whistle at low rates.
        double v = 0;
        // At 11000 Hz the limit is 4950, so a 200 Hz pitch gets 24 harmonics, the last at 4800.
        // The pitch must stay above zero, or the loop would not reach its limit.
        for (int k = 1; k * hz < nyquist * 0.9; ++k)
            v += std::sin(TWO_PI * k * phase) / k;
        s.samples[i] = v * 0.5;
        phase += hz / rateHz;
        phase -= std::floor(phase);
    }
    return s;
}

double Noise::next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits of the state, divided by 2^23, span 0 up to just under 2; subtracting 1
    // centres them on zero.
    return double(state_ >> 8) / double(1u << 23) - 1.0;
}

Signal noise(int rateHz, double seconds, uint32_t seed) {
    Signal s = silence(rateHz, seconds);
    Noise n(seed);
    for (double& v : s.samples)
        v = n.next();
    return s;
}

void attackDecay(Signal& s, double attackS, double halfLifeS) {
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.seconds(i);
        const double rise = attackS > 0 ? std::min(1.0, t / attackS) : 1.0;
        // The fall is timed from the end of the attack: one half-life later the gain is 0.5, two
        // later 0.25.
        s.samples[i] *= rise * std::exp2(-std::max(0.0, t - attackS) / halfLifeS);
    }
}

void attackHoldRelease(Signal& s, double attackS, double releaseS) {
    const double length = s.seconds(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = s.seconds(i);
        double g = 1;
        if (attackS > 0 && t < attackS) g = t / attackS;
        // Where a short sound makes the two ramps overlap, the smaller gain wins.
        if (releaseS > 0 && t > length - releaseS) g = std::min(g, (length - t) / releaseS);
        s.samples[i] *= g;
    }
}

void fadeEdges(Signal& s, double fadeS) {
    // Each ramp is held to half the signal so the two never overlap. With n at 0 the loop does not
    // run, so nothing is divided by zero.
    const size_t n = std::min(s.size() / 2, sampleCount(s.rateHz, fadeS));
    for (size_t i = 0; i < n; ++i) {
        // A raised-cosine ramp: no corner where it meets the sound.
        const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(n));
        s.samples[i] *= g;
        s.samples[s.size() - 1 - i] *= g;
    }
}

void shape(Signal& s, const std::vector<PitchPoint>& gains) {
    for (size_t i = 0; i < s.size(); ++i)
        s.samples[i] *= contourAt(gains, double(i) / double(s.size()));
}

void lowPass(Signal& s, double cutoffHz) {
    // The share of the gap to the input closed per sample: 500 Hz at 11000 Hz gives about 0.25.
    const double a = 1 - std::exp(-TWO_PI * cutoffHz / s.rateHz);
    double y = 0;
    for (double& v : s.samples)
        v = y += a * (v - y);
}

void highPass(Signal& s, double cutoffHz) {
    const double a = std::exp(-TWO_PI * cutoffHz / s.rateHz);
    double x1 = 0, y = 0;
    for (double& v : s.samples) {
        y = a * (y + v - x1);
        // Must keep the unfiltered input, so it is saved before v is overwritten.
        x1 = v;
        v = y;
    }
}

void bandPass(Signal& s, double startHz, double endHz, double q) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Keeps the centre below half the sample rate: at 8000 Hz a sweep stops at 3600.
    const double limit = s.rateHz * 0.45;
    for (size_t i = 0; i < s.size(); ++i) {
        const double hz = std::min(limit, glide(startHz, endHz, double(i) / double(s.size())));
        const double w = TWO_PI * hz / s.rateHz;
        // A higher q makes alpha smaller and the band narrower. The gain at the centre stays 1, so
        // q does not change the level there.
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double x = s.samples[i];
        const double y = (alpha * x - alpha * x2 + 2 * std::cos(w) * y1 - (1 - alpha) * y2) / a0;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        s.samples[i] = y;
    }
}

Signal resonate(const Signal& source, const std::vector<Band>& bands) {
    Signal out = silence(source.rateHz, 0);
    // Sized from the source's sample count, not from seconds, so no rounding can alter the length.
    out.samples.assign(source.size(), 0.0);
    for (const Band& b : bands) {
        // Each band filters its own copy of the source, so the bands act side by side and not in
        // series.
        Signal part = source;
        bandPass(part, b.hz, b.toHz > 0 ? b.toHz : b.hz, b.q);
        mix(out, part, b.gain);
    }
    return out;
}

void mix(Signal& dst, const Signal& src, double gain, double atS) {
    if (src.rateHz != dst.rateHz) throw std::invalid_argument("mixing signals of different rates");
    const size_t at = sampleCount(dst.rateHz, atS);
    // A sound that runs past the end lengthens dst instead of being cut. atS must not be negative,
    // as the offset is unsigned.
    if (dst.samples.size() < at + src.size()) dst.samples.resize(at + src.size(), 0.0);
    for (size_t i = 0; i < src.size(); ++i)
        dst.samples[at + i] += gain * src.samples[i];
}

std::vector<uint8_t> toUnsigned8(Signal s, double peak) {
    if (s.samples.empty() || peak <= 0 || peak > 1) throw std::invalid_argument("nothing to finish");
    highPass(s, 20);
    double mean = 0;
    for (double v : s.samples)
        mean += v;
    mean /= double(s.size());
    for (double& v : s.samples)
        v -= mean;
    fadeEdges(s, 0.006);
    // Measured after the filter, mean removal and fades, since each of them can change the peak.
    double loudest = 0;
    for (double v : s.samples)
        loudest = std::max(loudest, std::abs(v));
    // With loudest 2 and peak 0.85 the scale is 53.975, so the extremes land on 236 and 20. An
    // all-zero signal gets scale 0 and comes out as 128 throughout.
    const double scale = loudest > 0 ? peak * 127 / loudest : 0;
    std::vector<uint8_t> out(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        out[i] = uint8_t(std::clamp(std::lround(128 + s.samples[i] * scale), 1L, 255L));
    return out;
}

}  // namespace synth
