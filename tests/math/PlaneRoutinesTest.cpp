#include "math/PlaneRoutines.h"

#include "math/Line2d.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaneRoutines, ThinTriangles) {
    const Tri2d t({0, 0}, {1, 0}, {0.5, 0.0000001});
    EXPECT_TRUE(IsThinTriangle(t, 0.001));
    EXPECT_FALSE(IsThinTriangle(t, 0.00000001));
    EXPECT_FALSE(IsThinTriangle(Tri2d({0, 0}, {1, 0}, {0, 1}), 0.001));
    EXPECT_TRUE(IsThinTriangle(Tri2d({0, 0}, {0.0001, 0}, {0, 1}), 0.001));
    const Tri3d s({0, 0, 0}, {1, 0, 0}, {0.5, 0, 0.0000001});
    EXPECT_TRUE(IsThinTriangle(s, 0.001));
    EXPECT_FALSE(IsThinTriangle(s, 0.00000001));
    EXPECT_TRUE(IsThinTriangle(Tri3d({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), 1e-9));
}

TEST(PlaneRoutines, PointsSidesAndSegments) {
    const Tri2d t({0, 0}, {2, 0}, {0, 2});
    EXPECT_TRUE(IsPointInTriangle(t, {0.5, 0.5}, false));
    EXPECT_TRUE(IsPointInTriangle(t, {1, 0}, true));
    EXPECT_FALSE(IsPointInTriangle(t, {1, 0}, false));
    EXPECT_TRUE(IsPointInTriangle(t, {0, 0}, true));
    EXPECT_FALSE(IsPointInTriangle(t, {0, 0}, false));
    EXPECT_FALSE(IsPointInTriangle(t, {2, 2}, true));
    EXPECT_EQ(GetSideHoldingSegment(t, {2, 0}, {1, 1}), 1);
    EXPECT_EQ(GetSideHoldingSegment(t, {0, 1}, {0, 2}), 2);
    EXPECT_EQ(GetSideHoldingSegment(t, {0.5, 0}, {1.5, 0}), 3);
    EXPECT_EQ(GetSideHoldingSegment(t, {0.5, 0.5}, {1.5, 0}), 0);

    const LineSeg2d s({0, 0}, {1, 0});
    EXPECT_TRUE(AreOnOppositeSides(s, {5, 1}, {-3, -1}));
    EXPECT_FALSE(AreOnOppositeSides(s, {5, 1}, {-3, 0}));
    EXPECT_TRUE(AreOnOppositeSides(Vec3d(0, 0, 0), Vec3d(0, 0, 2), Vec3d(1, 0, 5), Vec3d(-1, 0, -5)));
    EXPECT_FALSE(AreOnOppositeSides(Vec3d(0, 0, 0), Vec3d(0, 0, 2), Vec3d(1, 0, 5), Vec3d(1, 1, -5)));

    const LineSeg2d a({0, 0}, {1, 0}), b({1, -1}, {1, 1}), c({3, -1}, {3, 1});
    EXPECT_TRUE(DoSegmentsCross(a, b, true, false, 1.0));
    EXPECT_FALSE(DoSegmentsCross(a, b, false, false, 1.0));
    EXPECT_FALSE(DoSegmentsCross(b, LineSeg2d({2, 0}, {3, 0}), true, false, 1.0));
    EXPECT_TRUE(DoSegmentsCross(b, LineSeg2d({2, 0}, {3, 0}), true, true, 1.0));
    EXPECT_FALSE(DoSegmentsCross(b, c, true, true, 1.0));

    EXPECT_TRUE(s.ContainsPoint({1, 0}, true));
    EXPECT_FALSE(s.ContainsPoint({1, 0}, false));
    EXPECT_TRUE(s.ContainsPoint({0.5, 0}, false));
    EXPECT_FALSE(s.ContainsPoint({0.5, 0.001}, true));
    EXPECT_FALSE(s.ContainsPoint({1.5, 0}, true));
}

TEST(PlaneRoutines, FramesBoxesSnapAndTree) {
    const Vec3d o(1, 2, 3), u(0, 1, 0), v(0, 0, 1);
    const Vec2d p = ToPlaneCoordinates({5, 4, 6}, o, u, v);
    EXPECT_EQ(p, Vec2d(2, 3));
    EXPECT_EQ(FromPlaneCoordinates(p, o, u, v), Vec3d(1, 4, 6));
    const Tri2d t2 = ToPlaneTriangle(Tri3d({1, 2, 3}, {1, 3, 3}, {1, 2, 4}), o, u, v);
    EXPECT_EQ(t2, Tri2d({0, 0}, {1, 0}, {0, 1}));
    EXPECT_EQ(FromPlaneTriangle(t2, o, u, v).c, Vec3d(1, 2, 4));
    EXPECT_EQ(GetBox2d(Vec2d(3, -1), Vec2d(1, 2)), (std::array<double, 4>{1, -1, 3, 2}));
    EXPECT_EQ(GetBox2d(t2), (std::array<double, 4>{0, 0, 1, 1}));

    std::vector<Vec3d> points{{0.26, -0.26, 1.0}, {0.25, -0.25, 0.74}};
    SnapPointsToGrid(points, 0.5);
    EXPECT_EQ(points[0], Vec3d(0.5, -0.5, 1.0));
    EXPECT_EQ(points[1], Vec3d(0.5, -0.5, 0.5));

    TriangleBoxTree tree;
    for (int i = 0; i < 20; ++i) InsertTriangleBox(tree, Tri2d({1.0 * i, 0}, {i + 0.5, 0}, {1.0 * i, 0.5}), i);
    const double lo[2] = {4.9, 0.1}, hi[2] = {6.1, 0.2};
    std::vector<long long> found;
    tree.Search(lo, hi, [&found](const long long& id) {
        found.push_back(id);
        return true;
    });
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<long long>{5, 6}));
}

TEST(PlaneRoutines, CollinearSegmentsMerge) {
    const std::vector<LineSeg2d> segments{LineSeg2d({0, 0}, {10, 0}), LineSeg2d({8, 0.05}, {15, 0.05}),
                                          LineSeg2d({20, 0}, {25, 0})};
    EXPECT_EQ(LineSeg2d::S_GroupCollinear(segments, 0.1), (std::vector<std::vector<int>>{{0, 1}, {2}}));
    const std::vector<LineSeg2d> merged = LineSeg2d::S_MergeCollinear(segments, 0.1);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].GetStart(), Vec2d(0, 0));
    EXPECT_EQ(merged[0].GetEnd(), Vec2d(15, 0));
    EXPECT_EQ(merged[1].GetEnd(), Vec2d(25, 0));
    EXPECT_EQ(LineSeg2d::S_MergeCollinear({segments[1]}, 0.1).front().GetEnd(), Vec2d(15, 0.05));
    EXPECT_EQ(LineSeg2d::S_MergeCollinear(segments, 0.01).size(), 3u);
}

}  // namespace
