#include "geometry/MeshGeometry.h"

#include "math/Tri3d.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace geometry {
namespace {

using namespace test;

// A square of side s in z = 0 with an extra vertex on its bottom side at
// (s / 2, offset): three faces.
MeshGeometry MakeSquareWithSideVertex(double s, double offset) {
    return MeshGeometry({{0, 0, 0}, {s / 2, offset, 0}, {s, 0, 0}, {s, s, 0}, {0, s, 0}},
                        {{0, 1, 4}, {1, 2, 3}, {1, 3, 4}});
}

// A closed square pyramid with its tip at (0.5, 0.5, height).
MeshGeometry MakePyramid(double height) {
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0.5, 0.5, height}},
                        {{0, 2, 1}, {0, 3, 2}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
}

TEST(MeshSimplify, CollapseCandidatesInOrder) {
    std::vector<std::pair<int, int>> attempts;
    bool twoDone = false;
    const auto collapse = [&](std::int32_t record, int end) {
        attempts.emplace_back(record, end);
        if (record == 2 && end == 1) return twoDone = true;
        return record == 0 && twoDone;
    };
    CollapseInOrder(
        {{2.0, 0}, {1.0, 1}, {1.0, 2}, {0.0, 3}}, [](std::int32_t record) { return record == 3; }, collapse);
    // Sorted once by cost, equal costs in their order; passes until one
    // collapses nothing.
    EXPECT_EQ(attempts, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {0, 0}, {1, 0}, {1, 1}}));
}

TEST(MeshSimplify, CollapsesOnlyWhereTheShapeStays) {
    const struct {
        const char* name;
        MeshGeometry mesh;
        double tolerance;
        double maxLengthSquared;
        int points;
        int faces;
        std::vector<std::int32_t> map;
    } cases[] = {
        {"side vertex on a straight border", MakeSquareWithSideVertex(2, 0), 0.001, -1, 4, 2, {0, -1, 1, 2, 3}},
        {"side vertex pushed out of line", MakeSquareWithSideVertex(2, -0.3), 0.001, -1, 5, 3, {0, 1, 2, 3, 4}},
        {"edges of length 2 above the maximum", MakeSquareWithSideVertex(4, 0), 0.001, 1, 5, 3, {0, 1, 2, 3, 4}},
        {"edges of length 2 within the maximum", MakeSquareWithSideVertex(4, 0), 0.001, 4, 4, 2, {0, -1, 1, 2, 3}},
        {"edges of length 2 without a maximum", MakeSquareWithSideVertex(4, 0), 0.001, -1, 4, 2, {0, -1, 1, 2, 3}},
        {"a pyramid's tip", MakePyramid(1), 0.001, -1, 5, 6, {0, 1, 2, 3, 4}},
        // Flat, the tip goes: its sides fold onto the base as its reverse.
        {"a flat pyramid's tip", MakePyramid(0), 0.001, -1, 4, 4, {0, 1, 2, 3, -1}},
    };
    for (const auto& c : cases) {
        std::vector<std::int32_t> map = {77};
        const MeshHandle result = c.mesh.Collapsed(map, c.tolerance, 0.0, c.maxLengthSquared);
        ASSERT_TRUE(result) << c.name;
        EXPECT_EQ(result->GetPointCount(), c.points) << c.name;
        EXPECT_EQ(result->GetFaceCount(), c.faces) << c.name;
        EXPECT_EQ(map, c.map) << c.name;
        EXPECT_EQ(result->GetReferenceCount(), 1) << c.name;
        // Kept vertices never move; the covered area stays (flat cases).
        for (std::size_t i = 0; i < map.size(); ++i) {
            if (map[i] >= 0) {
                EXPECT_EQ(result->GetPoints()[static_cast<std::size_t>(map[i])], c.mesh.GetPoints()[i]);
            }
        }
        EXPECT_NEAR(TotalArea(result->GetTriangles()), TotalArea(c.mesh.GetTriangles()), 1e-9) << c.name;
    }
}

