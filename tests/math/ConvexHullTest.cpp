#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Points = std::vector<Vec2d>;

TEST(ConvexHull, ClosedCounterClockwiseRingWithoutInnerOrCollinearPoints) {
    EXPECT_EQ(Vec2d::S_GetConvexHull({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}}),
              (Points{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}));
    // Order of input does not matter; edge midpoints and repeats are dropped.
    EXPECT_EQ(Vec2d::S_GetConvexHull({{2, 2}, {1, 0}, {0, 2}, {2, 0}, {0, 0}, {2, 1}, {0, 0}}),
              (Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}));
    EXPECT_EQ(Vec2d::S_GetConvexHull({{0, 0}, {1, 0}, {2, 0}}), (Points{{0, 0}, {2, 0}, {0, 0}}));
    EXPECT_EQ(Vec2d::S_GetConvexHull({{3, 1}, {-1, 5}}), (Points{{-1, 5}, {3, 1}, {-1, 5}}));
    EXPECT_EQ(Vec2d::S_GetConvexHull({{4, 4}, {4, 4}, {4, 4}}), (Points{{4, 4}, {4, 4}, {4, 4}}));
    EXPECT_TRUE(Vec2d::S_GetConvexHull({{4, 4}}).empty());
    EXPECT_TRUE(Vec2d::S_GetConvexHull({}).empty());
}

TEST(ConvexHull, NearlyCollinearMiddlePointIsClassifiedExactly) {
    // One unit in the last place above the chord the middle point is a hull
    // vertex; exactly on the chord it is not.
    const double y = std::nextafter(0.5, 1.0);
    const Points hull = Vec2d::S_GetConvexHull({{0, 0}, {0.5, y}, {1, 1}});
    EXPECT_EQ(hull, (Points{{0, 0}, {1, 1}, {0.5, y}, {0, 0}}));
    EXPECT_EQ(Vec2d::S_GetConvexHull({{0, 0}, {0.5, 0.5}, {1, 1}}), (Points{{0, 0}, {1, 1}, {0, 0}}));
}

struct CircleCase {
    const char* name;
    Points points;
    Vec3d expected;
};

TEST(EnclosingCircle, Cases) {
    const double h = std::sqrt(3.0) / 2.0;
    const std::vector<CircleCase> cases = {
        {"one point", {{3, 4}}, {3, 4, 0}},
        {"two points", {{0, 0}, {2, 0}}, {1, 0, 1}},
        {"three equal points", {{1, 2}, {1, 2}, {1, 2}}, {1, 2, 0}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, {1, 0, 1}},
        {"square with centre", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5, 0.5}}, {0.5, 0.5, std::sqrt(2.0) / 2}},
        {"obtuse triangle", {{0, 0}, {4, 0}, {2, 1}}, {2, 0, 2}},
        {"equilateral triangle", {{0, 0}, {1, 0}, {0.5, h}}, {0.5, h / 3, 1 / std::sqrt(3.0)}},
        // The walk starts on the side (-0.2, 0.8)-(0, 0), which is not part
        // of the answer, and must move before three points fix the circle.
        {"pentagon", {{0, 0}, {1, 0}, {1.2, 0.8}, {0.5, 3}, {-0.2, 0.8}}, {0.5, 35.0 / 24, 37.0 / 24}},
    };
    for (const CircleCase& c : cases) {
        const Vec3d circle = Vec2d::S_GetEnclosingCircle(c.points);
        EXPECT_TRUE(VecNear(circle, c.expected, 1e-6)) << c.name;
        for (const Vec2d& p : c.points) {
            EXPECT_LE((p - Vec2d(circle.x, circle.y)).Length(), circle.z + 1e-9) << c.name;
        }
    }
}

TEST(EnclosingCircle, EmptyAndNonFiniteInputEndWithoutAHang) {
    EXPECT_LT(Vec2d::S_GetEnclosingCircle({}).z, 0.0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Vec3d circle = Vec2d::S_GetEnclosingCircle({{0, 0}, {nan, 1}, {2, nan}, {1, 5}, {3, 3}});
    (void)circle;  // any value; it must come back
}

}  // namespace
