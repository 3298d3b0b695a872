#include "geometry/MeshGeometry.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace geometry {
namespace {

using test::RawMesh;
using test::TotalArea;

// Two triangles covering the axis-aligned square [x0, x1] x [y0, y1] in
// the plane z = 0, counter-clockwise seen from +z.
std::vector<Tri3d> Square(double x0, double y0, double x1, double y1) {
    return {Tri3d({x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}), Tri3d({x0, y0, 0}, {x1, y1, 0}, {x0, y1, 0})};
}

std::vector<Tri3d> Join(std::vector<Tri3d> a, const std::vector<Tri3d>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

bool Covers(const std::vector<Tri3d>& triangles, double x, double y) {
    for (const Tri3d& t : triangles) {
        if (Tri2d({t.a.x, t.a.y}, {t.b.x, t.b.y}, {t.c.x, t.c.y}).Contains({x, y})) return true;
    }
    return false;
}

// Every result triangle faces the normal and has corners among the input
// corners.
void ExpectFacingAndCorners(const std::vector<Tri3d>& result, const std::vector<Tri3d>& input, const Vec3d& normal) {
    for (const Tri3d& t : result) {
        EXPECT_GT((t.b - t.a).Cross(t.c - t.a).Dot(normal), 0.0);
        for (const Vec3d* corner : {&t.a, &t.b, &t.c}) {
            bool found = false;
            for (const Tri3d& s : input) found = found || s.a == *corner || s.b == *corner || s.c == *corner;
            EXPECT_TRUE(found) << corner->x << " " << corner->y << " " << corner->z;
        }
    }
}

TEST(MeshMerge, UnionsAreRetriangulated) {
    const Vec3d up(0, 0, 1);
    // A square of two triangles stays the same square.
    const std::vector<Tri3d> square = Square(0, 0, 1, 1);
    const std::vector<Tri3d> merged = MeshGeometry::S_MergeCoplanarTriangles(square, {0, 0, 0}, up);
    EXPECT_EQ(merged.size(), 2u);
    EXPECT_NEAR(TotalArea(merged), 1.0, 1e-9);
    ExpectFacingAndCorners(merged, square, up);

    // Overlapping squares: the area of the union.
    const std::vector<Tri3d> overlapping = MeshGeometry::S_MergeCoplanarTriangles(
        Join(Square(0, 0, 2, 2), Square(1, 1, 3, 3)), {0, 0, 0}, up);
    EXPECT_NEAR(TotalArea(overlapping), 7.0, 1e-9);
    for (const auto& [x, y] : {std::pair{0.5, 0.5}, std::pair{2.5, 2.5}, std::pair{1.5, 1.5}, std::pair{1.9, 0.1}}) {
        EXPECT_TRUE(Covers(overlapping, x, y)) << x << " " << y;
    }
    EXPECT_FALSE(Covers(overlapping, 2.5, 0.5));

    // A ring of eight triangles around a square hole keeps the hole empty.
    std::vector<Tri3d> ring;
    for (const auto& part : {Square(0, 0, 3, 1), Square(0, 2, 3, 3), Square(0, 1, 1, 2), Square(2, 1, 3, 2)}) {
        ring = Join(ring, part);
    }
    const std::vector<Tri3d> holed = MeshGeometry::S_MergeCoplanarTriangles(ring, {0, 0, 0}, up);
    EXPECT_NEAR(TotalArea(holed), 8.0, 1e-9);
    EXPECT_FALSE(Covers(holed, 1.5, 1.5));
    EXPECT_TRUE(Covers(holed, 0.5, 1.5));
    ExpectFacingAndCorners(holed, ring, up);

    // Mixed windings still give the union, facing the given normal.
    std::vector<Tri3d> mixed = Join(Square(0, 0, 1, 1), Square(1, 0, 2, 1));
    std::swap(mixed[1].b, mixed[1].c);
    const std::vector<Tri3d> fromMixed = MeshGeometry::S_MergeCoplanarTriangles(mixed, {0, 0, 0}, up);
    EXPECT_NEAR(TotalArea(fromMixed), 2.0, 1e-9);
    ExpectFacingAndCorners(fromMixed, mixed, up);
    const std::vector<Tri3d> down = MeshGeometry::S_MergeCoplanarTriangles(mixed, {0, 0, 0}, -up);
    EXPECT_NEAR(TotalArea(down), 2.0, 1e-9);
    ExpectFacingAndCorners(down, mixed, -up);
}

TEST(MeshMerge, PlanesAndLimits) {
    // A tilted plane: corners lifted back exactly where they were (to the
    // integer grid of 1e-6).
    const Vec3d normal = Vec3d(1, 1, 1).GetNormalized();
    const Vec3d u = GetPerpendicular(normal), v = normal.Cross(u);
    const Vec3d o(4, -2, 7);
    const auto at = [&](double x, double y) { return o + u * x + v * y; };
    const std::vector<Tri3d> tilted = {Tri3d(at(0, 0), at(2, 0), at(2, 1)), Tri3d(at(0, 0), at(2, 1), at(0, 1))};
    const std::vector<Tri3d> merged = MeshGeometry::S_MergeTrianglesInOwnPlane(tilted);
    EXPECT_NEAR(TotalArea(merged), 2.0, 1e-6);
    for (const Tri3d& t : merged) {
        EXPECT_GT((t.b - t.a).Cross(t.c - t.a).Dot(normal), 0.0);
        for (const Vec3d* corner : {&t.a, &t.b, &t.c}) EXPECT_NEAR((*corner - o).Dot(normal), 0.0, 1e-9);
    }
    EXPECT_TRUE(MeshGeometry::S_MergeTrianglesInOwnPlane({}).empty());
    EXPECT_TRUE(MeshGeometry::S_MergeCoplanarTriangles({}, o, normal).empty());

    // Plane coordinates beyond 2147.48 units of the centre fit in 64 bits.
    const std::vector<Tri3d> wide = Join(Square(0, 0, 6000, 1), Square(-5000, 0, 0, 1));
    EXPECT_NEAR(TotalArea(MeshGeometry::S_MergeCoplanarTriangles(wide, {0, 0, 0}, {0, 0, 1})), 11000.0, 1e-6);

    // What the integers cannot hold fails the union: no triangles.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Tri3d& bad : {Tri3d({0, 0, 0}, {1e20, 0, 0}, {0, 1, 0}), Tri3d({0, 0, 0}, {nan, 0, 0}, {0, 1, 0}),
                             Tri3d({0, 0, 0}, {1e300, 1e300, 0}, {0, 1, 0})}) {
        const std::vector<Tri3d> input = Join(Square(0, 0, 1, 1), {bad});
        EXPECT_TRUE(MeshGeometry::S_MergeCoplanarTriangles(input, {0, 0, 0}, {0, 0, 1}).empty());
    }
    // A zero normal maps every corner to (0, 0).
    EXPECT_TRUE(MeshGeometry::S_MergeCoplanarTriangles(Square(0, 0, 1, 1), {0, 0, 0}, {0, 0, 0}).empty());
}

