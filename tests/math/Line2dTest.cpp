#include "math/Line2d.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(Line2d, SetNormalisesAndKeepsZeroDirection) {
    Line2d line;
    line.Set({1, 1}, {4, 5});
    EXPECT_TRUE(VecNear(line.origin, {1, 1}));
    EXPECT_TRUE(VecNear(line.direction, {0.6, 0.8}));
    line.Set({2, 2}, {2, 2});
    EXPECT_EQ(line.direction, Vec2d(0, 0));

    const LineSeg2d seg({1, 1}, {4, 5});
    EXPECT_EQ(seg.GetStart(), Vec2d(1, 1));
    EXPECT_EQ(seg.GetEnd(), Vec2d(4, 5));
    EXPECT_EQ(seg.length, 5.0);
    EXPECT_TRUE(VecNear(seg.direction, {0.6, 0.8}));
    const LineSeg2d point({3, 3}, {3, 3});
    EXPECT_EQ(point.length, 0.0);
    EXPECT_EQ(point.direction, Vec2d(0, 0));

    // Setting from the object's own fields reverses it.
    LineSeg2d reversed = seg;
    reversed.Set(reversed.end, reversed.origin);
    EXPECT_EQ(reversed.GetStart(), Vec2d(4, 5));
    EXPECT_EQ(reversed.GetEnd(), Vec2d(1, 1));
    EXPECT_EQ(reversed.length, 5.0);
    EXPECT_TRUE(VecNear(reversed.direction, {-0.6, -0.8}));
    line.Set({1, 1}, {4, 5});
    line.Set(line.origin + Vec2d(3, 4), line.origin);
    EXPECT_TRUE(VecNear(line.direction, {-0.6, -0.8}));
}

TEST(Line2d, LineAndSegmentFormsOfTheVirtualOperations) {
    LineSeg2d seg({0, 0}, {4, 0});
    Line2d line;
    line.Set({0, 0}, {4, 0});
    const Line2d& asLine = seg;

    // Points and parameters: a distance on the line, a fraction on the segment.
    EXPECT_TRUE(VecNear(line.GetPoint(2), {2, 0}));
    EXPECT_TRUE(VecNear(asLine.GetPoint(0.5), {2, 0}));
    EXPECT_EQ(line.GetParameter({3, 7}), 3.0);
    EXPECT_EQ(asLine.GetParameter({3, 7}), 0.75);
    EXPECT_EQ(seg.GetParameter({0, 0}), 0.0);
    EXPECT_EQ(seg.GetParameter({4, 0}), 1.0);
    EXPECT_EQ(seg.GetParameter({6, 0}), 1.5);

    // Distances: perpendicular for the line, to the nearest point for the segment.
    EXPECT_NEAR(line.GetDistance({7, 3}), 3.0, kTol);
    EXPECT_NEAR(asLine.GetDistance({7, 4}), 5.0, kTol);

    // Crossing with x = 1: the segment's own form writes a fraction.
    LineSeg2d vertical({1, -1}, {1, 1});
    double t = 0;
    ASSERT_TRUE(line.Intersect(vertical, t));
    EXPECT_NEAR(t, 1.0, kTol);
    ASSERT_TRUE(asLine.Intersect(vertical, t));
    EXPECT_NEAR(t, 0.25, kTol);
    ASSERT_TRUE(seg.Line2d::Intersect(vertical, t));
    EXPECT_NEAR(t, 1.0, kTol);

    // Translation moves both ends of a segment and keeps its direction.
    Line2d& movable = seg;
    movable.Translate({1, 2});
    EXPECT_EQ(seg.GetStart(), Vec2d(1, 2));
    EXPECT_EQ(seg.GetEnd(), Vec2d(5, 2));
    EXPECT_EQ(seg.length, 4.0);
    EXPECT_EQ(seg.direction, Vec2d(1, 0));
}

TEST(Line2d, DegenerateAndParallelInput) {
    Line2d zero;
    zero.origin = {1, 1};
    EXPECT_EQ(zero.GetParameter({5, 5}), 0.0);
    EXPECT_NEAR(zero.GetDistance({4, 5}), 5.0, kTol);

    const LineSeg2d point({2, 2}, {2, 2});
    EXPECT_EQ(point.GetParameter({9, 9}), 0.0);
    EXPECT_EQ(point.GetProjectedLength({9, 9}), 0.0);
    EXPECT_EQ(point.GetClosestPoint({9, 9}), Vec2d(2, 2));

    const LineSeg2d a({0, 0}, {1, 0});
    const LineSeg2d parallel({0, 1}, {5, 1.0000001});
    double t = 42;
    EXPECT_FALSE(a.Line2d::Intersect(point, t));
    EXPECT_FALSE(point.Line2d::Intersect(a, t));
    EXPECT_FALSE(a.Line2d::Intersect(parallel, t));
    EXPECT_EQ(t, 42.0);
}

