#include "geometry/MeshGeometry.h"

#include "core/Exception.h"

#include "GeometryTestUtil.h"
#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace geometry {
namespace {

using test::EdgeRecords;
using test::FaceTriples;
using test::RawMesh;

std::vector<Vec3d> SixPoints() { return {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-2, 5, 1}, {3, -1, 4}}; }

TEST(MeshGeometry, IndexedConstructorKeepsCanonicalFacesOnly) {
    const struct {
        const char* name;
        std::vector<MeshIndexTriple> triangles;
        std::vector<MeshIndexTriple> faces;
    } cases[] = {
        {"rotations of one face", {{2, 0, 1}, {0, 1, 2}, {1, 2, 0}}, {{0, 1, 2}}},
        {"a reversed face is another face", {{2, 0, 1}, {0, 1, 2}, {1, 2, 0}, {0, 2, 1}}, {{0, 1, 2}, {0, 2, 1}}},
        {"repeated index", {{3, 3, 5}}, {}},
        {"sorted by triple", {{4, 5, 3}, {2, 1, 0}, {5, 0, 1}}, {{0, 1, 5}, {0, 2, 1}, {3, 4, 5}}},
        {"missing points", {{0, 1, 6}, {-1, 0, 1}, {1, 2, 3}}, {{1, 2, 3}}},
    };
    for (const auto& c : cases) {
        const MeshGeometry mesh(SixPoints(), c.triangles);
        EXPECT_EQ(FaceTriples(mesh), c.faces) << c.name;
        EXPECT_EQ(mesh.GetPointCount(), 6) << c.name;  // points are never welded or dropped
        for (const MeshFace& f : mesh.GetFaces()) {
            for (const int e : f.edges) EXPECT_TRUE(e >= 0 && e < mesh.GetEdgeCount()) << c.name;
        }
    }

    // No face: no edge, every measure still answers from the points.
    const MeshGeometry mesh(SixPoints(), {{3, 3, 5}});
    EXPECT_TRUE(mesh.GetEdges().empty());
    EXPECT_TRUE(mesh.GetFaceNormals().empty());
    const BoundingBoxImpl<Vec3d> box = mesh.GetBoundingBox();
    EXPECT_EQ(box.min, Vec3d(-2, -1, 0));
    EXPECT_EQ(box.max, Vec3d(3, 5, 4));
    const BoundingSphereImpl<Vec3d> sphere = mesh.GetBoundingSphere();
    EXPECT_EQ(sphere.centre, Vec3d(0, 0, 0));
    EXPECT_EQ(sphere.radius, 0.0);
    EXPECT_EQ(mesh.GetBoundingRadius(), 0.0f);
}

TEST(MeshGeometry, RebuildEdgesSortsFacesAndBuildsTheEdgeTable) {
    RawMesh mesh(std::vector<Vec3d>(4), {});
    mesh.SetRawFaces({{0, 2, 3}, {0, 1, 2}});
    std::vector<int> order;
    mesh.RebuildEdges(&order);
    EXPECT_EQ(FaceTriples(mesh), (std::vector<MeshIndexTriple>{{0, 1, 2}, {0, 2, 3}}));
    EXPECT_EQ(order, (std::vector<int>{1, 0}));

    std::vector<std::array<int, 6>> edges = EdgeRecords(mesh);
    ASSERT_EQ(edges.size(), 5u);
    // The shared edge lists both faces in either order: (0,1,2) as code 2
    // with opposite 1, (0,2,3) as code 1 with opposite 3, running it in
    // opposite directions.
    std::array<int, 6>& shared = edges[1];
    if (shared[2] == 3) std::swap(shared[2], shared[3]), std::swap(shared[4], shared[5]);
    EXPECT_EQ(shared, (std::array<int, 6>{0, 2, 1, 3, 2, 1}));
    EXPECT_NE(MeshEdge::S_RunsForward(2), MeshEdge::S_RunsForward(1));
    EXPECT_EQ(edges[0], (std::array<int, 6>{0, 1, 2, -1, 1, 0}));
    EXPECT_EQ(edges[2], (std::array<int, 6>{0, 3, 2, -1, 2, 0}));
    EXPECT_EQ(edges[3], (std::array<int, 6>{1, 2, 0, -1, 5, 0}));
    EXPECT_EQ(edges[4], (std::array<int, 6>{2, 3, 0, -1, 5, 0}));
    // Slot k is the edge opposite vertex k.
    EXPECT_EQ(mesh.GetEdgeIndicesForFace(0), (std::array<int, 3>{3, 1, 0}));
    EXPECT_EQ(mesh.GetEdgeIndicesForFace(1), (std::array<int, 3>{4, 2, 1}));

    // Three faces on (0,1) keep no face on that edge, but each names it.
    RawMesh fan(std::vector<Vec3d>(5), {});
    fan.SetRawFaces({{0, 1, 2}, {0, 1, 3}, {0, 4, 1}});
    fan.RebuildEdges();
    const int e01 = fan.FindEdge(0, 1);
    ASSERT_GE(e01, 0);
    EXPECT_EQ(EdgeRecords(fan)[static_cast<std::size_t>(e01)], (std::array<int, 6>{0, 1, -1, -1, 0, 0}));
    for (const MeshFace& f : fan.GetFaces()) {
        EXPECT_EQ(std::count(f.edges, f.edges + 3, e01), 1);
    }

    // No faces: no edges; the caches are cleared all the same.
    RawMesh empty(std::vector<Vec3d>{{1, 2, 3}}, {});
    EXPECT_FALSE(empty.GetBoundingBox().IsEmpty());
    empty.RawPoints().front() = Vec3d(7, 7, 7);
    empty.RebuildEdges(&order);
    EXPECT_EQ(empty.GetBoundingBox().min, Vec3d(7, 7, 7));
    EXPECT_EQ(order, (std::vector<int>{1, 0}));  // untouched without faces
}

