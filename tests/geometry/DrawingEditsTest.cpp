#include "geometry/DrawingGeometry.h"

#include "tests/geometry/DrawingTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace geometry {
namespace {

using test::MakeSplineData;
using test::PlanFrame;

DrawingGeometryHandle Build(const std::vector<Vec2d>& points, const std::vector<std::pair<int, int>>& lines) {
    DrawingGeometryHandle d(new DrawingGeometry());
    for (const Vec2d& p : points) d->AddPoint(p);
    for (const auto& [a, b] : lines) d->AddLine(a, b);
    return d;
}

std::vector<std::vector<int>> ShapeLists(const DrawingGeometry& d) {
    std::vector<std::vector<int>> out;
    for (const DrawingShape& s : d.GetShapes()) out.emplace_back(s.pointIndexes.begin(), s.pointIndexes.end());
    return out;
}

// Every filled shape cache entry must equal a fresh computation.
void ExpectShapeCachesFresh(const DrawingGeometry& d) {
    const auto& lists = d.shapePointCache.GetAll(d);
    ASSERT_EQ(lists.size(), d.GetShapes().size());
    for (std::size_t s = 0; s < lists.size(); ++s) EXPECT_EQ(lists[s], d.GetShapes()[s].pointIndexes) << s;
    const auto& drawn = d.shape2dPointCache.GetAll(d);
    for (std::size_t s = 0; s < drawn.size(); ++s) {
        for (const DrawingShape::DrawnPoint& p : drawn[s]) {
            if (p.pointIndex >= 0) {
                EXPECT_EQ(p.position, d.GetPoint(p.pointIndex)) << s;
            }
        }
    }
}

TEST(DrawingRemoval, ErasingASharedCornerTakesBothLines) {
    for (const bool eraseUnused : {false, true}) {
        const auto d = Build({{0, 0}, {1, 0}, {1, 1}}, {{0, 1}, {1, 2}});
        d->ErasePoint(1, eraseUnused);
        EXPECT_EQ(d->GetShapeCount(), 0);
        EXPECT_EQ(d->GetPointCount(), eraseUnused ? 0 : 2) << eraseUnused;
    }
    const auto d = Build({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{2, 3}});
    d->ErasePoint(0, true);
    EXPECT_EQ(ShapeLists(*d), (std::vector<std::vector<int>>{{1, 2}}));
    d->ErasePoint(-1, true);
    d->ErasePoint(3, true);
    EXPECT_EQ(d->GetPointCount(), 3);
}

TEST(DrawingRemoval, EraseShapesTreatsRepeatsOnceAndKeepsCachesInStep) {
    const auto d = Build({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}},
                         {{0, 1}, {2, 3}, {4, 5}, {6, 7}});
    ExpectShapeCachesFresh(*d);
    d->EraseShapes({3, 1, 3, 9}, false);
    EXPECT_EQ(ShapeLists(*d), (std::vector<std::vector<int>>{{0, 1}, {4, 5}}));
    ExpectShapeCachesFresh(*d);
    // Unused points go only when asked, and a still-used point stays.
    d->EraseUnusedPoints({2, 3, 4, 0});
    EXPECT_EQ(d->GetPointCount(), 6);
    EXPECT_EQ(ShapeLists(*d), (std::vector<std::vector<int>>{{0, 1}, {2, 3}}));
    ExpectShapeCachesFresh(*d);
    d->EraseShape(0, true);
    EXPECT_EQ(ShapeLists(*d), (std::vector<std::vector<int>>{{0, 1}}));
    EXPECT_EQ(d->GetPoint(0), Vec2d(4, 0));
    ExpectShapeCachesFresh(*d);
}

TEST(DrawingRemoval, RenumberingRules) {
    std::vector<int> list{0, 3, 2, 3, 5};
    EXPECT_TRUE(DrawingGeometry::RemovePointIndex(3, list));
    EXPECT_EQ(list, (std::vector<int>{0, 2, 4}));
    EXPECT_FALSE(DrawingGeometry::RemovePointIndex(7, list));
    list = {0, 1, 2, 3, 4, 5};
    EXPECT_TRUE(DrawingGeometry::RemovePointIndices({1, 4, 1}, list));
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(DrawingGeometry::RemovePointIndices({}, list));
}

