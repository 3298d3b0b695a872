#include "geometry/MeshGeometry.h"

#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace geometry {
namespace {

using namespace test;

const Vec3d kUp(0, 1, 0);

// Squares in the horizontal plane at height y, facing up or down.
void AddSquare(std::vector<Tri3d>& out, double x0, double x1, double z0, double z1, double y, bool up) {
    const Vec3d a(x0, y, z0), b(x1, y, z0), c(x1, y, z1), d(x0, y, z1);
    if (up) {
        out.emplace_back(a, c, b);
        out.emplace_back(a, d, c);
    } else {
        out.emplace_back(a, b, c);
        out.emplace_back(a, c, d);
    }
}

double LowestY(const MeshGeometry& mesh) {
    double y = 1e300;
    for (const Vec3d& p : mesh.GetPoints()) y = std::min(y, p.y);
    return y;
}

TEST(MeshDerived, ExposedSurface) {
    std::vector<Tri3d> floor;
    AddSquare(floor, 0, 1, 0, 1, 0, true);
    const MeshGeometry open(floor, 1e-6);
    MeshHandle seen = open.GetExposedSurface(kUp, 10);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->GetFaceCount(), 2);
    EXPECT_EQ(seen->GetReferenceCount(), 1);

    // Under a roof the floor is covered; the roof is what is seen.
    std::vector<Tri3d> roofed = floor;
    AddSquare(roofed, -1, 2, -1, 2, 3, true);
    seen = MeshGeometry(roofed, 1e-6).GetExposedSurface(kUp, 10);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->GetFaceCount(), 2);
    EXPECT_EQ(LowestY(*seen), 3.0);

    // A ceiling faces down but passes the angle test: alone it is seen, with
    // a floor above it it is covered.
    std::vector<Tri3d> ceiling;
    AddSquare(ceiling, 0, 1, 0, 1, 2, false);
    seen = MeshGeometry(ceiling, 1e-6).GetExposedSurface(kUp, 10);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->GetFaceCount(), 2);
    std::vector<Tri3d> stacked = ceiling;
    AddSquare(stacked, -1, 2, -1, 2, 4, true);
    seen = MeshGeometry(stacked, 1e-6).GetExposedSurface(kUp, 10);
    ASSERT_TRUE(seen);
    EXPECT_EQ(LowestY(*seen), 4.0);

    // A face sloped at 30 degrees: in at 30 (the margin admits it), out at 20.
    const double s = std::sin(3.14159265358979 / 6), c = std::cos(3.14159265358979 / 6);
    const MeshGeometry slope({{0, 0, 0}, {0, 0, 1}, {c, s, 0}}, {{0, 1, 2}});
    ASSERT_TRUE(slope.GetFaceNormals()[0].Dot(kUp) > 0.8);
    EXPECT_TRUE(slope.GetExposedSurface(kUp, 30));
    EXPECT_FALSE(slope.GetExposedSurface(kUp, 20));

    // A roof over the centroid only: the corner samples still see the sky.
    std::vector<Tri3d> patched = {Tri3d({0, 0, 0}, {0, 0, 10}, {10, 0, 0})};
    AddSquare(patched, 3, 4, 3, 4, 1, true);
    const MeshGeometry patchedMesh(patched, 1e-6);
    seen = patchedMesh.GetExposedSurface(kUp, 10);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->GetFaceCount(), 3);

    EXPECT_FALSE(MeshGeometry().GetExposedSurface(kUp, 10));
    EXPECT_FALSE(MakeSquare().GetExposedSurface(kUp, 10));  // seen edge-on
}

