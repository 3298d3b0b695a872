#include "geometry/MeshGeometry.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace geometry {
namespace {

using namespace test;

MeshGeometry MakeTriangle() { return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}); }

Vec3d FaceNormal(const MeshGeometry& mesh, int face) {
    const Tri3d t = mesh.GetTriangleForFace(face);
    return (t.b - t.a).Cross(t.c - t.a).GetNormalized();
}

double FaceArea(const MeshGeometry& mesh, int face) {
    const Tri3d t = mesh.GetTriangleForFace(face);
    return 0.5 * (t.b - t.a).Cross(t.c - t.a).Length();
}

// Every edge of two faces is crossed by them in opposite directions.
void ExpectConsistentWinding(const MeshGeometry& mesh) {
    for (const MeshEdge& e : mesh.GetEdges()) {
        if (e.oppositeVertex0 < 0 || e.oppositeVertex1 < 0) continue;
        EXPECT_NE(MeshEdge::S_RunsForward(e.faceOrder0), MeshEdge::S_RunsForward(e.faceOrder1))
            << e.vertex0 << "-" << e.vertex1;
    }
}

// The faces as triangles of positions, each turned to start at its
// smallest corner, sorted: a comparison that ignores point numbering.
std::vector<std::array<double, 9>> TriangleSet(const MeshGeometry& mesh) {
    std::vector<std::array<double, 9>> out;
    for (const Tri3d& t : mesh.GetTriangles()) {
        std::array<Vec3d, 3> c = {t.a, t.b, t.c};
        const auto less = [](const Vec3d& p, const Vec3d& q) {
            return std::tie(p.x, p.y, p.z) < std::tie(q.x, q.y, q.z);
        };
        std::rotate(c.begin(), std::min_element(c.begin(), c.end(), less), c.end());
        out.push_back({c[0].x, c[0].y, c[0].z, c[1].x, c[1].y, c[1].z, c[2].x, c[2].y, c[2].z});
    }
    std::sort(out.begin(), out.end());
    return out;
}

// ------------------------------------------------------------------- grow

TEST(MeshGrow, BoundaryEdgeGrowsAStripThatContinuesTheFace) {
    for (const bool listedTwice : {false, true}) {
        MeshGeometry mesh = MakeTriangle();
        const int edge = mesh.FindEdge(0, 1);
        std::vector<ComponentID> ids = {{7, kEdge, 3, edge}};
        if (listedTwice) ids.push_back(ids.front());
        const std::vector<ComponentID> grown = mesh.GrowComponents(ids, {0, -1, 0});
        EXPECT_EQ(mesh.GetPointCount(), 5);
        EXPECT_EQ(mesh.GetFaceCount(), 3);
        ASSERT_EQ(grown.size(), 1u);
        EXPECT_EQ(grown[0].objectId, 7);
        EXPECT_EQ(grown[0].geometryIndex, 3);
        ASSERT_GE(grown[0].index, 0);
        const MeshEdge& copy = mesh.GetEdge(grown[0].index);
        EXPECT_EQ(copy.vertex0, 3);
        EXPECT_EQ(copy.vertex1, 4);
        EXPECT_EQ(mesh.GetPoints()[3], Vec3d(0, 0, 0));
        EXPECT_EQ(mesh.GetPoints()[4], Vec3d(1, 0, 0));
        ExpectConsistentWinding(mesh);
        // The old edge now has the triangle and the strip on it.
        const MeshEdge& old = mesh.GetEdge(mesh.FindEdge(0, 1));
        EXPECT_GE(old.oppositeVertex0, 0);
        EXPECT_GE(old.oppositeVertex1, 0);
    }
}

TEST(MeshGrow, EdgeOfReversedFaceKeepsItsOrientation) {
    MeshGeometry mesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 2, 1}});
    const std::vector<ComponentID> grown = mesh.GrowComponents({Edge(mesh.FindEdge(0, 1))}, {});
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(mesh.GetFaceCount(), 3);
    ExpectConsistentWinding(mesh);
}

TEST(MeshGrow, ClosedSelectionLosesItsFaceOpenOneKeepsIt) {
    // One face of a closed tetrahedron: its copy and three side pairs replace it.
    MeshGeometry tetra = MakeTetrahedron();
    const MeshIndexTriple source = tetra.GetFaces()[0].GetVertices();
    const Vec3d normal = FaceNormal(tetra, 0);
    const std::vector<ComponentID> grown = tetra.GrowComponents({Face(0)}, normal);
    EXPECT_EQ(tetra.GetPointCount(), 7);
    EXPECT_EQ(tetra.GetFaceCount(), 4 - 1 + 1 + 6);
    EXPECT_EQ(tetra.FindFace(source), -1);
    ASSERT_EQ(grown.size(), 1u);
    ASSERT_GE(grown[0].index, 0);
    // Copies are numbered after the old points, in the order of their sources.
    EXPECT_EQ(source, (MeshIndexTriple{0, 1, 3}));
    EXPECT_EQ(tetra.GetFaces()[static_cast<std::size_t>(grown[0].index)].GetVertices(), (MeshIndexTriple{4, 5, 6}));
    ExpectConsistentWinding(tetra);

    // A lone triangle's sides are open: the face stays beside copy and sides.
    MeshGeometry open = MakeTriangle();
    const std::vector<ComponentID> openGrown = open.GrowComponents({Face(0)}, {0, 0, 1});
    EXPECT_EQ(open.GetPointCount(), 6);
    EXPECT_EQ(open.GetFaceCount(), 1 + 1 + 6);
    EXPECT_GE(open.FindFace({0, 1, 2}), 0);
    ASSERT_EQ(openGrown.size(), 1u);
    EXPECT_EQ(FaceNormal(open, openGrown[0].index), Vec3d(0, 0, 1));
}

