#include "engine/ImageGrid.h"
#include "engine/ImageRegion.h"
#include "engine/locomotion/AvailableSpace.h"
#include "math/Vec3d.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <thread>
#include <vector>

namespace {

using Runs = std::vector<ImageRegion::Run>;
using Radii = std::array<float, 32>;

template <class T>
class BoundarySpans : public ::testing::Test {};
using CellWidths = ::testing::Types<std::uint16_t, std::uint32_t>;
TYPED_TEST_SUITE(BoundarySpans, CellWidths);

// A width x height grid of 0 with the listed cells set to value.
template <class T>
ImageGrid<T> Grid(int width, int height, T value, const std::vector<std::pair<int, int>>& cells) {
    ImageGrid<T> grid;
    grid.Resize(width, height, 0);
    for (const auto& [c, r] : cells) grid.GetCells()[r * width + c] = value;
    return grid;
}

template <class T>
std::vector<std::pair<int, int>> Block(int c0, int r0, int c1, int r1) {
    std::vector<std::pair<int, int>> cells;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) cells.emplace_back(c, r);
    }
    return cells;
}

TYPED_TEST(BoundarySpans, RowsHoldTheRunsOfCellsOfTheValueThatTouchAnotherCellOrTheEdge) {
    using T = TypeParam;
    // Any value scans, not only the blocked marker; the largest value too.
    for (const T value : {T{7}, std::numeric_limits<T>::max()}) {
        SCOPED_TRACE(static_cast<std::uint64_t>(value));
        const struct {
            const char* name;
            int width;
            int height;
            std::vector<std::pair<int, int>> cells;
            std::vector<Runs> rows;
        } cases[] = {
            {"one cell", 6, 3, {{2, 1}}, {{}, {{2, 3}}, {}}},
            {"a 3 x 3 block away from the edge", 7, 5, Block<T>(2, 1, 4, 3),
             {{}, {{2, 5}}, {{2, 3}, {4, 5}}, {{2, 5}}, {}}},
            {"a full raster", 4, 4, Block<T>(0, 0, 3, 3), {{{0, 4}}, {{0, 1}, {3, 4}}, {{0, 1}, {3, 4}}, {{0, 4}}}},
            {"a run reaching the last column", 5, 3, {{3, 1}, {4, 1}}, {{}, {{3, 5}}, {}}},
            {"two runs in one row", 8, 1, {{0, 0}, {1, 0}, {5, 0}}, {{{0, 2}, {5, 6}}}},
            {"no cell", 3, 2, {}, {{}, {}}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const ImageGrid<T> grid = Grid<T>(c.width, c.height, value, c.cells);
            const ImageRegion table(Vec3d{1.5, 2.0, -3.0}, 0.25, grid, value);
            EXPECT_EQ(1.5, table.originX);
            EXPECT_EQ(2.0, table.originY);
            EXPECT_EQ(-3.0, table.originZ);
            EXPECT_EQ(0.25, table.cellSize);
            EXPECT_EQ(c.width, table.width);
            EXPECT_EQ(c.height, table.height);
            EXPECT_EQ(c.rows, table.rows);
        }
    }
    // An empty grid: no rows.
    const ImageRegion empty(Vec3d{0, 0, 0}, 1.0, ImageGrid<T>(), T{1});
    EXPECT_EQ(0, empty.width);
    EXPECT_TRUE(empty.rows.empty());
}

TEST(BoundarySpans, SpansPaintWhiteThroughTheRegionsPainter) {
    const ImageGrid<std::uint16_t> grid = Grid<std::uint16_t>(5, 5, 9, Block<std::uint16_t>(1, 1, 3, 3));
    const ImageRegion table(Vec3d{0, 0, 0}, 1.0, grid, std::uint16_t{9});
    std::vector<std::uint8_t> pixels(5 * 5 * 3, 40);
    table.Paint(pixels.data(), 25);
    int white = 0;
    for (int p = 0; p < 25; ++p) {
        const bool span = p / 5 >= 1 && p / 5 <= 3 && p % 5 >= 1 && p % 5 <= 3 && p != 12;
        const std::uint8_t expected = span ? 255 : 40;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(expected, pixels[static_cast<std::size_t>(p * 3 + k)]) << p;
        white += span;
    }
    EXPECT_EQ(8, white) << "3 x the span lengths' sum of bytes";
}

// A table with one row of spans, the rest empty.
ImageRegion OneRow(int width, int height, int row, const Runs& runs, double cellSize, double ox, double oz) {
    ImageRegion table;
    table.originX = ox;
    table.originZ = oz;
    table.cellSize = cellSize;
    table.width = width;
    table.height = height;
    table.rows.resize(static_cast<std::size_t>(height));
    table.rows[static_cast<std::size_t>(row)] = runs;
    return table;
}

Radii Filled(float r) {
    Radii radii{};
    radii.fill(r);
    return radii;
}

TEST(BoundarySpans, ClippingPassesThePartOfEachSpanInsideTheWindowRelativeToThePoint) {
    const struct {
        const char* name;
        double cellSize;
        double ox;
        double oz;
    } layouts[] = {{"unit cells at the origin", 1.0, 0.0, 0.0}, {"half cells moved away", 0.5, 3.25, -2.0}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.name);
        // The point sits in column 7 (a quarter in) and row 4; a radius of two
        // cells gives the window columns 5 to 9 and rows 2 to 6.
        const Vec3d point{l.ox + 7.25 * l.cellSize, 0.0, l.oz + 4.5 * l.cellSize};
        const float radius = static_cast<float>(2.0 * l.cellSize);
        const ImageRegion table = OneRow(30, 10, 6, {{0, 1}, {2, 20}, {25, 27}}, l.cellSize, l.ox, l.oz);

        Radii clipped = Filled(100.0f);
        table.ClipAvailableSpace(point, radius, clipped);

        // The one rectangle: columns 5 to 9 of row 6, relative to the point.
        const float dx = static_cast<float>(l.ox - point.x);
        const float dz = static_cast<float>(l.oz - point.z);
        Radii expected = Filled(100.0f);
        AvailableSpace::ClipByBox(expected, static_cast<float>(5 * l.cellSize) + dx,
                                  static_cast<float>(10 * l.cellSize) + dx, static_cast<float>(6 * l.cellSize) + dz,
                                  static_cast<float>(7 * l.cellSize) + dz);
        EXPECT_EQ(expected, clipped);

        // The whole span would have clipped more segments.
        Radii whole = Filled(100.0f);
        AvailableSpace::ClipByBox(whole, static_cast<float>(2 * l.cellSize) + dx,
                                  static_cast<float>(20 * l.cellSize) + dx, static_cast<float>(6 * l.cellSize) + dz,
                                  static_cast<float>(7 * l.cellSize) + dz);
        EXPECT_NE(whole, clipped);
    }
}

