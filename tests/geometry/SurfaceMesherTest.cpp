#include "geometry/MeshPolygons.h"
#include "geometry/SurfaceMesher.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace geometry {
namespace {

using meshing::MesherData;
using meshing::RunPolygonMesher;
using test::TotalArea;

// Every triangle counter-clockwise with corners among the points.
void ExpectCornersAndWinding(const std::vector<Tri2d>& triangles, const std::vector<Vec2d>& points) {
    for (const Tri2d& t : triangles) {
        EXPECT_GT(t.GetSignedArea(), 0.0);
        for (const Vec2d* corner : {&t.a, &t.b, &t.c}) {
            EXPECT_NE(std::find(points.begin(), points.end(), *corner), points.end()) << *corner;
        }
    }
}

bool Covers(const std::vector<Tri2d>& triangles, const Vec2d& p) { return Tri2d::S_Contains(triangles, p); }

// Outer square [0,4]^2 (points 0-3), square hole [1,3]^2 (points 4-7).
std::vector<Vec2d> RingPoints() {
    return {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {1, 3}, {3, 3}, {3, 1}};
}

TEST(SurfaceMesher, TriangulatesLoopsWithTheirOwnPoints) {
    const std::vector<Vec2d> points = RingPoints();
    const std::vector<std::int32_t> outer = {0, 1, 2, 3};
    const std::vector<std::int32_t> hole = {4, 5, 6, 7};

    const std::vector<Tri2d> square = meshing::TriangulatePolygon(points, outer, {});
    EXPECT_EQ(square.size(), 2u);
    EXPECT_DOUBLE_EQ(TotalArea(square), 16.0);
    ExpectCornersAndWinding(square, points);

    // The hole: nodes 0-3 for the outer loop, 4-7 for the hole, no node added.
    const MesherData data = RunPolygonMesher(points, outer, {&hole});
    EXPECT_EQ(data.pos, points);
    EXPECT_EQ(data.pointOfNode, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(data.connectM.size(), 8u);
    const std::vector<Tri2d> ring = meshing::TriangulatePolygon(points, outer, {&hole, nullptr});
    EXPECT_DOUBLE_EQ(TotalArea(ring), 12.0);
    EXPECT_FALSE(Covers(ring, {2, 2}));
    EXPECT_TRUE(Covers(ring, {0.5, 2}));
    ExpectCornersAndWinding(ring, points);

    // Either rotational sense, and an outer loop listing other numbers: the
    // outer loop is always points 0 to n - 1.
    const std::vector<std::int32_t> reversedHole = {7, 6, 5, 4};
    EXPECT_DOUBLE_EQ(TotalArea(meshing::TriangulatePolygon(points, {9, 9, 9, 9}, {&reversedHole})), 12.0);

    // The index form names points, also for hole nodes.
    std::vector<std::array<std::int32_t, 3>> indexed;
    TriangulateWithMesher(points, outer, {hole}, indexed);
    ASSERT_EQ(indexed.size(), 8u);
    for (const auto& t : indexed) {
        for (const std::int32_t i : t) EXPECT_TRUE(i >= 0 && i < 8);
    }
    std::vector<std::array<std::int32_t, 3>> viaPolygon;
    TriangulatePolygonWithHoles(points, outer, {hole}, viaPolygon);
    EXPECT_EQ(viaPolygon, indexed);
    EXPECT_EQ(TriangulatePolygonWithHoles(points, outer, {hole}).size(), 8u);
}

TEST(SurfaceMesher, NearNodesMerge) {
    // A loop that steps back along its top side by delta: closer than 1e-9
    // the two top nodes are one, at 1e-8 both are corners.
    for (const auto& [delta, merged] : {std::pair{5e-10, true}, std::pair{1e-8, false}}) {
        const std::vector<Vec2d> points = {{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1 + delta, 2}};
        const MesherData data = RunPolygonMesher(points, {0, 1, 2, 3, 4}, {});
        bool usesNode4 = false;
        for (const auto& t : data.connectM) usesNode4 = usesNode4 || std::count(t.begin(), t.end(), 4) > 0;
        EXPECT_EQ(usesNode4, !merged) << delta;
        EXPECT_NEAR(TotalArea(meshing::TriangulatePolygon(points, {0, 1, 2, 3, 4}, {})), 3.0, 1e-7) << delta;
    }

    // A hole that reuses an outer point gets a node of its own, which merges.
    const std::vector<Vec2d> points = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 1}, {1, 2}};
    const std::vector<std::int32_t> hole = {0, 4, 5};
    const MesherData data = RunPolygonMesher(points, {0, 1, 2, 3}, {&hole});
    EXPECT_EQ(data.pointOfNode, (std::vector<std::int32_t>{0, 1, 2, 3, 0, 4, 5}));
    EXPECT_DOUBLE_EQ(TotalArea(meshing::TriangulatePolygon(points, {0, 1, 2, 3}, {&hole})), 16.0 - 1.5);
    for (const auto& t : data.connectM) EXPECT_EQ(std::count(t.begin(), t.end(), 4), 0);
}

