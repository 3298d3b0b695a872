#include "geometry/MeshGeometry.h"

#include "math/Tri2d.h"
#include "math/Tri3d.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

namespace geometry {
namespace {

using namespace test;

// Every edge with a face on both sides, consistently wound.
bool IsClosed(const MeshGeometry& mesh) {
    for (const MeshEdge& e : mesh.GetEdges()) {
        if (e.oppositeVertex0 == -1 || e.oppositeVertex1 == -1) return false;
        if (MeshEdge::S_RunsForward(e.faceOrder0) == MeshEdge::S_RunsForward(e.faceOrder1)) return false;
    }
    return true;
}

// Every face of a closed convex solid facing away from its centroid.
bool FacesOutward(const MeshGeometry& mesh) {
    const Vec3d centre = MeshGeometry::S_GetMeanPoint(mesh.GetPoints());
    for (const Tri3d& t : mesh.GetTriangles()) {
        const Vec3d n = (t.b - t.a).Cross(t.c - t.a);
        if (!(((t.a + t.b + t.c) / 3.0 - centre).Dot(n) > 0.0)) return false;
    }
    return true;
}

// A 3 x 3 grid of unit cells in the plane z = 0, faces up, the middle cell
// left open; point (i, j) has index 4 j + i.
MeshGeometry MakeHoledGrid(double liftOfPoint10 = 0.0) {
    std::vector<Vec3d> p;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) p.emplace_back(i, j, 0);
    }
    p[10].z = liftOfPoint10;
    std::vector<MeshIndexTriple> t;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1) continue;
            const int a = 4 * j + i;
            t.push_back({a, a + 1, a + 5});
            t.push_back({a, a + 5, a + 4});
        }
    }
    return MeshGeometry(p, t);
}

TEST(MeshExtrude, ExtrudesEachConnectedGroupIntoAClosedPrism) {
    const double h = 2.5;
    // One triangle: bottom, top and three walls of two triangles.
    const MeshGeometry triangle({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 2, 1}});  // faces up (Y)
    std::vector<MeshHandle> solids = triangle.ExtrudeFaces({0}, {0, h, 0});
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_EQ(solids[0]->GetFaceCount(), 8);
    EXPECT_EQ(solids[0]->GetPointCount(), 6);
    EXPECT_TRUE(IsClosed(*solids[0]));
    EXPECT_TRUE(FacesOutward(*solids[0]));
    EXPECT_EQ(solids[0]->GetReferenceCount(), 1);

    // A face against the sweep is turned first: the prism still faces out.
    const MeshGeometry reversed({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 2}});
    solids = reversed.ExtrudeFaces({0}, {0, h, 0});
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_TRUE(IsClosed(*solids[0]));
    EXPECT_TRUE(FacesOutward(*solids[0]));

    // Two faces sharing an edge: no wall between them.
    const MeshGeometry square({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}, {{0, 2, 1}, {0, 3, 2}});
    solids = square.ExtrudeFaces({0, 1}, {0, h, 0});
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_EQ(solids[0]->GetFaceCount(), 12);
    EXPECT_TRUE(IsClosed(*solids[0]));
    EXPECT_TRUE(FacesOutward(*solids[0]));

    // Two faces touching at a vertex only: two prisms. Bad indices skipped.
    const MeshGeometry bowtie({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, {{0, 2, 1}, {0, 4, 3}});
    solids = bowtie.ExtrudeFaces({0, 1, 7, -1}, {0, h, 0});
    ASSERT_EQ(solids.size(), 2u);
    for (const MeshHandle& solid : solids) {
        EXPECT_EQ(solid->GetFaceCount(), 8);
        EXPECT_TRUE(IsClosed(*solid));
    }
    EXPECT_TRUE(bowtie.ExtrudeFaces({}, {0, h, 0}).empty());
    EXPECT_TRUE(bowtie.ExtrudeFaces({5}, {0, h, 0}).empty());
}

TEST(MeshExtrude, FillsASquareHoleAgreeingWithItsNeighbours) {
    MeshGeometry grid = MakeHoledGrid();
    const std::vector<int> hole = {grid.FindEdge(5, 6), grid.FindEdge(6, 10), grid.FindEdge(9, 10),
                                   grid.FindEdge(5, 9)};
    std::vector<int> newEdges, newFaces = {-7};
    EXPECT_EQ(grid.FillEdgeLoops(hole, &newEdges, &newFaces), MeshGeometry::FillLoopsAdded);
    EXPECT_EQ(grid.GetFaceCount(), 18);
    ASSERT_EQ(newFaces.size(), 3u);  // appended
    EXPECT_EQ(newEdges.size(), 5u);  // the four sides and a diagonal
    for (const Vec3d& n : grid.GetFaceNormals()) EXPECT_TRUE(VecNear(n, {0, 0, 1})) << n;
    // The filled hole's sides are inner edges now; filling again finds them
    // covered on both sides.
    const std::vector<int> again = {grid.FindEdge(5, 6), grid.FindEdge(6, 10), grid.FindEdge(9, 10),
                                    grid.FindEdge(5, 9)};
    EXPECT_EQ(grid.FillEdgeLoops(again), MeshGeometry::FillLoopsNothingMade);
    EXPECT_EQ(grid.GetFaceCount(), 18);

    // The same through the hole's vertices.
    MeshGeometry byVertices = MakeHoledGrid();
    EXPECT_EQ(byVertices.FillEdgeLoopsFromVertices({Vertex(5), Vertex(6), Vertex(9), Vertex(10), Face(0)}),
              MeshGeometry::FillLoopsAdded);
    EXPECT_EQ(FaceTriples(byVertices), FaceTriples(grid));
    // A flipped grid gets flipped fill faces.
    MeshGeometry flipped = MakeHoledGrid();
    flipped.FlipAllFaces();
    EXPECT_EQ(flipped.FillEdgeLoopsFromEdges({Edge(hole[0]), Edge(hole[1]), Edge(hole[2]), Edge(hole[3]), Vertex(1)}),
              MeshGeometry::FillLoopsAdded);
    for (const Vec3d& n : flipped.GetFaceNormals()) EXPECT_TRUE(VecNear(n, {0, 0, -1})) << n;
}

