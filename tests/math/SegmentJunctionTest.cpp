#include "math/Line2d.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

using Lists = std::vector<std::vector<int>>;
using Segs = std::vector<LineSeg2d>;

::testing::AssertionResult PieceIs(const LineSeg2d& piece, const Vec2d& start, const Vec2d& end) {
    if (VecNear(piece.GetStart(), start) && VecNear(piece.GetEnd(), end)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << piece.GetStart() << "-" << piece.GetEnd() << " is not " << start << "-"
                                         << end;
}

TEST(SegmentJunctions, CrossingOfAnX) {
    const Segs x = {{{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}};
    Lists lists;
    const std::vector<Vec2d> points = LineSeg2d::S_GetJunctionPoints(x, 0.01, &lists);
    ASSERT_EQ(points.size(), 5u);
    ASSERT_EQ(lists.size(), 5u);
    int crossings = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!VecNear(points[i], {1, 1})) continue;
        ++crossings;
        EXPECT_EQ(lists[i], (std::vector<int>{0, 1}));
    }
    EXPECT_EQ(crossings, 1);
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_LE(points[i - 1].x, points[i].x);

    // Each piece joins the crossing to one end, running left to right.
    const Segs pieces = LineSeg2d::S_SplitAtCrossings(x, 0.01);
    ASSERT_EQ(pieces.size(), 4u);
    const std::vector<std::pair<Vec2d, Vec2d>> expected = {{{0, 0}, {1, 1}}, {{0, 2}, {1, 1}}, {{1, 1}, {2, 0}},
                                                           {{1, 1}, {2, 2}}};
    for (const auto& [start, end] : expected) {
        EXPECT_EQ(std::count_if(pieces.begin(), pieces.end(),
                                [&](const LineSeg2d& piece) { return PieceIs(piece, start, end); }),
                  1)
            << start << "-" << end;
    }
}

TEST(SegmentJunctions, TJunctionMergesTheCrossingIntoTheEnd) {
    const Segs t = {{{0, 0}, {2, 0}}, {{1, 0}, {1, 1}}};
    Lists lists;
    const std::vector<Vec2d> points = LineSeg2d::S_GetJunctionPoints(t, 0.01, &lists);
    EXPECT_EQ(points, (std::vector<Vec2d>{{0, 0}, {1, 0}, {1, 1}, {2, 0}}));
    EXPECT_EQ(lists, (Lists{{0}, {0, 1}, {1}, {0}}));

    const Segs pieces = LineSeg2d::S_SplitAtCrossings(t, 0.01);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_TRUE(PieceIs(pieces[0], {0, 0}, {1, 0}));
    EXPECT_TRUE(PieceIs(pieces[1], {1, 0}, {1, 1}));
    EXPECT_TRUE(PieceIs(pieces[2], {1, 0}, {2, 0}));
}

TEST(SegmentJunctions, SharedEndAndRightToLeftInput) {
    // Given right to left, the pieces still run left to right.
    const Segs vee = {{{1, 1}, {0, 0}}, {{2, 0}, {1, 1}}};
    Lists lists;
    EXPECT_EQ(LineSeg2d::S_GetJunctionPoints(vee, 0.01, &lists), (std::vector<Vec2d>{{0, 0}, {1, 1}, {2, 0}}));
    EXPECT_EQ(lists, (Lists{{0}, {0, 1}, {1}}));

    const Segs pieces = LineSeg2d::S_SplitAtCrossings(vee, 0.01);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(PieceIs(pieces[0], {0, 0}, {1, 1}));
    EXPECT_TRUE(PieceIs(pieces[1], {1, 1}, {2, 0}));
    // The caller's list is not turned.
    EXPECT_EQ(vee[0].GetStart(), Vec2d(1, 1));
}

