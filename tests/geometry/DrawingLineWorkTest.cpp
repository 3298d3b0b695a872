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
using test::Point;
using test::Shape;

DrawingGeometryHandle Build(const std::vector<Vec2d>& points, const std::vector<std::pair<int, int>>& lines,
                            const test::DrawingFrame& frame = {}) {
    DrawingGeometryHandle d(new DrawingGeometry());
    d->SetOrigin(frame.origin);
    d->SetAxes(frame.xAxis, frame.yAxis);
    for (const Vec2d& p : points) d->AddPoint(p);
    for (const auto& [a, b] : lines) d->AddLine(a, b);
    return d;
}

std::pair<Vec2d, Vec2d> Ends(const DrawingGeometry& d, int shape) {
    const auto& ix = d.GetShapes().at(static_cast<std::size_t>(shape)).pointIndexes;
    return {d.GetPoint(ix[0]), d.GetPoint(ix[1])};
}

TEST(DrawingLineWork, CollinearGroupsAndMerges) {
    const auto d = Build({{0, 0}, {10, 0}, {8, 0.05}, {15, 0.05}, {20, 0}, {25, 0}}, {{0, 1}, {2, 3}, {4, 5}});
    EXPECT_EQ(d->GroupCollinearLines({0, 1, 2}, 0.1), (std::vector<std::vector<int>>{{0, 1}, {2}}));
    EXPECT_EQ(d->GroupCollinearLines({0, 1, 2}, 0.01), (std::vector<std::vector<int>>{{0}, {1}, {2}}));
    EXPECT_EQ(d->GroupCollinearLines({1}, 0.01), (std::vector<std::vector<int>>{{1}}));
    EXPECT_TRUE(d->GroupCollinearLines({}, 0.01).empty());

    EXPECT_EQ(d->MergeCollinearLines({2}, 0.1), std::vector<int>{2});
    const std::vector<int> merged = d->MergeCollinearLines({0, 1, 2}, 0.1);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(d->GetShapeCount(), 2);
    EXPECT_EQ(Ends(*d, merged[0]).first, Vec2d(0, 0));
    EXPECT_NEAR(Ends(*d, merged[0]).second.x, 15, 1e-9);
}

TEST(DrawingLineWork, OpenChainsAndConnectedGroups) {
    const auto triangle = Build({{0, 0}, {1, 0}, {0, 1}}, {{0, 1}, {1, 2}, {2, 0}});
    EXPECT_TRUE(triangle->FindOpenChains({0, 1, 2}).empty());
    const auto y = Build({{0, 0}, {1, 0}, {2, 1}, {2, -1}}, {{0, 1}, {1, 2}, {1, 3}});
    EXPECT_TRUE(y->FindOpenChains({0, 1, 2}).empty());
    const auto chain = Build({{0, 0}, {1, 0}, {2, 1}, {9, 9}, {9, 8}}, {{0, 1}, {1, 2}, {3, 4}});
    std::vector<std::vector<int>> shapes;
    const auto ends = chain->FindOpenChains({0, 1}, &shapes);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE((ends[0] == std::pair<int, int>(0, 2)) || (ends[0] == std::pair<int, int>(2, 0)));
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].size(), 2u);
    EXPECT_EQ(chain->GroupConnectedShapes({2, 1, 2, 0}), (std::vector<std::vector<int>>{{2}, {1, 0}}));

    // An elliptic arc whose stored ends lie 0.2 off its drawn ends joins nothing.
    const auto arcs = Build({{0, 0}, {1, 0}, {0, 1}, {1.2, 0}, {0, 1}, {1, 0}}, {});
    arcs->AddEllipseArc(0, 1, 2, 3, 4);
    arcs->AddEllipseArc(0, 1, 2, 5, 4);
    EXPECT_TRUE(arcs->FindOpenChains({0}).empty());
    EXPECT_EQ(arcs->FindOpenChains({1}).size(), 1u);
}

TEST(DrawingLineWork, ShortestShapePath) {
    const auto d = Build({{0, 0}, {1, 0}, {1, 1}, {5, 5}}, {{0, 1}, {1, 2}});
    EXPECT_EQ(d->FindShapePath(0, 2), (std::vector<int>{1, 0}));
    EXPECT_TRUE(d->FindShapePath(0, 0).empty());
    EXPECT_TRUE(d->FindShapePath(0, 3).empty());
    EXPECT_TRUE(d->FindShapePath(0, 40).empty());
    // The shorter of two routes.
    const auto two = Build({{0, 0}, {1, 0}, {0, 5}, {1, 5}}, {{0, 1}, {0, 2}, {2, 3}, {3, 1}});
    EXPECT_EQ(two->FindShapePath(0, 1), std::vector<int>{0});
}

