#include "geometry/PolygonTriangulation.h"

#include "geometry/SegmentLoops.h"

#include "tests/math/MathTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace geometry {
namespace {

using Loop = std::vector<std::int32_t>;

// A polygon with holes over one point list.
struct Polygon {
    std::vector<Vec2d> points;
    Loop outer;
    std::vector<Loop> holes;

    std::vector<const Loop*> HolePointers() const {
        std::vector<const Loop*> pointers;
        for (const Loop& hole : holes) pointers.push_back(&hole);
        return pointers;
    }
    Loop Add(const std::vector<Vec2d>& ring) {
        Loop loop;
        for (const Vec2d& p : ring) {
            loop.push_back(static_cast<std::int32_t>(points.size()));
            points.push_back(p);
        }
        return loop;
    }
};

double LoopArea(const std::vector<Vec2d>& points, const Loop& loop) {
    double twice = 0.0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec2d& a = points[static_cast<std::size_t>(loop[i])];
        const Vec2d& b = points[static_cast<std::size_t>(loop[(i + 1) % loop.size()])];
        twice += a.Cross(b);
    }
    return std::fabs(twice) / 2.0;
}

// Even-odd point-in-loop test.
bool InsideLoop(const std::vector<Vec2d>& points, const Loop& loop, const Vec2d& p) {
    bool inside = false;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Vec2d& a = points[static_cast<std::size_t>(loop[i])];
        const Vec2d& b = points[static_cast<std::size_t>(loop[j])];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

double TotalArea(const std::vector<Tri2d>& triangles) {
    double sum = 0.0;
    for (const Tri2d& t : triangles) sum += t.GetArea();
    return sum;
}

// A star-shaped ring around centre: clockwise with ascending false.
std::vector<Vec2d> StarRing(std::mt19937& random, const Vec2d& centre, double innerRadius, double outerRadius,
                            int corners, bool counterClockwise) {
    std::uniform_real_distribution<double> radius(innerRadius, outerRadius);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::vector<Vec2d> ring;
    for (int i = 0; i < corners; ++i) {
        const double step = 2.0 * std::numbers::pi / corners;
        const double angle = (counterClockwise ? i : -i) * step + jitter(random) * step;
        const double r = radius(random);
        ring.emplace_back(centre.x + r * std::cos(angle), centre.y + r * std::sin(angle));
    }
    return ring;
}

// A star-shaped outline with up to five star-shaped holes in slots that keep
// them inside it and apart from each other (an outline with holes has at
// least 12 corners, so its sides stay beyond the slots).
Polygon RandomPolygon(std::mt19937& random) {
    Polygon polygon;
    const int holes = std::uniform_int_distribution<int>(0, 5)(random);
    std::uniform_int_distribution<int> outerCorners(holes > 0 ? 12 : 3, 30);
    std::uniform_int_distribution<int> corners(3, 16);
    polygon.outer = polygon.Add(StarRing(random, {0, 0}, 6.0, 10.0, outerCorners(random), false));
    for (int h = 0; h < holes; ++h) {
        const double angle = 2.0 * std::numbers::pi * h / 6.0;
        const Vec2d centre = h == 0 ? Vec2d(0, 0) : Vec2d(3.6 * std::cos(angle), 3.6 * std::sin(angle));
        polygon.holes.push_back(polygon.Add(StarRing(random, centre, 0.4, 1.4, corners(random), true)));
    }
    return polygon;
}

// Checks that triangles cover the polygon exactly once: their count is
// that of a triangulation, their areas add up to the outline's less the
// holes' and each centroid lies inside the outline and outside every hole.
// Corners in line along a vertical may give triangles without area.
::testing::AssertionResult CoversExactly(const Polygon& polygon, const std::vector<Tri2d>& triangles) {
    const std::size_t expectedCount = polygon.points.size() + 2 * polygon.holes.size() - 2;
    if (triangles.size() != expectedCount) {
        return ::testing::AssertionFailure() << triangles.size() << " triangles, not " << expectedCount;
    }
    double expectedArea = LoopArea(polygon.points, polygon.outer);
    for (const Loop& hole : polygon.holes) expectedArea -= LoopArea(polygon.points, hole);
    if (std::fabs(TotalArea(triangles) - expectedArea) > 1e-9) {
        return ::testing::AssertionFailure() << "area " << TotalArea(triangles) << ", not " << expectedArea;
    }
    for (const Tri2d& t : triangles) {
        const Vec2d c = t.GetCentroid();
        bool inHole = false;
        for (const Loop& hole : polygon.holes) inHole = inHole || InsideLoop(polygon.points, hole, c);
        if (t.GetArea() == 0) continue;
        if (!(t.GetArea() > 0) || !InsideLoop(polygon.points, polygon.outer, c) || inHole) {
            return ::testing::AssertionFailure() << "triangle at " << c << " of area " << t.GetArea();
        }
    }
    return ::testing::AssertionSuccess();
}

// A rectilinear outline on whole numbers: columns of width 1 from x = 0 to
// columns, each reaching from -bottom[i] to top[i], with a corner at every
// column boundary even where the height does not change (collinear
// corners), and rectangular holes in the band -4 < y < 4.
Polygon RandomRectilinearPolygon(std::mt19937& random) {
    const int columns = std::uniform_int_distribution<int>(3, 14)(random);
    std::uniform_int_distribution<int> height(5, 8);
    std::vector<int> top;
    std::vector<int> bottom;
    for (int i = 0; i < columns; ++i) {
        top.push_back(height(random));
        bottom.push_back(height(random));
    }
    std::vector<Vec2d> ring;  // clockwise: up the left side, along the top, down, back along the bottom
    ring.emplace_back(0, -bottom[0]);
    ring.emplace_back(0, top[0]);
    for (int i = 1; i < columns; ++i) {
        ring.emplace_back(i, top[i - 1]);
        if (top[i] != top[i - 1]) ring.emplace_back(i, top[i]);
    }
    ring.emplace_back(columns, top[columns - 1]);
    ring.emplace_back(columns, -bottom[columns - 1]);
    for (int i = columns - 1; i >= 1; --i) {
        ring.emplace_back(i, -bottom[i]);
        if (bottom[i - 1] != bottom[i]) ring.emplace_back(i, -bottom[i - 1]);
    }
    Polygon polygon;
    polygon.outer = polygon.Add(ring);
    // Holes in separate column ranges, counter-clockwise.
    for (int x = 1; x + 1 < columns; x += 3) {
        if (std::uniform_int_distribution<int>(0, 2)(random) == 0) continue;
        const int y0 = std::uniform_int_distribution<int>(-3, 1)(random);
        const int y1 = std::uniform_int_distribution<int>(y0 + 1, 3)(random);
        const double x1 = std::min(x + 2, columns - 1);
        polygon.holes.push_back(polygon.Add({{double(x), double(y0)}, {x1, double(y0)}, {x1, double(y1)},
                                             {double(x), double(y1)}}));
    }
    return polygon;
}

TEST(PolygonTriangulation, SquareWithAndWithoutHole) {
    Polygon polygon;
    polygon.outer = polygon.Add({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    ASSERT_FALSE(IsLoopClockwise(polygon.points, {0, 3, 2, 1}));
    const std::vector<Tri2d> square = TriangulatePolygon(polygon.points, polygon.outer, {});
    ASSERT_EQ(square.size(), 2u);
    EXPECT_NEAR(TotalArea(square), 1.0, 1e-12);
    // Equal x is taken lower y first: (1, 0) closes the first triangle.
    EXPECT_EQ(TriangulatePolygonIndices(polygon.points, polygon.outer, {}),
              (std::vector<IndexTriangle>{{1, 0, 3}, {1, 3, 2}}));
    EXPECT_EQ(square[0], Tri2d({0, 1}, {0, 0}, {1, 0}));

    polygon.holes.push_back(polygon.Add({{0.25, 0.25}, {0.75, 0.25}, {0.75, 0.75}, {0.25, 0.75}}));
    const std::vector<Tri2d> framed = TriangulatePolygon(polygon.points, polygon.outer, polygon.HolePointers());
    ASSERT_EQ(framed.size(), 8u);
    EXPECT_NEAR(TotalArea(framed), 0.75, 1e-12);
    for (const Tri2d& t : framed) {
        EXPECT_FALSE(InsideLoop(polygon.points, polygon.holes[0], t.GetCentroid())) << t.GetCentroid();
    }
}

TEST(PolygonTriangulation, RandomPolygonsWithHolesAreCoveredExactly) {
    std::mt19937 random(20240624);
    for (int round = 0; round < 400; ++round) {
        const Polygon polygon = round % 2 == 0 ? RandomPolygon(random) : RandomRectilinearPolygon(random);
        ASSERT_TRUE(IsLoopClockwise(polygon.points, polygon.outer));
        for (const Loop& hole : polygon.holes) ASSERT_FALSE(IsLoopClockwise(polygon.points, hole));
        EXPECT_TRUE(CoversExactly(polygon, TriangulatePolygon(polygon.points, polygon.outer, polygon.HolePointers())))
            << "round " << round;
    }
}

TEST(PolygonTriangulation, SweepCases) {
    const auto square = [](double x0, double y0, double x1, double y1) {
        return std::vector<Vec2d>{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};  // clockwise
    };
    const auto reversed = [](std::vector<Vec2d> ring) {
        std::reverse(ring.begin(), ring.end());
        return ring;
    };
    const struct {
        const char* name;
        std::vector<Vec2d> outer;
        std::vector<std::vector<Vec2d>> holes;
    } cases[] = {
        // A hole whose notch opens towards +x: the bottom-left hole corner's
        // entry must not end the run of the notch's top corner.
        {"hole with a notch", {{-100, -100}, {-100, 100}, {100, 100}, {100, -100}, {4, -60}},
         {{{-10, 0}, {12, -10}, {3, 0}, {5, 10}}}},
        // Three corners in line on a slant: the side tests must see them
        // in line however the differences round.
        {"collinear corners on a slant", {{7, 0.5}, {5, -4}, {-3, -9}, {-4.5, -4}, {-7.5, 6}, {-2, 7}, {6.5, 5}}, {}},
        {"collinear corners and equal x",
         {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}},
         {}},
        {"comb", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 1}, {4, 1}, {4, 3}, {5, 3}, {5, 0}},
         {}},
        {"holes sharing x", square(0, 0, 10, 10), {reversed(square(2, 2, 4, 4)), reversed(square(2, 6, 4, 8))}},
        {"hole in a concave outline", {{0, 0}, {0, 10}, {10, 10}, {10, 6}, {4, 5}, {10, 4}, {10, 0}},
         {reversed(square(1, 1, 2, 9))}},
    };
    for (const auto& c : cases) {
        Polygon polygon;
        polygon.outer = polygon.Add(c.outer);
        for (const auto& hole : c.holes) polygon.holes.push_back(polygon.Add(hole));
        EXPECT_TRUE(CoversExactly(polygon, TriangulatePolygon(polygon.points, polygon.outer, polygon.HolePointers())))
            << c.name;
    }
}