TEST(MeshMerge, Perpendiculars) {
    const struct {
        Vec3d w;
        Vec3d expected;
    } cases[] = {
        {{0, 1, 0}, {0, 0, -1}},   // |y| >= |x|: (0, z, -y)
        {{1, 1, 0}, {0, 0, -1}},
        {{2, 1, 3}, {3 / std::sqrt(13.0), 0, -2 / std::sqrt(13.0)}},  // else |z| >= |y|: (z, 0, -x)
        {{2, 1, 0.5}, {-1 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0}},  // else (-y, x, 0)
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vec3d p = GetPerpendicular(c.w);
        EXPECT_TRUE(VecNear(p, c.expected)) << p;
        EXPECT_NEAR(p.Dot(c.w), 0.0, 1e-12);
    }
}

TEST(MeshMerge, ShapeDifference) {
    const RawMesh square({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
    EXPECT_EQ(RawMesh::S_GetShapeDifference(square, square), 0.0);

    // A translation by t: |t|^2 from the centroids plus both nearest sums.
    const Vec3d t(0, 0, 0.5);
    std::vector<Vec3d> moved = square.GetPoints();
    for (Vec3d& p : moved) p += t;
    const RawMesh shifted(moved, test::FaceTriples(square));
    EXPECT_DOUBLE_EQ(RawMesh::S_GetShapeDifference(square, shifted), 0.25 + 4 * 0.25 + 4 * 0.25);

    // Areas differ: sqrt of the difference; the second's points count too.
    const RawMesh half({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}});
    const double centroids = (square.GetCentroid().first - half.GetCentroid().first).LengthSquared();
    EXPECT_DOUBLE_EQ(RawMesh::S_GetShapeDifference(square, half), std::sqrt(0.5) + centroids);

    const RawMesh empty;
    EXPECT_GE(RawMesh::S_GetShapeDifference(square, empty), std::numeric_limits<double>::max());
    EXPECT_GE(RawMesh::S_GetShapeDifference(empty, square), std::numeric_limits<double>::max());
}

}  // namespace
}  // namespace geometry