TEST(MeshGeometry, CopyKeepsNormalsBoundsAndSphereButNotSetOrAreas) {
    RawMesh mesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
    const BoundingBoxImpl<Vec3d> box = mesh.GetBoundingBox();
    const BoundingSphereImpl<Vec3d> sphere = mesh.GetBoundingSphere();
    const std::vector<Vec3d> normals = mesh.GetFaceNormals();
    const std::shared_ptr<const MeshFaceSpatialSet> set = mesh.GetFaceSpatialSet();
    EXPECT_DOUBLE_EQ(mesh.GetTotalFaceArea(), 1.0);

    // Points moved behind the caches' back show which caches a copy keeps.
    mesh.RawPoints()[2] = Vec3d(2, 2, 1);
    const MeshGeometry copy(mesh);
    EXPECT_EQ(copy.GetBoundingBox().max, box.max);
    EXPECT_EQ(copy.GetBoundingSphere().centre, sphere.centre);
    EXPECT_EQ(copy.GetBoundingSphere().radius, sphere.radius);
    EXPECT_EQ(copy.GetFaceNormals(), normals);
    EXPECT_NE(copy.GetTotalFaceArea(), 1.0);  // rebuilt from the moved points
    const std::shared_ptr<const MeshFaceSpatialSet> copySet = copy.GetFaceSpatialSet();
    EXPECT_NE(copySet, set);
    ASSERT_EQ(copySet->GetElements().size(), 2u);
    EXPECT_EQ(copySet->GetElements()[1].mesh, &copy);
    EXPECT_EQ(copySet->GetTree().GetBox(0).axes[0].upper, 2.0);
}

