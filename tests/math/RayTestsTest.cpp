#include "math/Axis3d.h"
#include "math/Plane3d.h"
#include "math/Tri3d.h"

#include "MathTestUtil.h"

#include <cmath>

namespace {

const Vec3d kUntouched(99, 99, 99);

TEST(RayTests, NearestPoints) {
    const Axis3d ray({1, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(VecNear(ray.ProjectPoint({3, 4, 5}), {3, 0, 0}));
    EXPECT_TRUE(VecNear(ray.ProjectPoint({-2, 1, 0}), {-2, 0, 0}));  // behind the origin too

    EXPECT_TRUE(VecNear(ray.GetClosestPointToLine(Axis3d({0, 0, 1}, {2, 1, 0})), {2, 0, 0}));
    EXPECT_EQ(ray.GetClosestPointToLine(Axis3d({-1, 0, 0}, {2, 1, 0})), ray.origin);  // parallel
    const Axis3d oblique(Vec3d(1, 1, 0).GetNormalized(), {0, 0, 3});
    EXPECT_TRUE(VecNear(ray.GetClosestPointToLine(oblique), {0, 0, 0}));
}

TEST(RayTests, Sphere) {
    struct Case {
        const char* name;
        Axis3d ray;
        bool hit;
        Vec3d entry, exit;
    };
    const BoundingSphereImpl<Vec3d> sphere({0, 0, 0}, 1.0);
    const Case cases[] = {
        {"through the centre", {{1, 0, 0}, {-5, 0, 0}}, true, {-1, 0, 0}, {1, 0, 0}},
        {"starting inside", {{0, 1, 0}, {0, 0.5, 0}}, true, {0, -1, 0}, {0, 1, 0}},
        {"sphere behind the origin", {{0, 0, 1}, {0, 0, 5}}, true, {0, 0, -1}, {0, 0, 1}},
        {"tangent", {{1, 0, 0}, {-5, 1, 0}}, true, {0, 1, 0}, {0, 1, 0}},
        {"miss", {{1, 0, 0}, {-5, 1.01, 0}}, false, kUntouched, kUntouched},
    };
    for (const Case& c : cases) {
        Vec3d entry = kUntouched;
        Vec3d exit = kUntouched;
        EXPECT_EQ(c.ray.IntersectSphere(sphere, &entry, &exit), c.hit) << c.name;
        EXPECT_TRUE(VecNear(entry, c.entry)) << c.name;
        EXPECT_TRUE(VecNear(exit, c.exit)) << c.name;
        EXPECT_EQ(c.ray.IntersectSphere(sphere, nullptr, nullptr), c.hit) << c.name;
    }
}

TEST(RayTests, Plane) {
    struct Case {
        const char* name;
        Axis3d ray;
        bool hit;
        Vec3d point;
    };
    const Plane3d ground;  // y = 0
    const Case cases[] = {
        {"from above", {{0, -1, 0}, {1, 3, 2}}, true, {1, 0, 2}},
        {"plane behind", {{0, 1, 0}, {1, 3, 2}}, true, {1, 0, 2}},
        {"oblique", {Vec3d(1, -1, 0).GetNormalized(), {0, 2, 0}}, true, {2, 0, 0}},
        {"parallel on the plane", {{1, 0, 0}, {0, 0, 0}}, false, kUntouched},
        {"nearly parallel", {Vec3d(1, 1e-7, 0), {0, 1, 0}}, false, kUntouched},
    };
    for (const Case& c : cases) {
        Vec3d p = kUntouched;
        EXPECT_EQ(c.ray.IntersectPlane(ground, &p), c.hit) << c.name;
        EXPECT_TRUE(VecNear(p, c.point)) << c.name;
    }
    // The axis-aligned kinds answer with their own distance.
    Vec3d p;
    EXPECT_TRUE(Axis3d({1, 0, 0}, {0, 5, 5}).IntersectPlane(Plane3dNX({4, 0, 0}), &p));
    EXPECT_TRUE(VecNear(p, {4, 5, 5}));
    EXPECT_TRUE(Axis3d({1, 0, 0}, {0, 5, 5}).IntersectPlane(Plane3dNX({4, 0, 0}), nullptr));
}

TEST(RayTests, Triangle) {
    struct Case {
        const char* name;
        Axis3d ray;
        bool hit;
        Vec3d point;
    };
    const Tri3d tri({0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const Case cases[] = {
        {"straight down", {{0, 0, -1}, {0.2, 0.1, 1}}, true, {0.2, 0.1, 0}},
        {"from below", {{0, 0, 1}, {0.2, 0.1, -1}}, true, {0.2, 0.1, 0}},
        {"triangle behind", {{0, 0, 1}, {0.2, 0.1, 3}}, true, {0.2, 0.1, 0}},
        {"oblique", {Vec3d(0, 1, -1).GetNormalized(), {0.25, -0.75, 1}}, true, {0.25, 0.25, 0}},
        {"exactly through a corner", {{0, 0, -1}, {0, 0, 1}}, false, kUntouched},
        {"exactly through an edge", {{0, 0, -1}, {0.5, 0, 1}}, false, kUntouched},
        {"outside", {{0, 0, -1}, {0.8, 0.8, 1}}, false, kUntouched},
        {"edge-on", {{1, 0, 0}, {-1, 0.2, 0}}, false, kUntouched},
    };
    for (const Case& c : cases) {
        Vec3d p = kUntouched;
        EXPECT_EQ(c.ray.IntersectTriangle(tri, p), c.hit) << c.name;
        EXPECT_TRUE(VecNear(p, c.point)) << c.name;
    }
}

}  // namespace
