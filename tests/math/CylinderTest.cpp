#include "math/Cylinder.h"
#include "math/Plane3d.h"

#include "MathTestUtil.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
const Vec3d kUntouched(99, 99, 99);
const Cylinder3d kUpright({0, 0, 0}, {0, 2, 0}, 1.0);

TEST(Cylinder, ShapeMeasures) {
    EXPECT_TRUE(VecNear(kUpright.GetDirection(), {0, 1, 0}));
    EXPECT_NEAR(kUpright.GetLength(), 2.0, kTol);
    const Axis3d axis = kUpright.GetAxis();
    EXPECT_EQ(axis.direction, Vec3d(0, 1, 0));
    EXPECT_EQ(axis.origin, Vec3d(0, 0, 0));

    const Plane3d startCap = kUpright.GetStartCapPlane();
    const Plane3d endCap = kUpright.GetEndCapPlane();
    EXPECT_TRUE(VecNear(startCap.normal, {0, -1, 0}));
    EXPECT_TRUE(VecNear(endCap.normal, {0, 1, 0}));
    EXPECT_NEAR(startCap.SignedDistance({0, -1, 0}), 1.0, kTol);
    EXPECT_NEAR(endCap.SignedDistance({0, 3, 0}), 1.0, kTol);

    EXPECT_NEAR(kUpright.GetSurfaceArea(false), 4 * kPi, kTol);
    EXPECT_NEAR(kUpright.GetSurfaceArea(true), 6 * kPi, kTol);
    const auto [centre, weight] = kUpright.GetCentroid();
    EXPECT_TRUE(VecNear(centre, {0, 1, 0}));
    EXPECT_NEAR(weight, 6 * kPi, kTol);

    const Cylinder3d degenerate({1, 1, 1}, {1, 1, 1}, 2.0);
    EXPECT_EQ(degenerate.GetDirection(), Vec3d());
    EXPECT_EQ(degenerate.GetLength(), 0.0);
}

TEST(Cylinder, FurthestDistancesAndExtents) {
    const struct {
        Vec3d p;
        double distance;
    } points[] = {
        {{0, 1, 0}, std::sqrt(2.0)},
        {{0, 0, 0}, std::sqrt(5.0)},
        {{0, 2, 0}, std::sqrt(5.0)},
        {{3, 1, 0}, std::sqrt(1.0 + 16.0)},
        {{0, 5, 0}, std::sqrt(25.0 + 1.0)},
    };
    for (const auto& c : points) EXPECT_NEAR(kUpright.GetFurthestDistanceFromPoint(c.p), c.distance, kTol) << c.p;

    const struct {
        Vec3d dir;
        double extent;
    } dirs[] = {
        {{0, 1, 0}, 2.0},
        {{1, 0, 0}, 1.0},
        {{0, -1, 0}, 0.0},
        {{0, 0, -1}, 1.0},
        {Vec3d(1, 1, 0).GetNormalized(), 2 / std::sqrt(2.0) + 1 / std::sqrt(2.0)},
        {{0, 2, 0}, 4.0},
    };
    for (const auto& c : dirs) {
        EXPECT_NEAR(kUpright.GetFurthestSignedDistanceInDirection(c.dir), c.extent, kTol) << c.dir;
    }
    // A tilted cylinder against sampled rim points.
    const Cylinder3d tilted({1, 2, 3}, {2, -1, 4}, 0.5);
    const Vec3d dir = Vec3d(0.3, 0.9, -0.2).GetNormalized();
    const Vec3d u = tilted.GetDirection();
    const Vec3d e1 = u.Cross({0, 0, 1}).GetNormalized();
    const Vec3d e2 = u.Cross(e1);
    double best = -1e9;
    for (const Vec3d& cap : {tilted.start, tilted.end}) {
        for (int i = 0; i < 20000; ++i) {
            const double t = 2 * kPi * i / 20000;
            best = std::max(best, (cap + (e1 * std::cos(t) + e2 * std::sin(t)) * 0.5).Dot(dir));
        }
    }
    EXPECT_NEAR(tilted.GetFurthestSignedDistanceInDirection(dir), best, 1e-6);
}

TEST(Cylinder, OnSurface) {
    const struct {
        Vec3d p;
        bool withCaps;
        bool on;
    } cases[] = {
        {{1, 1, 0}, false, true},          {{0, 0.5, -1.0000005}, false, true}, {{1, 2.0000005, 0}, false, true},
        {{1, 2.1, 0}, false, false},       {{0.5, 1, 0}, false, false},         {{0.5, 2, 0}, false, false},
        {{0.5, 2, 0}, true, true},         {{0.5, 0, 0.5}, true, true},         {{1.5, 0, 0}, true, false},
        {{0.5, 1, 0}, true, false},
    };
    for (const auto& c : cases) EXPECT_EQ(kUpright.IsOnSurface(c.p, c.withCaps, kTol), c.on) << c.p;
}

TEST(Cylinder, RayHits) {
    struct Case {
        const char* name;
        Axis3d ray;
        bool hit;
        Vec3d entry, exit;
    };
    const Case cases[] = {
        {"along the axis from below", {{0, 1, 0}, {0, -5, 0}}, true, {0, 0, 0}, {0, 2, 0}},
        {"along the axis from above", {{0, -1, 0}, {0, 5, 0}}, true, {0, 2, 0}, {0, 0, 0}},
        {"parallel, outside the discs", {{0, 1, 0}, {2, -5, 0}}, false, kUntouched, kUntouched},
        {"through the side wall twice", {{1, 0, 0}, {-5, 1, 0}}, true, {-1, 1, 0}, {1, 1, 0}},
        {"side wall behind the origin", {{1, 0, 0}, {5, 1, 0}}, true, {-1, 1, 0}, {1, 1, 0}},
        {"starting inside", {{0, 0, 1}, {0, 1, 0}}, true, {0, 1, -1}, {0, 1, 1}},
        {"beyond the caps", {{1, 0, 0}, {-5, 3, 0}}, false, kUntouched, kUntouched},
        {"misses the infinite cylinder", {{1, 0, 0}, {-5, 1, 2}}, false, kUntouched, kUntouched},
        {"side wall in, far cap out", {Vec3d(1, 1, 0).GetNormalized(), {-1, 0.5, 0}}, true, {-1, 0.5, 0},
         {0.5, 2, 0}},
        {"near cap in, side wall out", {Vec3d(1, 1, 0).GetNormalized(), {-0.5, 0, 0}}, true, {-0.5, 0, 0},
         {1, 1.5, 0}},
    };
    for (const Case& c : cases) {
        Vec3d entry = kUntouched;
        Vec3d exit = kUntouched;
        EXPECT_EQ(c.ray.IntersectCylinder(kUpright, &entry, &exit), c.hit) << c.name;
        EXPECT_TRUE(VecNear(entry, c.entry)) << c.name;
        EXPECT_TRUE(VecNear(exit, c.exit)) << c.name;
        EXPECT_EQ(c.ray.IntersectCylinder(kUpright, nullptr, nullptr), c.hit) << c.name;
    }
    // A degenerate cylinder has no cap planes to hit.
    EXPECT_FALSE(Axis3d({0, 1, 0}, {0, -5, 0}).IntersectCylinder(Cylinder3d({0, 0, 0}, {0, 0, 0}, 1), nullptr, nullptr));
}

}  // namespace