TEST(MeshDerived, FittedRectangles) {
    const std::vector<Vec3d> cloud = {{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}, {1, 0, 1}};
    const struct {
        double lengthMargin, widthMargin;
        double length, width;
    } cases[] = {{0, 0, 4, 2}, {1, 0.5, 6, 3}};
    for (const auto& c : cases) {
        Vec3d corner, side1, side2;
        ASSERT_TRUE(MeshGeometry::S_FitBoundingRectangle(cloud, kUp, c.lengthMargin, c.widthMargin, &corner, &side1,
                                                         &side2));
        const double a = side1.Length(), b = side2.Length();
        EXPECT_NEAR(std::max(a, b), c.length, 1e-9);
        EXPECT_NEAR(std::min(a, b), c.width, 1e-9);
        EXPECT_NEAR(side1.Dot(side2), 0.0, 1e-9);
        EXPECT_NEAR(side1.Dot(kUp), 0.0, 1e-12);
        EXPECT_TRUE(VecNear(corner + (side1 + side2) / 2.0, {2, 0, 1}));
        const MeshHandle mesh = MeshGeometry::S_CreateBoundingRectangleMesh(cloud, kUp, c.lengthMargin, c.widthMargin);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->GetPointCount(), 4);
        EXPECT_EQ(mesh->GetFaceCount(), 2);
        EXPECT_NEAR(TotalArea(mesh->GetTriangles()), c.length * c.width, 1e-9);
    }

    // Three points: the rectangle lies along one side of their triangle.
    Vec3d corner, side1, side2;
    ASSERT_TRUE(MeshGeometry::S_FitBoundingRectangle({{0, 0, 0}, {3, 0, 0}, {1, 0, 1}}, kUp, 0, 0, &corner, &side1,
                                                     &side2));
    EXPECT_NEAR(side1.Length() * side2.Length(), 3.0, 1e-9);

    // Too few or collinear points fit nothing.
    EXPECT_FALSE(MeshGeometry::S_FitBoundingRectangle({{0, 0, 0}, {1, 0, 0}}, kUp, 0, 0, &corner, &side1, &side2));
    EXPECT_FALSE(MeshGeometry::S_FitBoundingRectangle({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, kUp, 0, 0, &corner, nullptr,
                                                     nullptr));
    EXPECT_FALSE(MeshGeometry::S_CreateBoundingRectangleMesh({{0, 0, 0}}, kUp, 0, 0));

    // A tilted plane keeps the points' own lengths: a 2 x 1 rectangle in the
    // plane x + y + z = 0 (whose first in-plane axis is not of unit length)
    // holding every point. Lengths are rounded to 1e-4 on the way.
    const Vec3d tilted = Vec3d(1, 1, 1).GetNormalized();
    const Vec3d e1 = Vec3d(1, -1, 0).GetNormalized() * 2.0, e2 = Vec3d(1, 1, -2).GetNormalized();
    const std::vector<Vec3d> slanted = {{0, 0, 0}, e1, e1 + e2, e2};
    ASSERT_TRUE(MeshGeometry::S_FitBoundingRectangle(slanted, tilted, 0, 0, &corner, &side1, &side2));
    EXPECT_NEAR(std::min(side1.Length(), side2.Length()), 1.0, 2e-4);
    EXPECT_NEAR(std::max(side1.Length(), side2.Length()), 2.0, 2e-4);
    EXPECT_NEAR(side1.Dot(tilted), 0.0, 1e-12);
    for (const Vec3d& p : slanted) {
        const Vec3d q = p - corner;
        EXPECT_GE(q.Dot(side1) / side1.LengthSquared(), -1e-4) << p;
        EXPECT_LE(q.Dot(side1) / side1.LengthSquared(), 1 + 1e-4) << p;
        EXPECT_GE(q.Dot(side2) / side2.LengthSquared(), -1e-4) << p;
        EXPECT_LE(q.Dot(side2) / side2.LengthSquared(), 1 + 1e-4) << p;
        EXPECT_NEAR(q.Dot(tilted), 0.0, 1e-12) << p;
    }

    // The mesh's own points.
    const MeshGeometry mesh({{0, 0, 0}, {4, 0, 0}, {4, 0, 2}}, {{0, 2, 1}});
    ASSERT_TRUE(mesh.FitBoundingRectangle(kUp, 0, 0, &corner, &side1, &side2));
    EXPECT_NEAR(side1.Length() * side2.Length(), 8.0, 1e-9);
    EXPECT_EQ(mesh.CreateBoundingRectangleMesh(kUp, 0, 0)->GetFaceCount(), 2);
}

TEST(MeshDerived, SegmentStrips) {
    const LineSeg3d first({0, 0, 0}, {4, 0, 0});
    const LineSeg3d second({0, 0, 2}, {4, 0, 2});
    int error = -1;
    MeshHandle strip = MeshGeometry::S_CreateSegmentStripMesh(first, second, kUp, 0, 0, 0, &error);
    ASSERT_TRUE(strip);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(strip->GetPointCount(), 4);
    EXPECT_EQ(strip->GetFaceCount(), 2);
    EXPECT_NEAR(TotalArea(strip->GetTriangles()), 8.0, 1e-9);

    strip = MeshGeometry::S_CreateSegmentStripMesh(first, second, kUp, 0.5, 0, 0, &error);
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->GetPointCount(), 8);
    EXPECT_EQ(strip->GetFaceCount(), 6);
    // The thickness goes outwards, away from the other segment.
    EXPECT_TRUE(VecNear(strip->GetBoundingBox().min, {0, 0, -0.5}));
    EXPECT_TRUE(VecNear(strip->GetBoundingBox().max, {4, 0, 2.5}));

    // Extension lengthens both, offset pushes them apart.
    strip = MeshGeometry::S_CreateSegmentStripMesh(first, second, kUp, 0, 1, 0.5, nullptr);
    ASSERT_TRUE(strip);
    EXPECT_TRUE(VecNear(strip->GetBoundingBox().min, {-1, 0, -0.5}));
    EXPECT_TRUE(VecNear(strip->GetBoundingBox().max, {5, 0, 2.5}));

    // Segments on one line, or without any side direction, give nothing.
    EXPECT_FALSE(MeshGeometry::S_CreateSegmentStripMesh(first, LineSeg3d({5, 0, 0}, {6, 0, 0}), kUp, 0, 0, 0, &error));
    EXPECT_EQ(error, 1);
    EXPECT_FALSE(MeshGeometry::S_CreateSegmentStripMesh(LineSeg3d({0, 0, 0}, {0, 0, 0}),
                                                        LineSeg3d({0, 1, 0}, {0, 2, 0}), kUp, 0, 0, 0, &error));
    EXPECT_EQ(error, 2);
}

}  // namespace
}  // namespace geometry
