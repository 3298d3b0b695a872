#pragma once

#include "math/Vec3f.h"

#include <cmath>

// Walking forces and steps live in the floor's plane: these read only the
// x and z parts of a vector.
namespace loco {

inline Vec3f Horizontal(const Vec3f& v) { return Vec3f(v.x, 0.0f, v.z); }

inline float HorizontalLength(const Vec3f& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// The horizontal unit vector of v; zero for a zero (or not finite) v.
inline Vec3f HorizontalUnit(const Vec3f& v) {
    const float length = HorizontalLength(v);
    if (!(length > 0.0f) || !std::isfinite(length)) return Vec3f();
    return Vec3f(v.x / length, 0.0f, v.z / length);
}

inline float HorizontalDot(const Vec3f& a, const Vec3f& b) { return a.x * b.x + a.z * b.z; }

}  // namespace loco
