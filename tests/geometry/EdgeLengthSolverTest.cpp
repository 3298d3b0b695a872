#include "geometry/EdgeLengthSolver.h"

#include "tests/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace geometry {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

double EdgeLength(const std::vector<Vec3d>& points, const std::pair<int, int>& edge) {
    return (points[static_cast<std::size_t>(edge.second)] - points[static_cast<std::size_t>(edge.first)]).Length();
}

TEST(EdgeLengthSolver, OneEdgeGrowsSymmetricallyInOneStep) {
    const std::vector<Vec3d> result = SolveEdgeLengths({{0, 0, 0}, {1, 0, 0}}, {{0, 1}}, 2.0);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_TRUE(VecNear(result[0], {-0.5, 0, 0}, 1e-12));
    EXPECT_TRUE(VecNear(result[1], {1.5, 0, 0}, 1e-12));
}

TEST(EdgeLengthSolver, ListedEdgesReachTheLengthAndUntouchedPointsStayExact) {
    // A bent chain and a square's two sides; points 4 and 6 touch no listed
    // edge and must come back bit for bit.
    const std::vector<Vec3d> points = {{0, 0, 0},  {1, 0, 0},       {1.7, 0.9, 0}, {2.1, 2, 0.3},
                                       {0.1, 0.2, 0.3}, {5, 5, 5}, {-1.0 / 3.0, 2.0 / 7.0, 1e-3}};
    const Pairs pairs = {{0, 1}, {1, 2}, {2, 3}, {3, 5}};
    const std::vector<Vec3d> result = SolveEdgeLengths(points, pairs, 1.25);
    ASSERT_EQ(result.size(), points.size());
    for (const auto& edge : pairs) EXPECT_NEAR(EdgeLength(result, edge), 1.25, 1e-6);
    EXPECT_EQ(result[4], points[4]);
    EXPECT_EQ(result[6], points[6]);
}

TEST(EdgeLengthSolver, AnswersEmptyWhenThereIsNothingToDo) {
    const std::vector<Vec3d> line = {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}};
    struct Case {
        const char* name;
        Pairs pairs;
        double length;
    };
    const Case cases[] = {
        {"negative index", {{0, 1}, {-1, 0}}, 2.0},
        {"index equal to the count", {{0, 1}, {1, 3}}, 2.0},
        {"index far beyond", {{0, 1000000}}, 2.0},
        {"only a zero-length edge", {{1, 2}}, 2.0},
        {"no edges", {}, 2.0},
        {"already the length", {{0, 1}}, 1.0},
        {"within 1e-6", {{0, 1}}, 1.0 + 5e-7},
        {"zero-length edge beside a right one", {{1, 2}, {0, 1}}, 1.0},
        {"NaN length", {{0, 1}}, std::numeric_limits<double>::quiet_NaN()},
        {"infinite length", {{0, 1}}, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) EXPECT_TRUE(SolveEdgeLengths(line, c.pairs, c.length).empty()) << c.name;
}

TEST(EdgeLengthSolver, ZeroLengthPairsAreIgnoredNotRefused) {
    const std::vector<Vec3d> result = SolveEdgeLengths({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, {{1, 2}, {0, 1}}, 3.0);
    ASSERT_EQ(result.size(), 3u);
    EXPECT_NEAR(EdgeLength(result, {0, 1}), 3.0, 1e-9);
    EXPECT_EQ(result[2], Vec3d(1, 0, 0));
}

TEST(EdgeLengthSolver, SharedEdgesConvergeTogether) {
    // A right triangle becomes equilateral.
    const std::vector<Vec3d> triangle = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Pairs sides = {{0, 1}, {1, 2}, {2, 0}};
    const std::vector<Vec3d> result = SolveEdgeLengths(triangle, sides, 1.0);
    ASSERT_EQ(result.size(), 3u);
    for (const auto& edge : sides) EXPECT_NEAR(EdgeLength(result, edge), 1.0, 1e-6);
}

TEST(EdgeLengthSolver, LengthsThatCannotBeMetNeverGiveNonFinitePoints) {
    // Five points cannot be mutually 1 apart in space: the solver gives up
    // (empty) or stops after its last iteration with finite points.
    const std::vector<Vec3d> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    Pairs all;
    for (int i = 0; i < 5; ++i) {
        for (int j = i + 1; j < 5; ++j) all.emplace_back(i, j);
    }
    for (const Vec3d& p : SolveEdgeLengths(points, all, 1.0)) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

TEST(EdgeLengthSolver, RefusesASystemAboveTheBound) {
    // 300 separate edges: 900 rows by 1800 columns, above the bound.
    std::vector<Vec3d> points;
    Pairs pairs;
    for (int i = 0; i < 300; ++i) {
        points.emplace_back(i, 0, 0);
        points.emplace_back(i, 1, 0);
        pairs.emplace_back(2 * i, 2 * i + 1);
    }
    ASSERT_GT(900u * 1800u, kMaxEdgeLengthSystemEntries);
    EXPECT_TRUE(SolveEdgeLengths(points, pairs, 2.0).empty());
    // The same edge listed again and again adds rows, not points.
    Pairs repeated(200000, {0, 1});
    EXPECT_TRUE(SolveEdgeLengths(points, repeated, 2.0).empty());
}

}  // namespace
}  // namespace geometry