TEST(MeshGeometry, ParametricMeshesCloneAsPlainMeshes) {
    const ParametricGeometry parametric({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    EXPECT_TRUE(parametric.IsParametric());
    EXPECT_EQ(parametric.AsParametricGeometry(), &parametric);
    EXPECT_EQ(parametric.AsMeshGeometry(), &parametric);
    EXPECT_EQ(parametric.GetTypeName(), "MeshGeometry");

    const GeometryHandle clone(parametric.Clone());
    EXPECT_FALSE(clone->AsMeshGeometry()->IsParametric());
    EXPECT_EQ(clone->AsParametricGeometry(), nullptr);
    EXPECT_TRUE(clone->HasSameStructure(&parametric));
    EXPECT_FALSE(clone->IsEqual(&parametric));  // parametric answers differ
    EXPECT_TRUE(GeometryHandle(parametric.CloneAsPlainGeometry())->IsEqual(clone.get()));

    const ParametricGeometry fromMesh(test::MakeSquare());
    EXPECT_TRUE(fromMesh.IsParametric());
    EXPECT_EQ(FaceTriples(fromMesh), FaceTriples(test::MakeSquare()));
}

TEST(MeshGeometry, SetFromTrianglesWeldsCornersWithinTheTolerance) {
    const double d = 0.001;
    const auto pair = [](double gap) {
        // Two triangles on the side (0,0,0)-(1,0,0); the second's copies of
        // the shared corners lie gap away.
        return std::vector<Tri3d>{Tri3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                                  Tri3d({1, gap, 0}, {0, gap, 0}, {0, -1, 0})};
    };
    const struct {
        const char* name;
        std::vector<Tri3d> triangles;
        int points;
        std::vector<MeshIndexTriple> faces;
    } cases[] = {
        {"within the tolerance", pair(0.5 * d), 4, {}},
        {"exactly the tolerance", pair(d), 4, {}},
        {"beyond the tolerance", pair(d * (1 + 1e-9)), 6, {}},
        {"collapsed triangle", {Tri3d({0, 0, 0}, {0.0005, 0, 0}, {0, 0.0005, 0})}, 1, {}},
        {"repeated triangle", {Tri3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), Tri3d({1, 0, 0}, {0, 1, 0}, {0, 0, 0})}, 3, {}},
        {"both windings", {Tri3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), Tri3d({0, 0, 0}, {0, 1, 0}, {1, 0, 0})}, 3, {}},
        {"empty", {}, 0, {}},
    };
    const int expectedFaces[] = {2, 2, 2, 0, 1, 2, 0};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const MeshGeometry mesh(cases[i].triangles, d);
        EXPECT_EQ(mesh.GetPointCount(), cases[i].points) << cases[i].name;
        EXPECT_EQ(mesh.GetFaceCount(), expectedFaces[i]) << cases[i].name;
    }

    // Faces start at their smallest index and keep their triangle's winding.
    const MeshGeometry mesh(pair(0.5 * d), d);
    for (std::size_t i = 0; i < mesh.GetFaces().size(); ++i) {
        const MeshFace& f = mesh.GetFaces()[i];
        EXPECT_LT(f.vertices[0], f.vertices[1]);
        EXPECT_LT(f.vertices[0], f.vertices[2]);
        const Tri3d t = mesh.GetTriangleForFace(static_cast<int>(i));
        EXPECT_GT((t.b - t.a).Cross(t.c - t.a).z, 0.0);  // both triangles wind counter-clockwise
    }

    // The representative is the first corner in leaf order, not the first
    // listed, and keeps its own coordinates. Leaf order here: the root takes
    // the three smallest x (corners 3, 4, 0), that node the smallest y
    // (corner 3) first, so corner 3 absorbs corner 0.
    const MeshGeometry welded({Tri3d({0.0003, 0, 0}, {5, 0, 0}, {5, 5, 0}), Tri3d({0, -0.0001, 0}, {0, 5, 0}, {5, 5, 0})},
                              d);
    ASSERT_EQ(welded.GetPointCount(), 4);
    EXPECT_EQ(welded.GetPoints().front(), Vec3d(0, -0.0001, 0));
    EXPECT_EQ(welded.GetPoints()[1], Vec3d(0, 5, 0));
    EXPECT_EQ(welded.GetFaceCount(), 2);
}

TEST(MeshGeometry, EqualityAndStructure) {
    const MeshGeometry square = test::MakeSquare();
    const struct {
        Vec3d move;
        double tolerance;
        bool equal;
    } cases[] = {
        {{0.09, 0, 0}, 0.01, true},
        {{0.11, 0, 0}, 0.01, false},
        {{0, 0, 0}, 0.0, true},
        {{0, 1e-3, 0}, 1e-6, true},  // the tolerance bounds the squared distance
        {{0, 2e-3, 0}, 1e-6, false},
    };
    for (const auto& c : cases) {
        std::vector<Vec3d> points = square.GetPoints();
        points[2] += c.move;
        const MeshGeometry moved(points, FaceTriples(square));
        EXPECT_EQ(square.IsEqual(&moved, c.tolerance), c.equal) << c.move.x << " " << c.move.y;
        EXPECT_TRUE(square.HasSameStructure(&moved));
    }
    EXPECT_TRUE(square.IsEqual(&square, -1.0));
    EXPECT_FALSE(square.IsEqual(nullptr));
    EXPECT_FALSE(square.HasSameStructure(nullptr));

    const MeshGeometry reversed(square.GetPoints(), {{0, 2, 1}, {0, 3, 2}});
    const MeshGeometry morePoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {9, 9, 9}}, FaceTriples(square));
    const MeshGeometry fewerFaces(square.GetPoints(), {{0, 1, 2}});
    for (const MeshGeometry* other : {&reversed, &morePoints, &fewerFaces}) {
        EXPECT_FALSE(square.HasSameStructure(other));
        EXPECT_FALSE(square.IsEqual(other));
    }
}