TEST(MeshExtrude, FillResultCodes) {
    const MeshGeometry start = MakeHoledGrid();
    const std::vector<int> hole = {start.FindEdge(5, 6), start.FindEdge(6, 10), start.FindEdge(9, 10),
                                   start.FindEdge(5, 9)};
    MeshGeometry mesh = MakeHoledGrid();
    EXPECT_EQ(mesh.FillEdgeLoops({hole[0]}), MeshGeometry::FillLoopsNoChain);
    EXPECT_EQ(mesh.FillEdgeLoops({hole[0], hole[2]}), MeshGeometry::FillLoopsNoChain);  // two chains of one
    EXPECT_EQ(mesh.FillEdgeLoops({hole[0], 999, -1}), MeshGeometry::FillLoopsNoChain);
    EXPECT_EQ(mesh.FillEdgeLoopsFromVertices({Vertex(5)}), MeshGeometry::FillLoopsNoChainFromVertices);
    // A straight chain spans no plane; edges covered on both sides leave
    // nothing to fill.
    EXPECT_EQ(mesh.FillEdgeLoops({mesh.FindEdge(0, 1), mesh.FindEdge(1, 2)}), MeshGeometry::FillLoopsNothingMade);
    EXPECT_EQ(mesh.FillEdgeLoops({mesh.FindEdge(0, 5), mesh.FindEdge(1, 5)}), MeshGeometry::FillLoopsNothingMade);
    EXPECT_EQ(FaceTriples(mesh), FaceTriples(start));

    // The hole's corner lifted 0.05 out of its plane: refused, mesh unchanged.
    MeshGeometry bent = MakeHoledGrid(0.05);
    const std::vector<MeshIndexTriple> before = FaceTriples(bent);
    EXPECT_EQ(bent.FillEdgeLoops(hole), MeshGeometry::FillLoopsNotPlanar);
    EXPECT_EQ(bent.FillEdgeLoopsFromVertices({Vertex(5), Vertex(6), Vertex(9), Vertex(10)}),
              MeshGeometry::FillLoopsNotPlanarFromVertices);
    EXPECT_EQ(FaceTriples(bent), before);
    // Lifted within 0.01 it still fills.
    MeshGeometry slight = MakeHoledGrid(0.005);
    EXPECT_EQ(slight.FillEdgeLoops(hole), MeshGeometry::FillLoopsAdded);
}

TEST(MeshExtrude, EarClipping) {
    const auto clip = [](std::vector<Vec2d> points, bool closed) {
        return MeshGeometry::S_TriangulateByEarClipping(std::move(points), closed);
    };
    const std::vector<Vec2d> clockwise = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    EXPECT_EQ(clip(clockwise, true).size(), 2u);
    const std::vector<Vec2d> counter = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    EXPECT_TRUE(clip(counter, true).empty());  // every turn is positive

    // Closed, but the last point differs: an open polyline whose ends are
    // never clipped. Of equal turns the later is clipped first.
    EXPECT_EQ(clip({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true), (std::vector<MeshIndexTriple>{{1, 2, 3}, {0, 1, 3}}));

    // Collinear points are clipped without a triangle.
    EXPECT_TRUE(clip({{0, 0}, {1, 0}, {2, 0}}, false).empty());
    const std::vector<Vec2d> withMidpoint = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5, 0}, {0, 0}};
    const std::vector<MeshIndexTriple> triangles = clip(withMidpoint, true);
    EXPECT_EQ(triangles.size(), 3u);
    double area = 0.0;
    for (const MeshIndexTriple& t : triangles) {
        const Tri2d tri(withMidpoint[static_cast<std::size_t>(t[0])], withMidpoint[static_cast<std::size_t>(t[1])],
                        withMidpoint[static_cast<std::size_t>(t[2])]);
        EXPECT_LT(tri.GetSignedArea(), -1e-9);  // clockwise, as the loop runs
        area += tri.GetArea();
    }
    EXPECT_NEAR(area, 1.0, 1e-12);

    // A spike turning back by exactly -pi counts as +pi, so it is no ear.
    EXPECT_TRUE(clip({{2, 1}, {2, 0}, {0, 0}, {1, 0}, {1, 1}}, false).empty());
    EXPECT_TRUE(clip({{0, 0}, {1, 1}}, true).empty());
}

}  // namespace
}  // namespace geometry
