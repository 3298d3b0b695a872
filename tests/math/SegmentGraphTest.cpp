#include "math/Line2d.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Edges = std::vector<LineSeg2d::Edge>;
using Pairs = std::vector<std::pair<int, int>>;
using Lists = std::vector<std::vector<int>>;

Pairs NearPairs(const std::vector<Vec2d>& points, const std::vector<LineSeg2d>& segments, double tolerance) {
    Pairs found;
    LineSeg2d::S_ForEachPointNearSegment(
        points, segments, [&found](int p, int s) { found.emplace_back(p, s); }, tolerance);
    return found;
}

TEST(SegmentGraph, ConnectionsFollowTheSegmentNotTheIndexOrder) {
    const std::vector<Vec2d> points = {{0, 0}, {1, 0}, {2, 0}};
    EXPECT_EQ(LineSeg2d::S_GetConnections(points, {{{0, 0}, {2, 0}}}, 0.01), (Edges{{0, 1}, {1, 2}}));
    EXPECT_EQ(LineSeg2d::S_GetConnections(points, {{{2, 0}, {0, 0}}}, 0.01), (Edges{{0, 1}, {1, 2}}));

    const std::vector<Vec2d> shuffled = {{2, 0}, {0, 0}, {1, 0}, {5, 5}};
    EXPECT_EQ(LineSeg2d::S_GetConnections(shuffled, {{{0, 0}, {2, 0}}}, 0.01), (Edges{{0, 2}, {1, 2}}));

    // Two segments through one point: each gives its own edge, repeats once.
    const std::vector<Vec2d> star = {{1, 1}, {0, 0}, {2, 0}};
    const std::vector<LineSeg2d> shared = {{{0, 0}, {1, 1}}, {{1, 1}, {2, 0}}, {{1, 1}, {0, 0}}};
    EXPECT_EQ(LineSeg2d::S_GetConnections(star, shared, 0.01), (Edges{{0, 1}, {0, 2}}));

    // A zero-length segment gives nothing, even with points on it.
    EXPECT_TRUE(LineSeg2d::S_GetConnections({{1, 1}, {1, 1}}, {{{1, 1}, {1, 1}}}, 0.01).empty());
}

TEST(SegmentGraph, SweepToleranceIsStrict) {
    const std::vector<LineSeg2d> seg = {{{0, 0}, {2, 0}}};
    EXPECT_EQ(NearPairs({{1, 0.005}}, seg, 0.01), (Pairs{{0, 0}}));
    EXPECT_TRUE(NearPairs({{1, 0.01}}, seg, 0.01).empty());
    EXPECT_TRUE(NearPairs({{1, 0}}, seg, 0.0).empty());
}

TEST(SegmentGraph, SweepMarginBoundsLargeTolerances) {
    // Points are only tested against segments whose x-range widened by 0.1
    // holds them, however large the tolerance.
    const std::vector<LineSeg2d> seg = {{{0, 0}, {2, 0}}};
    EXPECT_EQ(NearPairs({{2.05, 0}}, seg, 0.2), (Pairs{{0, 0}}));
    EXPECT_TRUE(NearPairs({{2.15, 0}}, seg, 0.2).empty());
    EXPECT_EQ(NearPairs({{-0.05, 0}}, seg, 0.2), (Pairs{{0, 0}}));
    EXPECT_TRUE(NearPairs({{-0.15, 0}}, seg, 0.2).empty());
    // At the bounds themselves a point sorts before both the entering and the
    // leaving segment: missed on the left, still tested on the right.
    EXPECT_TRUE(NearPairs({{-0.1, 0}}, seg, 0.2).empty());
    EXPECT_EQ(NearPairs({{2.1, 0}}, seg, 0.2), (Pairs{{0, 0}}));
    // The same holds for a segment given from right to left.
    EXPECT_EQ(NearPairs({{2.05, 0}, {-0.15, 0}}, {{{2, 0}, {0, 0}}}, 0.2), (Pairs{{0, 0}}));
}

TEST(SegmentGraph, SweepReportsEveryPairOnceAndSkipsZeroLengthSegments) {
    const std::vector<LineSeg2d> segs = {{{0, 0}, {4, 0}}, {{1, 1}, {1, 1}}, {{1, -1}, {1, 3}}, {{3, 3}, {0, 0}}};
    const std::vector<Vec2d> points = {{1, 0}, {1, 1}, {9, 9}, {2, 2}};
    Pairs found = NearPairs(points, segs, 0.01);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Pairs{{0, 0}, {0, 2}, {1, 2}, {1, 3}, {3, 3}}));
}

