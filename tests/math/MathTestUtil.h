#pragma once

#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <gtest/gtest.h>

#include <ostream>

// Tolerance of every non-exact geometry check.
inline constexpr double kTol = 0.000001;

inline std::ostream& operator<<(std::ostream& os, const Vec3d& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Vec2d& v) { return os << "(" << v.x << ", " << v.y << ")"; }

inline ::testing::AssertionResult VecNear(const Vec3d& actual, const Vec3d& expected, double tol = kTol) {
    if (std::abs(actual.x - expected.x) <= tol && std::abs(actual.y - expected.y) <= tol &&
        std::abs(actual.z - expected.z) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tol << " of " << expected;
}

inline ::testing::AssertionResult VecNear(const Vec2d& actual, const Vec2d& expected, double tol = kTol) {
    if (std::abs(actual.x - expected.x) <= tol && std::abs(actual.y - expected.y) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tol << " of " << expected;
}
