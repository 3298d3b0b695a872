#include "geometry/MeshVolume.h"

#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace {

using geometry::MeshGeometry;
using geometry::MeshIndexTriple;

// A closed box with outward faces.
MeshGeometry MakeBox(const Vec3d& lo, const Vec3d& hi) {
    const Vec3d p1(lo.x, lo.y, lo.z), p2(hi.x, lo.y, lo.z), p3(lo.x, lo.y, hi.z), p4(hi.x, lo.y, hi.z);
    const Vec3d p5(lo.x, hi.y, lo.z), p6(hi.x, hi.y, lo.z), p7(lo.x, hi.y, hi.z), p8(hi.x, hi.y, hi.z);
    return MeshGeometry({{p1, p2, p3}, {p3, p2, p4}, {p1, p5, p2}, {p5, p6, p2}, {p5, p1, p3}, {p7, p5, p3},
                         {p8, p2, p6}, {p4, p2, p8}, {p3, p4, p8}, {p3, p8, p7}, {p5, p8, p6}, {p5, p7, p8}},
                        1e-6);
}

// A square floor at height y over [x0, x0 + side] x [z0, z0 + side], facing up,
// with the extra points and triangles appended.
MeshGeometry MakeFloor(double side, double y = 0.0, std::vector<Vec3d> extraPoints = {},
                       std::vector<MeshIndexTriple> extraTriangles = {}) {
    std::vector<Vec3d> points = {{0, y, 0}, {0, y, side}, {side, y, side}, {side, y, 0}};
    std::vector<MeshIndexTriple> triangles = {{0, 1, 2}, {0, 2, 3}};
    points.insert(points.end(), extraPoints.begin(), extraPoints.end());
    triangles.insert(triangles.end(), extraTriangles.begin(), extraTriangles.end());
    return MeshGeometry(points, triangles);
}

struct PointCase {
    Vec3d point;
    double radius;
    bool inside;
};

void ExpectAnswers(const MeshVolume& volume, const std::vector<PointCase>& cases) {
    for (const PointCase& c : cases) {
        EXPECT_EQ(c.inside, volume.Contains(c.point, c.radius)) << c.point << " radius " << c.radius;
    }
}

TEST(MeshVolume, ABoxIsGriddedOverItsFootprintWithHeightMargins) {
    const MeshGeometry box = MakeBox({0, 0, 0}, {10, 3, 20});
    const MeshVolume volume(&box);
    EXPECT_TRUE(VecNear(volume.GetBoundingBox().min, {0, -0.1, 0}, 1e-12));
    EXPECT_TRUE(VecNear(volume.GetBoundingBox().max, {10, 3.1, 20}, 1e-12));
    EXPECT_EQ(0.2, volume.GetCellSize());
    ASSERT_NE(nullptr, volume.GetGrid());
    EXPECT_EQ(50, volume.GetGrid()->columns);
    EXPECT_EQ(100, volume.GetGrid()->rows);
    // u grows towards -x from the footprint's +x side.
    EXPECT_TRUE(VecNear(volume.GetFrame().origin, {10, 0, 0}));
    EXPECT_TRUE(VecNear(volume.GetFrame().firstAxis, {-1, 0, 0}));
    EXPECT_TRUE(VecNear(volume.GetFrame().secondAxis, {0, 0, 1}));
    EXPECT_TRUE(VecNear(volume.GetFrame().normal, {0, 1, 0}));
    EXPECT_EQ(1, volume.GetFrame().orientation);
    EXPECT_NEAR(200.0, volume.GetCoveredArea(), 1e-9);

    ExpectAnswers(volume, {
                              {{5, 1.5, 10}, 0.0, true},
                              {{5, 3.05, 10}, 0.0, true},     // within the cells' margin
                              {{5, -0.05, 10}, 0.0, true},
                              {{5, 3.15, 10}, 0.0, false},    // above the grown box plus 0.001
                              {{10.0005, 1.5, 10}, 0.0, false},  // passes the box, beyond the first column
                              {{9.9995, 1.5, 10}, 0.0, true},
                              {{5, 1.5, 20.0005}, 0.0, false},
                              {{-1, 1.5, 10}, 0.0, false},
                          });
}