TEST(MeshGeometry, SphereAndFurthestEdgeMidpoints) {
    // Area-weighted centre: the square's centre; the radius reaches every
    // point, also one that no face uses.
    const MeshGeometry square({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, 3}}, {{0, 1, 2}, {0, 2, 3}});
    const BoundingSphereImpl<Vec3d> sphere = square.GetBoundingSphere();
    EXPECT_TRUE(VecNear(sphere.centre, {0.5, 0.5, 0}));
    EXPECT_DOUBLE_EQ(sphere.radius, 3.0);
    EXPECT_EQ(square.GetBoundingRadius(), 3.0f);

    // Total area at most 1e-6: the undivided weighted sum is the centre.
    const MeshGeometry tiny({{0, 0, 0}, {1e-3, 0, 0}, {0, 1e-3, 0}}, {{0, 1, 2}});
    const double area = 0.5e-6;
    EXPECT_TRUE(VecNear(tiny.GetBoundingSphere().centre, Vec3d(1e-3 / 3, 1e-3 / 3, 0) * area, 1e-15));

    int e1 = -1, e2 = -1;
    Vec3d m1, m2;
    ASSERT_TRUE(test::MakeSquare().GetFurthestEdgeMidpoints(&e1, &e2, &m1, &m2));
    // Edges (0,1),(0,2),(0,3),(1,2),(2,3): the sides (0,1) and (2,3) come
    // first among the two pairs of opposite sides 1 apart.
    EXPECT_EQ(e1, 0);
    EXPECT_EQ(e2, 4);
    EXPECT_EQ(m1, Vec3d(0.5, 0, 0));
    EXPECT_EQ(m2, Vec3d(0.5, 1, 0));
    EXPECT_TRUE(test::MakeSquare().GetFurthestEdgeMidpoints(nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(MeshGeometry().GetFurthestEdgeMidpoints(&e1, &e2, &m1, &m2));
}

TEST(MeshGeometry, FarthestEdgePairSpansAFlatPlateAlongItsLength) {
    // A 5 x 2 plate on the ground: its short ends are the pair, so a goal
    // line between them runs down the plate's length.
    const MeshGeometry plate({{-2.5, 0, -1}, {2.5, 0, -1}, {2.5, 0, 1}, {-2.5, 0, 1}}, {{0, 2, 1}, {0, 3, 2}});
    int i = -1, j = -1;
    Vec3d p0, p1;
    ASSERT_TRUE(plate.FindFarthestEdgePair(&i, &j, &p0, &p1));
    EXPECT_LT(i, j);
    const auto midpoint = [&](int edge) {
        const MeshEdge& e = plate.GetEdge(edge);
        return Vec3d::S_Midpoint(plate.GetPoints()[static_cast<std::size_t>(e.vertex0)],
                                 plate.GetPoints()[static_cast<std::size_t>(e.vertex1)]);
    };
    EXPECT_EQ(p0, midpoint(i));
    EXPECT_EQ(p1, midpoint(j));
    EXPECT_EQ((p1 - p0).LengthSquared(), 25.0);
    EXPECT_EQ(p0.y, 0.0);
    EXPECT_EQ(p0.z, 0.0);
    EXPECT_EQ(p1.z, 0.0);

    // Ties keep the first pair in edge order, as the longer name does.
    int a = -1, b = -1;
    ASSERT_TRUE(test::MakeSquare().FindFarthestEdgePair(&a, &b, nullptr, nullptr));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 4);

    // Fewer than two edges: false, outputs untouched.
    a = 7;
    p0 = Vec3d(1, 2, 3);
    EXPECT_FALSE(MeshGeometry().FindFarthestEdgePair(&a, &b, &p0, &p1));
    EXPECT_EQ(a, 7);
    EXPECT_EQ(p0, Vec3d(1, 2, 3));
}