TEST(SegmentJunctions, CollinearOverlapKeepsTheSharedStretchOnce) {
    const Segs overlap = {{{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}};
    Lists lists;
    EXPECT_EQ(LineSeg2d::S_GetJunctionPoints(overlap, 0.01, &lists),
              (std::vector<Vec2d>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(lists, (Lists{{0}, {1}, {0}, {1}}));
    const Segs pieces = LineSeg2d::S_SplitAtCrossings(overlap, 0.01);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_TRUE(PieceIs(pieces[0], {0, 0}, {1, 0}));
    EXPECT_TRUE(PieceIs(pieces[1], {1, 0}, {2, 0}));
    EXPECT_TRUE(PieceIs(pieces[2], {2, 0}, {3, 0}));
}

TEST(SegmentJunctions, MergeTolerance) {
    // Ends 0.004 apart merge; ends 0.01 apart in x, or exactly 0.01 apart in
    // y, do not.
    const auto count = [](const Segs& segs, double tol) { return LineSeg2d::S_GetJunctionPoints(segs, tol).size(); };
    EXPECT_EQ(count({{{0, 0}, {1, 0}}, {{1.004, 0}, {2, 1}}}, 0.01), 3u);
    EXPECT_EQ(count({{{0, 0}, {1, 0}}, {{1.01, 0}, {2, 1}}}, 0.01), 4u);
    EXPECT_EQ(count({{{0, 0}, {1, 0}}, {{1, 0.01}, {2, 1}}}, 0.01), 4u);
    EXPECT_EQ(count({{{0, 0}, {1, 0}}, {{1, 0.005}, {2, 1}}}, 0.01), 3u);

    // A tolerance of 0 merges nothing, not even identical points.
    Lists lists;
    EXPECT_EQ(LineSeg2d::S_GetJunctionPoints({{{0, 0}, {1, 1}}, {{1, 1}, {2, 0}}}, 0.0, &lists).size(), 4u);
    EXPECT_EQ(lists, (Lists{{0}, {0}, {1}, {1}}));
    EXPECT_EQ(count({{{0, 0}, {2, 0}}, {{1, 0}, {1, 1}}}, 0.0), 5u);
}

TEST(SegmentJunctions, DegenerateAndShortLists) {
    Lists lists = {{42}};
    EXPECT_TRUE(LineSeg2d::S_GetJunctionPoints({}, 0.01, &lists).empty());
    EXPECT_EQ(lists, (Lists{{42}}));
    EXPECT_TRUE(LineSeg2d::S_GetJunctionPoints({{{1, 1}, {1, 1}}}, 0.01).empty());

    // One segment comes back as it is, even turned or of zero length.
    const Segs single = LineSeg2d::S_SplitAtCrossings({{{1, 1}, {0, 0}}}, 0.01);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].GetStart(), Vec2d(1, 1));
    EXPECT_EQ(LineSeg2d::S_SplitAtCrossings({{{1, 1}, {1, 1}}}, 0.01).size(), 1u);
    EXPECT_TRUE(LineSeg2d::S_SplitAtCrossings({}, 0.01).empty());

    // Among several, a zero-length segment yields no piece.
    const Segs pieces = LineSeg2d::S_SplitAtCrossings({{{0, 0}, {1, 0}}, {{5, 5}, {5, 5}}}, 0.01);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(PieceIs(pieces[0], {0, 0}, {1, 0}));
}

TEST(SegmentJunctions, SweepFindsEveryMeetingOfScatteredSegments) {
    // Deterministic scatter; every pair that meets must leave a junction
    // point that lists both segments.
    std::uint32_t state = 12345;
    const auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1u << 24) * 100.0;
    };
    Segs segs;
    for (int i = 0; i < 40; ++i) {
        const Vec2d a(next(), next());
        const Vec2d b(a.x + (next() - 50) * 0.6, a.y + (next() - 50) * 0.6);
        segs.emplace_back(a, b);
    }
    const double tol = 0.01;
    std::vector<std::pair<Vec2d, std::pair<int, int>>> meetings;
    for (int i = 0; i < int(segs.size()); ++i) {
        for (int j = i + 1; j < int(segs.size()); ++j) {
            double t = 0;
            if (!segs[i].Intersects(segs[j]) || !segs[i].Line2d::Intersect(segs[j], t)) continue;
            meetings.push_back({segs[i].GetPointAtDistance(t), {i, j}});
        }
    }
    ASSERT_GT(meetings.size(), 20u);

    Lists lists;
    const std::vector<Vec2d> points = LineSeg2d::S_GetJunctionPoints(segs, tol, &lists);
    // The scatter has no two raw points within the tolerance, so nothing merges.
    EXPECT_EQ(points.size(), 2 * segs.size() + meetings.size());
    for (const auto& [p, pair] : meetings) {
        bool found = false;
        for (std::size_t k = 0; k < points.size() && !found; ++k) {
            const std::vector<int>& l = lists[k];
            found = (points[k] - p).Length() < tol && std::find(l.begin(), l.end(), pair.first) != l.end() &&
                    std::find(l.begin(), l.end(), pair.second) != l.end();
        }
        EXPECT_TRUE(found) << "segments " << pair.first << " and " << pair.second << " at " << p;
    }

    // The pieces never cross one another.
    const Segs pieces = LineSeg2d::S_SplitAtCrossings(segs, tol);
    EXPECT_EQ(pieces.size(), segs.size() + 2 * meetings.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) EXPECT_FALSE(pieces[i].CrossesProperly(pieces[j]));
    }
}

}  // namespace

namespace {

TEST(SegmentJunctions, NonFiniteCoordinatesEndCleanly) {
    // Malformed line work: NaN and infinite coordinates scattered among
    // ordinary segments. Every operation must come back; which points it
    // reports for the broken segments is left open.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Segs segs;
    std::vector<Vec2d> points;
    for (int i = 0; i < 60; ++i) {
        const double x = (i * 37) % 23;
        const double y = (i * 11) % 17;
        Vec2d a(x, y), b(x + 3, y + (i % 5) - 2);
        if (i % 7 == 0) a.x = nan;
        if (i % 11 == 0) b.y = nan;
        if (i % 13 == 0) b.x = inf;
        segs.emplace_back(a, b);
        points.push_back(a);
        points.push_back(b);
    }
    Lists lists;
    const std::vector<Vec2d> junctions = LineSeg2d::S_GetJunctionPoints(segs, 0.01, &lists);
    EXPECT_EQ(junctions.size(), lists.size());
    EXPECT_FALSE(LineSeg2d::S_SplitAtCrossings(segs, 0.01).empty());
    std::vector<int> tags;
    const auto edges = LineSeg2d::S_GetConnections(points, segs, 0.01, {}, tags);
    EXPECT_EQ(edges.size(), tags.size());
    EXPECT_EQ(LineSeg2d::S_GetCurveCrossings(points, segs, 0.01).size(), segs.size());
    EXPECT_FALSE(Vec2d::S_GetConvexHull(points).empty());
}

}  // namespace
