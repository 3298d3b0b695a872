#include "geometry/MeshGeometry.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace geometry {
namespace {

using namespace test;

constexpr double kInf = std::numeric_limits<double>::infinity();

// A box of the given corners as the component form answers it.
void ExpectBox(const BoundingBoxImpl<Vec3d>& box, const Vec3d& min, const Vec3d& max, const char* name) {
    EXPECT_EQ(box.min, min) << name;
    EXPECT_EQ(box.max, max) << name;
}

TEST(MeshMeasures, EmptyAndDegenerateMeshes) {
    const MeshGeometry empty;
    EXPECT_TRUE(empty.GetBoundingBox().IsEmpty());
    EXPECT_EQ(empty.GetBoundingBox().min.x, std::numeric_limits<double>::max());
    EXPECT_EQ(empty.GetFurthestDistanceFromPoint({1, 2, 3}), -kInf);
    EXPECT_EQ(empty.GetFurthestSignedDistanceInDirection({1, 0, 0}), -kInf);
    EXPECT_EQ(empty.GetCentroid(), (std::pair<Vec3d, double>{Vec3d(), 1.0}));
    EXPECT_EQ(empty.GetBoundingSphere().radius, 0.0);

    // Faces without area: the vertex mean with weight 1, over every point.
    const MeshGeometry flat({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 3, 0}}, {{0, 1, 2}});
    const std::pair<Vec3d, double> c = flat.GetCentroid();
    EXPECT_TRUE(VecNear(c.first, {2, 0.75, 0}));
    EXPECT_EQ(c.second, 1.0);

    const MeshGeometry square = MakeSquare();
    EXPECT_TRUE(VecNear(square.GetCentroid().first, {0.5, 0.5, 0}));
    EXPECT_DOUBLE_EQ(square.GetCentroid().second, 1.0);
}

TEST(MeshMeasures, ComponentBoxes) {
    const MeshGeometry mesh({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 3}}, {{0, 1, 2}, {0, 2, 3}});
    const struct {
        const char* name;
        std::vector<ComponentID> ids;
        Vec3d min;
        Vec3d max;
    } cases[] = {
        {"vertex then whole object", {Vertex(3), Whole()}, {0, 0, 0}, {2, 1, 3}},
        {"whole object ends the walk", {Whole(), Vertex(99)}, {0, 0, 0}, {2, 1, 3}},
        {"edge", {Edge(mesh.FindEdge(1, 2))}, {2, 0, 0}, {2, 1, 0}},
        {"face", {Face(1)}, {0, 0, 0}, {2, 1, 3}},
        {"edge past the end is the origin", {Edge(5)}, {0, 0, 0}, {0, 0, 0}},
        {"face past the end is the origin", {Vertex(2), Face(-1)}, {0, 0, 0}, {2, 1, 0}},
    };
    for (const auto& c : cases) ExpectBox(mesh.GetBoundingBox(c.ids), c.min, c.max, c.name);
    EXPECT_TRUE(mesh.GetBoundingBox(std::vector<ComponentID>{}).IsEmpty());
    EXPECT_TRUE(mesh.GetBoundingBox({Vertex(9), {-1, kCurve, -1, 0}}).IsEmpty());

    // Along axes: each coordinate a dot product; bad ids are skipped here.
    ExpectBox(mesh.GetBoundingBoxAlongAxes({Vertex(1), Vertex(3), Edge(9)}, {2, 0, 0}, {0, 1, 0}, {0, 0, -1}),
              {0, 0, -3}, {4, 1, 0}, "along axes");
    ExpectBox(mesh.GetBoundingBoxAlongAxes({Whole()}, {1, 1, 0}, {0, 0, 1}, {0, 0, 0}), {0, 0, 0}, {3, 3, 0},
              "whole object along axes");
    EXPECT_TRUE(mesh.GetBoundingBoxAlongAxes({Face(2)}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}).IsEmpty());
}

TEST(MeshMeasures, FurthestExtents) {
    const MeshGeometry mesh({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 3}}, {{0, 1, 2}, {0, 2, 3}});
    EXPECT_DOUBLE_EQ(mesh.GetFurthestDistanceFromPoint({0, 0, 0}), std::sqrt(10.0));
    EXPECT_DOUBLE_EQ(mesh.GetFurthestDistanceFromPoint({0, 0, 0}, {Vertex(1), Edge(9)}), 2.0);
    EXPECT_DOUBLE_EQ(mesh.GetFurthestDistanceFromPoint({0, 0, 0}, {Vertex(1), Whole()}), std::sqrt(10.0));
    EXPECT_EQ(mesh.GetFurthestDistanceFromPoint({0, 0, 0}, {}), -kInf);
    EXPECT_EQ(mesh.GetFurthestDistanceFromPoint({0, 0, 0}, {Face(7)}), -kInf);
    // The direction is not normalised.
    EXPECT_DOUBLE_EQ(mesh.GetFurthestSignedDistanceInDirection({0, 0, -2}), 0.0);
    EXPECT_DOUBLE_EQ(mesh.GetFurthestSignedDistanceInDirection({2, 0, 0}, {Face(1)}), 4.0);
    EXPECT_DOUBLE_EQ(mesh.GetFurthestSignedDistanceInDirection({0, 0, 1}, {Face(0), Whole()}), 3.0);
    EXPECT_EQ(mesh.GetFurthestSignedDistanceInDirection({0, 0, 1}, {Edge(-1)}), -kInf);
}