TEST(MeshGrow, OffsetAgainstTheNormalReversesTheCopy) {
    MeshGeometry mesh = MakeTriangle();
    const std::vector<ComponentID> grown = mesh.GrowComponents({Face(0)}, {0, 0, -2});
    ASSERT_EQ(grown.size(), 1u);
    ASSERT_GE(grown[0].index, 0);
    EXPECT_EQ(FaceNormal(mesh, grown[0].index), Vec3d(0, 0, -1));
    ExpectConsistentWinding(mesh);
}

TEST(MeshGrowSplit, RefusedListsLeaveTheMeshUnchanged) {
    const std::vector<std::vector<ComponentID>> lists = {
        {Edge(0), Face(0)}, {Face(0), Edge(0)}, {Vertex(0)}, {Edge(99)}, {Face(1), Face(-1)}, {}};
    for (const std::vector<ComponentID>& ids : lists) {
        MeshGeometry square = MakeSquare();
        EXPECT_TRUE(square.GrowComponents(ids, {0, 0, 1}).empty());
        EXPECT_TRUE(square.SplitComponents(ids).empty());
        EXPECT_EQ(FaceTriples(square), FaceTriples(MakeSquare()));
        EXPECT_EQ(square.GetPoints(), MakeSquare().GetPoints());
    }
    const MeshGeometry square = MakeSquare();
    EXPECT_TRUE(square.CanSplitComponents({}));
    EXPECT_TRUE(square.CanGrowComponents({Edge(0), Face(1)}));
    EXPECT_FALSE(square.CanSplitComponents({Edge(0), Vertex(1)}));
    EXPECT_FALSE(square.CanGrowComponents({Whole()}));
}

// ------------------------------------------------------------------ split

TEST(MeshSplit, SquareDiagonalMeetsItsMidpoint) {
    MeshGeometry square = MakeSquare();
    const std::vector<ComponentID> halves = square.SplitComponents({Edge(square.FindEdge(0, 2))});
    EXPECT_EQ(square.GetPointCount(), 5);
    EXPECT_EQ(square.GetPoints()[4], Vec3d(0.5, 0.5, 0));
    EXPECT_EQ(square.GetFaceCount(), 4);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0].index, square.FindEdge(0, 4));
    EXPECT_EQ(halves[1].index, square.FindEdge(2, 4));
    EXPECT_GE(halves[0].index, 0);
    EXPECT_GE(halves[1].index, 0);
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(FaceNormal(square, f), Vec3d(0, 0, 1));
        EXPECT_DOUBLE_EQ(FaceArea(square, f), 0.25);
    }
    ExpectConsistentWinding(square);
}

TEST(MeshSplit, EdgeSplitsKeepAreaAndWinding) {
    // All three sides of a triangle: four equal triangles and six halves.
    MeshGeometry triangle = MakeTriangle();
    const std::vector<ComponentID> halves = triangle.SplitComponents(triangle.GetAllComponentIDs(-1, -1, kEdge));
    EXPECT_EQ(triangle.GetPointCount(), 6);
    ASSERT_EQ(triangle.GetFaceCount(), 4);
    for (int f = 0; f < 4; ++f) {
        EXPECT_DOUBLE_EQ(FaceArea(triangle, f), 0.125);
        EXPECT_EQ(FaceNormal(triangle, f), Vec3d(0, 0, 1));
    }
    ASSERT_EQ(halves.size(), 6u);
    for (const ComponentID& id : halves) {
        EXPECT_GE(id.index, 0);
        EXPECT_LT(id.index, triangle.GetEdgeCount());
    }
    ExpectConsistentWinding(triangle);

    // Two sides of one face (the corner triangle and a quadrilateral cut in two).
    for (const auto& sides : {std::pair{0, 1}, std::pair{1, 2}, std::pair{0, 2}}) {
        MeshGeometry two = MakeTriangle();
        const int corners[3][2] = {{0, 1}, {1, 2}, {0, 2}};
        two.SplitComponents({Edge(two.FindEdge(corners[sides.first][0], corners[sides.first][1])),
                             Edge(two.FindEdge(corners[sides.second][0], corners[sides.second][1]))});
        ASSERT_EQ(two.GetFaceCount(), 3);
        double area = 0.0;
        for (int f = 0; f < 3; ++f) {
            EXPECT_EQ(FaceNormal(two, f), Vec3d(0, 0, 1));
            area += FaceArea(two, f);
        }
        EXPECT_DOUBLE_EQ(area, 0.5);
        ExpectConsistentWinding(two);
    }
}

