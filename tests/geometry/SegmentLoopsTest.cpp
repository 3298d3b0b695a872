#include "geometry/SegmentLoops.h"

#include "tests/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace geometry {
namespace {

using Loop = std::vector<std::int32_t>;
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Unit squares side by side: points 0 (0,0), 1 (1,0), 2 (1,1), 3 (0,1),
// 4 (2,0), 5 (2,1), 6 (3,3) off to the side.
const std::vector<Vec2d> kPoints = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}, {2, 1}, {3, 3}};
const std::vector<Segment> kSquare = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};

int CountClockwise(const std::vector<Segment>& segments, const std::vector<HalfEdgeLoop>& loops) {
    return static_cast<int>(std::count_if(loops.begin(), loops.end(), [&](const HalfEdgeLoop& loop) {
        return IsHalfEdgeLoopClockwise(kPoints, segments, loop);
    }));
}

TEST(SegmentLoops, TracingFacesOfTheGraph) {
    const struct {
        const char* name;
        std::vector<Segment> segments;
        std::size_t loops;
        int clockwise;
    } cases[] = {
        {"square", kSquare, 2, 1},
        {"square drawn backwards", {{1, 0}, {2, 1}, {3, 2}, {0, 3}}, 2, 1},
        {"two squares sharing a side", {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {1, 4}, {4, 5}, {5, 2}}, 3, 2},
        {"isolated segment", {{0, 6}}, 0, 0},
        {"nothing", {}, 0, 0},
        // The outline walk meets the free end of the dangling segment and
        // is dropped; the face inside stays.
        {"square with a dangling segment", {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 6}}, 1, 1},
        {"segment naming no point", {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {2, 9}, {-1, 0}}, 2, 1},
    };
    for (const auto& c : cases) {
        const std::vector<HalfEdgeLoop> loops = TraceSegmentLoops(kPoints, c.segments);
        EXPECT_EQ(loops.size(), c.loops) << c.name;
        EXPECT_EQ(CountClockwise(c.segments, loops), c.clockwise) << c.name;
        for (const HalfEdgeLoop& loop : loops) {
            // Consecutive half-edges meet.
            const Loop vertices = HalfEdgeLoopToVertexLoop(c.segments, loop);
            for (std::size_t i = 0; i < loop.size(); ++i) {
                const Segment& s = c.segments[static_cast<std::size_t>(loop[i].segment)];
                const std::int32_t end = loop[i].forward ? s.second : s.first;
                EXPECT_EQ(end, vertices[(i + 1) % vertices.size()]) << c.name;
            }
        }
    }

    // The square: forward pass first, each pass from its last half-edge.
    const std::vector<HalfEdgeLoop> square = TraceSegmentLoops(kPoints, kSquare);
    ASSERT_EQ(square.size(), 2u);
    EXPECT_EQ(square[0], (HalfEdgeLoop{{3, true}, {0, true}, {1, true}, {2, true}}));
    EXPECT_EQ(square[1], (HalfEdgeLoop{{3, false}, {2, false}, {1, false}, {0, false}}));
    EXPECT_FALSE(IsHalfEdgeLoopClockwise(kPoints, kSquare, square[0]));
    EXPECT_TRUE(IsHalfEdgeLoopClockwise(kPoints, kSquare, square[1]));
}

TEST(SegmentLoops, RepeatedSegmentsEndTheirWalks) {
    // Overlapping and repeated segments along one line give two half-edges
    // the same successor; without a cap one walk would circle for ever.
    const std::vector<Vec2d> line = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {2, 0}};
    const std::vector<Segment> segments = {{1, 0}, {4, 1}, {0, 4}, {1, 4}};
    const std::vector<HalfEdgeLoop> loops = TraceSegmentLoops(line, segments);
    for (const HalfEdgeLoop& loop : loops) EXPECT_LE(loop.size(), 2 * segments.size());

    const std::vector<Segment> zeroLength = {{0, 0}, {0, 1}, {1, 2}, {2, 0}, {2, 2}};
    for (const HalfEdgeLoop& loop : TraceSegmentLoops(line, zeroLength)) {
        EXPECT_LE(loop.size(), 2 * zeroLength.size());
    }
}

TEST(SegmentLoops, OrientationAndLoopForms) {
    const std::vector<Vec2d> points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_FALSE(IsLoopClockwise(points, {0, 1, 2, 3}));
    EXPECT_TRUE(IsLoopClockwise(points, {3, 2, 1, 0}));
    EXPECT_FALSE(IsLoopClockwise(points, {}));
    EXPECT_FALSE(IsLoopClockwise(points, {0, 1}));         // turns by pi and back: sum 0
    EXPECT_FALSE(IsLoopClockwise(points, {3, 2, 1, 7}));   // a missing point
    EXPECT_FALSE(IsLoopClockwise(points, {3, 2, 1, -1}));
    EXPECT_FALSE(IsHalfEdgeLoopClockwise(points, kSquare, {{3, false}, {2, false}, {9, false}}));

    EXPECT_EQ(HalfEdgeLoopToVertexLoop(kSquare, {{1, true}, {0, false}, {7, true}}), (Loop{1, 1}));
    const std::vector<LineSeg2d> sides = LoopToSegments(points, {0, 1, 2});
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_EQ(sides[0].GetStart(), Vec2d(0, 0));
    EXPECT_EQ(sides[0].GetEnd(), Vec2d(1, 0));
    EXPECT_EQ(sides[2].GetStart(), Vec2d(1, 1));
    EXPECT_EQ(sides[2].GetEnd(), Vec2d(0, 0));
    EXPECT_TRUE(LoopToSegments(points, {0, 4}).empty());
    EXPECT_TRUE(LoopToSegments(points, {}).empty());

    const Loop outer{5, 9, 2};
    const Loop inner{4, 1, 3};
    EXPECT_EQ(LoopEdgePairs(outer, {nullptr, &inner}), (Pairs{{5, 9}, {9, 2}, {2, 5}, {4, 1}, {1, 3}, {3, 4}}));
    EXPECT_EQ(SortedLoopEdgePairs(outer, {}), (Pairs{{2, 5}, {2, 9}, {5, 9}}));
    EXPECT_EQ(SortedLoopEdgePairs(outer, {&inner, nullptr}),
              (Pairs{{1, 3}, {1, 4}, {2, 5}, {2, 9}, {3, 4}, {5, 9}}));
    EXPECT_TRUE(LoopEdgePairs({}, {}).empty());
}

}  // namespace
}  // namespace geometry
