#include "geometry/DrawingGeometry.h"

#include "geometry/MeshGeometry.h"

#include "tests/geometry/DrawingTestUtil.h"

#include <gtest/gtest.h>

#include <memory>

namespace geometry {
namespace {

using test::AddLoop;
using test::AddSquarePoints;
using test::MakeDrawing;
using test::MakeSplineData;

DrawingGeometryHandle Build(const std::vector<Vec2d>& points, const std::vector<std::pair<int, int>>& lines,
                            const Vec3d& origin = {0, 0, 0}, const Vec3d& x = {1, 0, 0}, const Vec3d& y = {0, 0, -1}) {
    DrawingGeometryHandle d(new DrawingGeometry());
    d->SetOrigin(origin);
    d->SetAxes(x, y);
    for (const Vec2d& p : points) d->AddPoint(p);
    for (const auto& [a, b] : lines) d->AddLine(a, b);
    return d;
}

TEST(DrawingDerived, ExtractAndDuplicate) {
    std::vector<Vec2d> points;
    for (int i = 0; i < 10; ++i) points.push_back({static_cast<double>(i), 2.0});
    const auto d = Build(points, {{0, 1}, {1, 2}, {5, 9}}, {1, 2, 3});
    const std::unique_ptr<DrawingGeometry> part(d->ExtractShapes({2, 40}));
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->GetPointCount(), 2);
    ASSERT_EQ(part->GetShapeCount(), 1);
    EXPECT_EQ(part->GetShapes()[0].pointIndexes, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(part->GetPointPosition(0), d->GetPointPosition(5));
    EXPECT_EQ(part->GetPointPosition(1), d->GetPointPosition(9));
    EXPECT_EQ(d->ExtractShapes({-1, 3}), nullptr);

    EXPECT_EQ(d->DuplicateShapes({0, 1}), (std::vector<int>{3, 4}));
    EXPECT_EQ(d->GetPointCount(), 13);
    EXPECT_EQ(d->GetShapes()[3].pointIndexes[1], d->GetShapes()[4].pointIndexes[0]);
}

TEST(DrawingDerived, ChainsBecomeLinesAndCurvesPolylines) {
    const auto d = Build({{0, 0}, {1, 0}, {2, 1}, {5, 5}, {6, 5}}, {{0, 1}, {1, 2}, {3, 4}});
    EXPECT_EQ(d->ReplaceChainsWithLines({0, 1}), std::vector<int>{1});
    ASSERT_EQ(d->GetShapeCount(), 2);
    EXPECT_EQ(d->GetPoint(d->GetShapes()[1].pointIndexes[0]), Vec2d(0, 0));
    EXPECT_EQ(d->GetPoint(d->GetShapes()[1].pointIndexes[1]), Vec2d(2, 1));
    EXPECT_EQ(d->ReplaceChainsWithLines({0}), std::vector<int>{0});
    EXPECT_EQ(d->GetShapeCount(), 2);

    const auto c = Build({{0, 0}, {1, 0}}, {});
    c->AddCircle(0, 1);
    const std::vector<int> lines = c->ConvertShapesToLines({0, 0, 7}, 8, true);
    EXPECT_EQ(lines.size(), 8u);
    EXPECT_EQ(c->GetShapeCount(), 8);
    EXPECT_EQ(lines.front(), 0);
}

TEST(DrawingDerived, ExtrusionsMakeWallsAndSolids) {
    const auto d = Build({{0, 0}, {1, 0}}, {{0, 1}});
    const std::unique_ptr<MeshGeometry> wall(d->ExtrudeShapes({0, 5}, {0, 2, 0}));
    EXPECT_EQ(wall->GetFaceCount(), 2);
    EXPECT_EQ(wall->GetPointCount(), 4);
    const std::unique_ptr<MeshGeometry> none(d->ExtrudeShapes({}, {0, 2, 0}));
    EXPECT_EQ(none->GetFaceCount(), 0);

    std::vector<Vec2d> points;
    AddSquarePoints(points, 0, 0, 2);
    points.push_back({4, 0});
    points.push_back({4, 2});
    std::vector<DrawingShape> shapes;
    AddLoop(shapes, {0, 1, 2, 3});
    AddLoop(shapes, {1, 4, 5, 2});
    const auto squares = MakeDrawing(points, shapes);
    ASSERT_EQ(squares->GetRegionCount(), 2);
    const std::unique_ptr<MeshGeometry> solid(squares->ExtrudeRegions({0, 1, 7}, {0, 1, 0}));
    const BoundingBoxImpl<Vec3d> box = solid->GetBoundingBox();
    EXPECT_NEAR(box.max.x - box.min.x, 4, 1e-9);
    EXPECT_NEAR(box.max.y - box.min.y, 1, 1e-9);
    // No wall stands on the shared edge at x = 2.
    for (int f = 0; f < solid->GetFaceCount(); ++f) {
        const Tri3d t = solid->GetTriangleForFace(f);
        EXPECT_FALSE(std::abs(t.a.x - 2) < 1e-9 && std::abs(t.b.x - 2) < 1e-9 && std::abs(t.c.x - 2) < 1e-9);
    }
    EXPECT_EQ(solid->GetFaceCount(), 12);
    const std::unique_ptr<DrawingGeometry> left(squares->ExtractRegions({0}));
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->GetShapeCount(), 4);
}

TEST(DrawingPlaneGroups, GroupsByPlaneLargestFirst) {
    const auto a = Build({{0, 0}, {1, 0}}, {{0, 1}});
    const auto b = Build({{0, 0}, {10, 0}}, {{0, 1}});
    const auto c = Build({{0, 0}, {5, 0}}, {{0, 1}});
    EXPECT_EQ(DrawingGeometry::S_GroupByPlane({a.get(), b.get(), c.get()}, 0.01),
              (std::vector<std::vector<int>>{{1, 2, 0}}));
    EXPECT_TRUE(DrawingGeometry::S_GroupByPlane({}, 0.01).empty());
    const auto flipped = Build({{0, 0}, {1, 0}}, {{0, 1}}, {0, 0, 0}, {1, 0, 0}, {0, 0, 1});
    EXPECT_EQ(DrawingGeometry::S_GroupByPlane({a.get(), flipped.get()}, 0.01).size(), 2u);
    const auto above = Build({{0, 0}, {1, 0}}, {{0, 1}}, {0, 0.005, 0});
    EXPECT_EQ(DrawingGeometry::S_GroupByPlane({a.get(), above.get()}, 0.01).size(), 1u);
    EXPECT_EQ(DrawingGeometry::S_GroupByPlane({a.get(), above.get()}, 0.001).size(), 2u);
    EXPECT_EQ(DrawingGeometry::GetStaticTypeName(), "DrawingGeometry");
}

TEST(DrawingPlaneGroups, SplineValidity) {
    const std::vector<double> knots{0, 0, 0, 0, 1, 1, 1, 1};
    EXPECT_TRUE(DrawingGeometry::S_IsValidSpline({0, 1, 2, 3}, 3, {1, 1, 1, 1}, knots));
    EXPECT_FALSE(DrawingGeometry::S_IsValidSpline({0, 1, 2, 3}, 3, {1, 1, 1}, knots));
    EXPECT_FALSE(DrawingGeometry::S_IsValidSpline({0, 1, 2, 3}, 3, {1, 1, 1, 1}, {0, 0, 0, 0, 1, 0.5, 1, 1}));
    EXPECT_FALSE(DrawingGeometry::S_IsValidSpline({}, 3, {}, {0, 0, 0, 0}));
}

TEST(DrawingPlaneGroups, ExtendLinesAcrossDrawings) {
    const auto d = Build({{0, 0}, {9, 0}, {10, 1}, {10, 10}}, {{0, 1}, {2, 3}});
    EXPECT_TRUE(DrawingGeometry::S_ExtendLines({d.get()}, {}, 0.01).empty());
    EXPECT_EQ(d->GetShapeCount(), 2);
    const auto pairs = DrawingGeometry::S_ExtendLines({d.get()}, {{0, 1}}, 0.01);
    ASSERT_EQ(pairs.size(), 1u);
    ASSERT_EQ(pairs[0].size(), 2u);
    EXPECT_EQ(d->GetPointCount(), 5);
    EXPECT_NEAR(d->GetPoint(4).x, 10, 1e-9);
    EXPECT_NEAR(d->GetPoint(4).y, 0, 1e-9);

    // A line aimed at a line of another coplanar drawing reaches it there.
    const auto p = Build({{0, 0}, {5, 0}}, {{0, 1}});
    const auto q = Build({{8, -3}, {8, 3}}, {{0, 1}});
    const auto r = Build({{0, 0}, {1, 0}}, {{0, 1}}, {0, 7, 0});
    const auto across = DrawingGeometry::S_ExtendLines({p.get(), q.get(), r.get()}, {{0}, {0}, {0}}, 0.01);
    ASSERT_EQ(across.size(), 3u);
    ASSERT_EQ(across[0].size(), 1u);
    EXPECT_EQ(p->GetPoint(2), Vec2d(8, 0));
    EXPECT_TRUE(across[1].empty());
    EXPECT_TRUE(across[2].empty());

    // A crossing far outside the group's extent does not count.
    const auto thin = Build({{0, 0}, {1, 0}, {0, 1}, {10, 1.001}}, {{0, 1}, {2, 3}});
    const auto none = DrawingGeometry::S_ExtendLines({thin.get()}, {{0, 1}}, 0.01);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0].empty());
}

}  // namespace
}  // namespace geometry