TEST(PolygonTriangulation, BrokenInputGivesFewerTrianglesNeverABadRead) {
    const std::vector<Vec2d> points = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.25, 0.25}, {0.75, 0.25}, {0.5, 0.75}};
    const Loop outer{0, 1, 2, 3};
    const Loop hole{4, 5, 6};
    const struct {
        const char* name;
        Loop outer;
        std::vector<const Loop*> holes;
    } missing[] = {
        {"outer index past the points", {0, 1, 2, 7}, {}},
        {"negative outer index", {0, -1, 2, 3}, {}},
        {"hole index past the points", outer, {&hole, new Loop{4, 5, 70}}},
    };
    for (const auto& c : missing) {
        EXPECT_TRUE(TriangulatePolygonIndices(points, c.outer, c.holes).empty()) << c.name;
        EXPECT_TRUE(TriangulatePolygon(points, c.outer, c.holes).empty()) << c.name;
    }
    delete missing[2].holes[1];
    EXPECT_TRUE(TriangulateByEarClipping(points, {0, 1, 2, 9}).empty());
    EXPECT_TRUE(TriangulateByEarClipping(points, {0, 1, -2, 3}).empty());
    EXPECT_TRUE(TriangulatePolygon(points, {}, {}).empty());
    EXPECT_EQ(TriangulatePolygon(points, outer, {nullptr, &hole, nullptr}).size(), 7u) << "null holes are skipped";

    // Self-crossing, repeated, reversed and tiny loops: whatever comes out
    // names only input points.
    const std::vector<Loop> broken = {{0, 2, 1, 3}, {0, 1, 2, 3, 0, 1, 2, 3}, {3, 2, 1, 0}, {0}, {0, 1},
                                      {0, 0, 0}, {1, 1, 2, 2}};
    for (const Loop& loop : broken) {
        for (const IndexTriangle& t : TriangulatePolygonIndices(points, loop, {&hole, &loop})) {
            for (const std::int32_t i : t) EXPECT_TRUE(i >= 0 && i < 7);
        }
        std::vector<IndexTriangle> indices;
        TriangulateByEarClipping(points, loop, &indices);
        for (const IndexTriangle& t : indices) {
            for (const std::int32_t i : t) EXPECT_TRUE(i >= 0 && i < 7);
        }
    }
    const std::vector<Vec2d> nan = {{0, 0}, {std::nan(""), 1}, {1, 1}, {1, 0}};
    TriangulatePolygon(nan, outer, {});
    TriangulateByEarClipping(nan, outer);
}

