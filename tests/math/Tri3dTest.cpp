#include "math/Tri3d.h"

#include "MathTestUtil.h"

#include <cmath>
#include <vector>

namespace {

const Vec3d P0(0, 0, 0), P1(1, 0, 0), P2(0, 1, 0), P3(1, 1, 0), P4(2, 1, 0);

TEST(Tri3d, StripsAndFansKeepOneWinding) {
    EXPECT_EQ(Tri3d::S_FromTriangleStrip({P0, P1, P2, P3}),
              (std::vector<Tri3d>{{P0, P1, P2}, {P1, P3, P2}}));
    EXPECT_EQ(Tri3d::S_FromTriangleStrip({P0, P1, P2, P3, P4}),
              (std::vector<Tri3d>{{P0, P1, P2}, {P1, P3, P2}, {P2, P3, P4}}));
    EXPECT_EQ(Tri3d::S_FromTriangleFan({P0, P1, P2, P3}), (std::vector<Tri3d>{{P0, P1, P2}, {P0, P2, P3}}));
    EXPECT_TRUE(Tri3d::S_FromTriangleStrip({P0, P1}).empty());
    EXPECT_TRUE(Tri3d::S_FromTriangleFan({P0, P1}).empty());
    EXPECT_TRUE(Tri3d::S_FromTriangleFan({}).empty());
}

TEST(Tri3d, EqualityIsExactAndCyclic) {
    const Tri3d t(P0, P1, P2);
    EXPECT_EQ(t, Tri3d(P0, P1, P2));
    EXPECT_NE(t, Tri3d(P0, P1, {0, 1, 1e-12}));
    const Tri3d nan({std::nan(""), 0, 0}, P1, P2);
    EXPECT_FALSE(nan == nan);
    EXPECT_EQ(Tri3d(), Tri3d(Vec3d(), Vec3d(), Vec3d()));

    EXPECT_TRUE(t.IsEqual(Tri3d(P1, P2, P0), kTol));
    EXPECT_TRUE(t.IsEqual(Tri3d(P2, P0, {1, 0, 0.0000005}), kTol));
    EXPECT_FALSE(t.IsEqual(Tri3d(P0, P2, P1), kTol));  // opposite winding
    EXPECT_FALSE(t.IsEqual(Tri3d(P0, P1, {0, 1, 0.01}), kTol));
}

TEST(Tri3d, FurthestMeasures) {
    const Tri3d t(P0, P1, {0, 3, 0});
    EXPECT_NEAR(t.GetFurthestDistanceFromPoint({0, 0, 4}), 5.0, kTol);
    EXPECT_NEAR(t.GetFurthestSignedDistanceInDirection({2, 0, 0}), 2.0, kTol);
    EXPECT_NEAR(t.GetFurthestSignedDistanceInDirection({-1, -1, 0}), 0.0, kTol);
    // A NaN corner never wins.
    const Tri3d withNan({std::nan(""), 0, 0}, P1, {0, 3, 0});
    EXPECT_NEAR(withNan.GetFurthestDistanceFromPoint({0, 0, 0}), 3.0, kTol);
}

TEST(Tri3d, ContainsPointWithinAreaTolerance) {
    const Tri3d t(P0, P1, P2);
    EXPECT_TRUE(t.ContainsPoint({0.25, 0.25, 0}, 1e-9));
    EXPECT_TRUE(t.ContainsPoint(P1, 1e-9));
    EXPECT_TRUE(Tri3d(P0, P2, P1).ContainsPoint({0.25, 0.25, 0}, 1e-9));
    EXPECT_FALSE(t.ContainsPoint({1, 1, 0}, 0.001));
    // Off the plane the ratios grow; a wider tolerance takes the point.
    EXPECT_FALSE(t.ContainsPoint({0.25, 0.25, 0.5}, 0.001));
    EXPECT_TRUE(t.ContainsPoint({0.25, 0.25, 0.001}, 0.01));
    // Without area nothing is contained, whatever the tolerance.
    EXPECT_FALSE(Tri3d(P0, P1, {2, 0, 0}).ContainsPoint(P1, 0.5));
    EXPECT_FALSE(Tri3d(P0, P0, P0).ContainsPoint(P0, 0.5));
}

}  // namespace