TEST(DrawingMerging, MergePointsAveragesClusters) {
    const auto d = Build({{0, 0}, {0.05, 0}, {1, 0}}, {{0, 1}, {1, 2}});
    const std::vector<int> kept = d->MergePoints({0, 1, 2}, 0.1);
    EXPECT_EQ(kept, (std::vector<int>{0, 1}));
    ASSERT_EQ(d->GetPointCount(), 2);
    EXPECT_NEAR(d->GetPoint(0).x, 0.025, 1e-12);
    EXPECT_EQ(d->GetPoint(1), Vec2d(1, 0));
    EXPECT_EQ(ShapeLists(*d), (std::vector<std::vector<int>>{{0, 0}, {0, 1}}));
    ExpectShapeCachesFresh(*d);

    // Positions before the call decide, and the last close representative wins.
    const auto e = Build({{0, 0}, {0.2, 0}, {0.1, 0}}, {});
    EXPECT_EQ(e->MergePoints({0, 1, 2, 2, 9, -1}, 0.1), (std::vector<int>{0, 1}));
    EXPECT_EQ(e->GetPoint(0), Vec2d(0, 0));
    EXPECT_NEAR(e->GetPoint(1).x, 0.15, 1e-12);
}

TEST(DrawingMerging, MergeToAverageJoinsLines) {
    const auto d = Build({{0, 0}, {1, 0}, {3, 0}, {4, 0}}, {{0, 1}, {2, 3}});
    EXPECT_EQ(d->MergePointsToAverage({1, 2}), 2);
    EXPECT_EQ(d->GetPoint(2), Vec2d(2, 0));
    EXPECT_EQ(ShapeLists(*d), (std::vector<std::vector<int>>{{0, 2}, {2, 1}}));
    ExpectShapeCachesFresh(*d);
    EXPECT_EQ(d->MergePointsToAverage({}), -1);
    EXPECT_EQ(d->MergePointsToAverage({-3, 40}), -1);
    EXPECT_EQ(d->GetPointCount(), 3);
    d->MovePoint(0, {-1, 0});
    d->MovePoint(17, {5, 5});
    EXPECT_EQ(d->GetPointPosition(0), Vec3d(-1, 0, 0));
    EXPECT_EQ(d->shape2dPointCache.Get(*d, 0).front().position, Vec2d(-1, 0));
}

TEST(DrawingAppend, CirclesAndArcsBecomeEllipsesAndLines) {
    const auto other = Build({{0, 0}, {1, 0}, {5, 0}, {7, 0}, {5, 0}, {10, 0}, {11, 0}, {12, 0}, {50, 50}}, {});
    other->AddCircle(0, 1);
    other->AddCircleArc(2, 3, 4);  // closed
    other->AddCircleArc(5, 6, 7);  // straight
    DrawingGeometryHandle d(new DrawingGeometry());
    d->AppendDrawing(other.get());
    ASSERT_EQ(d->GetShapeCount(), 4);
    const auto& s = d->GetShapes();
    EXPECT_EQ(s[0].type, DrawingShapeEllipse);
    EXPECT_EQ(d->GetPoint(s[0].pointIndexes[0]), Vec2d(0, 0));
    EXPECT_EQ(d->GetPoint(s[0].pointIndexes[1]), Vec2d(1, 0));
    EXPECT_EQ(d->GetPoint(s[0].pointIndexes[2]), Vec2d(0, 1));
    EXPECT_EQ(s[1].type, DrawingShapeEllipse);
    EXPECT_EQ(d->GetPoint(s[1].pointIndexes[0]), Vec2d(6, 0));
    EXPECT_EQ(d->GetPoint(s[1].pointIndexes[2]), Vec2d(6, -1));
    EXPECT_EQ(s[2].type, DrawingShapeLine);
    EXPECT_EQ(s[3].type, DrawingShapeLine);
    // The closed arc's middle and end and the free point are not kept.
    EXPECT_EQ(d->GetPointCount(), 9);
    ExpectShapeCachesFresh(*d);

    const auto arc = Build({{1, 0}, {0, 1}, {-1, 0}}, {});
    arc->AddCircleArc(0, 1, 2);
    DrawingGeometryHandle e(new DrawingGeometry());
    e->AppendDrawing(arc.get());
    ASSERT_EQ(e->GetShapeCount(), 1);
    EXPECT_EQ(e->GetShapes()[0].type, DrawingShapeEllipseArc);
    const Vec2d r = e->GetPoint(e->GetShapes()[0].pointIndexes[2]);
    EXPECT_NEAR(r.x, 0, 1e-12);
    EXPECT_NEAR(r.y, 1, 1e-12);
}

