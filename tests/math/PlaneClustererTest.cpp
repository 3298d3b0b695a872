#include "math/Plane3d.h"
#include "math/PlaneClusterer.h"

#include "MathTestUtil.h"

#include <cmath>
#include <numbers>

namespace {

TEST(PlaneClusterer, DistanceToleranceIsMeasuredFromTheFirstPlane) {
    const double tol = 0.01;
    PlaneClusterer c(tol, 0.001);
    const Vec3d n(0, 0, 1);
    EXPECT_EQ(c.FindCluster(Plane3d(n, {0, 0, 0})), 0);
    EXPECT_EQ(c.FindCluster(Plane3d(n, {0, 0, 0.9 * tol})), 0);
    // Within the tolerance of the second plane, but not of the first.
    EXPECT_EQ(c.FindCluster(Plane3d(n, {0, 0, 1.5 * tol})), 1);
    EXPECT_EQ(c.FindCluster(Plane3d(n, {0, 0, 1.5 * tol})), 1);
    EXPECT_EQ(c.FindCluster(Plane3d(n, {0, 0, 5})), 2);
    EXPECT_EQ(c.GetCount(), 3);

    // Angles: a normal turned by less than the angle tolerance joins.
    const double a = 0.0009;
    EXPECT_EQ(c.FindCluster(Plane3d({std::sin(a), 0, std::cos(a)}, {0, 0, 5})), 2);
    EXPECT_EQ(c.FindCluster(Plane3d({std::sin(0.01), 0, std::cos(0.01)}, {0, 0, 5})), 3);
}

// A plane with a NaN normal (a self-crossing face has one) must not capture
// the planes that follow it.
TEST(PlaneClusterer, APlaneWithoutAFiniteKeyStaysAlone) {
    PlaneClusterer c(0.01, 0.001);
    Plane3d broken({0, 0, 1}, {0, 0, 0});
    broken.normal = Vec3d(std::nan(""), std::nan(""), std::nan(""));
    broken.d = std::nan("");
    EXPECT_EQ(c.FindCluster(broken), 0);
    EXPECT_EQ(c.FindCluster(Plane3d({0, 1, 0}, {0, 0, 0})), 1);
    EXPECT_EQ(c.FindCluster(Plane3d({0, 1, 0}, {0, 2, 0})), 2);
    EXPECT_EQ(c.FindCluster(Plane3d({1, 0, 0}, {1, 0, 0})), 3);
    EXPECT_EQ(c.FindCluster(Plane3d({0, 1, 0}, {0, 2, 0})), 2);
    EXPECT_EQ(c.FindCluster(broken), 4) << "never joins a cluster";
}

TEST(PlaneClusterer, HorizontalPlanesKeysAndOrientations) {
    const Plane3d up({0, 1, 0}, {0, 2, 0});
    const Plane3d down({0, -1, 0}, {0, 2, 0});
    const Vec3d ku = PlaneClusterer::GetKey(up);
    EXPECT_NEAR(ku.x, 2.0, kTol);
    EXPECT_NEAR(ku.y, std::numbers::pi / 2, kTol);
    EXPECT_NEAR(ku.z, std::numbers::pi / 2, kTol);
    const Vec3d kd = PlaneClusterer::GetKey(down);
    EXPECT_NEAR(kd.x, -2.0, kTol);
    EXPECT_NEAR(kd.z, -std::numbers::pi / 2, kTol);

    PlaneClusterer c(0.000001, 0.001);
    EXPECT_EQ(c.FindCluster(up), 0);
    EXPECT_EQ(c.FindCluster(down), 1);
    EXPECT_EQ(c.FindCluster(Plane3d({0, 1, 0}, {5, 2, -3})), 0);
}

TEST(PlaneClusterer, PiecesOfFindCluster) {
    const Plane3d p({1, 0, 0}, {3, 0, 0});
    const auto box = PlaneClusterer::GetBox(0.2, 0.02, p);
    EXPECT_TRUE(VecNear(box.min, {2.9, std::numbers::pi / 2 - 0.01, -0.01}));
    EXPECT_TRUE(VecNear(box.max, {3.1, std::numbers::pi / 2 + 0.01, 0.01}));

    PlaneClusterer c(0.2, 0.02);
    EXPECT_EQ(c.FindInBox(box.min, box.max), -1);
    EXPECT_EQ(c.AddCluster(box.min, box.max), 0);
    // Closed intervals: a box that only touches is found.
    EXPECT_EQ(c.FindInBox(box.max, box.max + Vec3d(1, 1, 1)), 0);
    EXPECT_EQ(c.FindInBox(box.max + Vec3d(1e-9, 0, 0), box.max + Vec3d(1, 1, 1)), -1);
    EXPECT_EQ(c.FindCluster(p), 0);
}

}  // namespace