TEST(PolygonTriangulation, EarClippingCutsTheSharpestEarFirst) {
    // Clockwise, with its sharpest corner at (4, 1).
    const std::vector<Vec2d> points = {{0, 0}, {0, 1}, {4, 1}, {1, 0}, {5, 5}, {6, 5}, {7, 5}};
    std::vector<IndexTriangle> indices;
    const std::vector<Tri2d> triangles = TriangulateByEarClipping(points, {0, 1, 2, 3}, &indices);
    EXPECT_EQ(indices, (std::vector<IndexTriangle>{{1, 2, 3}, {0, 1, 3}}));
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_EQ(triangles[0], Tri2d({0, 1}, {4, 1}, {1, 0}));
    EXPECT_TRUE(TriangulateByEarClipping(points, {4, 5, 6}).empty()) << "three collinear points";
    EXPECT_EQ(TriangulateByEarClipping(points, {0, 1, 2}).size(), 1u);
    EXPECT_TRUE(TriangulateByEarClipping(points, {0, 1}).empty());
    // A collinear corner is cut without a triangle.
    EXPECT_EQ(TriangulateByEarClipping({{0, 0}, {0, 1}, {0, 2}, {1, 1}}, {0, 1, 2, 3}).size(), 2u);

    std::mt19937 random(7);
    for (int round = 0; round < 100; ++round) {
        Polygon polygon;
        polygon.outer = polygon.Add(StarRing(random, {0, 0}, 2.0, 10.0, 3 + round % 20, false));
        EXPECT_TRUE(CoversExactly(polygon, TriangulateByEarClipping(polygon.points, polygon.outer))) << round;
    }
}