TEST(BoundarySpans, PointsBesideTheRasterAndBrokenInputsClipNothing) {
    const ImageRegion table = OneRow(10, 10, 5, {{0, 10}}, 1.0, 0.0, 0.0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double dnan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        const ImageRegion* table;
        Vec3d point;
        float radius;
    } cases[] = {
        {"a circle to the left", &table, {-5.0, 0.0, 5.5}, 2.0f},
        {"a circle above", &table, {5.0, 0.0, 40.0}, 2.0f},
        {"a point that is not a number", &table, {dnan, 0.0, 5.5}, 2.0f},
        {"an infinite point", &table, {inf, 0.0, 5.5}, 2.0f},
        {"a radius that is not a number", &table, {5.0, 0.0, 3.5}, nan},
        {"a radius beyond every int", &table, {5.0, 0.0, 3.5}, 1e30f},
    };
    for (const auto& c : cases) {
        Radii radii = Filled(3.0f);
        c.table->ClipAvailableSpace(c.point, c.radius, radii);
        EXPECT_EQ(Filled(3.0f), radii) << c.name;
    }
    const ImageRegion empty;
    Radii radii = Filled(3.0f);
    empty.ClipAvailableSpace(Vec3d{0.5, 0.0, 0.5}, 2.0f, radii);
    EXPECT_EQ(Filled(3.0f), radii) << "an empty table";

    // A cell size of 0 makes every cell coordinate infinite.
    ImageRegion flat = table;
    flat.cellSize = 0.0;
    flat.ClipAvailableSpace(Vec3d{5.0, 0.0, 3.5}, 2.0f, radii);
    EXPECT_EQ(Filled(3.0f), radii) << "no cell size";
}

