#include "math/GridSnap.h"
#include "math/Tri3d.h"
#include "math/Tri3f.h"

#include <gtest/gtest.h>

namespace {

void ExpectVec(const Vec3d& want, const Vec3d& got) {
    EXPECT_NEAR(want.x, got.x, 1e-12);
    EXPECT_NEAR(want.y, got.y, 1e-12);
    EXPECT_NEAR(want.z, got.z, 1e-12);
}

TEST(Tri3f, StripAndFanOfFivePoints) {
    const std::vector<Vec3f> p = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    EXPECT_EQ((std::vector<Tri3f>{{p[0], p[1], p[2]}, {p[1], p[3], p[2]}, {p[2], p[3], p[4]}}),
              Tri3f::S_FromTriangleStrip(p));
    EXPECT_EQ((std::vector<Tri3f>{{p[0], p[1], p[2]}, {p[0], p[2], p[3]}, {p[0], p[3], p[4]}}),
              Tri3f::S_FromTriangleFan(p));
    const std::vector<Vec3f> two(p.begin(), p.begin() + 2);
    EXPECT_TRUE(Tri3f::S_FromTriangleStrip(two).empty());
    EXPECT_TRUE(Tri3f::S_FromTriangleFan(two).empty());
    EXPECT_TRUE(Tri3f::S_FromTriangleFan({}).empty());
    EXPECT_EQ(Tri3f(), Tri3f({0, 0, 0}, {0, 0, 0}, {0, 0, 0}));
}

TEST(FacetTriangle, AreaAndNormalFollowTheSign) {
    FacetTriangle f{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1};
    EXPECT_DOUBLE_EQ(0.5, f.GetArea());
    ExpectVec({0, 0, 1}, f.GetUnitNormal());
    f.sign = -1;
    EXPECT_DOUBLE_EQ(0.5, f.GetArea());
    ExpectVec({0, 0, -1}, f.GetUnitNormal());

    const PlaneFrame plane = f.GetPlane();
    ExpectVec({0, 0, 0}, plane.origin);
    EXPECT_NEAR(0.0, plane.xAxis.Dot(plane.normal), 1e-12);
    ExpectVec(plane.normal.Cross(plane.xAxis), plane.yAxis);
    EXPECT_NEAR(1.0, plane.xAxis.Length(), 1e-12);
}

TEST(FacetTriangle, DegenerateFacetsUseTheLongerEdge) {
    for (int sign : {1, -1}) {
        FacetTriangle line{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, sign};
        ExpectVec({0, 0, -1}, line.GetUnitNormal());
        EXPECT_DOUBLE_EQ(0.0, line.GetArea());
        FacetTriangle point{{3, 3, 3}, {3, 3, 3}, {3, 3, 3}, sign};
        ExpectVec({0, 0, 0}, point.GetUnitNormal());
    }
    ExpectVec({0, 0, 1}, UnitOrthogonal({0, 1, 0}));
    ExpectVec({0.8, 0, -0.6}, UnitOrthogonal({3, 1, 4}));
    ExpectVec({-0.8, 0.6, 0}, UnitOrthogonal({3, 4, 1}));
    ExpectVec({0, 0, 0}, UnitOrthogonal({1e-13, 0, 0}));
}

TEST(Tri3d, ContainsPointXYIncludesEdgesInEitherWinding) {
    const Tri3d ccw({0, 0, 5}, {1, 0, 5}, {0, 1, 5});
    const Tri3d cw({0, 0, 5}, {0, 1, 5}, {1, 0, 5});
    for (const Tri3d& t : {ccw, cw}) {
        EXPECT_TRUE(t.ContainsPointXY(0.25, 0.25));
        EXPECT_TRUE(t.ContainsPointXY(0.5, 0.5));
        EXPECT_TRUE(t.ContainsPointXY(0.0, 0.0));
        EXPECT_FALSE(t.ContainsPointXY(0.6, 0.6));
        EXPECT_FALSE(t.ContainsPointXY(-0.1, 0.5));
    }
    const Tri3d flat({0, 0, 0}, {1, 1, 0}, {2, 2, 0});
    EXPECT_TRUE(flat.ContainsPointXY(5, 5));
    EXPECT_FALSE(flat.ContainsPointXY(5, 4));
}

TEST(GridSnap, WidensToWholeCellsWithMargin) {
    const BoundingBoxImpl<Vec3d> box({0.2, 0, -0.2}, {1.1, 2, 0.1});
    auto r = SnapBoxToGrid(box, 0.5, 0);
    ExpectVec({0, 0, -0.5}, r.min);
    ExpectVec({1.5, 2, 0.5}, r.max);
    r = SnapBoxToGrid(box, 0.5, 1);
    ExpectVec({-0.5, -0.5, -1}, r.min);
    ExpectVec({2, 2.5, 1}, r.max);
    const BoundingBoxImpl<Vec3d> onGrid({-1, 0, 0.5}, {1, 1.5, 2});
    r = SnapBoxToGrid(onGrid, 0.5, 0);
    ExpectVec(onGrid.min, r.min);
    ExpectVec(onGrid.max, r.max);

    const BoundingBoxImpl<Vec3f> boxF({0.2f, 0.f, -0.2f}, {1.1f, 2.f, 0.1f});
    const auto f = SnapBoxToGridF(boxF, 0.5f, 1);
    EXPECT_EQ(Vec3f(-0.5f, -0.5f, -1.f), f.min);
    EXPECT_EQ(Vec3f(2.f, 2.5f, 1.f), f.max);
}

}  // namespace
