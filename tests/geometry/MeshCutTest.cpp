#include "geometry/MeshGeometry.h"

#include "math/Plane3d.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include "CurveTestUtil.h"
#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace geometry {
namespace {

using namespace test;

const Plane3d kHalfX({1, 0, 0}, {0.5, 0, 0});

bool SameSegment(const LineSeg3d& s, const Vec3d& a, const Vec3d& b) {
    return (VecNear(s.start, a) && VecNear(s.end, b)) || (VecNear(s.start, b) && VecNear(s.end, a));
}

TEST(MeshCut, FlattenPosition) {
    // The square's centroid is (0.5, 0.5, 0).
    MeshGeometry square = MakeSquare();
    EXPECT_FALSE(square.FlattenPosition({0, 0, 1}, 5e-7));
    EXPECT_EQ(square.GetPoints(), MakeSquare().GetPoints());
    EXPECT_TRUE(square.FlattenPosition({0, 0, 2}, 3));  // n . p = 3 for the unit normal
    EXPECT_TRUE(VecNear(square.GetCentroid().first, {0.5, 0.5, 3}));
    EXPECT_EQ(square.GetBoundingBox().min.z, 3.0);  // caches follow the move
    EXPECT_FALSE(square.FlattenPosition({0, 0, 0}, 3));
}

TEST(MeshCut, FlattenComponentsPosition) {
    const std::vector<ComponentID> ids = {Vertex(0), Edge(MakeSquare().FindEdge(1, 2))};
    for (const Vec3d& normal : {Vec3d(0, 0, 1), Vec3d(0, 0, 4)}) {
        MeshGeometry square = MakeSquare();
        EXPECT_TRUE(square.FlattenComponentsPosition(ids, normal, 2)) << normal;
        const std::vector<Vec3d> expected = {{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 0}};
        EXPECT_EQ(square.GetPoints(), expected) << normal;
        // Already there: nothing moves.
        EXPECT_FALSE(square.FlattenComponentsPosition(ids, normal, 2));
    }
    // An empty list answers false and keeps the caches; a point out of range
    // is skipped.
    RawMesh mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    mesh.GetBoundingBox();
    mesh.RawPoints()[0] = Vec3d(-5, 0, 0);
    EXPECT_FALSE(mesh.FlattenComponentsPosition({}, {0, 0, 1}, 1));
    EXPECT_EQ(mesh.GetBoundingBox().min.x, 0.0);
    EXPECT_TRUE(mesh.FlattenComponentsPosition({Vertex(7), Vertex(1)}, {0, 0, 1}, 1));
    EXPECT_EQ(mesh.GetPoints()[1], Vec3d(1, 0, 1));
    EXPECT_EQ(mesh.GetBoundingBox().min.x, -5.0);  // invalidated
}

TEST(MeshCut, CutSplitsFacesAlongThePlane) {
    MeshGeometry triangle({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}});
    triangle.Cut(Plane3d({1, 0, 0}, {2.5, 0, 0}));  // misses
    EXPECT_EQ(triangle.GetFaceCount(), 1);
    triangle.Cut(Plane3d({1, 0, 0}, {0.5, 0, 0}));
    EXPECT_EQ(triangle.GetFaceCount(), 3);
    EXPECT_EQ(triangle.GetPointCount(), 5);
    EXPECT_NEAR(TotalArea(triangle.GetTriangles()), 2.0, 1e-12);
    for (const Vec3d& n : triangle.GetFaceNormals()) EXPECT_TRUE(VecNear(n, {0, 0, 1}));
    // Through a corner and the opposite side: the sliver at the corner goes.
    MeshGeometry corner({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}});
    corner.Cut(Plane3d(Vec3d(1, -1, 0), {0, 0, 0}));
    EXPECT_EQ(corner.GetFaceCount(), 2);
    EXPECT_TRUE(corner.CanCut());
    EXPECT_TRUE(corner.CanCutComponents({Vertex(0), Face(0)}));
    EXPECT_FALSE(corner.CanCutComponents({Vertex(0), Whole()}));
}

