#include "geometry/MeshGeometry.h"

#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "math/Tri3d.h"

#include "CurveTestUtil.h"
#include "GeometryTestUtil.h"
#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace geometry {
namespace {

using namespace test;

const Vec3d kDown(0, 0, -1);

// A square [x0, x1] x [y0, y1] at height z split along the diagonal from
// (x1, y0) to (x0, y1), both faces facing up.
MeshGeometry MakeFloor(double x0, double x1, double y0, double y1, double z) {
    return MeshGeometry({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}}, {{0, 1, 3}, {1, 2, 3}});
}

// Two floors in one mesh: the unit square at z = 0 under a 10 x 10 square
// at z = 1 (whose diagonal runs along x + y = 0).
MeshGeometry MakeStackedFloors() {
    const std::vector<Vec3d> p = {{0, 0, 0},  {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                  {-5, -5, 1}, {5, -5, 1}, {5, 5, 1}, {-5, 5, 1}};
    return MeshGeometry(p, {{0, 1, 3}, {1, 2, 3}, {4, 5, 7}, {5, 6, 7}});
}

PickRay DownAt(double x, double y, double tolerance = 0.0) { return MakeRay({x, y, 10}, kDown, tolerance); }

std::vector<ComponentID> IdsOf(const std::vector<ComponentHit>& hits) {
    std::vector<ComponentID> ids;
    for (const ComponentHit& h : hits) ids.push_back(h.id);
    return ids;
}

TEST(MeshPicking, ARayMissingTheBoxPicksNothingAndWalksNothing) {
    RawMesh mesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
    mesh.GetBoundingBox();
    // Points moved behind the box's back: only a walk of the faces could
    // find them under the ray.
    for (Vec3d& p : mesh.RawPoints()) p.x += 10;
    const PickRay ray = DownAt(10.5, 0.5, 0.1);
    Vec3d hit(7, 7, 7), snap(8, 8, 8);
    EXPECT_EQ(mesh.GetComponentID(ray, kObject | kVertex | kEdge | kFace, false, &hit, &snap), ComponentID());
    EXPECT_EQ(hit, Vec3d(7, 7, 7));
    EXPECT_EQ(snap, Vec3d(8, 8, 8));
    EXPECT_TRUE(mesh.GetComponentHits(ray, kObject | kVertex | kEdge | kFace, false).empty());
    EXPECT_FALSE(mesh.PickSurface(ray, 0, &hit));
    EXPECT_EQ(mesh.GetNearestVertex(ray, nullptr, &hit), -1);
    EXPECT_EQ(hit, Vec3d(7, 7, 7));
}

TEST(MeshPicking, StackedFloorsAndHiddenEdges) {
    const MeshGeometry mesh = MakeStackedFloors();
    const int lower = mesh.FindFace({0, 1, 3});
    const int upper = mesh.FindFace({5, 6, 7});  // the half over x + y > 0
    const int lowerDiagonal = mesh.FindEdge(1, 3);
    const int upperDiagonal = mesh.FindEdge(5, 7);

    // Both faces under the ray are listed; the nearer one is picked (both
    // hit points lie on the axis, so the scores tie and depth decides).
    const PickRay ray = DownAt(0.25, 0.25, 0.01);
    EXPECT_EQ(IdsOf(mesh.GetComponentHits(ray, kFace, false)).size(), 2u);
    const auto faces = IdsOf(mesh.GetComponentHits(ray, kFace, false));
    EXPECT_NE(std::find(faces.begin(), faces.end(), Face(lower)), faces.end());
    EXPECT_NE(std::find(faces.begin(), faces.end(), Face(upper)), faces.end());
    Vec3d hit, snap;
    EXPECT_EQ(mesh.GetComponentID(ray, kFace, false, &hit, &snap), Face(upper));
    EXPECT_TRUE(VecNear(hit, {0.25, 0.25, 1}));
    EXPECT_EQ(snap, hit);

    // The lower diagonal runs under the upper face: hidden from the pick but
    // listed among the hits; with edgesOnly nothing hides it.
    const PickRay overDiagonal = DownAt(0.5, 0.5, 0.01);
    EXPECT_EQ(mesh.GetComponentID(overDiagonal, kEdge, false, &hit, nullptr), ComponentID());
    const std::vector<ComponentHit> edgeHits = mesh.GetComponentHits(overDiagonal, kEdge, false);
    ASSERT_EQ(edgeHits.size(), 1u);
    EXPECT_EQ(edgeHits[0].id, Edge(lowerDiagonal));
    EXPECT_NEAR(edgeHits[0].distance, 10.0, 1e-9);
    EXPECT_EQ(edgeHits[0].snapPoint, edgeHits[0].hitPoint);
    EXPECT_EQ(edgeHits[0].handleIndex, -1);
    EXPECT_EQ(edgeHits[0].handleData, -1);
    EXPECT_EQ(mesh.GetComponentID(overDiagonal, kEdge, true, &hit, nullptr), Edge(lowerDiagonal));
    // An edge of the front face itself is not hidden by it.
    EXPECT_EQ(mesh.GetComponentID(DownAt(0.5, -0.5, 0.01), kEdge, false, &hit, nullptr), Edge(upperDiagonal));
    // Face and edge at one depth: the face, tried first, keeps the pick.
    EXPECT_EQ(mesh.GetComponentID(DownAt(0.5, -0.5, 0.01), kFace | kEdge, false, &hit, nullptr).kind, kFace);
}

TEST(MeshPicking, EdgesOnlyAndWholeObject) {
    const MeshGeometry floor = MakeFloor(0, 10, 0, 10, 0);
    Vec3d hit;
    // Mid-face: a surface pick, no edge pick.
    const struct {
        const char* name;
        double x, y;
        bool edgesOnly;
        int kind;
    } cases[] = {
        {"mid-face", 2, 2, false, kFace},
        {"mid-face, edges only", 2, 2, true, 0},
        {"beside the diagonal, edges only", 5.02, 5.0, true, kFace},
        {"beside the border, edges only", 0.03, 2, true, kFace},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floor.GetComponentID(DownAt(c.x, c.y, 0.05), kFace, c.edgesOnly, &hit, nullptr).kind, c.kind)
            << c.name;
        EXPECT_EQ(floor.GetComponentID(DownAt(c.x, c.y, 0.05), kObject, c.edgesOnly, &hit, nullptr).kind,
                  c.kind == 0 ? 0 : kObject)
            << c.name;
    }
    const std::vector<ComponentHit> whole = floor.GetComponentHits(DownAt(2, 3), kObject, false);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].id, Whole());
    EXPECT_TRUE(VecNear(whole[0].hitPoint, {2, 3, 0}));
}

