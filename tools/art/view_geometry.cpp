// The corridor's depth planes and the projection between them. Within each slab of one
// cell the inverse scale runs linearly with depth and ceiling and floor rows are affine in
// the scale, which is a pinhole camera per slab; the planes come from the wall pieces.
#include "view_geometry.h"

#include <algorithm>
#include <cmath>

namespace view_geometry {
namespace {

struct Plane {
    float scale, ceiling, floor;
};

// z = 0 .. 5. z 1..3 are the front walls of the pieces; z 4 fits the far side walls and the
// door posts three ahead; z 0 and z 5 carry the neighbouring slabs on.
constexpr Plane PLANES[] = {
    {256, -25.4f, 173.6f}, {128, 8, 104}, {82, 20, 79}, {48, 27, 64}, {32, 32, 56}, {24, 34.5f, 52},
};
constexpr int LAST_PLANE = 5;

int slabOf(float z) { return std::clamp(int(std::floor(z)), 0, LAST_PLANE - 1); }

// Ceiling or floor row at scale s inside slab k.
float rowAtScale(int k, float s, bool floorRow) {
    const Plane& a = PLANES[k];
    const Plane& b = PLANES[k + 1];
    const float t = (s - a.scale) / (b.scale - a.scale);
    return floorRow ? a.floor + (b.floor - a.floor) * t : a.ceiling + (b.ceiling - a.ceiling) * t;
}

// The depth inside slab k at which scale s holds, or -1 outside the slab.
float depthInSlab(int k, float s) {
    const float hi = PLANES[k].scale, lo = PLANES[k + 1].scale;
    if (s > hi + 1e-4f || s < lo - 1e-4f) return -1;
    return float(k) + (1 / s - 1 / hi) / (1 / lo - 1 / hi);
}

float rowDepth(float sy, bool floorRow) {
    for (int k = 0; k < LAST_PLANE; ++k) {
        const Plane& a = PLANES[k];
        const Plane& b = PLANES[k + 1];
        const float ra = floorRow ? a.floor : a.ceiling, rb = floorRow ? b.floor : b.ceiling;
        if ((sy - ra) * (sy - rb) > 0) continue;
        const float s = a.scale + (b.scale - a.scale) * (sy - ra) / (rb - ra);
        return depthInSlab(k, s);
    }
    return -1;
}

}  // namespace

float scaleAt(float z) {
    const int k = slabOf(z);
    const float t = z - float(k);
    return 1 / (1 / PLANES[k].scale + (1 / PLANES[k + 1].scale - 1 / PLANES[k].scale) * t);
}

float depthAtScale(float s) {
    for (int k = 0; k < LAST_PLANE; ++k) {
        const float z = depthInSlab(k, s);
        if (z >= 0) return z;
    }
    return s > PLANES[0].scale ? 0 : FARTHEST_Z;
}

float ceilingAt(float z) { return rowAtScale(slabOf(z), scaleAt(z), false); }
float floorAt(float z) { return rowAtScale(slabOf(z), scaleAt(z), true); }

float screenX(float x, float z) { return CENTRE_X + x * scaleAt(z); }
float screenY(float y, float z) {
    const float top = ceilingAt(z);
    return top + y * (floorAt(z) - top);
}

float floorDepthAtRow(float sy) { return rowDepth(sy, true); }
float ceilingDepthAtRow(float sy) { return rowDepth(sy, false); }

float sideDepthAtColumn(float sx, float faceX) {
    if (faceX == 0) return -1;
    const float s = (sx - CENTRE_X) / faceX;
    if (s <= 0) return -1;
    for (int k = 0; k < LAST_PLANE; ++k) {
        const float z = depthInSlab(k, s);
        if (z >= 0) return z;
    }
    return -1;
}

float torchLight(float z) { return std::clamp(1.1f - 0.21f * z, 0.04f, 1.0f); }

}  // namespace view_geometry
