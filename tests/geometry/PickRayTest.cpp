#include "geometry/PickRay.h"

#include "math/Cylinder.h"
#include "math/Quad3d.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"
#include "math/Tri3f.h"

#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace geometry {
namespace {

using test::MakeRay;

const Vec3d kX(1, 0, 0);
const double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(PickRay, ConstructionAndFrame) {
    const PickRay zero;
    EXPECT_EQ(zero.direction, Vec3d());
    EXPECT_EQ(zero.rayFrame.xAxis, Vec3d());
    EXPECT_EQ(zero.eyeFrame.zAxis, Vec3d());
    EXPECT_EQ(zero.nearDistance, 0.0);

    const Frame3d eye({0, 0, 5}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const PickRay ray(Axis3d({0, 0, -1}, {1, 2, 3}), 0.5, 0.2, eye, 1.5);
    EXPECT_EQ(ray.direction, Vec3d(0, 0, -1));  // the Axis3d part comes first
    EXPECT_EQ(ray.origin, Vec3d(1, 2, 3));
    EXPECT_EQ(ray.toleranceSquared, 0.25);
    EXPECT_DOUBLE_EQ(ray.sinAngle, std::sin(0.2));
    EXPECT_DOUBLE_EQ(ray.sinAngleSquared, std::sin(0.2) * std::sin(0.2));
    EXPECT_EQ(ray.rayFrame.origin, ray.origin);
    EXPECT_EQ(ray.rayFrame.xAxis, ray.direction);
    EXPECT_EQ(ray.rayFrame.yAxis, UnitOrthogonal(ray.direction));
    EXPECT_EQ(ray.rayFrame.zAxis, ray.direction.Cross(ray.rayFrame.yAxis));
    EXPECT_NEAR(ray.rayFrame.yAxis.Dot(ray.direction), 0.0, 1e-15);
    EXPECT_EQ(ray.eyeFrame.origin, eye.origin);
    EXPECT_EQ(ray.nearDistance, 1.5);

    const PickRay noAngle(Axis3d(kX, {}), 0, -0.3, eye, 0);
    EXPECT_EQ(noAngle.sinAngle, 0.0);
    EXPECT_EQ(noAngle.sinAngleSquared, 0.0);
}

TEST(PickRay, UnitOrthogonalOfATinyVectorIsZero) {
    const Vec3d tiny(0, 0, 1e-12);
    ASSERT_LE(tiny.LengthSquared(), 1e-24);
    EXPECT_EQ(UnitOrthogonal(tiny), Vec3d());
    EXPECT_EQ(UnitOrthogonal(Vec3d()), Vec3d());
    const Vec3d small(0, 0, 1.1e-12);
    EXPECT_NEAR(UnitOrthogonal(small).Length(), 1.0, 1e-12);
}

TEST(PickRay, ZeroDirectionPicksNothing) {
    const PickRay ray = MakeRay({0, 0, 0}, {0, 0, 0}, 10, 0.5);
    const Tri3d around({-1, -1, 0}, {1, -1, 0}, {0, 1, 0});
    const Quad3d quad({-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0});
    Vec3d out(7, 7, 7);
    EXPECT_FALSE(ray.TestPoint({0, 0, 0}, &out));
    EXPECT_FALSE(ray.TestSegment(LineSeg3d({-1, 0, 0}, {1, 0, 0}), &out));
    EXPECT_FALSE(ray.TestTriangle(around, false, &out));
    EXPECT_FALSE(ray.TestTriangle(around, true, &out));
    EXPECT_FALSE(ray.TestQuad(quad, false, &out));
    EXPECT_FALSE(ray.TestSphere({{0, 0, 0}, 1}, &out));
    EXPECT_FALSE(ray.TestCapsule(Cylinder3d({-1, 0, 0}, {1, 0, 0}, 1), &out));
    EXPECT_FALSE(ray.TestBox({{-1, -1, -1}, {1, 1, 1}}));
    EXPECT_FALSE(ray.IsPointOccluded({0, 0, 5}, around));
    EXPECT_FALSE(PickRay().TestPoint({0, 0, 0}, &out));
    EXPECT_EQ(out, Vec3d(7, 7, 7));
}

TEST(PickRay, PointTest) {
    const struct {
        const char* name;
        double tolerance, angle, nearDistance;
        Vec3d point;
        bool passes;
    } cases[] = {
        {"on the axis", 0, 0, 0, {5, 0, 0}, true},
        {"at the origin", 0, 0, 0, {0, 0, 0}, true},
        {"just off the bare axis", 0, 0, 0, {5, 1e-9, 0}, false},
        {"behind the origin", 0, 0, 0, {-1, 0, 0}, false},
        {"behind, wide cone", 1, 0.5, 0, {-0.01, 0, 0}, false},
        {"inside the tolerance", 0.1, 0, 0, {5, 0.09, 0}, true},
        {"outside the tolerance", 0.1, 0, 0, {5, 0, -0.11}, false},
        {"inside the cone", 0, 0.1, 0, {10, 0.9, 0}, true},
        {"outside the cone", 0, 0.1, 0, {10, 1.1, 0}, false},
        {"cone widened by the tolerance", 0.5, 0.1, 0, {10, 1.1, 0}, true},
        {"nearer than nearDistance", 0, 0, 2, {1, 0, 0}, false},
        {"beyond nearDistance", 0, 0, 2, {3, 0, 0}, true},
        {"NaN", 1, 0.5, 0, {kNan, 0, 0}, false},
    };
    for (const auto& c : cases) {
        const PickRay ray = MakeRay({0, 0, 0}, kX, c.tolerance, c.angle, c.nearDistance);
        Vec3d out(7, 7, 7);
        EXPECT_EQ(ray.TestPoint(c.point, &out), c.passes) << c.name;
        EXPECT_EQ(out, c.passes ? c.point : Vec3d(7, 7, 7)) << c.name;
        EXPECT_EQ(ray.TestPoint(c.point, nullptr), c.passes) << c.name;
    }
}

TEST(PickRay, SegmentTest) {
    const struct {
        const char* name;
        double tolerance, nearDistance;
        LineSeg3d segment;
        bool passes;
        Vec3d hit;
    } cases[] = {
        {"across the axis", 0, 0, {{5, -1, 0}, {5, 1, 0}}, true, {5, 0, 0}},
        {"skew, within tolerance", 0.1, 0, {{5, -1, 0.05}, {5, 1, 0.05}}, true, {5, 0, 0.05}},
        {"skew, beyond tolerance", 0.1, 0, {{5, -1, 0.2}, {5, 1, 0.2}}, false, {}},
        {"nearest point beyond an end", 1, 0, {{5, 0.5, 0}, {5, 2, 0}}, false, {}},
        {"behind the origin", 1, 0, {{-5, -1, 0}, {-5, 1, 0}}, false, {}},
        {"along the axis, nearer end first", 0.1, 0, {{8, 0.05, 0}, {3, 0.05, 0}}, true, {3, 0.05, 0}},
        {"along the axis, other order", 0.1, 0, {{3, 0.05, 0}, {8, 0.05, 0}}, true, {3, 0.05, 0}},
        {"along the axis, near end clipped", 0.1, 4, {{3, 0.05, 0}, {8, 0.05, 0}}, true, {8, 0.05, 0}},
        {"along the axis, both clipped", 0.1, 9, {{3, 0.05, 0}, {8, 0.05, 0}}, false, {}},
        {"along the axis, outside", 0.1, 0, {{3, 0.5, 0}, {8, 0.5, 0}}, false, {}},
        {"point-like segment", 0.1, 0, {{4, 0, 0}, {4, 0, 0}}, true, {4, 0, 0}},
        {"crossing point nearer than nearDistance", 0, 6, {{5, -1, 0}, {5, 1, 0}}, false, {}},
    };
    for (const auto& c : cases) {
        const PickRay ray = MakeRay({0, 0, 0}, kX, c.tolerance, 0, c.nearDistance);
        Vec3d out(7, 7, 7);
        EXPECT_EQ(ray.TestSegment(c.segment, &out), c.passes) << c.name;
        if (c.passes) {
            EXPECT_TRUE(VecNear(out, c.hit, 1e-12)) << c.name;
        }
    }
}

TEST(PickRay, TriangleAndQuadTests) {
    // In the plane x = 5 around the axis.
    const Tri3d across({5, -1, -1}, {5, 2, 0}, {5, -1, 1});
    // In the plane z = 0, which holds the axis: edges cross it at x = 5 and x = 4.
    const Tri3d flat({5, -1, 0}, {5, 1, 0}, {3, -1, 0});
    const Tri3d aside({5, 3, -1}, {5, 4, 0}, {5, 3, 1});
    const struct {
        const char* name;
        Tri3d triangle;
        bool edgesOnly;
        double tolerance, nearDistance;
        bool passes;
        Vec3d hit;
    } cases[] = {
        {"surface, no tolerance", across, false, 0, 0, true, {5, 0, 0}},
        {"surface, wide tolerance", across, false, 3, 0, true, {5, 0, 0}},
        {"surface, reversed winding", Tri3d(across.a, across.c, across.b), false, 0, 0, true, {5, 0, 0}},
        {"surface beyond the near distance", across, false, 0, 5, true, {5, 0, 0}},
        {"surface nearer than the near distance", across, false, 0, 6, false, {}},
        {"outline only, edges far from the axis", across, true, 0, 0, false, {}},
        {"outline only, nearest edge wins", flat, true, 0, 0, true, {4, 0, 0}},
        {"aside", aside, false, 0.5, 0, false, {}},
        // Seen edge-on with the axis in its plane: no surface crossing, near or far.
        {"edge-on, axis through it", flat, false, 0, 0, false, {}},
        {"edge-on, beside the axis", Tri3d({5, 2, 0}, {6, 3, 0}, {7, 2, 0}), false, 0, 0, false, {}},
        {"aside, outline within tolerance", aside, true, 3.5, 0, true, {5, 3, 0}},
    };
    for (const auto& c : cases) {
        const PickRay ray = MakeRay({0, 0, 0}, kX, c.tolerance, 0, c.nearDistance);
        Vec3d out(7, 7, 7);
        EXPECT_EQ(ray.TestTriangle(c.triangle, c.edgesOnly, &out), c.passes) << c.name;
        if (c.passes) {
            EXPECT_TRUE(VecNear(out, c.hit, 1e-12)) << c.name;
        }
    }

    const Quad3d square({5, -1, -1}, {5, 1, -1}, {5, 1, 1}, {5, -1, 1});
    const PickRay bare = MakeRay({0, 0, 0}, kX);
    Vec3d out;
    EXPECT_TRUE(bare.TestQuad(square, false, &out));
    EXPECT_TRUE(VecNear(out, {5, 0, 0}, 1e-12));
    EXPECT_FALSE(bare.TestQuad(square, true, &out));
    // Outline only: the first edge that passes decides. q0-q1 lies 2 from
    // the axis; q1-q2 passes 1 from it before q2-q3, which crosses it.
    const Quad3d lowered({5, -1, -2}, {5, 1, -2}, {5, 1, 0}, {5, -1, 0});
    const PickRay wide = MakeRay({0, 0, 0}, kX, 1.5);
    ASSERT_TRUE(wide.TestQuad(lowered, true, &out));
    EXPECT_TRUE(VecNear(out, {5, 1, 0}, 1e-12));
    // A self-crossing quad has no surface to hit.
    const Quad3d bowTie({5, -1, -1}, {5, 1, 1}, {5, 1, -1}, {5, -1, 1});
    EXPECT_FALSE(bare.TestQuad(bowTie, false, &out));
}

TEST(PickRay, SphereAndCapsuleTests) {
    const PickRay ray = MakeRay({0, 0, 0}, kX, 0.1);
    Vec3d out;
    ASSERT_TRUE(ray.TestSphere({{5, 0, 0}, 1}, &out));
    EXPECT_TRUE(VecNear(out, {4, 0, 0}));
    // The entry point decides when the ray meets the sphere.
    EXPECT_FALSE(MakeRay({0, 0, 0}, kX, 0.1, 0, 4.5).TestSphere({{5, 0, 0}, 1}, &out));
    // Otherwise the sphere point nearest the ray must pass the point test.
    ASSERT_TRUE(ray.TestSphere({{5, 1.05, 0}, 1}, &out));
    EXPECT_TRUE(VecNear(out, {5, 0.05, 0}));
    EXPECT_FALSE(ray.TestSphere({{5, 1.2, 0}, 1}, &out));

    const struct {
        const char* name;
        double tolerance, angle;
        Cylinder3d capsule;
        bool passes;
        Vec3d hit;
    } cases[] = {
        {"exact cylinder hit", 0, 0, {{5, -1, 0}, {5, 1, 0}, 0.5}, true, {4.5, 0, 0}},
        {"exact cap hit", 0, 0, {{3, 0, 0}, {6, 0, 0}, 0.5}, true, {3, 0, 0}},
        {"within tolerance plus radius", 0.3, 0, {{5, -1, 0.7}, {5, 1, 0.7}, 0.5}, true, {4, 0, 0}},
        {"beyond tolerance plus radius", 0.3, 0, {{5, -1, 0.9}, {5, 1, 0.9}, 0.5}, false, {}},
        {"outside the cone by less than the radius", 0, 0.1, {{10, 1.3, -1}, {10, 1.3, 1}, 0.5}, true, {9, 0, 0}},
        {"outside the cone by more than the radius", 0, 0.1, {{10, 1.6, -1}, {10, 1.6, 1}, 0.5}, false, {}},
    };
    for (const auto& c : cases) {
        const PickRay r = MakeRay({0, 0, 0}, kX, c.tolerance, c.angle);
        Vec3d hit(7, 7, 7);
        EXPECT_EQ(r.TestCapsule(c.capsule, &hit), c.passes) << c.name;
        if (c.passes) {
            EXPECT_TRUE(VecNear(hit, c.hit, 1e-9)) << c.name;
        }
    }
}

TEST(PickRay, BoxTestRejectsConservatively) {
    const struct {
        const char* name;
        double tolerance, angle;
        BoundingBoxImpl<Vec3d> box;
        bool passes;
    } cases[] = {
        {"around the axis", 0, 0, {{4, -1, -1}, {6, 1, 1}}, true},
        {"behind the origin", 1, 0.5, {{-6, -1, -1}, {-4, 1, 1}}, false},
        {"touching the origin from behind", 0, 0, {{-6, -1, -1}, {0, 1, 1}}, true},
        {"beside, no tolerance", 0, 0, {{4, 0.5, -1}, {6, 1, 1}}, false},
        {"beside, within tolerance", 0.6, 0, {{4, 0.5, -1}, {6, 1, 1}}, true},
        {"beside, within the cone", 0, 0.1, {{4, 0.5, -1}, {6, 1, 1}}, true},
        {"far beside the cone", 0, 0.1, {{4, 5, 5}, {6, 6, 6}}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MakeRay({0, 0, 0}, kX, c.tolerance, c.angle).TestBox(c.box), c.passes) << c.name;
    }
}

TEST(PickRay, OcclusionNeedsAThousandthOfDepth) {
    const Tri3d wall({5, -10, -10}, {5, 10, -10}, {5, 0, 10});
    for (const double tolerance : {0.1, 0.0}) {
        const PickRay ray = MakeRay({0, 0, 0}, kX, tolerance);
        const std::string name = tolerance > 0 ? "with tolerance" : "without tolerance";
        EXPECT_TRUE(ray.IsPointOccluded({8, 0.05, 0}, wall)) << name;
        EXPECT_TRUE(ray.IsPointOccluded({5.002, 0, 0}, wall)) << name;
        EXPECT_FALSE(ray.IsPointOccluded({5.0005, 0, 0}, wall)) << name;
        EXPECT_FALSE(ray.IsPointOccluded({4, 0, 0}, wall)) << name;
        EXPECT_FALSE(ray.IsPointOccluded({8, 30, 0}, wall)) << name;  // beside the wall
    }
}

TEST(PickRay, LocalFrameAndAxisMeasures) {
    const PickRay ray = MakeRay({1, 2, 3}, {0, 0, -1}, 0.2, 0.05, 1);
    EXPECT_DOUBLE_EQ(ray.GetDistanceFromAxis({1, 6, -1}), 4.0);
    EXPECT_DOUBLE_EQ(ray.GetAngleFromAxis({1, 6, 0}), std::atan2(4.0, 3.0));
    EXPECT_DOUBLE_EQ(ray.GetAngleFromAxis({1, 2, 4}), M_PI);

    // A frame turned a quarter about y and moved: every test answers the same
    // for the moved points.
    const Frame3d frame({5, -1, 2}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0});
    const PickRay local = ray.ToLocal(frame);
    EXPECT_NEAR(local.direction.Length(), 1.0, 1e-15);
    EXPECT_EQ(local.tolerance, ray.tolerance);
    EXPECT_EQ(local.angle, ray.angle);
    EXPECT_EQ(local.nearDistance, ray.nearDistance);
    for (const Vec3d& p : {Vec3d(1, 2, -5), Vec3d(1.15, 2, -2), Vec3d(1.5, 2, -2), Vec3d(1, 2, 2.5), Vec3d(1, 2, 4)}) {
        EXPECT_EQ(local.TestPoint(frame.ToLocalPoint(p), nullptr), ray.TestPoint(p, nullptr)) << p;
        EXPECT_NEAR(local.GetDistanceFromAxis(frame.ToLocalPoint(p)), ray.GetDistanceFromAxis(p), 1e-12) << p;
    }
}

}  // namespace
}  // namespace geometry