TEST(MeshVolume, CellsKeepTheHeightsOfTheSurfaceAboveThem) {
    // A 2 x 2 floor at y = 0: every cell gets [-0.1, 0.1].
    const MeshGeometry floor = MakeFloor(2.0);
    const MeshVolume volume(&floor);
    ASSERT_NE(nullptr, volume.GetGrid());
    EXPECT_EQ(10, volume.GetGrid()->columns);
    EXPECT_EQ(10, volume.GetGrid()->rows);
    for (const MeshVolumeGrid::Interval& cell : volume.GetGrid()->cells) {
        EXPECT_NEAR(-0.1, cell.lower, 1e-12);
        EXPECT_NEAR(0.1, cell.upper, 1e-12);
    }
    EXPECT_NEAR(4.0, volume.GetCoveredArea(), 1e-9);
    ExpectAnswers(volume, {{{1, 0.05, 1}, 0.0, true}, {{1, 0.2, 1}, 0.0, false}, {{1, -0.099, 1}, 0.0, true}});

    // A 1000 m square: cells of 2, 500 x 500 of them.
    const MeshGeometry square = MakeFloor(1000.0);
    const MeshVolume large(&square);
    EXPECT_EQ(2.0, large.GetCellSize());
    EXPECT_EQ(500, large.GetGrid()->columns);
    EXPECT_EQ(500, large.GetGrid()->rows);
    EXPECT_TRUE(large.Contains({500, 0, 500}, 0.0));

    // A wall standing on the floor adds only its vertices: the cells under its
    // top corner reach 3, those under its middle keep the floor's height.
    const MeshGeometry walled = MakeFloor(2.0, 0.0, {{0, 0, 1}, {2, 0, 1}, {1, 3, 1}}, {{4, 5, 6}});
    const MeshVolume withWall(&walled);
    ExpectAnswers(withWall, {{{1, 2, 1}, 0.0, true}, {{0.5, 2, 1}, 0.0, false}, {{1.5, 2, 1}, 0.0, false}});

    // A triangle smaller than a cell, holding no cell centre, still lifts
    // the cells under its vertices.
    const MeshGeometry speck =
        MakeFloor(2.0, 0.0, {{1.01, 1, 1.01}, {1.05, 1, 1.01}, {1.01, 1, 1.05}}, {{4, 6, 5}});
    const MeshVolume withSpeck(&speck);
    ExpectAnswers(withSpeck, {{{1.03, 1, 1.03}, 0.0, true}, {{1.5, 1, 1.5}, 0.0, false}});
}

TEST(MeshVolume, TheRadiusWidensTheBoxAndTheHorizontalSearchOnly) {
    const MeshGeometry floor = MakeFloor(2.0);
    const MeshVolume volume(&floor);
    ExpectAnswers(volume, {
                              {{2.4, 0, 1}, 0.0, false},
                              {{2.4, 0, 1}, 0.5, true},   // 0.4 beyond the footprint
                              {{1, 0, -0.4}, 0.5, true},
                              {{2.7, 0, 1}, 0.5, false},  // beyond the box even with the radius
                              {{1, 0.55, 1}, 0.5, false},  // passes the box, not the cell heights
                              {{1, 0.1, 1}, 0.5, true},
                          });
}

TEST(MeshVolume, EmptyVolumesAndBadPointsContainNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const MeshGeometry faceless;
    const MeshVolume empties[] = {MeshVolume(), MeshVolume(nullptr), MeshVolume(&faceless)};
    for (const MeshVolume& empty : empties) {
        EXPECT_EQ(nullptr, empty.GetGrid());
        EXPECT_EQ(0.0, empty.GetCoveredArea());
        EXPECT_TRUE(empty.GetBoundingBox().IsEmpty());
        for (const double radius : {0.0, 1.0, 1e300}) EXPECT_FALSE(empty.Contains({0, 0, 0}, radius));
    }

    const MeshGeometry box = MakeBox({0, 0, 0}, {10, 3, 20});
    const MeshVolume volume(&box);
    ExpectAnswers(volume, {
                              {{nan, 1.5, 10}, 0.0, false},
                              {{5, nan, 10}, 0.0, false},
                              {{5, 1.5, nan}, 0.0, false},
                              {{5, 1.5, 10}, nan, false},
                              {{5, 1.5, 10}, inf, false},
                              {{inf, 1.5, 10}, 0.0, false},
                              {{5, 1.5, 10}, 1e300, true},  // a huge finite radius reaches every cell
                          });
}