TEST(MeshSimplify, CoincidentPointsMergeAndBadMeshesAreCopied) {
    // Point 4 lies on point 2; the zero-area face (0, 2, 4) joins them.
    const MeshGeometry doubled({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 1, 0}},
                               {{0, 1, 2}, {0, 2, 4}, {0, 4, 3}});
    std::vector<std::int32_t> map;
    // No flatness at all: only the zero-length edge may go.
    MeshHandle merged = doubled.Collapsed(map, 0.0, 0.0, -1);
    EXPECT_EQ(merged->GetPointCount(), 4);
    EXPECT_EQ(merged->GetFaceCount(), 2);
    EXPECT_EQ(map, (std::vector<std::int32_t>{0, 1, -1, 2, 3}));
    // Points no face uses map to -1 even when nothing collapses.
    const MeshGeometry spare({{0, 0, 0}, {9, 9, 9}, {1, 0, 0}, {0, 1, 0}}, {{0, 2, 3}});
    EXPECT_EQ(spare.Collapsed(map, 0.001, 0.0, -1)->GetPointCount(), 3);
    EXPECT_EQ(map, (std::vector<std::int32_t>{0, -1, 1, 2}));
    // The three-number form drops the map.
    EXPECT_EQ(MakeSquareWithSideVertex(2, 0).Collapsed(0.001, 0.0, -1)->GetFaceCount(), 2);
    EXPECT_EQ(MeshGeometry::S_Simplified(MakeSquareWithSideVertex(2, 0), 0.001, 0.0, -1)->GetFaceCount(), 2);

    // Faces and edges naming a point that is gone: a plain copy, the map
    // left alone.
    RawMesh broken({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    broken.RawPoints().pop_back();
    map = {5, 6};
    const MeshHandle copy = broken.Collapsed(map, 0.001, 0.0, -1);
    EXPECT_EQ(map, (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(copy->GetFaceCount(), 1);
    EXPECT_EQ(copy->GetPointCount(), 2);
    EXPECT_FALSE(copy->IsParametric());
}

// Three unit squares facing up side by side, at heights 0, 0.0008, 0.0016.
MeshGeometry MakeSteps() {
    std::vector<Vec3d> p;
    std::vector<MeshIndexTriple> t;
    for (int k = 0; k < 3; ++k) {
        const double x = 2.0 * k, z = 0.0008 * k;
        const int b = static_cast<int>(p.size());
        p.insert(p.end(), {{x, 0, z}, {x + 1, 0, z}, {x + 1, 1, z}, {x, 1, z}});
        t.push_back({b, b + 1, b + 2});
        t.push_back({b, b + 2, b + 3});
    }
    return MeshGeometry(p, t);
}

// Two unit squares in the planes y = 0 and y = gap facing apart: a wall.
MeshGeometry MakeWall(double gap) {
    return MeshGeometry(
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, gap, 0}, {1, gap, 0}, {1, gap, 1}, {0, gap, 1}},
        {{0, 1, 2}, {0, 2, 3}, {4, 6, 5}, {4, 7, 6}});
}

TEST(MeshSimplify, MergesTrianglesPlaneByPlane) {
    // Offsets 0 and 0.0008 form one plane, 0.0016 another: the middle
    // square is merged into the first square's plane.
    const MeshHandle steps = MeshGeometry::S_MergeTrianglesByPlane(MakeSteps(), {});
    ASSERT_TRUE(steps);
    std::set<double> heights;
    for (const Vec3d& p : steps->GetPoints()) heights.insert(std::round(p.z * 1e7) / 1e7);
    EXPECT_EQ(heights, (std::set<double>{0.0, 0.0016}));
    EXPECT_NEAR(TotalArea(steps->GetTriangles()), 3.0, 1e-9);

    // A thin wall is one direction class: one plane while thinner than
    // 0.001, two planes beyond.
    EXPECT_NEAR(TotalArea(MeshGeometry::S_MergeTrianglesByPlane(MakeWall(0.0005), {})->GetTriangles()), 1.0, 1e-9);
    EXPECT_NEAR(TotalArea(MeshGeometry::S_MergeTrianglesByPlane(MakeWall(0.002), {})->GetTriangles()), 2.0, 1e-9);

    // Cancelled at any poll: no mesh.
    for (int polls = 1; polls <= 4; ++polls) {
        int asked = 0;
        EXPECT_FALSE(MeshGeometry::S_MergeTrianglesByPlane(MakeSteps(), [&] { return ++asked == polls; }))
            << polls;
        EXPECT_EQ(asked, polls);
    }
}

TEST(MeshSimplify, RetriangulatesAFlatGrid) {
    // A 10 x 5 rectangle as 200 triangles: one class, one plane, one merge,
    // then the border vertices collapse.
    std::vector<Vec3d> p;
    std::vector<MeshIndexTriple> t;
    for (int j = 0; j <= 10; ++j) {
        for (int i = 0; i <= 10; ++i) p.emplace_back(i, 0.5 * j, 0);
    }
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 10; ++i) {
            const int a = 11 * j + i;
            t.push_back({a, a + 1, a + 12});
            t.push_back({a, a + 12, a + 11});
        }
    }
    const MeshGeometry grid(p, t);
    ASSERT_EQ(grid.GetFaceCount(), 200);
    const MeshHandle result = grid.Retriangulated({});
    EXPECT_EQ(result->GetPointCount(), 4);
    EXPECT_EQ(result->GetFaceCount(), 2);
    EXPECT_NEAR(TotalArea(result->GetTriangles()), 50.0, 1e-9);
    for (const Vec3d& n : result->GetFaceNormals()) EXPECT_TRUE(VecNear(n, {0, 0, 1}));

    // Cancelled at once: a plain copy of the mesh.
    const ParametricGeometry parametric(grid);
    const MeshHandle copy = parametric.Retriangulated([] { return true; });
    EXPECT_FALSE(copy->IsParametric());
    EXPECT_TRUE(copy->HasSameStructure(&grid));
    EXPECT_EQ(copy->GetPoints(), grid.GetPoints());
}

}  // namespace
}  // namespace geometry