TEST(MeshPicking, VerticesAreCandidatesOnce) {
    // A hexagon fan: the centre is a corner of all six faces.
    std::vector<Vec3d> p = {{0, 0, 0}};
    std::vector<MeshIndexTriple> t;
    for (int i = 0; i < 6; ++i) {
        const double a = i * 3.14159265358979 / 3.0;
        p.emplace_back(std::cos(a), std::sin(a), 0.0);
        t.push_back({0, 1 + i, 1 + (i + 1) % 6});
    }
    const MeshGeometry fan(p, t);
    const PickRay ray = DownAt(0.01, 0, 0.05);
    const std::vector<ComponentHit> hits = fan.GetComponentHits(ray, kVertex, false);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].id, Vertex(0));
    EXPECT_EQ(hits[0].hitPoint, Vec3d(0, 0, 0));
    Vec3d hit;
    EXPECT_EQ(fan.GetComponentID(ray, kVertex, false, &hit, nullptr), Vertex(0));
    // The face under the axis scores better than the vertex 0.01 beside it.
    EXPECT_EQ(fan.GetComponentID(ray, kVertex | kFace, false, &hit, nullptr).kind, kFace);
    EXPECT_EQ(fan.GetNearestVertex(ray, nullptr, &hit), 0);

    // A vertex under another face is hidden from the pick.
    const MeshGeometry stacked = MakeStackedFloors();
    EXPECT_EQ(stacked.GetComponentID(DownAt(1, 1, 0.05), kVertex, false, &hit, nullptr), ComponentID());
    EXPECT_EQ(stacked.GetComponentID(DownAt(1, 1, 0.05), kVertex, true, &hit, nullptr), Vertex(2));
    const Tri3d front = stacked.GetTriangleForFace(stacked.FindFace({5, 6, 7}));
    EXPECT_EQ(stacked.GetNearestVertex(DownAt(1, 1, 0.05), &front, &hit), -1);
}