TEST(DrawingCleanUp, SharedPointsAndDisconnecting) {
    std::vector<Vec2d> points;
    for (int i = 0; i < 8; ++i) points.push_back({static_cast<double>(i), 1.0 * (i % 2)});
    const auto d = Build(points, {{0, 7}, {7, 1}});
    EXPECT_EQ(d->SplitSharedPoints({7}), (std::vector<int>{7, 8}));
    EXPECT_EQ(d->GetShapes()[1].pointIndexes[0], 8);
    EXPECT_EQ(d->GetPoint(8), d->GetPoint(7));
    EXPECT_EQ(d->shapePointCache.Get(*d, 1), (std::vector<std::int32_t>{8, 1}));
    EXPECT_TRUE(d->SplitSharedPoints({7, 2}).empty());
    EXPECT_TRUE(d->SplitSharedPoints({}).empty());

    const auto l = Build({{0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 6}}, {{0, 1}, {1, 2}, {3, 4}});
    EXPECT_TRUE(l->DisconnectShapes({0}));
    EXPECT_EQ(l->GetShapes()[0].pointIndexes[1], 5);
    EXPECT_EQ(l->GetPoint(5), Vec2d(1, 0));
    EXPECT_FALSE(l->DisconnectShapes({2}));
    EXPECT_FALSE(l->DisconnectShapes({}));
}

TEST(DrawingCleanUp, JoinsCollinearPiecesUnlessAJointIsShared) {
    const auto d = Build({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 1}, {1, 2}, {2, 3}});
    const std::vector<int> joined = d->JoinCollinearLines({0, 1, 2}, 0.001);
    ASSERT_EQ(d->GetShapeCount(), 1);
    EXPECT_EQ(joined, std::vector<int>{0});
    EXPECT_EQ(d->GetPointCount(), 2);
    const auto [a, b] = Ends(*d, 0);
    EXPECT_DOUBLE_EQ(std::abs(a.x - b.x), 3.0);

    const auto e = Build({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 5}}, {{0, 1}, {1, 2}, {2, 3}, {2, 4}});
    e->JoinCollinearLines({0, 1, 2}, 0.001);
    ASSERT_EQ(e->GetShapeCount(), 3);
    bool hasAtoC = false;
    for (int s = 0; s < 3; ++s) {
        const auto [p, q] = Ends(*e, s);
        if ((p == Vec2d(0, 0) && q == Vec2d(2, 0)) || (q == Vec2d(0, 0) && p == Vec2d(2, 0))) hasAtoC = true;
    }
    EXPECT_TRUE(hasAtoC);
}

TEST(DrawingCleanUp, SelectionsChainsAndCleanCopies) {
    const auto d = Build({{0, 0}, {1, 0}, {1, 1}, {1, 1}}, {{0, 1}, {1, 2}, {2, 3}});
    const std::vector<ComponentID> out = d->CleanUpSelection({Shape(0), Shape(1), Shape(2), Point(0)});
    EXPECT_EQ(d->GetShapeCount(), 2);
    EXPECT_EQ(d->GetPointIds(), nullptr);
    int shapes = 0, points = 0;
    for (const ComponentID& id : out) {
        shapes += id.kind == GeometryEnums::ComponentShape;
        points += id.kind == GeometryEnums::ComponentPoint;
        EXPECT_EQ(id.objectId, -1);
    }
    EXPECT_EQ(shapes, 2);
    EXPECT_EQ(points, 1);

    // A chain holding a circle stays where it is.
    const auto c = Build({{0, 0}, {1, 0.5}, {2, 0}, {5, 5}, {6, 5}}, {{0, 1}, {1, 2}});
    c->AddCircle(3, 4);
    c->StraightenLineChains({{0, 1, 2}}, 0.001);
    EXPECT_EQ(c->GetPoint(1), Vec2d(1, 0.5));
    const auto s = Build({{0, 0}, {2, 0}, {3, 0.5}, {4, 0}}, {{0, 1}, {1, 2}, {2, 3}});
    const std::vector<int> straight = s->StraightenLineChains({{0, 1, 2}}, 0.001);
    EXPECT_EQ(s->GetShapeCount(), 1);
    EXPECT_EQ(straight.size(), 1u);

    const auto dirty = Build({{0, 0}, {1, 0}, {1, 0}, {2, 0}, {5, 5}}, {{0, 1}, {2, 3}, {4, 4}});
    const std::unique_ptr<DrawingGeometry> clean(dirty->CloneCleaned());
    ASSERT_NE(clean, nullptr);
    EXPECT_EQ(clean->GetShapeCount(), 1);
    EXPECT_EQ(dirty->GetShapeCount(), 3);
}

}  // namespace
}  // namespace geometry