TEST(PolygonTriangulation, TrianglesInsideTriangles) {
    const std::vector<Tri2d> outer = {Tri2d({0, 0}, {0, 4}, {4, 0}), Tri2d({4, 0}, {0, 4}, {4, 4})};
    const struct {
        std::vector<Tri2d> inner;
        bool contained;
    } cases[] = {
        {{Tri2d({1, 1}, {1, 3}, {3, 1})}, true},
        {{Tri2d({0, 0}, {0, 4}, {4, 4})}, true},  // corners on the boundary count
        {{Tri2d({1, 1}, {1, 3}, {3, 1}), Tri2d({3, 3}, {3, 5}, {5, 3})}, false},
        {{}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(TrianglesContainTriangles(outer, c.inner), c.contained);
    EXPECT_FALSE(TrianglesContainTriangles({}, {Tri2d({1, 1}, {1, 3}, {3, 1})}));
}

TEST(PolygonTriangulation, DumpWritesTheInput) {
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("px_polygon_dump_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::current_path(folder);
    const auto read = [] {
        std::ifstream in("dump.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };

    ASSERT_TRUE(WritePolygonDump({{0, 0}, {1, 2}}, {0, 1}, {}));
    EXPECT_EQ(read(), R"({"vertices":[[0,0],[1,2]],"outerLoop":[0,1],"innerLoops":[]})");
    const Loop hole{2, 3};
    const Loop empty;
    ASSERT_TRUE(WritePolygonDump({{0.5, -1e-7}, {1234567.5, 2}}, {}, {&hole, nullptr, &empty}));
    EXPECT_EQ(read(), R"({"vertices":[[0.5,-1e-07],[1.23457e+06,2]],"outerLoop":[],"innerLoops":[[2,3],[]]})");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left";

    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace geometry