TEST(MeshPicking, BeamsSelectWholeObjectFacesEdgesAndVertices) {
    const MeshGeometry floor = MakeFloor(0, 2, 0, 1, 0);
    const int faces = floor.GetFaceCount();
    const std::vector<ComponentID> around =
        floor.GetComponentIDs(MakeBeam(-1, 3, -1, 2, false), kObject | kFace, false);
    ASSERT_EQ(around.size(), static_cast<std::size_t>(1 + faces));
    EXPECT_EQ(around[0], Whole());
    std::vector<ComponentID> rest(around.begin() + 1, around.end());
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, floor.GetAllFaceComponentIDs());

    // A window over the left half holds the left edge, its two vertices and
    // no face; a crossing beam there touches both faces and the whole mesh.
    const PickBeam window = MakeBeam(-1, 0.5, -1, 2, false);
    EXPECT_EQ(floor.GetComponentIDs(window, kObject | kFace | kEdge | kVertex, false),
              (std::vector<ComponentID>{Edge(floor.FindEdge(0, 3)), Vertex(0), Vertex(3)}));
    const PickBeam crossing = MakeBeam(-1, 0.5, -1, 2, true);
    EXPECT_EQ(floor.GetComponentIDs(crossing, kObject | kFace, false).front(), Whole());
    EXPECT_EQ(floor.GetComponentIDs(crossing, kFace, false).size(), 2u);
    EXPECT_EQ(floor.GetEdgesInPickBeam(crossing).size(), 4u);  // every edge but the right side

    // The whole-object test of empty meshes.
    const MeshGeometry pointsOnly({{0, 0, 0}, {1, 0, 0}}, {});
    const MeshGeometry empty;
    EXPECT_FALSE(empty.IsInBeam(window, false));
    EXPECT_FALSE(pointsOnly.IsInBeam(MakeBeam(-1, 3, -1, 2, true), false));
    EXPECT_TRUE(pointsOnly.IsInBeam(MakeBeam(-1, 3, -1, 2, false), false));
    EXPECT_TRUE(floor.IsInBeam(MakeBeam(-1, 3, -1, 2, false), false));
    EXPECT_FALSE(floor.IsInBeam(window, false));
    EXPECT_TRUE(floor.IsInBeam(crossing, false));
    // Scaled four times along x, the floor reaches past a window it fits
    // unscaled.
    EXPECT_FALSE(floor.IsInBeamScaled(MakeBeam(-1, 3, -1, 2, false), false, {4, 1, 1}));
    EXPECT_TRUE(floor.IsInBeamScaled(MakeBeam(6, 9, -1, 2, true), false, {4, 1, 1}));
    EXPECT_FALSE(floor.IsInBeam(MakeBeam(6, 9, -1, 2, true), false));
}

TEST(MeshPicking, SurfacePickModes) {
    Vec3d hit;
    // A closed tetrahedron has no open edge.
    const MeshGeometry closed = MakeTetrahedron();
    EXPECT_TRUE(closed.PickSurface(MakeRay({0.2, 0.2, 5}, kDown, 0.5), 0, &hit));
    EXPECT_FALSE(closed.PickSurface(MakeRay({0.2, 0.2, 5}, kDown, 0.5), 5, &hit));
    EXPECT_FALSE(closed.PickSurface(MakeRay({0.5, 0, 5}, kDown, 0.05), 5, &hit));

    // Two open triangles under the ray, their edges crossing x = 0.5 at
    // heights 0 and 2: the nearer crossing whichever face comes first.
    const Vec3d near[3] = {{0, 0.5, 2}, {1, 0.5, 2}, {0, 3, 2}};
    const Vec3d far[3] = {{0, 0.5, 0}, {1, 0.5, 0}, {0, -3, 0}};
    const MeshGeometry nearFirst({near[0], near[1], near[2], far[0], far[1], far[2]}, {{0, 1, 2}, {3, 4, 5}});
    const MeshGeometry farFirst({far[0], far[1], far[2], near[0], near[1], near[2]}, {{0, 1, 2}, {3, 4, 5}});
    for (const MeshGeometry* mesh : {&nearFirst, &farFirst}) {
        hit = Vec3d(9, 9, 9);
        EXPECT_TRUE(mesh->PickSurface(MakeRay({0.5, 0.5, 10}, kDown, 0.05), 5, &hit));
        EXPECT_TRUE(VecNear(hit, {0.5, 0.5, 2}));
    }

    // Mode 1 tests the faces' edges only; mode 0 either winding.
    const MeshGeometry floor = MakeFloor(0, 10, 0, 10, 0);
    EXPECT_TRUE(floor.PickSurface(DownAt(3, 3), 0, &hit));
    EXPECT_FALSE(floor.PickSurface(DownAt(3, 3, 0.05), 1, &hit));
    EXPECT_TRUE(floor.PickSurface(DownAt(3, 0.01, 0.05), 1, &hit));
    EXPECT_TRUE(floor.PickSurface(MakeRay({3, 3, -10}, {0, 0, 1}), 0, &hit));  // from below
    // Scaled by 4 the unit floor lies under (3, 3).
    const MeshGeometry unit = MakeFloor(0, 1, 0, 1, 0);
    EXPECT_FALSE(unit.PickSurface(DownAt(3, 3), 0, &hit));
    EXPECT_TRUE(unit.PickSurfaceScaled(DownAt(3, 3), false, {4, 4, 1}, &hit));
    EXPECT_TRUE(VecNear(hit, {3, 3, 0}));
}