TEST(SurfaceMesher, BadInputGivesNoTriangles) {
    const std::vector<Vec2d> points = RingPoints();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::int32_t> negative = {4, -1, 6}, pastEnd = {4, 5, 8}, empty;
    const struct {
        const char* name;
        std::vector<Vec2d> points;
        std::vector<std::int32_t> outer;
        std::vector<const std::vector<std::int32_t>*> holes;
    } cases[] = {
        {"outer loop longer than the points", points, std::vector<std::int32_t>(9, 0), {}},
        {"empty outer loop", points, {}, {}},
        {"negative hole index", points, {0, 1, 2, 3}, {&negative}},
        {"hole index past the points", points, {0, 1, 2, 3}, {&pastEnd}},
        {"not a number", {{0, 0}, {1, 0}, {nan, 1}}, {0, 1, 2}, {}},
        {"infinite", {{0, 0}, {1, 0}, {0, std::numeric_limits<double>::infinity()}}, {0, 1, 2}, {}},
        // Sides that cross away from a node would need a new node.
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {0, 1, 2, 3}, {}},
        {"two points", {{0, 0}, {1, 0}}, {0, 1}, {}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, {0, 1, 2}, {}},
        {"one point repeated", {{1, 1}, {1, 1}, {1, 1}}, {0, 1, 2}, {&empty}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(meshing::TriangulatePolygon(c.points, c.outer, c.holes).empty()) << c.name;
    }
    EXPECT_TRUE(TriangulateClipperPolygon({}, {}).empty());
}

TEST(SurfaceMesher, ClipperPolygonsWithHoles) {
    // As a union gives them: the outer path counter-clockwise, the hole
    // clockwise, in integer steps of 1e-6 around the centre (10, -5).
    const double scale = 1000000.0;
    const auto at = [scale](double x, double y) {
        return clipper::Point64{static_cast<std::int64_t>(x * scale), static_cast<std::int64_t>(y * scale)};
    };
    const clipper::Paths64 paths = {{at(0, 0), at(4, 0), at(4, 4), at(0, 4)}, {at(1, 1), at(1, 3), at(3, 3), at(3, 1)}};
    EXPECT_GT(clipper::Area(paths[0]), 0.0);
    EXPECT_LT(clipper::Area(paths[1]), 0.0);
    const std::vector<Tri2d> ring = TriangulateClipperPolygon({scale, 10, -5}, paths);
    EXPECT_EQ(ring.size(), 8u);
    EXPECT_DOUBLE_EQ(TotalArea(ring), 12.0);
    EXPECT_FALSE(Covers(ring, {12, -3}));
    EXPECT_TRUE(Covers(ring, {10.5, -3}));
    for (const Tri2d& t : ring) EXPECT_GT(t.GetSignedArea(), 0.0);

    EXPECT_EQ(clipper::PointInPolygon(at(2, 2), paths[0]), clipper::PointInPolygonResult::IsInside);
    EXPECT_EQ(clipper::PointInPolygon(at(4, 2), paths[0]), clipper::PointInPolygonResult::IsOn);
    EXPECT_EQ(clipper::PointInPolygon(at(5, 2), paths[0]), clipper::PointInPolygonResult::IsOutside);
    EXPECT_EQ(clipper::PointInPolygon(at(0, 0), {at(0, 0), at(1, 1)}), clipper::PointInPolygonResult::IsOutside);

    // Coordinates beyond the clipper's range fail the union.
    clipper::Clipper64 clipper;
    clipper.AddSubject({{{0, 0}, {clipper::kMaxCoordinate + 1, 0}, {0, 5}}});
    clipper::Paths64 solution{{{1, 1}}};
    EXPECT_FALSE(clipper.Execute(clipper::ClipType::Union, clipper::FillRule::NonZero, solution));
    EXPECT_TRUE(solution.empty());
}

}  // namespace
}  // namespace geometry