TEST(MeshGeometry, FaceNormalsAndTypeQueries) {
    const MeshGeometry mesh({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1, 0, 0}}, {{0, 1, 2}, {0, 3, 1}});
    const std::vector<Vec3d> normals = mesh.GetFaceNormals();
    ASSERT_EQ(normals.size(), 2u);
    EXPECT_EQ(normals[0], Vec3d(0, 0, 1));
    EXPECT_EQ(normals[1], Vec3d(0, 0, 0));  // degenerate face
    EXPECT_TRUE(mesh.HasVertices() && mesh.HasEdges() && mesh.HasFaces());
    EXPECT_FALSE(MeshGeometry().HasVertices() || MeshGeometry().HasEdges() || MeshGeometry().HasFaces());
    EXPECT_TRUE(mesh.HasEditableTopology());
    EXPECT_TRUE(mesh.SupportsFaceEditing());
    EXPECT_TRUE(mesh.CanCut());
    EXPECT_TRUE(mesh.CanDeleteComponents({{-1, test::kCurve, -1, 0}, test::Edge(0)}));
    EXPECT_FALSE(mesh.CanDeleteComponents({test::Whole()}));
    EXPECT_EQ(mesh.AsTransformableGeometry(), &mesh);
    EXPECT_EQ(mesh.AsCuboidGeometry(), nullptr);
    EXPECT_EQ(mesh.GetComponentHits(test::MakeRay({0.5, 0.5, 1}, {0, 0, -1}), test::kFace, false).size(), 1u);
}

// A grid of n x n squares in the xz plane.
MeshGeometry MakeGrid(int n) {
    std::vector<Vec3d> points;
    std::vector<MeshIndexTriple> triangles;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) points.emplace_back(i, 0.01 * ((i * 7 + j * 3) % 5), j);
    }
    const auto at = [n](int i, int j) { return i * (n + 1) + j; };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            triangles.push_back({at(i, j), at(i, j + 1), at(i + 1, j + 1)});
            triangles.push_back({at(i, j), at(i + 1, j + 1), at(i + 1, j)});
        }
    }
    return MeshGeometry(points, triangles);
}

TEST(MeshGeometry, ThreadsReadingAFreshMeshAgree) {
    const MeshGeometry reference = MakeGrid(60);
    const BoundingBoxImpl<Vec3d> box = reference.GetBoundingBox();
    const BoundingSphereImpl<Vec3d> sphere = reference.GetBoundingSphere();
    const std::vector<Vec3d> normals = reference.GetFaceNormals();
    const double area = reference.GetTotalFaceArea();

    const MeshGeometry mesh = MakeGrid(60);
    constexpr int kThreads = 6;
    std::latch start(kThreads);
    struct Seen {
        BoundingBoxImpl<Vec3d> box;
        BoundingSphereImpl<Vec3d> sphere;
        const std::vector<Vec3d>* normals = nullptr;
        std::shared_ptr<const MeshFaceSpatialSet> set;
        double area = 0.0;
    };
    std::vector<Seen> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            Seen& s = seen[static_cast<std::size_t>(t)];
            // Each thread asks in another order, so builds overlap.
            for (int k = 0; k < 5; ++k) {
                switch ((k + t) % 5) {
                    case 0: s.box = mesh.GetBoundingBox(); break;
                    case 1: s.sphere = mesh.GetBoundingSphere(); break;
                    case 2: s.normals = &mesh.GetFaceNormals(); break;
                    case 3: s.set = mesh.GetFaceSpatialSet(); break;
                    default: s.area = mesh.GetTotalFaceArea(); break;
                }
            }
        });
    }
    for (std::thread& t : threads) t.join();
    for (const Seen& s : seen) {
        EXPECT_EQ(s.box.min, box.min);
        EXPECT_EQ(s.box.max, box.max);
        EXPECT_EQ(s.sphere.centre, sphere.centre);
        EXPECT_EQ(s.sphere.radius, sphere.radius);
        EXPECT_EQ(*s.normals, normals);
        EXPECT_EQ(s.area, area);
        EXPECT_EQ(s.set, seen.front().set);  // one set: built once
        EXPECT_EQ(s.normals, seen.front().normals);
    }
    EXPECT_EQ(mesh.GetFaceSpatialSet(), seen.front().set);
    EXPECT_EQ(seen.front().set->GetElements().size(), static_cast<std::size_t>(mesh.GetFaceCount()));
}

}  // namespace
}  // namespace geometry
