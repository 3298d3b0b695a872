#include "math/Quad3d.h"

#include "math/Plane3d.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Tris = std::vector<Tri3d>;

struct ShapeCase {
    std::string name;
    Quad3d quad;
    int zeroEdges;
    bool planar;
    bool simple;
    bool convex;
    bool degenerate;
    std::vector<int> split;  // corner indices of the triangles, three per triangle
};

TEST(Quad3d, ShapeTestsAndSplit) {
    const Vec3d o(0, 0, 0);
    const std::vector<ShapeCase> cases = {
        {"square", {o, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 0, true, true, true, false, {3, 0, 1, 1, 2, 3}},
        {"lifted square", {o, {1, 0, 0}, {1, 1, 0.1}, {0, 1, 0}}, 0, false, true, true, false, {3, 0, 1, 1, 2, 3}},
        {"bow tie", {o, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, 0, true, false, false, false, {}},
        {"dart, reflex p3", {o, {2, 1, 0}, {0, 2, 0}, {0.5, 1, 0}}, 0, true, true, false, false, {3, 0, 1, 1, 2, 3}},
        {"dart, reflex p1", {{0, 2, 0}, {0.5, 1, 0}, o, {2, 1, 0}}, 0, true, true, false, false, {1, 2, 3, 3, 0, 1}},
        {"dart, reflex p0", {{0.5, 1, 0}, o, {2, 1, 0}, {0, 2, 0}}, 0, true, true, false, false, {0, 1, 2, 2, 3, 0}},
        {"zero edge", {o, o, {1, 1, 0}, {0, 1, 0}}, 1, true, true, true, true, {1, 2, 3}},
        {"two zero edges", {o, o, o, {0, 1, 0}}, 2, false, false, false, true, {}},
        {"all equal", {o, o, o, o}, 4, false, false, false, true, {}},
        {"straight corner", {o, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}}, 0, true, true, true, true, {3, 0, 1, 1, 2, 3}},
    };
    for (const ShapeCase& c : cases) {
        const Quad3d& q = c.quad;
        EXPECT_EQ(q.CountZeroEdges(), c.zeroEdges) << c.name;
        EXPECT_EQ(q.HasNoZeroEdge(), c.zeroEdges == 0) << c.name;
        EXPECT_EQ(q.IsPlanar(), c.planar) << c.name;
        EXPECT_EQ(q.IsSimple(), c.simple) << c.name;
        EXPECT_EQ(q.IsConvex(), c.convex) << c.name;
        EXPECT_EQ(q.IsDegenerate(), c.degenerate) << c.name;

        const Vec3d corners[4] = {q.p0, q.p1, q.p2, q.p3};
        Tris expected;
        for (std::size_t k = 0; k + 2 < c.split.size(); k += 3) {
            expected.emplace_back(corners[c.split[k]], corners[c.split[k + 1]], corners[c.split[k + 2]]);
        }
        EXPECT_EQ(Quad3d::SplitIntoTriangles(q), expected) << c.name;
    }
}

TEST(Quad3d, DegeneracyParts) {
    const Vec3d o(0, 0, 0);
    EXPECT_TRUE(Quad3d(o, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}).HasStraightCorner());
    EXPECT_FALSE(Quad3d(o, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}).HasStraightCorner());
    // p0 on p2: a zero diagonal without a zero edge.
    const Quad3d folded(o, {1, 0, 0}, o, {0, 1, 0});
    EXPECT_TRUE(folded.HasZeroDiagonal());
    EXPECT_TRUE(Quad3d(o, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}).HasZeroDiagonal());
    EXPECT_FALSE(Quad3d(o, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}).HasZeroDiagonal());
}

TEST(Quad3d, AreaCentroidNormalAndPlane) {
    const Quad3d square({0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2});
    EXPECT_NEAR(square.GetArea(), 1.0, kTol);
    EXPECT_TRUE(VecNear(square.GetCenter(), {0.5, 0.5, 2}));
    const auto [centroid, weight] = square.GetCentroid();
    EXPECT_TRUE(VecNear(centroid, {0.5, 0.5, 2}));
    EXPECT_NEAR(weight, 1.0, kTol);
    EXPECT_TRUE(VecNear(square.GetNormal(), {0, 0, 1}));
    const Plane3d plane = square.GetPlane();
    EXPECT_TRUE(VecNear(plane.normal, {0, 0, 1}));
    EXPECT_EQ(plane.point, square.p0);
    EXPECT_NEAR(plane.d, -2.0, kTol);
    EXPECT_NEAR(plane.SignedDistance({7, 7, 5}), 3.0, kTol);

    // Trapezium: the area centroid is not the corner mean.
    const Quad3d trapezium({0, 0, 0}, {4, 0, 0}, {3, 1, 0}, {1, 1, 0});
    const auto [tc, tw] = trapezium.GetCentroid();
    EXPECT_TRUE(VecNear(tc, {2, 4.0 / 9, 0}));
    EXPECT_NEAR(tw, 3.0, kTol);
    EXPECT_TRUE(VecNear(trapezium.GetCenter(), {2, 0.5, 0}));

    // Clockwise in the xy-plane: the normal points down.
    EXPECT_TRUE(VecNear(Quad3d({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}).GetNormal(), {0, 0, -1}));
    // The dart's normal follows its first triangle, which starts at the reflex corner.
    EXPECT_TRUE(VecNear(Quad3d({0, 0, 0}, {2, 1, 0}, {0, 2, 0}, {0.5, 1, 0}).GetNormal(), {0, 0, 1}));
}

TEST(Quad3d, DegenerateMeasures) {
    const Vec3d p(1, 2, 3);
    const auto [centroid, weight] = Quad3d(p, p, p, p).GetCentroid();
    EXPECT_EQ(centroid, p);
    EXPECT_EQ(weight, 1.0);

    const Quad3d bowTie({0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0});
    const Vec3d n = bowTie.GetNormal();
    EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.y) && std::isnan(n.z));
    EXPECT_TRUE(Quad3d::SplitIntoTriangles(bowTie).empty());
}

}  // namespace
