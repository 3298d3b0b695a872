#include "math/BoundingVolumes.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"

#include "MathTestUtil.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

TEST(Vec3d, NormalizeReturnsLengthAndLeavesZeroVectorAlone) {
    Vec3d v(3.0, 0.0, 4.0);
    EXPECT_DOUBLE_EQ(v.Normalize(), 5.0);
    EXPECT_TRUE(VecNear(v, {0.6, 0.0, 0.8}));

    Vec3d zero;
    EXPECT_EQ(zero.Normalize(), 0.0);
    EXPECT_EQ(zero, Vec3d(0.0, 0.0, 0.0));

    Vec3f f(0.0f, 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(f.Normalize(), 2.0f);
    EXPECT_EQ(f, Vec3f(0.0f, 1.0f, 0.0f));
}

TEST(Vec3d, PlanarCoordinates) {
    struct Case {
        const char* name;
        Vec3d u, v, p;
        Vec2d expected;
    };
    const Case cases[] = {
        {"orthogonal, point off the plane", {2, 0, 0}, {0, 0, 1}, {4, 7, 3}, {2, 3}},
        {"parallel axes use u alone", {1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {3, 0}},
        {"both axes zero", {0, 0, 0}, {1e-7, 0, 0}, {3, 1, 0}, {0, 0}},
        {"u zero", {0, 0, 0}, {0, 2, 0}, {1, 4, 0}, {0, 2}},
        {"v zero", {0, 0, 4}, {0, 0, 0}, {1, 4, 2}, {0.5, 0}},
        {"skewed basis, point in plane", {1, 0, 0}, {1, 1, 0}, {3, 2, 0}, {1, 2}},
        {"skewed basis, normal part dropped", {1, 0, 0}, {1, 1, 0}, {3, 2, 9}, {1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(VecNear(Vec3d::S_GetPlanarCoordinates(c.u, c.v, c.p), c.expected)) << c.name;
    }
}

TEST(Vec3d, SphericalAnglesAndMidpoint) {
    double r, polar, azimuth;
    Vec3d::S_ToSpherical(0.0, 2.0, 0.0, r, polar, azimuth);
    EXPECT_NEAR(r, 2.0, kTol);
    EXPECT_NEAR(polar, std::numbers::pi / 2, kTol);
    EXPECT_NEAR(azimuth, std::numbers::pi / 2, kTol);
    Vec3d::S_ToSpherical(0.0, 0.0, -1.0, r, polar, azimuth);
    EXPECT_NEAR(polar, std::numbers::pi, kTol);

    EXPECT_TRUE(VecNear(Vec3d::S_Midpoint({1, 2, 3}, {3, -2, 4}), {2, 0, 3.5}));
}

TEST(Vec3d, SignedAngleTakesItsSignFromTheVerticalPartOfTheCross) {
    constexpr double pi = std::numbers::pi;
    const struct {
        Vec3d a, b;
        double angle;
    } cases[] = {
        {{1, 0, 0}, {0, 0, -1}, pi / 2},   // cross (0, 1, 0)
        {{0, 0, -1}, {1, 0, 0}, -pi / 2},  // cross (0, -1, 0)
        {{1, 0, 0}, {0, 1, 0}, pi / 2},    // cross along Z: Y is 0, no sign
        {{0, 1, 0}, {1, 0, 0}, pi / 2},
        {{2, 0, 0}, {5, 0, 0}, 0.0},
        {{1, 0, 0}, {-3, 0, 0}, pi},
        {{0, 0, 0}, {1, 0, 0}, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vec3d::S_GetSignedAngle(c.a, c.b), c.angle, kTol) << c.a.x << c.a.y << c.a.z;
    }
}

TEST(BoundingSphere, ExpandToIncludeGrowsJustEnough) {
    BoundingSphereImpl<Vec3d> s;
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.radius, -1.0);

    s.ExpandToInclude({1, 1, 1});
    EXPECT_EQ(s.centre, Vec3d(1, 1, 1));
    EXPECT_EQ(s.radius, 0.0);

    s.ExpandToInclude({3, 1, 1});
    EXPECT_TRUE(VecNear(s.centre, {2, 1, 1}));
    EXPECT_NEAR(s.radius, 1.0, kTol);

    // A point inside changes nothing.
    s.ExpandToInclude({2, 1.5, 1});
    EXPECT_TRUE(VecNear(s.centre, {2, 1, 1}));
    EXPECT_NEAR(s.radius, 1.0, kTol);

    // A point outside: the far side of the old sphere stays on the surface.
    s.ExpandToInclude({2, 5, 1});
    EXPECT_TRUE(VecNear(s.centre, {2, 2.5, 1}));
    EXPECT_NEAR(s.radius, 2.5, kTol);
    EXPECT_TRUE(s.IsOnSurface({2, 0, 1}, kTol));
    EXPECT_TRUE(s.IsOnSurface({2, 5, 1}, kTol));
}

TEST(BoundingSphere, MergeHoldsBothSpheres) {
    using Sphere = BoundingSphereImpl<Vec3d>;
    struct Case {
        const char* name;
        Sphere start;
        Sphere other;
        Sphere expected;
    };
    const Case cases[] = {
        {"empty takes the other", Sphere(), Sphere({1, 2, 3}, 0.5), Sphere({1, 2, 3}, 0.5)},
        {"an empty other changes nothing", Sphere({1, 0, 0}, 1), Sphere({9, 0, 0}, -1), Sphere({1, 0, 0}, 1)},
        {"empty stays empty", Sphere(), Sphere({9, 0, 0}, -2), Sphere()},
        {"inside", Sphere({0, 0, 0}, 3), Sphere({1, 0, 0}, 2), Sphere({0, 0, 0}, 3)},
        {"enclosing", Sphere({1, 0, 0}, 1), Sphere({0, 0, 0}, 3), Sphere({0, 0, 0}, 3)},
        {"same centre, larger", Sphere({2, 2, 2}, 1), Sphere({2, 2, 2}, 1.5), Sphere({2, 2, 2}, 1.5)},
        {"same centre, smaller", Sphere({2, 2, 2}, 1.5), Sphere({2, 2, 2}, 1), Sphere({2, 2, 2}, 1.5)},
        // Spans x from -1 to 6: centre 2.5, radius 3.5.
        {"apart", Sphere({0, 0, 0}, 1), Sphere({4, 0, 0}, 2), Sphere({2.5, 0, 0}, 3.5)},
        {"a point", Sphere({0, 0, 0}, 1), Sphere({0, 3, 0}, 0), Sphere({0, 1, 0}, 2)},
    };
    for (const Case& c : cases) {
        Sphere s = c.start;
        s.Merge(c.other);
        EXPECT_TRUE(VecNear(s.centre, c.expected.centre)) << c.name;
        EXPECT_NEAR(s.radius, c.expected.radius, kTol) << c.name;
    }
}

TEST(BoundingSphere, ExtentMeasures) {
    const BoundingSphereImpl<Vec3d> s({1, 0, 0}, 2.0);
    EXPECT_NEAR(s.GetFurthestDistanceFromPoint({4, 4, 0}), 7.0, kTol);
    EXPECT_NEAR(s.GetFurthestSignedDistanceInDirection({1, 0, 0}), 3.0, kTol);
    EXPECT_NEAR(s.GetFurthestSignedDistanceInDirection({-1, 0, 0}), 1.0, kTol);
    EXPECT_TRUE(s.IsOnSurface({1, 2.0000005, 0}, kTol));
    EXPECT_FALSE(s.IsOnSurface({1, 2.1, 0}, kTol));
}

TEST(BoundingBox, EmptyValidityAndUnion) {
    BoundingBoxImpl<Vec3d> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.min.x, std::numeric_limits<double>::max());
    EXPECT_EQ(empty.max.x, -std::numeric_limits<double>::max());

    BoundingBoxImpl<Vec3d> point;
    point.ExpandToInclude({1, 2, 3});
    EXPECT_TRUE(point.IsValid());

    const BoundingBoxImpl<Vec3d> nan({0, std::nan(""), 0}, {1, 1, 1});
    EXPECT_FALSE(nan.IsValid());

    const BoundingBoxImpl<Vec3d> a({0, 0, 0}, {1, 1, 1});
    const BoundingBoxImpl<Vec3d> b({-1, 0.5, 2}, {0.5, 3, 4});
    const auto u = BoundingBoxImpl<Vec3d>::S_Union(a, b);
    EXPECT_EQ(u.min, Vec3d(-1, 0, 0));
    EXPECT_EQ(u.max, Vec3d(1, 3, 4));
    // An empty box is the neutral element of the union.
    const auto same = BoundingBoxImpl<Vec3d>::S_Union(a, empty);
    EXPECT_EQ(same.min, a.min);
    EXPECT_EQ(same.max, a.max);

    BoundingBoxImpl<Vec3f> f;
    EXPECT_EQ(f.min.x, std::numeric_limits<float>::max());
}

TEST(BoundingSphere, ExpandToIncludeBox) {
    using Sphere = BoundingSphereImpl<Vec3d>;
    using Box = BoundingBoxImpl<Vec3d>;
    // An empty sphere becomes the box's circumsphere.
    Sphere s;
    s.ExpandToIncludeBox(Box({0, 0, 0}, {2, 2, 1}));
    EXPECT_EQ(s.centre, Vec3d(1, 1, 0.5));
    EXPECT_DOUBLE_EQ(s.radius, 1.5);
    // An empty box changes nothing.
    s.ExpandToIncludeBox(Box());
    EXPECT_DOUBLE_EQ(s.radius, 1.5);
    // A unit sphere at the origin and the box x 2..4 on the x axis: the far
    // point of the sphere is (-1, 0, 0) along every corner's direction only
    // roughly, so the result holds the box and reaches left of the origin.
    Sphere unit({0, 0, 0}, 1);
    const Box away({2, -0.5, -0.5}, {4, 0.5, 0.5});
    unit.ExpandToIncludeBox(away);
    for (const Vec3d& p : {Vec3d(4, 0.5, 0.5), Vec3d(2, -0.5, -0.5), Vec3d(-0.9, 0, 0)}) {
        EXPECT_LE((p - unit.centre).Length(), unit.radius + 1e-12);
    }
    // A box inside the sphere around the centre: every corner direction has
    // its opposite point on the sphere, so the result is the sphere's cube's
    // circumsphere (radius grows by sqrt(3) at most).
    Sphere big({0, 0, 0}, 1);
    big.ExpandToIncludeBox(Box({-0.1, -0.1, -0.1}, {0.1, 0.1, 0.1}));
    EXPECT_NEAR(big.centre.Length(), 0.0, 1e-12);
    EXPECT_NEAR(big.radius, 1.0, 1e-12);
}

}  // namespace
