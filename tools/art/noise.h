// Deterministic noise for painted textures: a hashed value noise and its fractal sum.
// Seeds keep each surface its own grain while every build paints the same pixels.
#pragma once

#include <cstdint>

// A pseudo-random value in [0, 1) for an integer lattice point.
float hashNoise(int x, int y, uint32_t seed);
// Smoothly interpolated value noise in [0, 1) at a real point.
float valueNoise(float x, float y, uint32_t seed);
// Sum of octaves of value noise, normalised to [0, 1).
float fractalNoise(float x, float y, int octaves, uint32_t seed);

// A small generator for placing things (stars, stones, grass), independent of rand().
struct ArtRandom {
    uint32_t state;
    explicit ArtRandom(uint32_t seed) : state(seed * 2654435761u + 1u) {}
    uint32_t next();
    int range(int lo, int hi);   // lo..hi inclusive
    float unit();                // [0, 1)
};
