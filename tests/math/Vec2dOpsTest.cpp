#include "math/Vec2d.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Orient2d, SignFollowsTurnDirection) {
    const Vec2d o(0, 0), x(1, 0), y(0, 1);
    // (a - c) x (b - c): counter-clockwise is positive with these magnitudes.
    EXPECT_EQ(Orient2d(o, x, y), 1.0);
    EXPECT_EQ(Orient2d(o, y, x), -1.0);
    EXPECT_EQ(Orient2d(Vec2d(2, 1), Vec2d(5, 3), Vec2d(1, 4)), (2.0 - 1) * (3 - 4) - (1.0 - 4) * (5 - 1));
    EXPECT_EQ(Orient2d(o, Vec2d(1, 1), Vec2d(3, 3)), 0.0);
    EXPECT_EQ(Orient2d(x, x, y), 0.0);

    EXPECT_EQ(Vec2d::S_GetOrientation(o, x, y), 1);
    EXPECT_EQ(Vec2d::S_GetOrientation(o, y, x), -1);
    EXPECT_EQ(Vec2d::S_GetOrientation(o, Vec2d(1, 1), Vec2d(-2, -2)), 0);
}

TEST(Orient2d, NearlyCollinearPointsGetTheExactSign) {
    // a sits a few units in the last place off the line through b and c; the
    // plain determinant misjudges many of these.
    const double ulp = std::ldexp(1.0, -53);
    const Vec2d b(12, 12), c(24, 24);
    for (int i = 0; i < 64; ++i) {
        for (int j = 0; j < 64; ++j) {
            const Vec2d a(0.5 + i * ulp, 0.5 + j * ulp);
            const int expected = (j > i) - (j < i);
            ASSERT_EQ(Vec2d::S_GetOrientation(a, b, c), expected) << i << ", " << j;
        }
    }
}

TEST(Vec2dOps, AnglesRotationAndProducts) {
    EXPECT_NEAR(Vec2d::S_GetAngle({1, 0}, {0, -1}, false), 3 * kPi / 2, kTol);
    EXPECT_NEAR(Vec2d::S_GetAngle({1, 0}, {0, -1}, true), -kPi / 2, kTol);
    EXPECT_NEAR(Vec2d::S_GetAngle({1, 0}, {0, 2}, false), kPi / 2, kTol);
    EXPECT_NEAR(Vec2d::S_GetAngle({1, 0}, {-1, 0}, true), kPi, kTol);
    EXPECT_EQ(Vec2d::S_GetAngle({1, 0}, {3, 0}, false), 0.0);

    EXPECT_TRUE(VecNear(Vec2d::S_Rotate({2, 0}, kPi / 2), {0, 2}));
    EXPECT_TRUE(VecNear(Vec2d::S_Rotate({1, 1}, -kPi / 2), {1, -1}));

    EXPECT_EQ(Vec2d::S_Cross({1, 2}, {3, 4}), -2.0);
    EXPECT_EQ(Vec2d::S_Dot({1, 2}, {3, 4}), 11.0);
}

}  // namespace