TEST(MeshSplit, FaceSplitsAtItsCentroid) {
    MeshGeometry triangle({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, {{0, 1, 2}});
    const std::vector<ComponentID> pieces = triangle.SplitComponents({{2, kFace, 5, 0}});
    EXPECT_EQ(triangle.GetPointCount(), 4);
    EXPECT_EQ(triangle.GetPoints()[3], Vec3d(1, 1, 0));
    ASSERT_EQ(triangle.GetFaceCount(), 3);
    ASSERT_EQ(pieces.size(), 3u);
    std::vector<int> indices;
    for (const ComponentID& id : pieces) {
        EXPECT_EQ(id.objectId, 2);
        EXPECT_EQ(id.geometryIndex, 5);
        EXPECT_EQ(id.kind, kFace);
        indices.push_back(id.index);
        EXPECT_DOUBLE_EQ(FaceArea(triangle, id.index), 1.5);
        EXPECT_EQ(FaceNormal(triangle, id.index), Vec3d(0, 0, 1));
    }
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2}));
}

// --------------------------------------------------------------- clusters

TEST(MeshClusters, DistanceDecidesHowFarPointsGather) {
    const MeshGeometry tetra = MakeTetrahedron();
    const MeshHandle same = MeshGeometry::S_CreateWeightedPointClusterApproximation(tetra, 0.0);
    EXPECT_EQ(same->GetPointCount(), 4);
    EXPECT_EQ(TriangleSet(*same), TriangleSet(tetra));

    const MeshHandle one = MeshGeometry::S_CreateWeightedPointClusterApproximation(tetra, 10.0);
    EXPECT_EQ(one->GetPointCount(), 1);
    EXPECT_EQ(one->GetFaceCount(), 0);

    const MeshHandle none = MeshGeometry::S_CreateWeightedPointClusterApproximation(MeshGeometry(), 1.0);
    EXPECT_EQ(none->GetPointCount(), 0);
}

TEST(MeshClusters, HeavierPointsSeedAndRepresentClusters) {
    // A long thin triangle: the sharp corner at the origin faces the short
    // side; the two far corners face long sides and lie 0.1 apart.
    const MeshGeometry sliver({{0, 0, 0}, {10, 0, 0}, {10, 0.1, 0}}, {{0, 1, 2}});
    const MeshHandle merged = MeshGeometry::S_CreateWeightedPointClusterApproximation(sliver, 0.5);
    EXPECT_EQ(merged->GetPointCount(), 2);
    EXPECT_EQ(merged->GetFaceCount(), 0);

    // Degenerate faces (a zero-length side) give finite, repeatable weights.
    const MeshGeometry degenerate({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
    const MeshHandle first = MeshGeometry::S_CreateWeightedPointClusterApproximation(degenerate, 0.0);
    const MeshHandle second = MeshGeometry::S_CreateWeightedPointClusterApproximation(degenerate, 0.0);
    EXPECT_EQ(first->GetPoints(), second->GetPoints());
    EXPECT_EQ(first->GetPointCount(), 3);
    EXPECT_EQ(first->GetFaceCount(), 1);
}

TEST(MeshClusters, ClusteredMeshDropsCollapsedAndReversedFaces) {
    const MeshGeometry pair({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 2, 2}}, {{0, 1, 2}, {0, 2, 1}, {0, 1, 3}});
    const auto first = [&](const std::vector<int>& members) { return pair.GetPoints()[members.front()]; };
    // Points 2 and 3 together: (0,1,2) and (0,1,3) become one face, and
    // its reverse goes too.
    const MeshHandle clustered = MeshGeometry::S_CreateClusteredMesh(pair, 3, {0, 1, 2, 2}, first);
    EXPECT_EQ(clustered->GetPointCount(), 3);
    EXPECT_EQ(FaceTriples(*clustered), (std::vector<MeshIndexTriple>{{0, 1, 2}}));
    // Two clusters only: every face collapses.
    const MeshHandle flat = MeshGeometry::S_CreateClusteredMesh(pair, 2, {0, 0, 1, 1}, first);
    EXPECT_EQ(flat->GetFaceCount(), 0);
    // Cluster numbers outside the count place no point and make no face.
    const MeshHandle stray = MeshGeometry::S_CreateClusteredMesh(pair, 3, {0, 1, 7, -1}, first);
    EXPECT_EQ(stray->GetFaceCount(), 0);
}

}  // namespace
}  // namespace geometry