TEST(MeshMeasures, ComponentCentroids) {
    const MeshGeometry mesh({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, {{0, 1, 2}, {0, 2, 3}});
    const struct {
        const char* name;
        std::vector<ComponentID> ids;
        Vec3d centre;
        double weight;
    } cases[] = {
        {"two vertices", {Vertex(0), Vertex(2)}, {2, 1, 0}, 2.0},
        {"edge of length 4", {Edge(mesh.FindEdge(0, 1))}, {2, 0, 0}, 4.0},
        {"face", {Face(0)}, {8.0 / 3, 2.0 / 3, 0}, 4.0},
        {"vertex and edge", {Vertex(3), Edge(mesh.FindEdge(0, 1))}, {1.6, 0.4, 0}, 5.0},
        {"whole object", {Vertex(0), Whole()}, {2, 1, 0}, 8.0},
        {"empty list", {}, {0, 0, 0}, 0.0},
        {"bad indices only", {Vertex(4), Edge(-2), Face(2), {-1, kCurve, -1, 0}}, {0, 0, 0}, 0.0},
    };
    for (const auto& c : cases) {
        const std::pair<Vec3d, double> r = mesh.GetCentroid(c.ids);
        EXPECT_TRUE(VecNear(r.first, c.centre)) << c.name;
        EXPECT_DOUBLE_EQ(r.second, c.weight) << c.name;
    }
}

TEST(MeshMeasures, PointListsAndComponentMinimum) {
    const std::vector<Vec3d> points = {{1, 0, 0}, {-1, 0, 0}, {0, 3, 0}, {0, -3, 0}};
    EXPECT_EQ(GetNearestPointIndex(points, {0, 0, 0}), 0);  // tie: the lower index
    EXPECT_EQ(GetNearestPointIndex(points, {0, -2, 0}), 3);
    EXPECT_EQ(GetNearestPointIndex({}, {0, 0, 0}), -1);
    EXPECT_EQ(GetMinimumPointInDirection(points, {0, 1, 0}), Vec3d(0, -3, 0));
    EXPECT_EQ(GetMinimumPointInDirection(points, {0, 0, 1}), Vec3d(1, 0, 0));  // all tie
    EXPECT_EQ(GetMinimumPointInDirection({}, {0, 0, 1}), Vec3d());

    const MeshGeometry mesh({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, -1}}, {{0, 1, 2}, {0, 2, 3}});
    EXPECT_EQ(GetComponentsMinimumPointInDirection(mesh, {Face(0), Edge(mesh.FindEdge(2, 3))}, {0, 0, 1}),
              Vec3d(0, 2, -1));
    EXPECT_EQ(GetComponentsMinimumPointInDirection(mesh, {Face(0)}, {-1, 0, 0}), Vec3d(4, 0, 0));
    EXPECT_EQ(GetComponentsMinimumPointInDirection(mesh, {Whole(), Vertex(9)}, {0, 0, 1}), Vec3d());
}

// Unit-aligned rectangle w x h in a plane through the origin, spanned by the
// unit vectors a (width) and b (height).
MeshGeometry MakeRectangle(const Vec3d& origin, const Vec3d& a, const Vec3d& b, double w, double h) {
    return MeshGeometry({origin, origin + a * w, origin + a * w + b * h, origin + b * h}, {{0, 1, 2}, {0, 2, 3}});
}

bool Parallel(const Vec3d& u, const Vec3d& v) {
    return std::abs(std::abs(u.GetNormalized().Dot(v.GetNormalized())) - 1.0) < 1e-9;
}

TEST(MeshMeasures, PrincipalAxesOfAFlatRectangle) {
    const Vec3d a = Vec3d(1, 0, 1).GetNormalized();
    const Vec3d b(0, 1, 0);
    const Vec3d normal = a.Cross(b);
    const MeshGeometry rectangle = MakeRectangle({3, -1, 2}, a, b, 6.0, 2.0);
    const Vec3d centre = Vec3d(3, -1, 2) + a * 3.0 + b * 1.0;

    Vec3d c, axis1, axis2, axis3;
    ASSERT_TRUE(rectangle.ComputePrincipalAxes3d(&c, &axis1, &axis2, &axis3));
    EXPECT_TRUE(VecNear(c, centre, 1e-9));
    EXPECT_TRUE(Parallel(axis1, a)) << axis1;      // the long side
    EXPECT_TRUE(Parallel(axis2, b)) << axis2;
    EXPECT_TRUE(Parallel(axis3, normal)) << axis3;  // the normal
    EXPECT_NEAR(axis1.Length(), 1.0, 1e-12);

    // In the plane of the normal the area spreads most along axis2.
    ASSERT_TRUE(rectangle.ComputePrincipalAxes2d(normal * 3.0, &c, &axis1, &axis2));
    EXPECT_TRUE(VecNear(c, centre, 1e-9));
    EXPECT_TRUE(Parallel(axis2, a)) << axis2;
    EXPECT_TRUE(Parallel(axis1, b)) << axis1;
    EXPECT_TRUE(rectangle.ComputePrincipalAxes2d(normal, nullptr, nullptr, nullptr));
    EXPECT_TRUE(rectangle.ComputePrincipalAxes3d(nullptr, nullptr, nullptr, nullptr));

    // Whatever the winding, the area counts positive.
    const MeshGeometry reversed(rectangle.GetPoints(), {{0, 2, 1}, {0, 3, 2}});
    ASSERT_TRUE(reversed.ComputePrincipalAxes3d(&c, &axis1, &axis2, &axis3));
    EXPECT_TRUE(Parallel(axis1, a));
    EXPECT_TRUE(Parallel(axis3, normal));

    // An empty mesh still answers, at its centroid, the origin.
    EXPECT_TRUE(MeshGeometry().ComputePrincipalAxes3d(&c, &axis1, &axis2, &axis3));
    EXPECT_EQ(c, Vec3d());
}

}  // namespace
}  // namespace geometry
