#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include "MathTestUtil.h"

namespace {

TEST(LineSeg3d, ClosestPointsAndProjection) {
    const LineSeg3d s({0, 0, 0}, {2, 0, 0});
    struct Case {
        Vec3d p;
        Vec3d closest;
        double projected;
    };
    const Case cases[] = {
        {{1, 1, 0}, {1, 0, 0}, 1},
        {{3, 1, 0}, {2, 0, 0}, 3},
        {{-1, 1, 0}, {0, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(VecNear(s.GetClosestPoint(c.p), c.closest)) << c.p;
        EXPECT_NEAR(s.GetProjectedLength(c.p), c.projected, kTol) << c.p;
    }
    EXPECT_TRUE(VecNear(s.GetDirection(), {1, 0, 0}));
    EXPECT_TRUE(VecNear(s.GetPointAtDistance(5), {5, 0, 0}));
    EXPECT_TRUE(VecNear(s.GetPointAtDistance(-1), {-1, 0, 0}));
}

TEST(LineSeg3d, ZeroLengthSegment) {
    const Vec3d at(1, 1, 1);
    const LineSeg3d s(at, at);
    EXPECT_EQ(s.GetDirection(), Vec3d());
    EXPECT_EQ(s.GetClosestPoint({5, -2, 3}), at);
    EXPECT_EQ(s.GetProjectedLength({5, -2, 3}), 0.0);
    EXPECT_EQ(s.GetClosestPointToLine({0, 0, 0}, {0, 1, 0}), at);
    EXPECT_NEAR(LineSeg3d::S_GetDistance(at, at, {1, 1, 2}), 1.0, kTol);
    EXPECT_NEAR(LineSeg3d::S_GetLineDistance(at, at, {1, 1, 2}), 1.0, kTol);
}

TEST(LineSeg3d, ClosestPointsBetweenLines) {
    struct Case {
        const char* name;
        Vec3d originA, dirA, originB, dirB, expected;
    };
    const Case cases[] = {
        {"perpendicular, skew", {0, 0, 0}, {1, 0, 0}, {5, 3, 2}, {0, 1, 0}, {5, 0, 0}},
        {"unnormalised directions", {0, 0, 0}, {4, 0, 0}, {5, 3, 2}, {0, -3, 0}, {5, 0, 0}},
        {"parallel, opposite", {1, 2, 3}, {1, 0, 0}, {0, 5, 0}, {-1, 0, 0}, {1, 2, 3}},
        {"parallel, same way", {1, 2, 3}, {0, 2, 0}, {0, 5, 0}, {0, 1, 0}, {1, 2, 3}},
        {"oblique, offset along the normal", {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {0, 0, 1}},
        {"oblique crossing", {-2, 1, 0}, {1, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        Vec3d dA = c.dirA;
        Vec3d dB = c.dirB;
        EXPECT_TRUE(VecNear(LineSeg3d::S_GetClosestPointOnLine(c.originA, dA, c.originB, dB), c.expected)) << c.name;
        EXPECT_NEAR(dA.Length(), 1.0, kTol) << c.name;  // normalised in place
        EXPECT_NEAR(dB.Length(), 1.0, kTol) << c.name;
    }

    const LineSeg3d s({0, 0, 0}, {2, 0, 0});
    EXPECT_TRUE(VecNear(s.GetClosestPointToLine({1.5, 4, 4}, {0, 0, 1}), {1.5, 0, 0}));
    EXPECT_TRUE(VecNear(s.GetClosestPointToLine({7, 4, 4}, {0, 0, 1}), {2, 0, 0}));  // clamped
    EXPECT_TRUE(VecNear(s.GetClosestPointToLine({7, 4, 4}, {-3, 0, 0}), {0, 0, 0}));  // parallel
}

TEST(LineSeg3d, Distances) {
    const Vec3d a(0, 0, 0), b(2, 0, 0);
    EXPECT_NEAR(LineSeg3d::S_GetDistance(a, b, {1, 1, 0}), 1.0, kTol);
    EXPECT_NEAR(LineSeg3d::S_GetDistance(a, b, {3, 0, 0}), 1.0, kTol);
    EXPECT_NEAR(LineSeg3d::S_GetDistance(a, b, {-1, 0, 0}), 1.0, kTol);
    EXPECT_NEAR(LineSeg3d::S_GetDistance(a, b, {5, 4, 0}), 5.0, kTol);
    EXPECT_NEAR(LineSeg3d::S_GetLineDistance(a, b, {5, 4, 0}), 4.0, kTol);
    EXPECT_NEAR(LineSeg3d::S_GetLineDistance(a, b, {-5, 0, 3}), 3.0, kTol);
    EXPECT_TRUE(VecNear(Vec3d::S_Midpoint(a, {2, 4, -6}), {1, 2, -3}));
}

TEST(LineSeg3d, IntersectTriangle) {
    // Both windings of the unit triangle in the plane z = 0.
    const Tri3d up({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const Tri3d down({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    struct Case {
        Vec3d start;
        Vec3d end;
        bool crosses;
        Vec3d hit;  // checked when crossing
    };
    const Case cases[] = {
        {{0.25, 0.25, 1}, {0.25, 0.25, -1}, true, {0.25, 0.25, 0}},
        {{0.25, 0.25, -1}, {0.25, 0.25, 3}, true, {0.25, 0.25, 0}},
        {{0, 0, 1}, {0, 0, -1}, true, {0, 0, 0}},                // a corner counts
        {{0.5, 0.5, 1}, {0.5, 0.5, -1}, true, {0.5, 0.5, 0}},    // and the long side
        {{0.25, 0.25, 2}, {0.25, 0.25, 0}, true, {0.25, 0.25, 0}},  // an end on the plane
        {{0.6, 0.6, 1}, {0.6, 0.6, -1}, false, {}},              // outside the side
        {{0.25, 0.25, 2}, {0.25, 0.25, 1}, false, {}},           // stops short
        {{-1, 0.25, 0}, {2, 0.25, 0}, false, {}},                // in the plane
        {{-1, 0.25, 1}, {2, 0.25, 1}, false, {}},                // parallel
        {{0.25, 0.25, 1}, {0.25, 0.25, 1 - 1e-7}, false, {}},    // too short to cross anything
    };
    for (const Case& c : cases) {
        for (const Tri3d& t : {up, down}) {
            Vec3d hit(9, 9, 9);
            EXPECT_EQ(LineSeg3d(c.start, c.end).IntersectTriangle(t, hit), c.crosses) << c.start << " " << c.end;
            if (c.crosses) {
                EXPECT_TRUE(VecNear(hit, c.hit)) << hit;
            }
        }
    }
    // The hit starts at the origin; a missed plane leaves it there.
    Vec3d hit(9, 9, 9);
    EXPECT_FALSE(LineSeg3d({0, 0, 1}, {1, 0, 1}).IntersectTriangle(up, hit));
    EXPECT_EQ(hit, Vec3d());
    // A degenerate triangle has no plane.
    EXPECT_FALSE(LineSeg3d({0, 0, 1}, {0, 0, -1}).IntersectTriangle(Tri3d({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), hit));
}

}  // namespace
