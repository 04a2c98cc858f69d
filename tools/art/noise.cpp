// Value noise built from an integer hash, with smoothstep interpolation between lattice
// points; good enough for stone grain, clouds and ridges, and cheap to evaluate.
#include "noise.h"

#include <cmath>

namespace {

// The shifts and odd multipliers can all be undone, so different inputs give different outputs; 0
// stays 0.
uint32_t mix(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// The slope is 0 at both ends, so neighbouring cells join without a crease.
float fade(float t) { return t * t * (3 - 2 * t); }

} // namespace

float hashNoise(int x, int y, uint32_t seed) {
    const uint32_t h = mix(uint32_t(x) * 0x9E3779B1u ^ mix(uint32_t(y) * 0x85EBCA77u ^ seed));
    // Keeping 24 bits makes the float exact and the result less than 1.
    return float(h >> 8) / 16777216.0f;
}

float valueNoise(float x, float y, uint32_t seed) {
    // floor, unlike a cast, works below zero: -0.3 gives cell -1 and fraction 0.7.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const float tx = fade(x - fx), ty = fade(y - fy);
    const float a = hashNoise(ix, iy, seed), b = hashNoise(ix + 1, iy, seed);
    const float c = hashNoise(ix, iy + 1, seed), d = hashNoise(ix + 1, iy + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Needs at least one octave, or the end divides 0 by 0. Three octaves weigh 1, 0.5 and 0.25, so
// total is 1.75.
float fractalNoise(float x, float y, int octaves, uint32_t seed) {
    float sum = 0, weight = 1, total = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += valueNoise(x, y, seed + uint32_t(o) * 1013u) * weight;
        total += weight;
        weight *= 0.5f;
        x *= 2.03f;
        y *= 2.03f;
    }
    return sum / total;
}

uint32_t ArtRandom::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Requires hi >= lo.
int ArtRandom::range(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }

float ArtRandom::unit() { return float(next() >> 8) / 16777216.0f; }