TEST(SegmentGraph, EmptyCallbackThrowsOnlyWhenAPairIsFound) {
    const LineSeg2d::PointSegmentCallback none;
    EXPECT_NO_THROW(LineSeg2d::S_ForEachPointNearSegment({}, {{{0, 0}, {1, 0}}}, none, 0.01));
    EXPECT_NO_THROW(LineSeg2d::S_ForEachPointNearSegment({{5, 5}}, {{{0, 0}, {1, 0}}}, none, 0.01));
    EXPECT_THROW(LineSeg2d::S_ForEachPointNearSegment({{0.5, 0}}, {{{0, 0}, {1, 0}}}, none, 0.01),
                 std::bad_function_call);
}

TEST(SegmentGraph, TaggedConnectionsRemoveTheShorterOfCrossingEdges) {
    // An X with points at the four ends only: its two edges cross.
    const std::vector<Vec2d> ends = {{0, 0}, {2, 2}, {0, 1.5}, {2, 0.5}};
    const std::vector<LineSeg2d> x = {{ends[0], ends[1]}, {ends[2], ends[3]}};
    std::vector<int> tags = {100, 101, 102};
    EXPECT_EQ(LineSeg2d::S_GetConnections(ends, x, 0.01, {7, 8}, tags), (Edges{{0, 1}}));
    EXPECT_EQ(tags, (std::vector<int>{100, 101, 102, 7}));

    // Equal lengths: the edge whose higher end comes first survives.
    const std::vector<Vec2d> square = {{0, 0}, {2, 2}, {0, 2}, {2, 0}};
    const std::vector<LineSeg2d> cross = {{square[0], square[1]}, {square[2], square[3]}};
    tags.clear();
    EXPECT_EQ(LineSeg2d::S_GetConnections(square, cross, 0.01, {7, 8}, tags), (Edges{{2, 3}}));
    EXPECT_EQ(tags, (std::vector<int>{8}));

    // Segments past the end of the tag list carry -1; an edge made by two
    // segments keeps the tag of the lower one.
    const std::vector<Vec2d> line = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
    const std::vector<LineSeg2d> segs = {{{0, 0}, {1, 0}}, {{0, 0}, {2, 0}}, {{0, 1}, {0, 0}}};
    tags.clear();
    EXPECT_EQ(LineSeg2d::S_GetConnections(line, segs, 0.01, {5}, tags), (Edges{{0, 1}, {0, 3}, {1, 2}}));
    EXPECT_EQ(tags, (std::vector<int>{5, -1, -1}));
}

TEST(SegmentGraph, TaggedConnectionsKeepTouchingEdges) {
    // A T and an L: edges meet at ends but never cross properly.
    const std::vector<Vec2d> points = {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {2, 1}};
    const std::vector<LineSeg2d> segs = {{{0, 0}, {2, 0}}, {{1, 0}, {1, 1}}, {{1, 1}, {2, 1}}};
    std::vector<int> tags;
    EXPECT_EQ(LineSeg2d::S_GetConnections(points, segs, 0.01, {0, 1, 2}, tags),
              (Edges{{0, 1}, {1, 2}, {1, 3}, {3, 4}}));
    EXPECT_EQ(tags, (std::vector<int>{0, 0, 1, 2}));
}

TEST(SegmentGraph, CurveCrossings) {
    const std::vector<Vec2d> points = {{1, 1}, {0, 0}, {2, 0}, {5, 5}, {6, 5}};
    const std::vector<LineSeg2d> segs = {{{0, 0}, {1, 1}}, {{1, 1}, {2, 0}}, {{5, 5}, {6, 5}}, {{8, 8}, {9, 8}},
                                         {{0, 0}, {0, 0}}};
    EXPECT_EQ(LineSeg2d::S_GetCurveCrossings(points, segs, 0.01), (Lists{{0, 1}, {0, 1}, {2}, {}, {}}));
    EXPECT_TRUE(LineSeg2d::S_GetCurveCrossings({}, segs, 0.01).empty());
    EXPECT_TRUE(LineSeg2d::S_GetCurveCrossings(points, {}, 0.01).empty());
}

}  // namespace