TEST(MeshVolume, BoxesThatAreNotFiniteOrTooLargeGetNoGrid) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    // A triangle with a NaN corner is skipped; the rest still counts.
    const MeshGeometry withNan = MakeFloor(2.0, 0.0, {{nan, 1, 1}, {1, 1, 1}, {1, 1, 1.5}}, {{4, 5, 6}});
    const MeshVolume skipping(&withNan);
    ASSERT_NE(nullptr, skipping.GetGrid());
    EXPECT_TRUE(skipping.Contains({1, 0, 1}, 0.0));
    EXPECT_FALSE(skipping.Contains({1, 1, 1.2}, 0.0));

    // An infinite corner makes the box infinite; huge corners overflow the
    // footprint's area; a 4000 km sliver would need 20 million cells.
    const std::vector<MeshGeometry> meshes = {
        MakeFloor(2.0, 0.0, {{inf, 0, 0}, {1, 0, 1}, {1, 0, 2}}, {{4, 5, 6}}),
        MakeFloor(1e200),
        MeshGeometry({{0, 0, 0}, {4e6, 0, 0}, {4e6, 0, 1e-9}}, {{0, 2, 1}}),
    };
    for (const MeshGeometry& mesh : meshes) {
        const MeshVolume volume(&mesh);
        EXPECT_EQ(nullptr, volume.GetGrid());
        EXPECT_EQ(0.0, volume.GetCoveredArea());
        EXPECT_FALSE(volume.Contains({1, 0, 1}, 0.0));
        EXPECT_FALSE(volume.Contains({1, 0, 1}, 1e300));
    }
}

TEST(MeshVolume, CopiesAreIndependentOfTheirSource) {
    const MeshGeometry box = MakeBox({0, 0, 0}, {10, 3, 20});
    const MeshGeometry floor = MakeFloor(2.0, 50.0);
    MeshVolume volume(&box);
    const MeshVolume copy(volume);
    MeshVolume assigned;
    assigned = volume;

    volume.SetGeometry(&floor);
    EXPECT_FALSE(volume.Contains({5, 1.5, 10}, 0.0));
    EXPECT_TRUE(volume.Contains({1, 50, 1}, 0.0));
    for (const MeshVolume* kept : std::vector<const MeshVolume*>{&copy, &assigned}) {
        EXPECT_TRUE(kept->Contains({5, 1.5, 10}, 0.0));
        EXPECT_FALSE(kept->Contains({1, 50, 1}, 0.0));
        EXPECT_NEAR(200.0, kept->GetCoveredArea(), 1e-9);
    }

    // A null mesh empties the box; the volume then answers nothing.
    volume.SetGeometry(nullptr);
    EXPECT_TRUE(volume.GetBoundingBox().IsEmpty());
    EXPECT_FALSE(volume.Contains({1, 50, 1}, 0.0));
    EXPECT_TRUE(copy.Contains({5, 1.5, 10}, 0.0));
}

TEST(MeshVolume, ContainsRunsOnSeveralThreadsAtOnce) {
    const MeshGeometry box = MakeBox({0, 0, 0}, {10, 3, 20});
    const MeshVolume volume(&box);
    std::vector<Vec3d> points;
    for (int i = -4; i < 60; ++i) {
        for (int j = -4; j < 110; ++j) points.emplace_back(i * 0.2, (i + j) % 5 - 0.5, j * 0.2);
    }
    std::vector<char> expected;
    for (const Vec3d& p : points) expected.push_back(volume.Contains(p, 0.1) ? 1 : 0);

    constexpr int kThreads = 6;
    std::vector<std::vector<char>> answers(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (const Vec3d& p : points) answers[t].push_back(volume.Contains(p, 0.1) ? 1 : 0);
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (const std::vector<char>& a : answers) EXPECT_EQ(expected, a);
}

}  // namespace