TEST(Line2d, CopyLineLeavesTheSegmentPartAlone) {
    LineSeg2d target({0, 0}, {3, 0});
    LineSeg2d source({5, 5}, {5, 9});
    target.CopyLine(source);
    EXPECT_EQ(target.origin, Vec2d(5, 5));
    EXPECT_EQ(target.direction, Vec2d(0, 1));
    EXPECT_EQ(target.end, Vec2d(3, 0));
    EXPECT_EQ(target.length, 3.0);
    target.CopySegment(source);
    EXPECT_EQ(target.end, Vec2d(5, 9));
    EXPECT_EQ(target.length, 4.0);
}

TEST(LineSeg2d, ProjectionAndClosestPoint) {
    const LineSeg2d seg({1, 1}, {1, 5});
    EXPECT_EQ(seg.GetProjectedLength({7, 3}), 2.0);
    EXPECT_EQ(seg.GetProjectedLength({7, -2}), -3.0);
    EXPECT_TRUE(VecNear(seg.GetPointAtDistance(6), {1, 7}));
    EXPECT_EQ(seg.GetClosestPoint({7, 3}), Vec2d(1, 3));
    EXPECT_EQ(seg.GetClosestPoint({0, 9}), Vec2d(1, 5));
    EXPECT_EQ(seg.GetClosestPoint({0, -9}), Vec2d(1, 1));
    EXPECT_NEAR(seg.GetDistance({4, 9}), 5.0, kTol);
}

struct CrossingCase {
    std::string name;
    Vec2d a0, a1, b0, b1;
    bool crossesProperly;
    bool intersects;
};

TEST(LineSeg2d, CrossingCases) {
    const double in = 5e-7;   // inside the 1e-6 slack
    const double out = 2e-6;  // outside it
    const std::vector<CrossingCase> cases = {
        {"X", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true},
        {"T", {0, 0}, {2, 0}, {1, 0}, {1, 1}, false, true},
        {"shared end", {0, 0}, {1, 0}, {1, 0}, {1, 1}, false, true},
        {"collinear shared end", {0, 0}, {1, 0}, {1, 0}, {2, 0}, false, false},
        {"collinear overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, false},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, false},
        {"disjoint", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false, false},
        {"zero length on the other", {0, 0}, {2, 0}, {1, 0}, {1, 0}, false, false},
        {"within slack before end", {0, 0}, {1, 0}, {1 - in, -1}, {1 - in, 1}, false, true},
        {"within slack beyond end", {0, 0}, {1, 0}, {1 + in, -1}, {1 + in, 1}, false, true},
        {"just inside the end", {0, 0}, {1, 0}, {1 - out, -1}, {1 - out, 1}, true, true},
        {"just beyond the end", {0, 0}, {1, 0}, {1 + out, -1}, {1 + out, 1}, false, false},
        {"just before the start", {0, 0}, {1, 0}, {-out, -1}, {-out, 1}, false, false},
    };
    for (const CrossingCase& c : cases) {
        const LineSeg2d a(c.a0, c.a1);
        const LineSeg2d b(c.b0, c.b1);
        EXPECT_EQ(a.CrossesProperly(b), c.crossesProperly) << c.name;
        EXPECT_EQ(b.CrossesProperly(a), c.crossesProperly) << c.name << " (swapped)";
        EXPECT_EQ(a.Intersects(b), c.intersects) << c.name;
        EXPECT_EQ(b.Intersects(a), c.intersects) << c.name << " (swapped)";
    }
}

TEST(LineSeg2d, OrientLeftToRight) {
    std::vector<LineSeg2d> segs = {{{1, 0}, {0, 0}}, {{0, 1}, {0, 0}}, {{0, 0}, {1, 0}}, {{2, 3}, {2, 3}},
                                   {{3, 1}, {1, 2}}};
    LineSeg2d::S_OrientLeftToRight(segs);
    EXPECT_EQ(segs[0].GetStart(), Vec2d(0, 0));
    EXPECT_EQ(segs[0].GetEnd(), Vec2d(1, 0));
    EXPECT_EQ(segs[0].direction, Vec2d(1, 0));
    EXPECT_EQ(segs[1].GetStart(), Vec2d(0, 0));
    EXPECT_EQ(segs[1].GetEnd(), Vec2d(0, 1));
    EXPECT_EQ(segs[1].direction, Vec2d(0, 1));
    EXPECT_EQ(segs[2].GetStart(), Vec2d(0, 0));
    EXPECT_EQ(segs[2].GetEnd(), Vec2d(1, 0));
    EXPECT_EQ(segs[3].direction, Vec2d(0, 0));
    EXPECT_EQ(segs[4].GetStart(), Vec2d(1, 2));
    EXPECT_EQ(segs[4].GetEnd(), Vec2d(3, 1));
    EXPECT_TRUE(VecNear(segs[4].direction, Vec2d(2, -1) / std::sqrt(5.0)));
}

}  // namespace