TEST(MeshCut, CutComponentsByEdges) {
    MeshGeometry square = MakeSquare();
    const int bottom = square.FindEdge(0, 1), right = square.FindEdge(1, 2), diagonal = square.FindEdge(0, 2);
    std::vector<ComponentID> result = {Whole()};
    // A face entry is no edge: its index is never taken as the diagonal's.
    square.CutComponents({{3, kEdge, 7, bottom}, {3, kEdge, 7, right}, {3, kFace, 7, diagonal}}, result, kHalfX);
    ASSERT_EQ(result.size(), 4u);  // appended
    EXPECT_EQ(result[0], Whole());
    EXPECT_EQ(square.GetFaceCount(), 3);
    std::vector<LineSeg3d> pieces;
    for (std::size_t i = 1; i < result.size(); ++i) {
        EXPECT_EQ(result[i].objectId, 3);
        EXPECT_EQ(result[i].geometryIndex, 7);
        EXPECT_EQ(result[i].kind, kEdge);
        pieces.push_back(square.GetSegmentForEdge(result[i].index));
    }
    const auto has = [&](const Vec3d& a, const Vec3d& b) {
        return std::any_of(pieces.begin(), pieces.end(), [&](const LineSeg3d& s) { return SameSegment(s, a, b); });
    };
    EXPECT_TRUE(has({0, 0, 0}, {0.5, 0, 0}));
    EXPECT_TRUE(has({0.5, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(has({1, 0, 0}, {1, 1, 0}));  // not crossed: whole

    // An end on the plane with the other end on the positive side is not cut.
    MeshGeometry touching = MakeSquare();
    result.clear();
    touching.CutComponents({Edge(touching.FindEdge(0, 1))}, result, Plane3d({1, 0, 0}, {0, 0, 0}));
    EXPECT_EQ(touching.GetFaceCount(), 2);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_TRUE(SameSegment(touching.GetSegmentForEdge(result[0].index), {0, 0, 0}, {1, 0, 0}));
}

TEST(MeshCut, CutComponentsByFaces) {
    MeshGeometry square = MakeSquare();
    const Tri3d selected = square.GetTriangleForFace(0);  // (0,0) (1,0) (1,1)
    std::vector<ComponentID> result;
    square.CutComponents({Face(0), Face(42)}, result, kHalfX);
    // Three pieces of the face, and its neighbour split at the diagonal's
    // crossing so no vertex hangs.
    EXPECT_EQ(square.GetFaceCount(), 5);
    EXPECT_NEAR(TotalArea(square.GetTriangles()), 1.0, 1e-12);
    ASSERT_EQ(result.size(), 3u);
    double area = 0.0;
    for (const ComponentID& id : result) {
        EXPECT_EQ(id.kind, kFace);
        area += TriangleArea(square.GetTriangleForFace(id.index));
    }
    EXPECT_NEAR(area, TriangleArea(selected), 1e-12);
    for (const Vec3d& n : square.GetFaceNormals()) EXPECT_TRUE(VecNear(n, {0, 0, 1}));
    for (int i = 0; i < square.GetEdgeCount(); ++i) {
        // Every inner edge has a face on both sides.
        const MeshEdge& e = square.GetEdge(i);
        const bool border = (e.oppositeVertex0 == -1) != (e.oppositeVertex1 == -1);
        const LineSeg3d s = square.GetSegmentForEdge(i);
        const Vec3d mid = (s.start + s.end) / 2.0;
        const bool onOutline = mid.x == 0 || mid.x == 1 || mid.y == 0 || mid.y == 1;
        EXPECT_EQ(border, onOutline) << mid;
    }

    // A face wholly on one side is reported whole.
    MeshGeometry whole = MakeSquare();
    result.clear();
    whole.CutComponents({Face(0)}, result, Plane3d({1, 0, 0}, {5, 0, 0}));
    EXPECT_EQ(whole.GetFaceCount(), 2);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_TRUE(whole.GetTriangleForFace(result[0].index).IsEqual(selected, 1e-12));

    // A vertex first, another kind first, or an empty list: nothing happens.
    for (const std::vector<ComponentID>& ids :
         {std::vector<ComponentID>{Vertex(0), Face(0)}, std::vector<ComponentID>{Whole(), Edge(0)},
          std::vector<ComponentID>{}}) {
        MeshGeometry untouched = MakeSquare();
        result.clear();
        untouched.CutComponents(ids, result, kHalfX);
        EXPECT_EQ(untouched.GetFaceCount(), 2);
        EXPECT_TRUE(result.empty());
    }
}

TEST(MeshCut, Visitors) {
    const MeshGeometry tetrahedron = MakeTetrahedron();
    std::vector<Vec3d> points;
    tetrahedron.ForEachVertex([&](const Vec3d& p) { points.push_back(p); });
    EXPECT_EQ(points, tetrahedron.GetPoints());
    int edges = 0;
    tetrahedron.ForEachEdge([&](const LineSeg3d& s) {
        const MeshEdge& e = tetrahedron.GetEdge(edges++);
        EXPECT_EQ(s.start, tetrahedron.GetPoints()[static_cast<std::size_t>(e.vertex0)]);
        EXPECT_EQ(s.end, tetrahedron.GetPoints()[static_cast<std::size_t>(e.vertex1)]);
    });
    EXPECT_EQ(edges, 6);
    std::vector<Tri3d> triangles;
    tetrahedron.ForEachTriangle([&](const Tri3d& t) { triangles.push_back(t); });
    EXPECT_EQ(triangles, tetrahedron.GetTriangles());
    EXPECT_THROW(tetrahedron.ForEachVertex({}), std::bad_function_call);
    MeshGeometry().ForEachTriangle({});  // nothing to visit
}

}  // namespace
}  // namespace geometry
