#include "geometry/MeshGeometry.h"
#include "geometry/MeshPolygons.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geometry {
namespace {

using test::ScriptedRandom;

// Faces of areas 1 and 3, far apart.
MeshGeometry MakeTwoAreas() {
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {10, 0, 0}, {13, 0, 0}, {10, 2, 0}}, {{0, 1, 2}, {3, 4, 5}});
}

TEST(MeshSampling, FacesArePickedByArea) {
    const MeshGeometry mesh = MakeTwoAreas();
    EXPECT_EQ(mesh.GetCumulativeFaceAreas(), (std::vector<double>{1.0, 4.0}));
    const struct {
        double u0;
        float x;  // with u1 = 0 the answer is the face's first corner
    } cases[] = {{0.0, 0.0f}, {0.25, 0.0f}, {0.2500001, 10.0f}, {0.99, 10.0f}, {1.0, 10.0f}, {1.5, 10.0f}};
    for (const auto& c : cases) {
        ScriptedRandom random({c.u0, 0.0, 0.7});
        EXPECT_EQ(mesh.GetRandomPoint(random), Vec3f(c.x, 0, 0)) << c.u0;
        EXPECT_EQ(random.Remaining(), 0u);
    }
}

TEST(MeshSampling, CornersAndFloatArithmetic) {
    const MeshGeometry mesh({{1, 2, 3}, {5, 2, 3}, {1, 6, 7}}, {{0, 1, 2}});
    const struct {
        double u1;
        double u2;
        Vec3f expected;
    } cases[] = {
        {0.0, 0.3, {1, 2, 3}},  // A
        {1.0, 0.0, {5, 2, 3}},  // B
        {1.0, 1.0, {1, 6, 7}},  // C
    };
    for (const auto& c : cases) {
        ScriptedRandom random({0.5, c.u1, c.u2});
        EXPECT_EQ(mesh.GetRandomPoint(random), c.expected) << c.u1 << " " << c.u2;
    }

    // Weights rounded to float and summed in float, B first.
    const double u1 = 0.37, u2 = 0.61;
    const double s = std::sqrt(u1);
    const float wA = static_cast<float>(1.0 - s), wB = static_cast<float>(s * (1.0 - u2)),
                wC = static_cast<float>(s * u2);
    const Vec3d a(1e6 + 0.1, -3.3, 0.7), b(1e6 + 2.9, 4.1, 0.2), c(1e6 + 0.3, 0.5, 9.9);
    const MeshGeometry far({a, b, c}, {{0, 1, 2}});
    ScriptedRandom random({0.1, u1, u2});
    const Vec3f p = far.GetRandomPoint(random);
    const Vec3f fa(a), fb(b), fc(c);
    EXPECT_EQ(p.x, wB * fb.x + wA * fa.x + wC * fc.x);
    EXPECT_EQ(p.y, wB * fb.y + wA * fa.y + wC * fc.y);
    EXPECT_EQ(p.z, wB * fb.z + wA * fa.z + wC * fc.z);

    // Without faces: the origin, after drawing all three numbers.
    const MeshGeometry empty({{4, 4, 4}}, {});
    ScriptedRandom three({0.3, 0.6, 0.9});
    EXPECT_EQ(empty.GetRandomPoint(three), Vec3f(0, 0, 0));
    EXPECT_EQ(three.Remaining(), 0u);
}

TEST(MeshSampling, TriangleSamplePoints) {
    const std::array<Vec3d, 4> unit = GetTriangleSamplePoints(Tri3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(VecNear(unit[0], {1.0 / 3, 1.0 / 3, 0}));
    EXPECT_TRUE(VecNear(unit[1], {0.05, 0.05, 0}));
    EXPECT_TRUE(VecNear(unit[2], {0.9146447, 0.0353553, 0}));
    EXPECT_TRUE(VecNear(unit[3], {0.0353553, 0.9146447, 0}));

    // Sides of length 10: every corner moves 0.05 along each of its sides.
    const Vec3d p0(0, 0, 0), p1(10, 0, 0), p2(5, 10 * std::sqrt(0.75), 0);
    const std::array<Vec3d, 4> big = GetTriangleSamplePoints(Tri3d(p0, p1, p2));
    EXPECT_TRUE(VecNear(big[1], p0 + (p1 - p0) * 0.005 + (p2 - p0) * 0.005));
    EXPECT_TRUE(VecNear(big[2], p1 + (p2 - p1) * 0.005 + (p0 - p1) * 0.005));
    EXPECT_TRUE(VecNear(big[3], p2 + (p0 - p2) * 0.005 + (p1 - p2) * 0.005));

    // A degenerate triangle samples its line.
    for (const Vec3d& q : GetTriangleSamplePoints(Tri3d({0, 0, 0}, {2, 0, 0}, {4, 0, 0}))) EXPECT_EQ(q.y, 0.0);
}

}  // namespace
}  // namespace geometry