TEST(DrawingAppend, PerpendicularPlanesAndSelfCopy) {
    const auto plan = test::MakeDrawing({{0, 0}, {1, 0}}, {DrawingShape::S_CreateCircle(0, 1)}, PlanFrame());
    DrawingGeometryHandle d(new DrawingGeometry());
    d->AppendDrawing(plan.get());
    ASSERT_EQ(d->GetShapeCount(), 1);
    EXPECT_EQ(d->GetShapes()[0].type, DrawingShapeCircle);

    const auto self = Build({{0, 0}, {1, 0}}, {{0, 1}});
    self->AppendDrawing(self.get());
    EXPECT_EQ(self->GetPointCount(), 4);
    EXPECT_EQ(ShapeLists(*self), (std::vector<std::vector<int>>{{0, 1}, {2, 3}}));
    self->AppendDrawing(nullptr);
    EXPECT_EQ(self->GetShapeCount(), 2);
}

TEST(DrawingShapeEdits, AddersTestTheirIndices) {
    const auto d = Build({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {});
    EXPECT_EQ(d->AddLine(0, 5), -1);
    EXPECT_EQ(d->AddLine(0, 4), 0);
    EXPECT_EQ(d->AddCircle(-1, 2), -1);
    EXPECT_EQ(d->AddCircleArc(0, 1, 2), 1);
    EXPECT_EQ(d->AddEllipse(0, 1, 7), -1);
    EXPECT_EQ(d->AddEllipseArc(0, 1, 2, 3, 4), 2);
    const std::vector<double> knots{0, 0, 0, 0, 1, 1, 1, 1};
    EXPECT_EQ(d->AddSpline({0, 1, 2, 3}, 3, {1, 1, 1, 1}, knots), 3);
    EXPECT_EQ(d->AddSpline({0, 1, 2, 3}, 3, {1, 1, 1}, knots), -1);
    EXPECT_EQ(d->AddSpline({0, 1, 2, 9}, 3, {1, 1, 1, 1}, knots), -1);
    EXPECT_EQ(d->AddSpline({0, 1, 2, 3}, 3, {1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1, 0.5}), -1);
    EXPECT_EQ(d->GetShapeCount(), 4);
    EXPECT_EQ(d->GetShapes()[3].splineData->knots, knots);
}

TEST(DrawingShapeEdits, NodeLinesSplitsAtTouchingEnds) {
    const auto d = Build({{0, 0}, {10, 0}, {5, 0}, {5, 5}}, {{0, 1}, {2, 3}});
    const std::vector<int> lines = d->NodeLines({0, 1}, 0.01);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(d->GetShapeCount(), 3);
    int touching = 0;
    for (const auto& s : d->GetShapes()) {
        const Vec2d a = d->GetPoint(s.pointIndexes[0]), b = d->GetPoint(s.pointIndexes[1]);
        if (a == Vec2d(5, 0) || b == Vec2d(5, 0)) ++touching;
    }
    EXPECT_EQ(touching, 3);

    const auto cross = Build({{0, 0}, {10, 0}, {5, -5}, {5, 5}}, {{0, 1}, {2, 3}});
    EXPECT_EQ(cross->NodeLines({0, 1}, 0.01).size(), 2u);
    EXPECT_EQ(cross->GetShapeCount(), 2);
    EXPECT_EQ(cross->GetPointCount(), 4);
    EXPECT_EQ(cross->NodeLines({1}, 0.01), std::vector<int>{1});
}

TEST(DrawingShapeEdits, ExtendLinesReachesTheFarthestAndSharesCorners) {
    const auto d = Build({{0, 0}, {9, 0}, {10, 1}, {10, 10}}, {{0, 1}, {2, 3}});
    const auto pairs = d->ExtendLines({0, 1}, 0.01);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(d->GetPointCount(), 5);
    EXPECT_NEAR(d->GetPoint(4).x, 10, 1e-9);
    EXPECT_NEAR(d->GetPoint(4).y, 0, 1e-9);
    EXPECT_EQ(pairs[0].first, 0);
    EXPECT_EQ(pairs[1].first, 1);
    EXPECT_EQ(d->GetShapes()[pairs[0].second].pointIndexes[1], 4);
    EXPECT_EQ(d->GetShapes()[pairs[1].second].pointIndexes[1], 4);

    const auto far = Build({{0, 0}, {1, 0}, {3, -1}, {3, 1}, {5, -1}, {5, 1}}, {{0, 1}, {2, 3}, {4, 5}});
    const auto p = far->ExtendLines({0, 1, 2}, 0.01);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(far->GetPoint(6), Vec2d(5, 0));
}

}  // namespace
}  // namespace geometry