// The distance along each segment's central ray from p to the nearest cell
// holding value, found cell by cell; infinity when the ray meets none.
double NearestAlongRay(const ImageGrid<std::uint16_t>& grid, std::uint16_t value, double px, double pz, int segment,
                       double cellSize, double reach) {
    const double angle = (-180.0 + 11.25 * (segment + 0.5)) * std::numbers::pi / 180.0;
    const double sx = std::sin(angle);
    const double sz = std::cos(angle);
    double best = std::numeric_limits<double>::infinity();
    for (int r = 0; r < grid.GetHeight(); ++r) {
        for (int c = 0; c < grid.GetWidth(); ++c) {
            if (grid.GetCells()[r * grid.GetWidth() + c] != value) continue;
            // Slab test of the ray against the cell.
            double t0 = 0.0;
            double t1 = reach * 10;
            const double lo[2] = {c * cellSize - px, r * cellSize - pz};
            const double hi[2] = {(c + 1) * cellSize - px, (r + 1) * cellSize - pz};
            const double d[2] = {sx, sz};
            for (int k = 0; k < 2; ++k) {
                const double a = lo[k] / d[k];
                const double b = hi[k] / d[k];
                t0 = std::max(t0, std::min(a, b));
                t1 = std::min(t1, std::max(a, b));
            }
            if (t0 <= t1) best = std::min(best, t0);
        }
    }
    return best;
}

TEST(BoundarySpans, ClippedRadiiReachTheFirstObstacleCellAlongEachSegment) {
    // A room with a wall ring, a pillar and an L-shaped counter.
    const int width = 24;
    const int height = 18;
    std::vector<std::pair<int, int>> cells;
    for (int c = 0; c < width; ++c) {
        cells.emplace_back(c, 0);
        cells.emplace_back(c, height - 1);
    }
    for (int r = 1; r < height - 1; ++r) {
        cells.emplace_back(0, r);
        cells.emplace_back(width - 1, r);
    }
    for (const auto& cell : Block<std::uint16_t>(14, 5, 16, 7)) cells.push_back(cell);
    for (const auto& cell : Block<std::uint16_t>(4, 11, 12, 12)) cells.push_back(cell);
    for (const auto& cell : Block<std::uint16_t>(4, 8, 5, 12)) cells.push_back(cell);
    const std::uint16_t wall = 65505;
    const ImageGrid<std::uint16_t> grid = Grid<std::uint16_t>(width, height, wall, cells);
    const double cellSize = 0.5;
    const ImageRegion table(Vec3d{0, 0, 0}, cellSize, grid, wall);

    for (const auto& [px, pz] : std::vector<std::pair<double, double>>{{5.37, 4.61}, {2.13, 2.71}, {9.9, 3.3}}) {
        for (const float radius : {1.0f, 2.5f, 6.0f}) {
            SCOPED_TRACE(::testing::Message() << px << " " << pz << " r " << radius);
            Radii radii = Filled(radius);
            table.ClipAvailableSpace(Vec3d{px, 1.0, pz}, radius, radii);
            for (int i = 0; i < 32; ++i) {
                const double nearest = NearestAlongRay(grid, wall, px, pz, i, cellSize, radius);
                const double expected = std::min<double>(radius, nearest);
                EXPECT_NEAR(expected, radii[static_cast<std::size_t>(i)], 1e-4) << i;
            }
        }
    }
}

TEST(BoundarySpans, ManyThreadsClipAgainstOneTableAtOnce) {
    const ImageGrid<std::uint32_t> grid = Grid<std::uint32_t>(40, 30, 3u, Block<std::uint32_t>(10, 10, 25, 14));
    const ImageRegion table(Vec3d{-5, 0, -5}, 0.4, grid, 3u);
    const auto clipAll = [&](std::vector<Radii>& out) {
        for (int n = 0; n < 200; ++n) {
            Radii radii = Filled(3.0f);
            table.ClipAvailableSpace(Vec3d{-5 + 0.08 * n, 0, -5 + 0.05 * n}, 3.0f, radii);
            out.push_back(radii);
        }
    };
    std::vector<Radii> serial;
    clipAll(serial);
    std::vector<std::vector<Radii>> results(4);
    std::vector<std::thread> threads;
    for (auto& result : results) threads.emplace_back([&clipAll, &result] { clipAll(result); });
    for (std::thread& t : threads) t.join();
    for (const auto& result : results) EXPECT_EQ(serial, result);
}

}  // namespace
