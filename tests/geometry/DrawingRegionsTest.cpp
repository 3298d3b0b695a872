#include "geometry/DrawingGeometry.h"

#include "geometry/MeshGeometry.h"

#include "tests/geometry/DrawingTestUtil.h"
#include "tests/geometry/MeshTestUtil.h"

#include <gtest/gtest.h>

namespace geometry {
namespace {

using test::AddLoop;
using test::AddSquarePoints;
using test::MakeDrawing;
using Regions = DrawingGeometry::Region2dData;

double Area(const Regions& r, int region) { return test::TotalArea(r.regionTriangles[static_cast<std::size_t>(region)]); }

// Squares of sizes 10, 6 and 2 centred on (5, 5), the first n of them.
DrawingGeometryHandle NestedSquares(int n) {
    std::vector<Vec2d> points;
    std::vector<DrawingShape> shapes;
    const double sizes[] = {10, 6, 2};
    for (int k = 0; k < n; ++k) {
        const double s = sizes[k];
        AddSquarePoints(points, 5 - s / 2, 5 - s / 2, s);
        AddLoop(shapes, {4 * k, 4 * k + 1, 4 * k + 2, 4 * k + 3});
    }
    return MakeDrawing(points, shapes);
}

TEST(DrawingRegions, OneSquare) {
    const auto d = NestedSquares(1);
    const Regions& r = *d->region2dData.Get(*d);
    ASSERT_EQ(r.regionTriangles.size(), 1u);
    EXPECT_NEAR(Area(r, 0), 100, 1e-9);
    EXPECT_EQ(r.regionEdges[0].size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(r.regionEdges[0][i].second, r.regionEdges[0][(i + 1) % 4].first);
    EXPECT_TRUE(r.regionNeighbours[0].empty());
    EXPECT_EQ(r.regionShapes[0], (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(r.shapeRegions, (std::vector<std::vector<int>>{{0}, {0}, {0}, {0}}));
}

TEST(DrawingRegions, NestedSquaresMakeRingsWithHoles) {
    const auto two = NestedSquares(2);
    const Regions& r2 = *two->region2dData.Get(*two);
    ASSERT_EQ(r2.regionTriangles.size(), 2u);
    // The outer region comes first (stack order) and has the hole cut out.
    EXPECT_NEAR(Area(r2, 0), 100 - 36, 1e-9);
    EXPECT_NEAR(Area(r2, 1), 36, 1e-9);
    EXPECT_EQ(r2.regionEdges[0].size(), 8u);
    EXPECT_EQ(r2.regionNeighbours, (std::vector<std::vector<int>>{{1}, {0}}));
    EXPECT_EQ(r2.regionShapes[0], (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(r2.shapeRegions[5], (std::vector<int>{0, 1}));

    const auto three = NestedSquares(3);
    const Regions& r3 = *three->region2dData.Get(*three);
    ASSERT_EQ(r3.regionTriangles.size(), 3u);
    EXPECT_NEAR(Area(r3, 0), 64, 1e-9);
    EXPECT_NEAR(Area(r3, 1), 32, 1e-9);
    EXPECT_NEAR(Area(r3, 2), 4, 1e-9);
    EXPECT_EQ(r3.regionNeighbours, (std::vector<std::vector<int>>{{1}, {0, 2}, {1}}));

    // Listed inner square first: the outer chain adopts it when placed.
    std::vector<Vec2d> points;
    std::vector<DrawingShape> shapes;
    AddSquarePoints(points, 2, 2, 6);
    AddSquarePoints(points, 0, 0, 10);
    AddSquarePoints(points, 20, 0, 10);
    AddLoop(shapes, {0, 1, 2, 3});
    AddLoop(shapes, {4, 5, 6, 7});
    AddLoop(shapes, {8, 9, 10, 11});
    const auto reversed = MakeDrawing(points, shapes);
    const Regions& rr = *reversed->region2dData.Get(*reversed);
    ASSERT_EQ(rr.regionTriangles.size(), 3u);
    double total = 0;
    for (int i = 0; i < 3; ++i) total += Area(rr, i);
    EXPECT_NEAR(total, 200, 1e-9);  // the ring, the inner square, the far square
}

TEST(DrawingRegions, SplitSquareAndSeparateSquares) {
    std::vector<Vec2d> points;
    std::vector<DrawingShape> shapes;
    AddSquarePoints(points, 0, 0, 10);
    points.insert(points.end(), {{5, 0}, {5, 10}});
    AddLoop(shapes, {0, 1, 2, 3});
    shapes.push_back(DrawingShape::S_CreateLine(4, 5));
    const auto split = MakeDrawing(points, shapes);
    const Regions& rs = *split->region2dData.Get(*split);
    ASSERT_EQ(rs.regionTriangles.size(), 2u);
    EXPECT_NEAR(Area(rs, 0), 50, 1e-9);
    EXPECT_NEAR(Area(rs, 1), 50, 1e-9);
    EXPECT_EQ(rs.regionNeighbours, (std::vector<std::vector<int>>{{1}, {0}}));
    EXPECT_EQ(rs.shapeRegions[4], (std::vector<int>{0, 1}));

    std::vector<Vec2d> apart;
    std::vector<DrawingShape> loops;
    AddSquarePoints(apart, 0, 0, 1);
    AddSquarePoints(apart, 3, 0, 1);
    AddLoop(loops, {0, 1, 2, 3});
    AddLoop(loops, {4, 5, 6, 7});
    // A bridge between them lies on no loop.
    apart.insert(apart.end(), {{1, 0.5}, {3, 0.5}});
    loops.push_back(DrawingShape::S_CreateLine(8, 9));
    const auto two = MakeDrawing(apart, loops);
    const Regions& rt = *two->region2dData.Get(*two);
    ASSERT_EQ(rt.regionTriangles.size(), 2u);
    EXPECT_TRUE(rt.regionNeighbours[0].empty());
    EXPECT_TRUE(rt.regionNeighbours[1].empty());
    EXPECT_TRUE(rt.shapeRegions[8].empty());
    EXPECT_EQ(rt.shapeRegions.size(), 9u);
}

TEST(DrawingRegions, DanglingAndDoubledLinesChangeNothing) {
    std::vector<Vec2d> points;
    std::vector<DrawingShape> shapes;
    AddSquarePoints(points, 0, 0, 10);
    AddLoop(shapes, {0, 1, 2, 3});
    const auto plain = MakeDrawing(points, shapes);
    const double area = Area(*plain->region2dData.Get(*plain), 0);

    std::vector<Vec2d> more = points;
    more.insert(more.end(), {{5, 5}, {15, 5}});
    std::vector<DrawingShape> extra = shapes;
    extra.push_back(DrawingShape::S_CreateLine(0, 4));  // into the square
    extra.push_back(DrawingShape::S_CreateLine(1, 5));  // out of it
    extra.push_back(DrawingShape::S_CreateLine(1, 2));  // a doubled wall
    const auto busy = MakeDrawing(more, extra);
    const Regions& r = *busy->region2dData.Get(*busy);
    ASSERT_EQ(r.regionTriangles.size(), 1u);
    EXPECT_NEAR(Area(r, 0), area, 1e-9);
    EXPECT_TRUE(r.shapeRegions[4].empty());
    EXPECT_EQ(r.shapeRegions.size(), 7u);
    EXPECT_EQ(r.regionEdges[0].size(), 4u);
}

TEST(DrawingRegions, EmptyAndOpenLineWork) {
    const DrawingGeometry empty;
    EXPECT_TRUE(empty.region2dData.Get(empty)->regionTriangles.empty());
    const auto open = MakeDrawing({{0, 0}, {1, 0}, {1, 1}},
                                  {DrawingShape::S_CreateLine(0, 1), DrawingShape::S_CreateLine(1, 2)});
    const Regions& r = *open->region2dData.Get(*open);
    EXPECT_TRUE(r.regionTriangles.empty());
    EXPECT_EQ(r.shapeRegions.size(), 2u);
}

TEST(DrawingRegions, CircleMakesARegion) {
    const auto d = MakeDrawing({{0, 0}, {1, 0}}, {DrawingShape::S_CreateCircle(0, 1)});
    const Regions& r = *d->region2dData.Get(*d);
    ASSERT_EQ(r.regionTriangles.size(), 1u);
    EXPECT_NEAR(Area(r, 0), 3.14, 0.01);
}

TEST(DrawingRegions, CancelLeavesTheRecordEmpty) {
    auto d = NestedSquares(2);
    int calls = 0;
    EXPECT_EQ(d->UpdateRegions([&calls] {
        ++calls;
        return true;
    }),
              0);
    EXPECT_GE(calls, 1);
    EXPECT_EQ(d->region2dData.data, nullptr);  // dropped, so built again on asking
    EXPECT_EQ(d->GetRegionCount(), 2);

    auto again = NestedSquares(2);
    const auto* cancelled = again->region2dData.Get(*again, [] { return true; });
    EXPECT_TRUE(cancelled->regionTriangles.empty());
    EXPECT_TRUE(cancelled->shapeRegions.empty());
    EXPECT_EQ(again->UpdateRegions({}), 0);  // the cancelled record stays cached
    again->region2dData.Reset();
    EXPECT_EQ(again->UpdateRegions({}), 2);
}

TEST(DrawingRegions, OneMeshPerRegion) {
    const auto d = NestedSquares(3);
    const auto& meshes = d->region3dData.Get(*d)->regionMeshes;
    ASSERT_EQ(meshes.size(), 3u);
    const double areas[] = {64, 32, 4};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(meshes[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(test::TotalArea(meshes[static_cast<std::size_t>(i)]->GetTriangles()), areas[i], 1e-6);
        for (const Vec3d& p : meshes[static_cast<std::size_t>(i)]->GetPoints()) EXPECT_NEAR(p.y, 0, 1e-12);
    }
    EXPECT_EQ(d->GetRegionGeometry(2), meshes[2].get());
    EXPECT_EQ(d->GetRegionGeometry(3), nullptr);
}

}  // namespace
}  // namespace geometry