TEST(MeshPicking, SegmentCasts) {
    // Floors at z = 1 and z = 3 over the unit square, cast from z = 0 up.
    const MeshGeometry floors({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 0, 3}, {1, 0, 3}, {1, 1, 3}, {0, 1, 3}},
                              {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}});
    const Vec3d a(0.3, 0.2, 0), b(0.3, 0.2, 4);
    std::vector<Vec3d> all{{9, 9, 9}};
    EXPECT_TRUE(floors.GetSegmentIntersections(a, b, all));
    EXPECT_EQ(all.size(), 3u);  // appended
    Vec3d first;
    EXPECT_TRUE(floors.GetFirstSegmentIntersection(a, b, &first));
    EXPECT_TRUE(VecNear(first, {0.3, 0.2, 1}));
    EXPECT_TRUE(floors.GetFirstSegmentIntersection(b, a, &first));
    EXPECT_TRUE(VecNear(first, {0.3, 0.2, 3}));
    Vec3f firstF;
    EXPECT_TRUE(floors.GetFirstSegmentIntersectionF(Vec3f(a), Vec3f(b), &firstF));
    EXPECT_TRUE(VecNear(Vec3d(firstF), {0.3, 0.2, 1}, 1e-6));
    // Through the shared diagonal: one crossing per face, not merged.
    std::vector<Vec3d> shared;
    EXPECT_TRUE(floors.GetSegmentIntersections({0.5, 0.5, 0}, {0.5, 0.5, 2}, shared));
    EXPECT_EQ(shared.size(), 2u);

    double distance = -1;
    EXPECT_TRUE(floors.GetDistanceToFirstHit(a, {0, 0, 5}, &distance));
    EXPECT_NEAR(distance, 1.0, 1e-12);
    EXPECT_FALSE(floors.GetDistanceToFirstHit(a, {0, 0, 0.5}, &distance));  // too short to reach
    EXPECT_EQ(distance, 0.0);
    float distanceF = -1;
    EXPECT_TRUE(floors.GetDistanceToFirstHitF(Vec3f(a), Vec3f(0, 0, 5), &distanceF));
    EXPECT_NEAR(distanceF, 1.0f, 1e-6f);
    first = Vec3d(9, 9, 9);
    EXPECT_FALSE(floors.GetFirstSegmentIntersection({2, 2, 0}, {2, 2, 4}, &first));
    EXPECT_EQ(first, Vec3d());
    EXPECT_FALSE(MeshGeometry().GetSegmentIntersections(a, b, all));
}

TEST(MeshPicking, ThreadsPickOneFreshMeshTogether) {
    // The first picks build the box and the face spatial set; each is built
    // once, under its own lock, whichever thread comes first.
    const MeshGeometry mesh = MakeStackedFloors();
    std::vector<std::vector<ComponentHit>> results(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t) {
        threads.emplace_back([&, t] { results[t] = mesh.GetComponentHits(DownAt(0.25, 0.25, 0.01), kFace, false); });
    }
    for (std::thread& t : threads) t.join();
    for (const std::vector<ComponentHit>& hits : results) EXPECT_EQ(IdsOf(hits), IdsOf(results[0]));
    EXPECT_EQ(results[0].size(), 2u);
}

}  // namespace
}  // namespace geometry
